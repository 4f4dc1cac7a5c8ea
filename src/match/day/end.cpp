// The end of a game: its booking, the save, and where the run goes on.
#include "match/day/day.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "storage/slots.h"
#include "ui/menu/menu_texts.h"

namespace qx::match {
namespace {

using namespace model;

std::string shownText(FranchiseApp& app, std::string_view part, const std::string& fallback) {
  display::Element* e = day::screenPart(app, part);
  return e ? e->text() : fallback;
}

}  // namespace

void Match::EndTheGame() {
  Value& vars = app.GameVariables;
  // 1-2.
  app.tempplayoffs = app.playoffsStarted;
  day::setScreenText(app, "DisplayGameTime/DisplayMins", "");
  day::setScreenText(app, "DisplayGameTime/DisplaySeconds", "");
  day::setScreenText(app, "DisplayGameTime/DisplayQuarter", "End");

  const bool allStar = app.AllStarWeekend;
  const double index = vars.at(gv::NextGameIndex).num();
  if (allStar) {
    // 3. Nothing is booked and the row stays; the one-game modifiers are undone for everyone
    //    who tipped off, also those the half-time cut left out.
    for (bool home : {true, false}) {
      const Value squad = TookPart(home);
      for (const Value& id : squad.items())
        if (const auto p = day::playerIndex(app, id))
          app.people.UndoMatchModifiers(static_cast<int>(*p));
    }
  } else {
    // 4. The row takes the texts the screen shows.
    if (index >= 0 && index < static_cast<double>(app.Schedule.size()))
      ScheduleWriteResult(app.Schedule[static_cast<std::size_t>(index)],
                          shownText(app, "HomeScore", std::to_string(app.HomeScoreVar)),
                          shownText(app, "AwayScore", std::to_string(app.AwayScoreVar)),
                          Value(shownText(app, "Attendance", "")));
    UpdatePlayerStats();
    app.season.UpdateWinner();
  }
  // 5.
  for (bool home : {true, false})
    if (const auto t = day::teamIndex(app, day::sideTeamOf(app, home)))
      app.TeamInfo[*t][TeamFouls] = 0;
  // 6. A new round's save that failed is told like a failed save of the user's game.
  bool roundSaved = true;
  if (!allStar) {
    vars[gv::NextGameIndex] = index + 1;
    if (day::inPlayoffs(app)) roundSaved = app.season.CheckPlayoffAdvance();
  }
  // 7. The regular season's last game opens the awards, unsaved.
  const double rows = RegularSeasonRowCount(static_cast<int>(vars.at(gv::SeasonLength).whole()),
                                            static_cast<int>(app.TeamInfo.size()));
  if (vars.at(gv::NextGameIndex).num() >= rows) {
    app.season.EOYAwards();
    return;
  }
  // 8. The user's save writes the whole game again, so its outcome is the one that counts.
  const bool userPlayed = day::userPlays(app);
  bool saveFailed = !roundSaved;
  if (userPlayed) saveFailed = !app.saveData();
  // 9.
  const bool endOfYear = holdsText(app.playoffsStarted, playoffs_started::EndOfYear);
  if (userPlayed || endOfYear || allStar || saveFailed) {
    app.AllStarWeekend = false;
    showResult(saveFailed);
    return;
  }
  const double next = vars.at(gv::NextGameIndex).num();
  if (holdsText(vars.at(gv::SimulationMode), gv::simulation_mode::SimAll) &&
      vars.at(gv::SimulationTarget).num() >= next && next > 0 &&
      looseEquals(app.playoffsStarted, app.tempplayoffs)) {
    GenerateNewGame();
    return;
  }
  showResult(false);
}

void Match::showResult(bool saveFailed) {
  day::setScreenText(app, "GameDisplay", app.VarGameText.text());
  UpdateBoxScores();
  for (const char* button : {"SwitchBoxScores", "NextGameBtnToday", "ViewResultsBTN"})
    day::showScreenPart(app, button, true);
  // A save that did not reach the disk is told, and its result waits for the player.
  if (saveFailed) {
    app.shell.AddAlertPage(ui::kSaveFailedTitle, storage::SaveFailedAlert);
    return;
  }
  if (!app.ViewMyResults) AUTOFncNextGameBtnToday();
}

void Match::FncNextGameBtnToday() {
  AUTOFncNextGameBtnToday();
}

// The user's club has played every game the schedule holds for it (in a 31-team league that
// need not be SeasonLength).
bool Match::userPlayedAllGames() const {
  const Value& team = app.TeamInfo.at(app.GameVariables.at(gv::UserTeamIndex));
  return num(team.at(TeamWins)) + num(team.at(TeamLosses)) >= app.season.UserScheduledGames();
}

void Match::AUTOFncNextGameBtnToday() {
  Value& vars = app.GameVariables;
  vars[gv::SimulationMode] = vars.at(gv::SavedSimulationMode);
  day::showScreenPart(app, "NextGameBtnToday", false);
  day::showScreenPart(app, "ViewResultsBTN", false);
  const bool withinTarget = vars.at(gv::SimulationTarget).num() >= vars.at(gv::NextGameIndex).num();
  const bool goOn = day::inPlayoffs(app)
                        ? withinTarget && looseEquals(app.playoffsStarted, app.tempplayoffs)
                        : withinTarget || userPlayedAllGames();
  if (goOn) {
    GenerateNewGame();
    return;
  }
  app.NowInGame = false;
  app.menu.MainGame();
}

}  // namespace qx::match

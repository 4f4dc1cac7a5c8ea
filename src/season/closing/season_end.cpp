// The season end after the finals: the champions screen, the user's history entry, the season's
// money, the Finals MVP, the career lists, the cleared statistics, the Value change of the
// season's form, next season's schedule, the coaches' year and the save it resumes from.
#include <algorithm>
#include <cmath>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_match.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "model/schedule.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "season/closing/closing_rules.h"
#include "season/season.h"
#include "season/stats/stats_screen.h"
#include "storage/slots.h"
#include "ui/menu/menu_texts.h"

namespace qx::season {
namespace {

using namespace model;

// The pointer leads into app.TeamInfo itself, so a write through it changes the stored row. It is
// null unless the index is a whole number within the list.
Value* teamRow(FranchiseApp& app, const Value& index) {
  if (!index.isNumber()) return nullptr;
  const double t = index.num();
  if (!(t >= 0 && t < static_cast<double>(app.TeamInfo.size()) && t == std::floor(t)))
    return nullptr;
  return &app.TeamInfo[static_cast<std::size_t>(t)];
}

// Keeps a cell that is no number, NaN or infinite from spoiling the sums and averages built on it.
double numberOr0(const Value& cell) {
  return cell.isNumber() && std::isfinite(cell.num()) ? cell.num() : 0;
}

// The history entry's average crowd; a season without a home game has no average and stores 0.
double averageAttendance(const Value& vars) {
  const double games = numberOr0(vars.at(gv::RegularSeasonHomeGames));
  if (!(games > 0)) return 0;
  // The average is stored as a whole number: a total of 100001 over 2 games gives 50000.5 and is
  // kept as 50001.
  return roundHalfUp(numberOr0(vars.at(gv::RegularSeasonAttendance)) / games);
}

// A rating of 98 raised by 4 stops at 100, and an unreadable one counts as 0 before the rise.
void raiseCapped(Value& player, int column, double by) {
  player[static_cast<std::size_t>(column)] = std::min(numberOr0(player.at(column)) + by, 100.0);
}

// Wipes the season and playoff figures, so the Finals MVP has to be chosen and the career lists
// filled before this runs.
void resetRecord(Value& player) {
  player[PlayerFatigue] = 100;
  player[PlayerFatigue2] = 100;
  for (int c : PlayerSeasonBlock) player[static_cast<std::size_t>(c)] = 0;
  player[PlayerMins] = 0;
  for (int c : PlayerSeasonEndMatchState) player[static_cast<std::size_t>(c)] = 0;
  for (int c : PlayerPlayoffBlock) player[static_cast<std::size_t>(c)] = 0;
  player[PlayerInjuryGames] = 0;
}

}  // namespace

// The order of the steps matters: figures are read before they are cleared, and the save comes
// after all changes so that it holds the finished state.
void Season::EndSeasonResetStats() {
  Value& vars = app.GameVariables;
  app.TradesPossible = false;
  // A season end already marked Saved goes straight to the progression screen. Running the rest
  // again would add a second history entry and raise the MVP's ratings twice.
  if (holdsText(vars.at(gv::SeasonEndStatus), gv::season_end_status::Saved)) {
    ShowPlayerProgression();
    return;
  }

  // The champions screen. The stored champion is shared by the slots, so the slot's own finals
  // name it first.
  const std::optional<int> champion =
      closing::SeasonChampion(app.VornFinals, app.TeamInfo, app.VornChampions);
  if (champion) app.VornChampions = *champion;
  const Value userIndex = vars.at(gv::UserTeamIndex);
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  app.FGImage = display::create("VornChampionsDisply");
  app.stage.add(app.FGImage);
  display::Element& screen = *app.FGImage;
  screen.child("DisplayText").setText(vars.at(gv::SeasonYear).text() + " Champions");
  if (champion) {
    const Value& team = app.TeamInfo.at(static_cast<std::size_t>(*champion));
    screen.child("DisplayText2")
        .setText(team.at(TeamCity).text() + " " + team.at(TeamNickname).text());
    if (userIndex.isNumber() && userIndex.num() == *champion)
      screen.child("DisplayText3").setText("Congratulations");
  }

  // The user's history entry, from the season's records that stay until the draft ends.
  if (Value* user = teamRow(app, userIndex)) {
    // averageAttendance reads RegularSeasonAttendance, which is zeroed further down, so the entry
    // has to be built before that.
    AppendHistoryEntry((*user)[TeamHistory],
                       Value{vars.at(gv::SeasonYear), TeamHistoryPlayoffsText(*user),
                             user->at(TeamWins), user->at(TeamLosses), averageAttendance(vars)});
  }

  // The revenue counters may be zeroed only after this call, or the funds would be updated with
  // the season's revenue already gone.
  app.office.UpdateAllFunds();
  for (int counter : {gv::TicketRevenue, gv::PlayoffTicketRevenue, gv::MerchandiseRevenue,
                      gv::InternationalRevenue})
    vars[static_cast<std::size_t>(counter)] = 0;

  // Without a champion there is no roster to search, so nobody is rewarded and the MVP texts are
  // not set.
  if (champion) {
    const std::optional<int> mvp =
        closing::FinalsMVP(app.players, app.Roster.at(static_cast<std::size_t>(*champion)));
    if (mvp) {
      Value& player = app.players[static_cast<std::size_t>(*mvp)];
      const double games = numberOr0(player.at(PlayerPlayoffGP));
      // The Stat constants are offsets from PlayerPlayoffSeconds, so this reads the playoff
      // figures and not those of the regular season.
      auto playoff = [&](int stat) { return numberOr0(player.at(PlayerPlayoffSeconds + stat)); };
      screen.child("player0").setText(PlayerShortName(player));
      screen.child("ppg0").setText(stats::AverageText(playoff(StatPTS), games) + "ppg");
      screen.child("reb0").setText(
          stats::AverageText(playoff(StatOREB) + playoff(StatDREB), games) + "reb");
      screen.child("ast0").setText(stats::AverageText(playoff(StatAST), games) + "ast");
      raiseCapped(player, PlayerMorale, 3);
      // This rise comes before the form change: a Value of 90 becomes 94 here and, with form
      // changes that sum to 13, ends at 95.
      raiseCapped(player, PlayerValue, 4);
      raiseCapped(player, PlayerFlashiness, 10);
      AddAwardYear(player, PlayerAwardFinalsMVP, numberOr0(vars.at(gv::SeasonYear)));
    }
  }

  vars[gv::RegularSeasonAttendance] = 0;
  vars[gv::SimulationTarget] = 0;
  vars[gv::NextGameIndex] = 0;
  vars[gv::StatsShowPlayoffs] = false;

  // A full pass of its own, because resetRecord below zeroes the season figures, the games played
  // among them. A player without a regular-season game is passed over, even if he has playoff
  // games.
  for (std::size_t i = 0; i < app.players.size(); ++i)
    if (numberOr0(app.players.at(i).at(PlayerSeasonGP)) > 0)
      app.people.PushStatsToCareer(static_cast<int>(i));

  for (Value& player : app.players.items()) {
    resetRecord(player);
    // With unreadable form lists Value stays as it is, including any rise the MVP has just been
    // given.
    if (const std::optional<double> value = closing::ValueAfterForm(player))
      player[PlayerValue] = *value;
  }

  ScheduleCreate(app, app.random);
  app.people.ProgressCoaches();

  // Set before saveData so that the stored season carries the mark and resumes at the progression
  // screen. It stays set in memory even when saving fails.
  vars[gv::SeasonEndStatus] = gv::season_end_status::Saved;
  const bool saved = static_cast<bool>(app.saveData());
  // Next is wired up whether or not the save worked, so a failed save brings an alert but does not
  // block the way on.
  screen.child("NextBtn").onPress = [this](const display::PointerEvent&) { NextBtnFncFnc(); };
  if (!saved) app.shell.AddAlertPage(ui::kSaveFailedTitle, storage::SaveFailedAlert);
}

}  // namespace qx::season

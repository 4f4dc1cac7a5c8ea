// The run of games on the match screen: opening it, and setting up each game of the run.
#include "match/day/day.h"
#include "model/player_match.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"

namespace qx::match {
namespace {

using namespace model;

// The first five entries of a lineup are its starters. The injury check in ChooseSideandStart and
// the position labels of the All-Star rows both count on that order.
constexpr int kOnCourt = 5;
// Where the All-Star rows lie: the East on the left, the West on the right.
constexpr double kSquadX[2] = {24, 492};
constexpr double kSquadY = 212;
constexpr double kSquadSpacing = 28;
constexpr std::array<const char*, kOnCourt> kPositions = {"C", "PF", "SF", "SG", "PG"};

// The buttons that only some states show; the speed buttons stay.
constexpr std::array<const char*, 10> kStateButtons = {"Watch",           "NextGame",
                                                       "SwitchBoxScores", "NextQuarterBtnCont",
                                                       "CoachingButton",  "SubsButton",
                                                       "TimeOutButton",   "NextGameBtnToday",
                                                       "ViewResultsBTN",  "ApplyCoachingStartGame"};

// One season average with one decimal; "--" without a game.
std::string average(const Value& p, double total) {
  const double games = p.at(PlayerSeasonGP).num();
  // This guards the division below, and the negated form also catches NaN. A total of 50 over 4
  // games gives 12.5.
  if (!(games > 0)) return "--";
  return fixed(total / games, 1);
}

}  // namespace

// Opens the screen once for a whole run. Later games of the run enter at GenerateNewGame and reuse
// this screen and its wiring.
void Match::Game() {
  Value& vars = app.GameVariables;
  app.ViewMyResults = true;
  app.TradesPossible = true;
  // FncWatchBtn overwrites SimulationMode for a single game; AUTOFncNextGameBtnToday puts this
  // saved mode back before the next one.
  vars[gv::SavedSimulationMode] = vars.at(gv::SimulationMode);
  app.shell.ClearScreen();
  app.NowInGame = true;
  app.SubsScreenUp = false;

  app.FGImage = display::create("InGameStats");
  // The screen must be on the stage before the icon and button calls below, because matchScreen
  // accepts only an element that is on stage; otherwise they would silently do nothing.
  app.stage.add(app.FGImage);
  wireMatchScreen(*app.FGImage);
  app.FGImage->child("ViewResultsBTN").setGlow(true);
  UpdateGameSpeedIcons();
  HideAllGameScreenButtons();
  GenerateNewGame();
}

void Match::HideAllGameScreenButtons() {
  for (const char* button : kStateButtons) day::showScreenPart(app, button, false);
}

void Match::UpdateGameSpeedIcons() {
  const int pace = app.gameSpeedMilliseconds;
  const char* current = pace == 3500 ? "GameSpeed1" : pace == 1500 ? "GameSpeed2" : "GameSpeed3";
  for (const char* button : {"GameSpeed1", "GameSpeed2", "GameSpeed3"}) {
    display::Element* e = day::screenPart(app, std::string("GameSpeedButtons/") + button);
    // A missing part means that no match screen is up, so the other two buttons could not be found
    // either.
    if (!e) return;
    const bool on = std::string_view(button) == current;
    e->alpha = on ? 1 : 0.4;
    e->setGlow(on);
  }
}

void Match::GenerateNewGame() {
  app.HomeScoreVar = 0;
  app.AwayScoreVar = 0;
  // 11 minutes and 60 seconds is the 12:00 that showClockAtTipOff displays. Written this way, a
  // first step of 8 seconds gives 11:52 without borrowing a minute.
  app.gameMins = 11;
  app.gameSeconds = 60;
  app.gameQuarter = "Q1";
  app.OTVariable = 0;
  freshSetUp();

  // A stored index is outside input, and the awards door may leave it past the last row: the
  // run then ends at the hub rather than read a row that does not exist.
  const Value& vars = app.GameVariables;
  const double index = vars.at(gv::NextGameIndex).num();
  // The index must lie within the schedule and be whole: with 1230 rows, 1229 passes, while 1230
  // and 3.5 do not. The range test comes first, so the cast only sees a number it can hold.
  const bool rowExists = index >= 0 && index < static_cast<double>(app.Schedule.size()) &&
                         index == static_cast<long long>(index);
  const auto teams = rowExists ? ScheduleRowTeams(app.Schedule.at(static_cast<std::size_t>(index)),
                                                  app.TeamInfo.size())
                               : std::nullopt;
  // This also covers a row that exists but for which ScheduleRowTeams gives no pair of teams.
  if (!teams) {
    app.NowInGame = false;
    app.menu.MainGame();
    return;
  }
  app.todaysGames = Value{teams->first, teams->second};

  const Value& user = app.TeamInfo.at(vars.at(gv::UserTeamIndex));
  const double played = user.at(TeamWins).num() + user.at(TeamLosses).num();
  // The halfway point is counted in the user's own games: with a SeasonLength of 82 it is reached
  // at 41 wins and losses together. An odd length gives a half, which no whole count equals.
  if (played == vars.at(gv::SeasonLength).num() / 2 && vars.at(gv::AllStarGamePending).truthy())
    app.season.AllStarSelection();
  if (app.AllStarWeekend) {
    // EndTheGame books no win or loss for the All-Star game and leaves NextGameIndex alone, so the
    // same row comes up again with the same count. Clearing the flag keeps the selection from
    // being made a second time.
    app.GameVariables[gv::AllStarGamePending] = false;
    ChooseSideandStartAllStar();
  } else {
    ChooseSideandStart();
  }
}

// Clears what the previous game left behind. GenerateNewGame calls it before looking for a row, so
// it also runs when the run turns out to be over.
void Match::freshSetUp() {
  // Requests and the game-plan page belong to the game they were made in.
  app.pendingSubs = false;
  app.pendingTimeout = false;
  for (const char* button : {"SubsButton", "TimeOutButton"})
    if (display::Element* e = day::screenPart(app, button)) e->setGlow(false);
  app.SubsScreenUp = false;
  if (plan.pageShown()) {
    app.shell.ClearDisplayArray1();
    app.shell.ClearTouchListen();
  }
  // The pages are gathered first and removed afterwards, because removing one while walking the
  // root's children would change the list under the loop.
  std::vector<display::Element*> pages;
  for (const display::ElementPtr& e : app.stage.root().children())
    if (e->symbol == "SubsGamePlan" || e->symbol == "GamePlanBackdrop") pages.push_back(e.get());
  for (display::Element* page : pages) app.stage.remove(page);
  // Nobody of the last game took part in this one yet.
  app.TipOffHome = Value::emptyList();
  app.TipOffAway = Value::emptyList();
  app.DoubleTeamsTotal = 0;
  for (Value& p : app.players.items())
    if (p.at(PlayerDoubleTeamed).num() != 0) p[PlayerDoubleTeamed] = 0;
}

void Match::ChooseSideandStart() {
  Value& vars = app.GameVariables;
  const Value& home = app.todaysGames.at(TodaysGameHomeTeam);
  const Value& away = app.todaysGames.at(TodaysGameAwayTeam);
  app.Home = app.Roster.at(home);
  app.Away = app.Roster.at(away);
  day::showTeamNames(app);
  day::setScreenText(app, "HomeScore", "");
  day::setScreenText(app, "AwayScore", "");
  // This points at the lineup member itself, not at a copy, so the box score follows later changes
  // to app.Home.
  app.DisplayBoxScores = &app.Home;

  if (day::userPlays(app)) {
    ProvideAttendance();
    showClockAtTipOff();
    day::setScreenText(app, "GameDisplay", "Awaiting Tip-Off");
    // The target must lie strictly beyond this game, while AUTOFncNextGameBtnToday also goes on
    // when they are equal. With a target of 20, game 19 can start by itself but game 20 is set up
    // and waits for a button.
    const bool startsByItself =
        holdsText(vars.at(gv::SimulationMode), gv::simulation_mode::SimAll) &&
        vars.at(gv::SimulationTarget).num() > vars.at(gv::NextGameIndex).num() &&
        holdsText(vars.at(gv::PlayoffSimulationMode), gv::playoff_simulation_mode::Round);
    if (startsByItself) {
      startTipOffTimer();
    } else {
      UpdateBoxScores();
      // The scores are blanked again after UpdateBoxScores, so whatever it writes there, no score
      // shows before tip-off.
      day::setScreenText(app, "HomeScore", "");
      day::setScreenText(app, "AwayScore", "");
      day::showScreenPart(app, "Watch", true);
      day::showScreenPart(app, "NextGame", true);
    }
  } else {
    startTipOffTimer();
  }

  // No injured starter tips off; the timer's hop comes first.
  for (Value* side : {&app.Home, &app.Away})
    for (std::size_t s = 0; s < kOnCourt && s < side->size(); ++s) {
      // The id is held by value, so it stays good even if the substitution rearranges the lineup
      // it came from.
      const Value id = side->at(s);
      const auto p = day::playerIndex(app, id);
      if (!p || !(app.players.at(*p).at(PlayerInjuryGames).num() >= 1)) continue;
      // SubThisPlayerNow is given only the player, so the side and the forced substitution are set
      // before the call.
      app.TempInGameRosterCPU = side;
      app.MustSub = true;
      SubThisPlayerNow(id);
    }
}

// Sets up the All-Star game, which has no timer start of its own: it waits for Watch or NextGame
// whatever the simulation mode.
void Match::ChooseSideandStartAllStar() {
  const Value& vars = app.GameVariables;
  app.ViewMyResults = true;
  if (display::Element* e = day::screenPart(app, "ViewResultsBTN")) e->setGlow(true);
  showClockAtTipOff();
  // Both squads are ordered before the rows are drawn, because a player's place in the list
  // decides his row and his position label.
  AutoOrderRostersViaMins(app.Home, true);
  AutoOrderRostersViaMins(app.Away, false);
  day::showSideName(app, true, "East Stars", app.youAreAtHome);
  day::showSideName(app, false, "West Stars", !app.youAreAtHome);
  day::setScreenText(app, "HomeScore", "");
  day::setScreenText(app, "AwayScore", "");
  app.DisplayBoxScores = app.youAreAtHome ? &app.Home : &app.Away;

  app.shell.ClearDisplayArray2();
  const Value& user = vars.at(gv::UserTeamIndex);
  // Without a match screen no rows are made, yet the bonuses further down are still given.
  const bool drawn = day::matchScreen(app) != nullptr;
  for (int squad = 0; squad < 2; ++squad) {
    const Value& side = squad == 0 ? app.Home : app.Away;
    for (std::size_t k = 0; k < side.size() && drawn; ++k) {
      const auto p = day::playerIndex(app, side.at(k));
      if (!p) continue;
      const Value& player = app.players.at(*p);
      display::ElementPtr row = display::create("AllStar");
      row->x = kSquadX[squad];
      // The height follows the place in the squad, so the third player sits at 212 + 2 * 28 = 268.
      // An entry that names no player leaves its row empty instead of moving the others up.
      row->y = kSquadY + static_cast<double>(k) * kSquadSpacing;
      app.stage.add(row);
      app.ArrayDisp2.push_back(row);
      display::Element& name = row->child("Name");
      name.setText(PlayerShortName(player));
      name.setTextColour(looseEquals(player.at(PlayerTeam), user) ? day::kUserTeamColour
                                                                  : day::kPlainColour);
      // The five starters get a position and the rest their place counted from one, so the sixth
      // entry shows 6.
      row->child("Position").setText(k < kOnCourt ? kPositions[k] : std::to_string(k + 1));
      row->child("PTS").setText(average(player, player.at(PlayerSeasonPTS).num()));
      row->child("REB").setText(
          average(player, player.at(PlayerSeasonOREB).num() + player.at(PlayerSeasonDREB).num()));
      row->child("AST").setText(average(player, player.at(PlayerSeasonAST).num()));
    }
  }

  // The selection bonus is kept for good.
  for (const Value* side : {&app.Home, &app.Away})
    for (const Value& id : side->items()) {
      const auto p = day::playerIndex(app, id);
      if (!p) continue;
      // This loop is kept apart from the drawing, so the bonus does not depend on a screen. Each
      // run of this method adds it again, which is why AllStarGamePending is cleared before the
      // call.
      Value& player = app.players[*p];
      player[PlayerMorale] = player.at(PlayerMorale).num() + 5;
      player[PlayerValue] = player.at(PlayerValue).num() + 1;
      player[PlayerFlashiness] = player.at(PlayerFlashiness).num() + 5;
      AddAwardYear(player, PlayerAwardAllStar, vars.at(gv::SeasonYear).num());
    }
  day::showScreenPart(app, "Watch", true);
  day::showScreenPart(app, "NextGame", true);
}

// The texts are fixed and not read from gameMins and gameSeconds, which hold 11 and 60 at this
// point.
void Match::showClockAtTipOff() {
  day::setScreenText(app, "DisplayGameTime/DisplayMins", "12:");
  day::setScreenText(app, "DisplayGameTime/DisplaySeconds", "00");
  day::setScreenText(app, "DisplayGameTime/DisplayQuarter", "Q1");
}

// Play begins in timerListen, which stops and resets this same timer before it calls startGame.
// Going through the timer lets ChooseSideandStart finish replacing injured starters first.
void Match::startTipOffTimer() {
  app.ThisTimer->reset();
  app.ThisTimer->start();
}

}  // namespace qx::match

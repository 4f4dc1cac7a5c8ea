// Doors of the front office until it is built.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::office {

void Office::FncDragTimerTradeMine() {}
void Office::FncGlideTimerTradeMine() {}
void Office::FncDragTimerTradeThem() {}
void Office::FncGlideTimerTradeThem() {}

void Office::CheckCPUTrade() {
  const Value& vars = app.GameVariables;
  const Value& team = app.TeamInfo.at(vars.at(gv::UserTeamIndex));
  const double played = num(team.at(model::TeamWins)) + num(team.at(model::TeamLosses));
  const double seasonLength = num(vars.at(gv::SeasonLength));
  // Past 70 % of the season (and in the playoffs, whose games count elsewhere) no proposal.
  if (!(played <= 0.7 * seasonLength)) return;
  if (app.random.next() * 100 < 400 / seasonLength) CPUTradeSetup();
}

// No proposal can be drawn until the trade page is built: the hub stays as it is.
void Office::CPUTradeSetup() {
  app.trace("No computer trade proposal can be drawn yet");
}

// The hub's list until the front office builds its screens: the user's roster in slot order
// under the header and side menu of the stage.
void Office::ViewCurrentRosters() {
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::DisplayRoster;
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  const Value& roster = app.Roster.at(app.GameVariables.at(gv::UserTeamIndex));
  int row = 0;
  for (int id : model::rosterIds(roster))
    if (static_cast<std::size_t>(id) < app.players.size()) app.shell.DisplayPlayer(row++, id);
  if (model::holdsText(app.GameVariables.at(gv::SeasonStage), gv::season_stage::RegularSeason)) {
    app.menu.LoadHeaderDisplay();
    app.menu.LoadMenu();
  } else {
    OffSeasonHeader();
    app.menu.LoadPreseasonMenu();
  }
  app.shell.DisplayPlayerDragListen();
}

// The screens behind the menus open nothing until they are built.
void Office::FncOffSeasonTrades() {}

}  // namespace qx::office

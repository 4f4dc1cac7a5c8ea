// The roster screen, which is also the hub's list: the user's players in slot order (starters
// C, PF, SF, SG, PG, then the bench and the injury reserve).
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"

namespace qx::office {

void Office::ViewCurrentRosters() {
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::DisplayRoster;
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  const Value& roster = app.Roster.at(app.GameVariables.at(gv::UserTeamIndex));
  int row = 0;
  for (int id : model::rosterIds(roster))
    if (static_cast<std::size_t>(id) < app.players.size()) app.shell.DisplayPlayer(row++, id);
  if (StageIs(gv::season_stage::RegularSeason)) {
    app.menu.LoadHeaderDisplay();
    app.menu.LoadMenu();
  } else {
    OffSeasonHeader();
    app.menu.LoadPreseasonMenu();
  }
  app.shell.DisplayPlayerDragListen();
}

void Office::RefreshPlayerDisplay() {
  ViewCurrentRosters();
}

}  // namespace qx::office

// Doors of the front office until it is built.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::office {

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

// The back button of the market panel and of the trade page until the free-agent list is
// built: the hub in season, the current off-season task otherwise.
void Office::FncFASortBtn5() {
  if (model::holdsText(app.GameVariables.at(gv::SeasonStage), gv::season_stage::RegularSeason))
    app.menu.MainGame();
  else
    FncCurrentTaskFnc();
}

}  // namespace qx::office

// Doors of the season subsystem until it is built: its screens open nothing, and the season
// end leaves the stage as it is.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::season {

void Season::EndSeasonResetStats() {}
void Season::FncPlayoffTree() {}

// No All-Star squads are chosen until the All-Star selection is built, so no All-Star game is
// played.
void Season::AllStarSelection() {}
// The playoff rounds do not move on until the playoffs are built.
void Season::CheckPlayoffAdvance() {}
// No record book or career high is kept until the records are built.
void Season::CheckRecords(int) {}
void Season::CheckPlayoffRecords(int) {}
// Until the awards screen is built the regular season's end returns to the hub.
void Season::EOYAwards() {
  app.menu.MainGame();
}

}  // namespace qx::season

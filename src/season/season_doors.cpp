// Doors of the season subsystem until it is built: its screens open nothing, and the season
// end leaves the stage as it is.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::season {

void Season::EndSeasonResetStats() {}
void Season::FncPlayoffTree() {}

// The playoff rounds do not move on until the playoffs are built.
void Season::CheckPlayoffAdvance() {}
// The playoffs are not seeded until they are built: the awards screen's Next does nothing.
void Season::FncPlayoffSchedule() {}

}  // namespace qx::season

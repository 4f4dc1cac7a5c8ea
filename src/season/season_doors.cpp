// Doors of the season subsystem until it is built: its screens open nothing, and the season
// end leaves the stage as it is.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::season {

void Season::EndSeasonResetStats() {}

}  // namespace qx::season

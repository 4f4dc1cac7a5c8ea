// Doors of the season subsystem until it is built: its screens open nothing, and the season
// end leaves the stage as it is.
#include "app/franchise_app.h"

namespace qx::season {

void Season::EndSeasonResetStats() {}
void Season::ViewSchedule() {}
void Season::FncPlayoffTree() {}
void Season::DisplayStandings() {}
void Season::ViewStatistics() {}
void Season::FncQuickSimulate() {}

}  // namespace qx::season

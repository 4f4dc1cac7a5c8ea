// Doors of draft and scouting until they are built.
#include "app/franchise_app.h"
#include "model/game_variables.h"

namespace qx::draft {

// The prospect page and the world map do nothing until they are built.
void Draft::ShowProspectsProfile() {}
void Draft::MoveWorldMap() {}
// Explore finds no region to explore.
void Draft::ScoutExplore() {}
void Draft::FncScoutExplore() {}

}  // namespace qx::draft

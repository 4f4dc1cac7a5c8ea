// Doors of draft and scouting until they are built.
#include "app/franchise_app.h"
#include "model/game_variables.h"

namespace qx::draft {

// The prospect list shows no rows and opens no page until the prospect page is built.
void Draft::DisplayProspects(int, int) {}
void Draft::ShowProspectsProfile() {}

}  // namespace qx::draft

// Doors of draft and scouting until they are built.
#include "app/franchise_app.h"

namespace qx::draft {

void Draft::DraftTick() {}
// The rookie and prospect pages and the world map do nothing until they are built.
void Draft::ShowRookiesProfile() {}
void Draft::ShowProspectsProfile() {}
void Draft::MoveWorldMap() {}
// No scout hours accrue until scouting is built.
void Draft::ProgressYourStaff() {}

}  // namespace qx::draft

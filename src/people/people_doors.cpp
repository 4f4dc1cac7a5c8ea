// Doors of the players-and-coaches subsystem until it is built.
#include "app/franchise_app.h"

namespace qx::people {

void People::StaffTimerListener() {}
void People::SetAllPlayersFormStats() {}
void People::setFormStats(int) {}
// The player and coach pages open nothing until they are built.
void People::ShowPlayerProfile() {}
void People::ShowCoachProfile() {}

}  // namespace qx::people

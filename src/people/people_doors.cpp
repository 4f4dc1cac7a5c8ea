// Doors of the players-and-coaches subsystem until it is built.
#include "app/franchise_app.h"

namespace qx::people {

void People::StaffTimerListener() {}
// The player and coach pages open nothing until they are built.
void People::ShowPlayerProfile() {}
void People::ShowCoachProfile() {}
// The staff screen opens nothing until it is built.
void People::ViewCoaches() {}

}  // namespace qx::people

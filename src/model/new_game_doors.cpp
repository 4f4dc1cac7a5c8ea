// Doors of the new-game set-up until it is built.
#include "app/franchise_app.h"

namespace qx {

void FranchiseApp::FncmyTimerLaunch() {}
void FranchiseApp::StartNewSeason() {}

}  // namespace qx

// The pauses of a watched match for the user's time-out and substitutions, and the return to
// play when the page closes.
#include "app/franchise_app.h"
#include "match/gameplan/gameplan.h"

namespace qx::match {

void GamePlan::GoForTimeout() {}

void GamePlan::GoForSubs() {}

void GamePlan::SubsButtonApplyFnc() {
  app.SubsScreenUp = false;
}

}  // namespace qx::match

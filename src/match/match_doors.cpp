// Doors of the match subsystem until match day books and continues its games.
#include "app/franchise_app.h"

namespace qx::match {

// Until match day books its games the match stands at its end.
void Match::EndTheGame() {}

}  // namespace qx::match

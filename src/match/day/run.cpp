// The run of games on the match screen.
#include "match/day/day.h"

namespace qx::match {

// Opens nothing until the match screen stands.
void Match::Game() {}

}  // namespace qx::match

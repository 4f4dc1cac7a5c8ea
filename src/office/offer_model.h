// The standing offer a free agent holds, as the computer teams make it: their re-sign offers to
// the players whose contracts ran out and their bids in free agency draw it the same way.
#pragma once
#include "core/random.h"
#include "core/value.h"

namespace qx::office {

struct ComputerOffer {
  double years = 0;
  double salary = 0;
};

// A computer team's offer to a player of this PlayerValue: years R(5) + 1 first, then the step
// R(40) of the wage, 80 % to 119 % of the base wage, with no floor.
ComputerOffer DrawComputerOffer(double value, Random& random);

// Writes the offer into the player's offer columns with the offering team. PlayerOfferWeeks is
// left as the record holds it: the caller decides whether the offer starts counting.
void WriteStandingOffer(Value& player, const ComputerOffer& offer, int team);

}  // namespace qx::office

/*
 * Draws an offer from two random numbers; storing it in a player's record is a separate call.
 */
#include "office/offer_model.h"

#include "model/player_ratings.h"
#include "model/player_record.h"

namespace qx::office {
namespace {
constexpr int kYearsDraw = 5;
constexpr int kStepDraw = 40;
}  // namespace

ComputerOffer DrawComputerOffer(double value, Random& random) {
  ComputerOffer offer;
  // R(5) yields 0 to 4, hence 1 to 5 years.
  offer.years = random.R(kYearsDraw) + 1;
  offer.salary = model::ComputerOfferSalary(value, random.R(kStepDraw));
  return offer;
}

void WriteStandingOffer(Value& player, const ComputerOffer& offer, int team) {
  // Overwrites any earlier offer without comparing the two.
  player[model::PlayerOfferSalary] = offer.salary;
  player[model::PlayerOfferYears] = offer.years;
  player[model::PlayerOfferTeam] = team;
}

}  // namespace qx::office

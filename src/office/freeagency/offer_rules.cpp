/*
 * Pure arithmetic and comparisons on the caller's numbers, with no records touched.
 */
#include "office/freeagency/offer_rules.h"

#include <limits>

namespace qx::office::freeagency {

bool OfferBeats(double newWorth, double standingWorth) {
  // A standing worth of 15 needs more than 16.
  return newWorth > standingWorth + standingWorth / 15;
}

std::string_view NeedPosition(const std::array<double, 5>& best) {
  std::string_view need = NeedTieOrder[0];
  double lowest = std::numeric_limits<double>::infinity();
  for (std::string_view position : NeedTieOrder) {
    std::size_t k = 0;
    while (NeedPositions[k] != position) ++k;
    // The <= lets a later position in NeedTieOrder take an equal low.
    if (best[k] <= lowest) {
      lowest = best[k];
      need = position;
    }
  }
  return need;
}

double BidBudget(double salaryCap, double teamSalary, int rosterEntries) {
  // Cap 60, salaries 50 and 10 players give 10 - 3 = 7.
  double budget = salaryCap - teamSalary - (12 - rosterEntries) * 1.5;
  if (budget > 20) budget = 20;
  if (budget < 1) budget = 0.28;
  return budget;
}

}  // namespace qx::office::freeagency

/*
 * Answers market and scouting questions from one record's cells without writing any: OfferWorth
 * turns an offer into a single number, and OfferReplacesStanding compares two such numbers once
 * OfferStands has found an offer to beat.
 */
#include "model/player_market.h"

#include "model/player_record.h"

namespace qx::model {
namespace {
double col(const Value& player, int column) {
  return player[static_cast<std::size_t>(column)].num();
}
}  // namespace

// Both rules keep this order of operations: an offer at exactly a fifteenth above the standing
// worth must lose, to the last bit.
double OfferWorth(double salary, double years) {
  return salary + salary / 15 * years;
}

bool OfferStands(const Value& player) {
  return col(player, PlayerOfferTeam) > PlayerNoOffer;
}

double StandingOfferWorth(const Value& player) {
  return OfferWorth(col(player, PlayerOfferSalary), col(player, PlayerOfferYears));
}

bool OfferReplacesStanding(const Value& player, double salary, double years) {
  // Unset offer cells read as NaN, and the comparison below would then refuse a first offer.
  if (!OfferStands(player)) return true;
  const double standing = StandingOfferWorth(player);
  // A standing worth of 15 sets the bar at 16: salary 15 over one year is worth 16 and loses, over
  // two years 17 and wins.
  return OfferWorth(salary, years) > standing + standing / 15;
}

bool ScoutFlagRevealed(const Value& player, int flagColumn) {
  return looseEquals(player[static_cast<std::size_t>(flagColumn)], Value(1));
}

int ScoutedRatingsCount(const Value& player) {
  int count = 0;
  for (int c : PlayerScoutedRatings)
    if (ScoutFlagRevealed(player, c)) ++count;
  return count;
}

bool ColumnActive(const Value& player, int column) {
  const Value& v = player[static_cast<std::size_t>(column)];
  return v.isNumber() && v.num() > 0;
}

double TrainingLoadOf(const Value& player) {
  double load = 0;
  // One unset level makes the whole sum NaN.
  for (int c : PlayerTrainingLevels) load += col(player, c);
  return load;
}

bool IsRookieIn(const Value& player, double seasonYear) {
  return col(player, PlayerDraftYear) == seasonYear - 1;
}

}  // namespace qx::model

// The bidding rules by tables of cases: the beat rule, a computer club's offer, the position a
// club needs and its budget.
#include "office/freeagency/offer_rules.h"

#include <gtest/gtest.h>

#include "model/player_market.h"
#include "office/offer_model.h"

namespace qx::office::freeagency {
namespace {

// Checks the pure bidding functions against hand-worked tables, with no league behind them. Each
// test loops over rows of inputs and expected results, and the failing row's input is streamed
// into the message. Random draws are scripted, so a computer offer can be computed exactly.
struct BeatCase {
  double wage, years, standingWage, standingYears;
  bool beats;
};

TEST(OfferBeatsTest, ANewOfferMustBeWorthAFifteenthMore) {
  const BeatCase cases[] = {
      {2.14, 3, 2.00, 3, true},   // 2.568 against 2.40 + 0.16
      {2.10, 3, 2.00, 3, false},  // 2.52
      {2.00, 5, 2.00, 3, true},   // 2.6667
      {2.00, 3, 2.00, 3, false},  // the same offer
      {0.28, 1, 0.00, 0, true},   // against an empty record
  };
  for (const BeatCase& c : cases)
    EXPECT_EQ(OfferBeats(model::OfferWorth(c.wage, c.years),
                         model::OfferWorth(c.standingWage, c.standingYears)),
              c.beats)
        << c.wage << " for " << c.years;
  // Exactly a fifteenth above loses.
  const double standing = model::OfferWorth(2.00, 3);
  // The comparison is strict: 2.40 + 0.16 = 2.56 does not beat a standing worth of 2.40.
  EXPECT_FALSE(OfferBeats(standing + standing / 15, standing));
}

struct DrawCase {
  double value;
  double yearsReal, stepReal;
  double years, wage;
};

TEST(ComputerOfferTest, YearsThenStepAroundTheBaseWage) {
  // Value 50: base 4.25. Value 12: base 0.24, no floor of 0.28.
  const DrawCase cases[] = {
      {50, 0.0, 0.0, 1, 4.25 - 4.25 / 5},
      {50, 0.99, 0.99, 5, 4.25 - 4.25 / 5 + 4.25 * 39 / 100},
      {50, 0.5, 0.5, 3, 4.25 - 4.25 / 5 + 4.25 * 20 / 100},
      {12, 0.0, 0.5, 1, 0.24 - 0.24 / 5 + 0.24 * 20 / 100},
      {70, 0.2, 0.25, 2, 8.33 - 8.33 / 5 + 8.33 * 10 / 100},
  };
  for (const DrawCase& c : cases) {
    Random random;
    // The script fixes the order of the draws, years first and then the wage step. A real of 0.5
    // gives 3 years of 1 to 5, and a second 0.5 gives step 20 of 0 to 39, so the wage is 80% of
    // the base plus 20%.
    random.script({c.yearsReal, c.stepReal});
    const ComputerOffer offer = DrawComputerOffer(c.value, random);
    EXPECT_EQ(offer.years, c.years) << c.value;
    EXPECT_DOUBLE_EQ(offer.salary, c.wage) << c.value;
  }
}

struct NeedCase {
  std::array<double, 5> best;  // C, PF, SF, SG, PG
  const char* need;
};

// With all five at 60 the answer is SF, the last in the tie order, although the array itself runs
// C, PF, SF, SG, PG. A best of 0 counts as the weakest like any other number.
TEST(NeedPositionTest, TheWeakestPositionTiesToTheLastOfPFCPGSGSF) {
  const NeedCase cases[] = {
      {{60, 60, 60, 60, 60}, "SF"}, {{50, 50, 60, 60, 60}, "C"},  {{50, 50, 60, 60, 50}, "PG"},
      {{60, 50, 60, 60, 60}, "PF"}, {{60, 60, 60, 50, 50}, "SG"}, {{0, 70, 70, 70, 70}, "C"},
      {{70, 70, 70, 70, 0}, "PG"},  {{40, 50, 30, 60, 70}, "SF"},
  };
  for (const NeedCase& c : cases) EXPECT_EQ(NeedPosition(c.best), c.need) << c.need;
}

struct BudgetCase {
  double cap, salary;
  int entries;
  double budget;
};

// With 10 entries, 3 is held back: 62.5 - 57.5 - 3 = 2.0. With 12 nothing is, so 62.5 - 43 = 19.5.
// The result stops at 20, and a room of 0.5 already falls to 0.28 while 1.0 stands.
TEST(BidBudgetTest, CapRoomLessTheOpenPlacesWithinItsBounds) {
  const BudgetCase cases[] = {
      {62.5, 57.5, 10, 2.0}, {62.5, 30, 13, 20},   {62.5, 42.5, 12, 20}, {62.5, 43.0, 12, 19.5},
      {62.5, 61, 12, 1.5},   {62.5, 62, 12, 0.28}, {62.5, 70, 13, 0.28}, {62.5, 58.5, 10, 1.0},
  };
  for (const BudgetCase& c : cases)
    EXPECT_DOUBLE_EQ(BidBudget(c.cap, c.salary, c.entries), c.budget) << c.salary;
}

}  // namespace
}  // namespace qx::office::freeagency

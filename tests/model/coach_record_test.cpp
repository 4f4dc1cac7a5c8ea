/*
 * Checks how a coach's abilities become a value, how the value sets his wage and expectation, and
 * how his offer column places him in the staff market. The numeric rules run over tables of
 * hand-worked results, so a changed weight, offset or rounding fails on a particular row. The
 * tests share no state, and the random draw is scripted, so they can run in any order.
 */
#include "model/coach_record.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/team_record.h"

namespace qx::model {
namespace {

// A coach whose head-coach, assistant and scout abilities are the three given values.
Value CoachWith(double head, double assistant, double scout) {
  Value c = Value::listOf(CoachColumnCount);
  for (int col : CoachHeadCoachAbilities) c[col] = head;
  for (int col : CoachAssistantAbilities) c[col] = assistant;
  for (int col : CoachScoutAbilities) c[col] = scout;
  return c;
}

// Five head-coach abilities weigh 3, five assistant ones 2 and four scout ones 1, which adds up to
// 29. Dividing by 28 lifts a flat 50 to 51.79, rounded to 52, and lets a flat 100 reach 104.
TEST(CoachValue, WeightsOfTwentyNineOverTwentyEight) {
  struct Case {
    double head, assistant, scout, value;
  };
  for (Case c : {Case{50, 50, 50, 52},
                 {90, 90, 90, 93},
                 {100, 100, 100, 104},
                 {10, 10, 10, 10},
                 {28, 0, 0, 15},     // 3 x 5 x 28 / 28
                 {0, 14, 0, 5},      // 2 x 5 x 14 / 28 = 5
                 {0, 0, 7, 1},       // 4 x 7 / 28 = 1
                 {0, 0, 3.5, 1},     // 0.5 rounds up
                 {0, 0, 3.4, 0}}) {  // 0.486 rounds down
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CoachValueFor(CoachWith(c.head, c.assistant, c.scout)), c.value);
  }
  // An ability that is not a number leaves no value to bound.
  Value broken = CoachWith(50, 50, 50);
  // One unset ability is enough to turn the whole weighted sum into NaN, and the result stays NaN
  // instead of becoming 0.
  broken[CoachDedication] = Value();
  EXPECT_TRUE(std::isnan(CoachValueFor(broken)));
}

// The wage is (value - offset) squared, over 100, halved and rounded to cents, with 0.28 as the
// least. Value 80 at offset 45 gives 1225 / 100 / 2 = 6.125, so 6.13. The square also grows below
// the offset: value 25 earns 2.00.
TEST(StaffWage, OffsetSquaredHalvedWithAFloor) {
  // The price list of both offsets, and the two figures every hire depends on.
  struct Case {
    double value, offset45, offset40;
  };
  for (Case c : {Case{35, 0.50, 0.28},
                 {40, 0.28, 0.28},
                 {45, 0.28, 0.28},
                 {50, 0.28, 0.50},
                 {52, 0.28, 0.72},
                 {55, 0.50, 1.13},
                 {60, 1.13, 2.00},
                 {70, 3.13, 4.50},
                 {80, 6.13, 8.00},
                 {90, 10.13, 12.50},
                 {100, 15.13, 18.00},
                 {25, 2.00, 1.13}}) {
    SCOPED_TRACE(c.value);
    EXPECT_DOUBLE_EQ(StaffWage(c.value, StaffWageOffset), c.offset45);
    EXPECT_DOUBLE_EQ(StaffWage(c.value, AskingWageOffset), c.offset40);
  }
}

// The third argument is a percentage, and 100 leaves the wage unchanged. The floor comes last:
// 0.125 x 1.09 is about 0.14, which is raised to 0.28.
TEST(StaffWage, AFactorScalesBeforeTheHalving) {
  EXPECT_DOUBLE_EQ(StaffWage(80, StaffWageOffset, 100), 6.13);
  EXPECT_DOUBLE_EQ(StaffWage(80, StaffWageOffset, 80), 4.9);    // 12.25 x 0.8 / 2
  EXPECT_DOUBLE_EQ(StaffWage(80, StaffWageOffset, 109), 6.68);  // 6.67625 rounds up
  EXPECT_DOUBLE_EQ(StaffWage(55, StaffWageOffset, 80), 0.4);    // 0.5 x 0.8
  EXPECT_DOUBLE_EQ(StaffWage(50, StaffWageOffset, 109), 0.28);  // still below the floor
}

TEST(CoachExpectation, ValuePlusADrawOfMinusFifteenToFourteen) {
  struct Case {
    double value;
    int drawn;  // R(30)
    double expectation;
  };
  // The result is capped at 100 but has no lower bound: 95 + 29 - 15 = 109 becomes 100, while 5 +
  // 0 - 15 stays -10.
  for (Case c : {Case{52, 0, 37}, {52, 29, 66}, {95, 29, 100}, {100, 15, 100}, {5, 0, -10}}) {
    SCOPED_TRACE(c.value);
    Random random;
    // The half aims at the middle of the band that yields the wanted number, so floating-point
    // rounding cannot tip it into a neighbour.
    random.script((c.drawn + 0.5) / 30);
    EXPECT_DOUBLE_EQ(CoachExpectationAtCreation(c.value, random), c.expectation);
  }
}

TEST(CoachPool, AGeneratedCoachEntersWithNoOffer) {
  Value coach = Value::listOf(CoachColumnCount);
  // Left unset, he would match neither search of the staff market.
  EXPECT_FALSE(CoachHasNoOffer(coach));
  EXPECT_FALSE(CoachHasPendingOffer(coach));
  EnterCoachPool(coach);
  EXPECT_TRUE(CoachHasNoOffer(coach));
  EXPECT_FALSE(CoachHasPendingOffer(coach));
  for (int col : CoachUnsetAtGeneration) EXPECT_TRUE(coach[col].isUnset()) << col;

  // Team 0 is a real team and must count as a pending offer, so a plain truth test on the column
  // would not do. A released coach matches neither search.
  struct Case {
    Value team;
    bool none, pending;
  };
  for (const Case& c :
       {Case{0, false, true}, Case{29, false, true}, Case{CoachReleased, false, false}}) {
    coach[CoachOfferTeam] = c.team;
    EXPECT_EQ(CoachHasNoOffer(coach), c.none) << c.team.text();
    EXPECT_EQ(CoachHasPendingOffer(coach), c.pending) << c.team.text();
  }
}

TEST(CoachCodes, PositionsNameTheirStaffSlots) {
  EXPECT_EQ(StaffSlotForPosition("HC"), TeamHeadCoach);
  EXPECT_EQ(StaffSlotForPosition("AC"), TeamAssistantCoach);
  EXPECT_EQ(StaffSlotForPosition("SC"), TeamScout);
  // "NA" is what coaches without a team carry. Like an unset position it has no staff slot, so
  // callers must test the result before using it.
  EXPECT_EQ(StaffSlotForPosition("NA"), std::nullopt);
  EXPECT_EQ(StaffSlotForPosition(Value()), std::nullopt);
  EXPECT_EQ(PositionForRole("Head Coach"), "HC");
  EXPECT_EQ(PositionForRole("Assistant Coach"), "AC");
  EXPECT_EQ(PositionForRole("Scout"), "SC");
  EXPECT_EQ(PositionForRole("Starter"), std::nullopt);
}

}  // namespace
}  // namespace qx::model

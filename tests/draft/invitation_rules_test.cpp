/*
 * Pins the invitation rules at their limits, with the random draw passed in as a plain argument,
 * so no game has to run.
 */
#include "draft/invitation_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qx::draft {
namespace {

TEST(InvitationRules, TheButtonActsWithAnHourAndAPlaceLeft) {
  struct Case {
    double hours, adds;
    bool possible;
  };
  // One hour is enough and the fifth add is already too many; NaN on either side must refuse.
  const Case cases[] = {
      {1, 0, true},   {30, 4, true},  {0, 0, false},   {-1, 0, false},
      {30, 5, false}, {30, 6, false}, {NAN, 0, false}, {30, NAN, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InvitationPossible(c.hours, c.adds), c.possible) << c.hours << " h, " << c.adds;
}

TEST(InvitationRules, HeAcceptsPersuasionPercentOfTheTries) {
  struct Case {
    double persuasion, u;
    bool accepted;
  };
  // The draw must lie strictly below persuasion / 100, so at 50 a draw of 0.49 passes and 0.5
  // fails.
  const Case cases[] = {
      {100, 0.999999, true},                    // persuasion 100 always convinces him
      {1, 0, true},          {1, 0.01, false},  // persuasion 1: one draw in a hundred
      {50, 0.49, true},      {50, 0.5, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InvitationAccepted(c.persuasion, c.u), c.accepted) << c.persuasion << ", " << c.u;
}

TEST(InvitationRules, RelationsStayBetweenZeroAndOneHundred) {
  // Acceptance adds 25 times the draw and rejection takes off 5 times it: 0.4 gives 50 + 10, and
  // 0.5 gives 50 - 2.5.
  EXPECT_EQ(RelationsAfterAcceptance(90, 0.8), 100);  // 90 + 20 gives 100, not 110
  EXPECT_EQ(RelationsAfterAcceptance(50, 0.4), 60);
  EXPECT_EQ(RelationsAfterRejection(3, 0.8), 0);  // 3 - 4 gives 0
  EXPECT_EQ(RelationsAfterRejection(50, 0.5), 47.5);
}

}  // namespace
}  // namespace qx::draft

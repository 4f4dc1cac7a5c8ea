/*
 * Checks how coaches change, both by a small morale step after a match and by a larger step that
 * moves abilities, value and expectation. A test puts its figures straight into a coach record,
 * queues random draws where the result depends on them, runs the call under test and reads the
 * same record back. Draws are consumed in a fixed order, so a script must be queued before the
 * call and match it draw for draw.
 */
#include "development_fixture.h"

using namespace qx;
using namespace qx::model;
using namespace qx::people::testing;

namespace {

class CoachDevelopment : public DevelopmentTest {};

// A win adds (120 - expectation) / G and a loss takes expectation / 1.5 / G, so a low expectation
// gains more and loses less. The result is held to 1-100: 99.5 + 100 / 30 = 102.83 gives 100, and
// 1.5 - 2.22 gives 1.
TEST_F(CoachDevelopment, MoraleFollowsTheResultByTheExpectation) {
  struct Case {
    int G;
    double expectation, morale;
    bool won;
    double after;
  };
  const Case cases[] = {
      {30, 100, 50, true, 50 + 20.0 / 30},
      {30, 100, 50, false, 50 - 100 / 1.5 / 30},
      {30, 20, 50, true, 50 + 100.0 / 30},
      {30, 20, 50, false, 50 - 20 / 1.5 / 30},
      {80, 20, 50, true, 50 + 100.0 / 80},
      {30, 20, 99.5, true, 100},
      {30, 100, 1.5, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    SetSeasonLength(c.G);
    const int id = AddCoach();
    put(coach(id), CoachExpectation, c.expectation);
    put(coach(id), CoachMorale, c.morale);
    app.people.ProgressCoachMorale(id, c.won);
    EXPECT_DOUBLE_EQ(cell(coach(id), CoachMorale).num(), c.after);
  }
}

TEST_F(CoachDevelopment, CoachIndexZeroIsACoachLikeAnyOther) {
  AddCoach();
  app.people.ProgressCoachMorale(0, true);
  EXPECT_DOUBLE_EQ(cell(coach(0), CoachMorale).num(), 60 + 60.0 / 30);
  // Index 0 is valid, so it cannot double as "no coach"; an index past the end or below 0 must not
  // add a record.
  app.people.ProgressCoachMorale(1, true);
  app.people.ProgressCoachMorale(-1, false);
  EXPECT_EQ(app.Coaches.size(), 1u);
}

TEST_F(CoachDevelopment, ASeasonMovesEveryAbilityByPotentialAndMorale) {
  const int id = AddCoach(50);
  put(coach(id), CoachPotential, 10);
  put(coach(id), CoachMorale, 1);
  put(coach(id), CoachShotSelection, 1.5);
  put(coach(id), CoachDedication, 99.5);
  put(coach(id), CoachExpectation, 99);
  // d = (u - 100 - 50 - 59) / 100: -1.09 at u 100; the last ability gets u 199.9.
  Script({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.9995, 0.96});
  app.people.ProgressThisCoach(id);
  ExpectAllDrawsTaken();
  const Value& c = coach(id);
  // 1.5 - 1.09 = 0.41 falls below the floor and becomes 1.
  EXPECT_EQ(cell(c, CoachShotSelection).num(), 1);
  for (int a = CoachBallMovement; a < CoachDedication; ++a)
    EXPECT_DOUBLE_EQ(cell(c, a).num(), 50 - 1.09) << a;
  EXPECT_NEAR(cell(c, CoachDedication).num(), 99.5 + (199.9 - 209) / 100, 1e-9);
  EXPECT_EQ(cell(c, CoachValue).num(), CoachValueFor(c));
  // w 24 moves the expectation by 12, to 100 at most.
  EXPECT_EQ(cell(c, CoachExpectation).num(), 100);
}

TEST_F(CoachDevelopment, TheValueIsKeptWithin1To100) {
  const int high = AddCoach(100);
  const int low = AddCoach(1);
  put(coach(low), CoachPotential, 1);
  put(coach(low), CoachMorale, 1);
  put(coach(low), CoachExpectation, 1);
  app.people.ProgressThisCoach(high);
  // With potential and morale at 1, even the highest draw leaves d near (200 - 100 - 59 - 59) /
  // 100 = -0.18, so these abilities push against the floor whatever the unscripted draws are.
  app.people.ProgressThisCoach(low);
  EXPECT_EQ(cell(coach(high), CoachValue).num(), 100);
  EXPECT_EQ(cell(coach(low), CoachValue).num(), 1);
  EXPECT_GE(cell(coach(low), CoachExpectation).num(), 1);
}

TEST_F(CoachDevelopment, EveryCoachRecordDevelopsInIndexOrder) {
  for (int team : {User, CoachUnemployed, CoachRetiredEarlier}) {
    const int id = AddCoach();
    put(coach(id), CoachTeam, team);
  }
  // Fifteen draws a coach: the first coach's abilities rise, the others' fall.
  for (int k = 0; k < 15; ++k) app.random.script(0.75);
  for (int k = 0; k < 30; ++k) app.random.script(0.25);
  app.random.script(Sentinel);
  app.people.ProgressCoaches();
  ExpectAllDrawsTaken();
  EXPECT_DOUBLE_EQ(cell(coach(0), CoachDefence).num(), 60.5);
  EXPECT_DOUBLE_EQ(cell(coach(1), CoachDefence).num(), 59.5);
  EXPECT_DOUBLE_EQ(cell(coach(2), CoachDefence).num(), 59.5);
}

}  // namespace

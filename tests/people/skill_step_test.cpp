/*
 * Checks a single development step of one skill, as ProgressStatline makes it. The step takes one
 * draw, builds a raw value from the draw and the player's circumstances, divides it by 9 and by
 * the season length, then fits it to the position and the current level. The result is added to
 * the skill's history and carried into the statline. A table varies one influence at a time around
 * a plain step of 0.1, and the single tests after it cover the combined sum, the upper end and
 * refused or missing input.
 */
#include <cmath>

#include "development_fixture.h"
#include "model/player_ratings.h"

using namespace qx;
using namespace qx::model;
using namespace qx::people::testing;

namespace {

// A draw of 0.77 puts u - 50 at 27; every other term of the raw step below is 0, so a plain
// step is 27 / 9 / G and 0.1 at G 30.
constexpr double Draw = 0.77;

// One case of the table. The fields hold what differs from the plain step, and expected is the new
// history entry, not the size of the step.
struct StepCase {
  const char* name;
  int form;
  const char* position;
  // Coach terms count for the user's players only. With an assistant in place the term is (ability
  // - 50) / 6, so 56 adds 1 and turns 27 into 28. Shot attempts and ball security get none.
  bool user;
  // An empty post costs 10 points of the raw value, 27 - 10 = 17, and does so even for inside
  // attempts, which gain nothing from an assistant.
  bool vacantPost;
  // The level the step starts from. Below 30 the step is multiplied by last / 30, so 15 halves it.
  // Above 70 it is multiplied by (110 - last) / last: at 80 that is 30 / 80, and at 115 it is
  // negative and turns a gain into a loss. 30 and 70 themselves are not damped, and a level of 0
  // becomes 1 whatever the step.
  double last;
  int G;
  // Adds (potential - 50) / 2 to the raw value, so 80 gives 27 + 15 = 42.
  double potential;
  // The perk adds 10 below potential 50, 5 from 50 to 79 and 2.5 from 80 on. At 49 that makes 27 -
  // 0.5 + 10 = 36.5.
  bool perk;
  double expected;
};

// The user's assistant develops shooting at 56, ball movement at 62, rebounding at 68, defence
// at 74 and fitness at 80: coach terms 1 to 5.
const StepCase kSteps[] = {
    // Damping by the current level.
    {"seed of 0 gives 1", 219, "SF", false, false, 0, 30, 50, false, 1},
    {"below 30 damped", 219, "SF", false, false, 15, 30, 50, false, 15 + 0.1 / 30 * 15},
    {"30 not damped", 219, "SF", false, false, 30, 30, 50, false, 30.1},
    {"70 not damped", 219, "SF", false, false, 70, 30, 50, false, 70.1},
    {"above 70 damped", 219, "SF", false, false, 80, 30, 50, false, 80 + 0.1 / 80 * 30},
    {"above 110 turns", 219, "SF", false, false, 115, 30, 50, false, 115 + 0.1 / 115 * -5},
    // The coach term.
    {"other team: none", 219, "SF", false, true, 50, 30, 50, false, 50.1},
    {"vacant post", 219, "SF", true, true, 50, 30, 50, false, 50 + 17.0 / 9 / 30},
    {"vacant post, inside attempts", 209, "SF", true, true, 50, 30, 50, false, 50 + 17.0 / 9 / 30},
    {"shooting", 211, "SF", true, false, 50, 30, 50, false, 50 + 28.0 / 9 / 30},
    {"outside accuracy", 212, "PG", true, false, 50, 30, 50, false, 50 + 28.0 / 9 / 30},
    {"rebounding", 213, "C", true, false, 50, 30, 50, false, 50 + 30.0 / 9 / 30},
    {"ball movement", 215, "PG", true, false, 50, 30, 50, false, 50 + 29.0 / 9 / 30},
    {"defence", 216, "SF", true, false, 50, 30, 50, false, 50 + 31.0 / 9 / 30},
    {"fitness", 218, "SF", true, false, 50, 30, 50, false, 50 + 32.0 / 9 / 30},
    {"fast break", 220, "PG", true, false, 50, 30, 50, false, 50 + 29.0 / 9 / 30},
    {"free throws", 221, "SF", true, false, 50, 30, 50, false, 50 + 28.0 / 9 / 30},
    {"no term for inside attempts", 209, "SF", true, false, 50, 30, 50, false, 50.1},
    {"no term for outside attempts", 210, "PG", true, false, 50, 30, 50, false, 50.1},
    {"no term for ball security", 222, "SF", true, false, 50, 30, 50, false, 50.1},
    // Position divisors.
    {"PG inside attempts", 209, "PG", false, false, 50, 30, 50, false, 50 + 0.1 / 2.5},
    {"SG blocks", 217, "SG", false, false, 50, 30, 50, false, 50 + 0.1 / 2.5},
    {"C passing", 215, "C", false, false, 50, 30, 50, false, 50 + 0.1 / 3},
    {"PF steals", 216, "PF", false, false, 50, 30, 50, false, 50 + 0.1 / 3},
    {"SF passing", 215, "SF", false, false, 50, 30, 50, false, 50 + 0.1 / 3},
    {"SF offensive rebounding", 213, "SF", false, false, 50, 30, 50, false, 50 + 0.1 / 2},
    {"SF steals", 216, "SF", false, false, 50, 30, 50, false, 50.1},
    {"C defensive rebounding", 214, "C", false, false, 50, 30, 50, false, 50.1},
    // Season length.
    {"G 80", 219, "SF", false, false, 50, 80, 50, false, 50 + 27.0 / 9 / 80},
    // Potential, with and without the ExtraDevelopment perk.
    {"potential 80", 219, "SF", false, false, 50, 30, 80, false, 50 + 42.0 / 9 / 30},
    {"perk, potential 49", 219, "SF", false, false, 50, 30, 49, true, 50 + 36.5 / 9 / 30},
    {"perk, potential 50", 219, "SF", false, false, 50, 30, 50, true, 50 + 32.0 / 9 / 30},
    {"perk, potential 79", 219, "SF", false, false, 50, 30, 79, true, 50 + 46.5 / 9 / 30},
    {"perk, potential 80", 219, "SF", false, false, 50, 30, 80, true, 50 + 44.5 / 9 / 30},
};

class SkillStep : public DevelopmentTest {
 protected:
  // Age 24 and training level 3 are the neutral values at which their terms are 0, so only what
  // the case names can move the result.
  int AddStepper(const StepCase& c) {
    Value p = model::testing::PlainPlayer();
    put(p, PlayerPosition, c.position);
    put(p, PlayerAge, 24);
    put(p, PlayerPotential, c.potential);
    put(p, PlayerPerkExtraDevelopment, c.perk ? 4 : -1);
    const int id = AddPlayer(c.user ? User : Other, p);
    for (int t : PlayerTrainingLevels) put(player(id), t, 3);
    // Two entries that mostly differ show that the step starts from the last one and not from the
    // first.
    put(player(id), c.form, Value{40, c.last});
    return id;
  }
  void SetUp() override {
    DevelopmentTest::SetUp();
    const int ac = AddCoach();
    const std::pair<int, double> abilities[] = {{CoachDevelopShooting, 56},
                                                {CoachDevelopBallMovement, 62},
                                                {CoachDevelopRebounding, 68},
                                                {CoachDevelopDefence, 74},
                                                {CoachDevelopFitness, 80}};
    for (auto [column, ability] : abilities) put(coach(ac), column, ability);
    assistant = ac;
  }
  // -1 is also what SetUserStaff is given for a vacant post.
  int assistant = -1;
};

TEST_F(SkillStep, OneStepOfOneSkill) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.name);
    SetSeasonLength(c.G);
    // The post is set again for every case, since all cases share one game and a vacancy would
    // otherwise carry over to the next.
    SetUserStaff(TeamAssistantCoach, c.vacantPost ? -1 : assistant);
    const int id = AddStepper(c);
    Script({Draw});
    // A skill's training column lies at a fixed distance from its history column.
    app.people.ProgressStatline(id, c.form, c.form + PlayerTrainingFromForm);
    ExpectAllDrawsTaken();

    const Value& history = cell(player(id), c.form);
    ASSERT_EQ(history.size(), 3u);
    EXPECT_NEAR(history.at(2).num(), c.expected, 1e-9);
    // The statline follows the new entry.
    EXPECT_NEAR(RatingFrom(player(id), *RatingOfFormList(c.form)), c.expected, 1e-9);
  }
}

// The draw of 0.23 gives a raw value of -27 and a step of -0.1. At 120 the damping factor is -10 /
// 120, which would turn the loss into a gain, so the level is held at 120.
TEST_F(SkillStep, ANegativeStepAt120RaisesItNoFurther) {
  const int id = AddPlayer(Other);
  put(player(id), PlayerFormDefence, Value{40, 120});
  put(player(id), PlayerAge, 24);
  put(player(id), PlayerPotential, 50);
  put(player(id), PlayerTrainingDefence, 3);
  Script({0.23});
  app.people.ProgressStatline(id, PlayerFormDefence, PlayerTrainingDefence);
  ExpectAllDrawsTaken();
  EXPECT_EQ(cell(player(id), PlayerFormDefence).at(2).num(), 120);
}

// All terms are at work at once: the sum is about 37.67, and divided by 9 and 30 it moves the
// level from 50 to about 50.14.
TEST_F(SkillStep, EveryTermOfTheRawStep) {
  const int id = AddPlayer(Other);
  Value& p = player(id);
  put(p, PlayerLastGameForm, 3);
  put(p, PlayerAge, 30);
  put(p, PlayerTrainingDefence, 5);
  put(p, PlayerPotential, 70);
  put(p, PlayerPotentialModifier, -100);
  Script({Draw});
  app.people.ProgressStatline(id, PlayerFormDefence, PlayerTrainingDefence);
  ExpectAllDrawsTaken();
  // 27 + 10 x 3 + 2 x (24 - 30) + 8 x (5 - 3) + (70 - 50) / 2 - 100 / 3, at Defence 50.
  const double r = 27 + 30 - 12 + 16 + 10 - 100.0 / 3;
  EXPECT_NEAR(cell(p, PlayerFormDefence).at(1).num(), 50 + r / 9 / 30, 1e-9);
  EXPECT_NEAR(num(id, PlayerDefence), 50 + r / 9 / 30, 1e-9);
}

// The draw's value has no bearing on the modifier, so none is scripted.
TEST_F(SkillStep, AnUnsetModifierIsStoredAsZero) {
  const int id = AddPlayer(Other);
  ASSERT_TRUE(cell(player(id), PlayerPotentialModifier).isUnset());
  app.people.ProgressStatline(id, PlayerFormStamina, PlayerTrainingStamina);
  EXPECT_TRUE(sameAs(cell(player(id), PlayerPotentialModifier), 0));
}

// Flashiness has a history but is not developed, 208 lies just before the first developed column,
// and id + 1 is one past the last player. Each must be turned away before a draw is taken.
TEST_F(SkillStep, OtherColumnsAndRecordsOutsideThePlayersAreRefused) {
  const int id = AddPlayer(Other);
  const Value before = player(id);
  Script({});
  app.people.ProgressStatline(id, PlayerFormFlashiness, PlayerTrainingFlashiness);
  app.people.ProgressStatline(id, 208, 226);
  app.people.ProgressStatline(id + 1, PlayerFormDefence, PlayerTrainingDefence);
  app.people.ProgressStatline(-1, PlayerFormDefence, PlayerTrainingDefence);
  ExpectAllDrawsTaken();
  EXPECT_TRUE(sameAs(player(id), before));
}

// The draw is taken although there is nothing to develop, so the draws of the skills that follow
// do not shift. The statline keeps its 50.
TEST_F(SkillStep, AMissingHistoryTakesItsDrawAndStaysMissing) {
  const int id = AddPlayer(Other);
  put(player(id), PlayerFormDefence, Value());
  Script({Draw});
  app.people.ProgressStatline(id, PlayerFormDefence, PlayerTrainingDefence);
  ExpectAllDrawsTaken();
  EXPECT_TRUE(cell(player(id), PlayerFormDefence).isUnset());
  EXPECT_EQ(num(id, PlayerDefence), 50);
}

}  // namespace

/*
 * Checks the two ways a coach record is made: wholly from random draws, or from a retiring
 * player's figures, his age and a few draws. Both append to the coach list, so a test calls a
 * generator and reads the last record. Scripted draws pin exact figures and also the order in
 * which they are taken, since a draw moved or added shifts the figures after it. Unscripted runs
 * check ranges instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/headless_game.h"
#include "model/coach_record.h"
#include "model/player_record.h"

using namespace qx;

namespace {

// The real that makes R(n) give k.
double draw(int k, int n) {
  // The half puts the real in the middle of k's slot, so rounding cannot tip it into a neighbour:
  // k 40 of 81 gives 40.5 / 81 = 0.5, and 0.5 x 81 cut down is 40.
  return (k + 0.5) / n;
}

class CoachGenerators : public ::testing::Test {
 protected:
  HeadlessGame game;
  FranchiseApp& app = game.app();

  void SetUp() override {
    app.FirstNames = Value::emptyList();
    app.lastnames = Value::emptyList();
    // Each name carries its own index, so a test can read from the record which draw picked it.
    for (int i = 0; i < 481; ++i) app.FirstNames.push("F" + std::to_string(i));
    for (int i = 0; i < 850; ++i) app.lastnames.push("L" + std::to_string(i));
    app.Coaches = Value::emptyList();
    // With index 0 taken, a new coach must get ident 1, which shows that the ident follows the
    // list's length.
    app.Coaches.push(Value::listOf(110));  // an existing coach 0
  }
  const Value& last() { return app.Coaches[app.Coaches.size() - 1]; }
};

TEST_F(CoachGenerators, RandomCoachTakesEveryDrawInOrder) {
  // Names, age, morale, authority, personality, 14 abilities, reserved, potential, expectation.
  app.random.script(
      {draw(480, 481), draw(841, 842), draw(37, 38), draw(0, 50), draw(5, 81), draw(6, 81)});
  for (int i = 0; i < 14; ++i) app.random.script(draw(40, 81));  // every ability 50
  // A draw over 81 gives 10 to 90, so 7 and 8 become 17 and 18. The last one, over 30, is shifted
  // by -15: 29 adds 14 to the value.
  app.random.script({draw(7, 81), draw(8, 81), draw(29, 30)});
  app.people.GenerateNewCoach();
  // 6 + 14 + 3 = 23 draws; one left over would mean that the generator skipped a step.
  EXPECT_EQ(app.random.scriptedLeft(), 0u);

  const Value& c = last();
  EXPECT_EQ(c.size(), static_cast<std::size_t>(model::CoachColumnCount));
  EXPECT_EQ(c[model::CoachTeam].num(), -1);
  EXPECT_EQ(c[model::CoachFirstName].text(), "F480");
  EXPECT_EQ(c[model::CoachLastName].text(), "L841");
  EXPECT_EQ(c[model::CoachAge].num(), 65);
  EXPECT_EQ(c[model::CoachPosition].text(), "NA");
  EXPECT_EQ(c[model::CoachContractYears].num(), 0);
  EXPECT_EQ(c[model::CoachMorale].num(), 48);
  EXPECT_EQ(c[model::CoachAuthority].num(), 15);
  EXPECT_EQ(c[model::CoachPersonality].num(), 16);
  EXPECT_EQ(c[model::CoachReserved].num(), 17);
  EXPECT_EQ(c[model::CoachPotential].num(), 18);
  EXPECT_EQ(c[model::CoachIdent].num(), 1);
  EXPECT_EQ(c[model::CoachValue].num(), 52);        // round(29 x 50 / 28)
  EXPECT_EQ(c[model::CoachExpectation].num(), 66);  // 52 + 29 - 15
  // He enters the pool with no offer; salary and offer terms stay unset.
  EXPECT_EQ(c[model::CoachOfferTeam].num(), -1);
  // These columns must be unset rather than 0, which would read as a real figure.
  for (int column : model::CoachUnsetAtGeneration) EXPECT_TRUE(c[column].isUnset()) << column;
}

TEST_F(CoachGenerators, RandomCoachesStayInTheirRanges) {
  for (int i = 0; i < 400; ++i) app.people.GenerateNewCoach();
  ASSERT_EQ(app.Coaches.size(), 401u);
  // Starts at 1 because coach 0 is the bare record from SetUp, which has no generated figures.
  for (std::size_t q = 1; q < app.Coaches.size(); ++q) {
    const Value& c = app.Coaches[q];
    EXPECT_EQ(c[model::CoachIdent].num(), static_cast<double>(q));
    const std::string lastName = c[model::CoachLastName].text();
    ASSERT_EQ(lastName[0], 'L');
    EXPECT_LT(std::stoi(lastName.substr(1)), 842);  // never the last eight
    EXPECT_FALSE(c[model::CoachFirstName].isUnset());
    for (int column : {model::CoachAuthority, model::CoachPersonality, model::CoachReserved,
                       model::CoachPotential}) {
      EXPECT_GE(c[column].num(), 10);
      EXPECT_LE(c[column].num(), 90);
    }
    for (int column : model::CoachAbilities) {
      EXPECT_GE(c[column].num(), 10);
      EXPECT_LE(c[column].num(), 90);
    }
    // The bounds follow from abilities of 10 to 90 under weights that add up to 29 over a divisor
    // of 28: 290 / 28 rounds to 10 and 2610 / 28 to 93.
    EXPECT_GE(c[model::CoachValue].num(), 10);
    EXPECT_LE(c[model::CoachValue].num(), 93);
    // Needs a cap: a value of 93 with the top draw of +14 would reach 107.
    EXPECT_LE(c[model::CoachExpectation].num(), 100);
    EXPECT_GE(c[model::CoachAge].num(), 28);
    EXPECT_LE(c[model::CoachAge].num(), 65);
    EXPECT_GE(c[model::CoachMorale].num(), 48);
    EXPECT_LE(c[model::CoachMorale].num(), 97);
  }
}

// A retiring player with the figures a coach is made from.
struct Retiree {
  double age, value, ftp, dreb, ast, defence, morale, minutes, personality;
};

// Adds retiring players to the coach set-up. The names and draws are fixed by the helpers, so a
// test states just the figures that matter to it.
class CoachFromPlayer : public CoachGenerators {
 protected:
  int addPlayer(const Retiree& r) {
    Value p = Value::listOf(model::PlayerMorale + 1);
    p[model::PlayerFirstName] = "Rex";
    p[model::PlayerLastName] = "Hollis";
    p[model::PlayerAge] = r.age;
    p[model::PlayerValue] = r.value;
    p[model::PlayerStatlineFTP] = r.ftp;
    p[model::PlayerStatlineDREB] = r.dreb;
    p[model::PlayerStatlineAST] = r.ast;
    p[model::PlayerDefence] = r.defence;
    p[model::PlayerMorale] = r.morale;
    p[model::PlayerStatlineMinutes] = r.minutes;
    p[model::PlayerPersonality] = r.personality;
    app.players.push(std::move(p));
    // The index of the record just pushed, which is what the generator takes.
    return static_cast<int>(app.players.size()) - 1;
  }
  // Structure, the four development draws, fitness, four scout abilities, potential, and the
  // expectation draw.
  void scriptDraws(int development, int random, int expectation) {
    // Takes the figure wanted, not the draw: 50 is passed as 40 of 81, because the range starts at
    // 10. It must lie within 10 to 90.
    app.random.script(draw(random - 10, 81));
    // Development runs from -14 to 15, so 5 is passed as 19 of 30. The same value serves all four
    // draws.
    for (int i = 0; i < 4; ++i) app.random.script(draw(development + 14, 30));
    for (int i = 0; i < 6; ++i) app.random.script(draw(random - 10, 81));
    // Expectation runs from -15 to 14, hence an offset of 15 here against 14 above.
    app.random.script(draw(expectation + 15, 30));
  }
};

TEST_F(CoachFromPlayer, FiguresFollowThePlayerAndHisAge) {
  // Age 33: FT 0.80 gives 83; 9 x 4.1 assists = 36 + 3; 270 x 6 / 27 = 60 + 3; defence 70 + 3.
  const int id = addPlayer({33, 61.7, 0.80, 6, 4.1, 70.6, 77.9, 27, 64.5});
  scriptDraws(/*development*/ 5, /*random*/ 50, /*expectation*/ -15);
  app.people.GenerateNewCoachFromPlayer(id);
  EXPECT_EQ(app.random.scriptedLeft(), 0u);

  const Value& c = last();
  EXPECT_EQ(c.size(), static_cast<std::size_t>(model::CoachColumnCount));
  EXPECT_EQ(c[model::CoachFirstName].text(), "Rex");
  EXPECT_EQ(c[model::CoachLastName].text(), "Hollis");
  EXPECT_EQ(c[model::CoachAge].num(), 33);
  EXPECT_EQ(c[model::CoachPosition].text(), "NA");
  // Figures are cut down, not rounded: 77.9 gives 77 for both morale and the reserved column, and
  // 64.5 gives 64.
  EXPECT_EQ(c[model::CoachMorale].num(), 77);
  EXPECT_EQ(c[model::CoachReserved].num(), 77);
  EXPECT_EQ(c[model::CoachPersonality].num(), 64);
  // The 3 is his age less 30. The same term is added to the four playing abilities below, and is
  // negative for a player under 30.
  EXPECT_EQ(c[model::CoachAuthority].num(), 64);  // 61 + 3
  EXPECT_EQ(c[model::CoachShotSelection].num(), 83);
  EXPECT_EQ(c[model::CoachBallMovement].num(), 39);
  EXPECT_EQ(c[model::CoachRebounding].num(), 63);
  EXPECT_EQ(c[model::CoachDefence].num(), 73);
  // Each of these four is the matching ability plus the development draw of 5, so 83 gives 88 and
  // 39 gives 44.
  EXPECT_EQ(c[model::CoachDevelopShooting].num(), 88);
  EXPECT_EQ(c[model::CoachDevelopBallMovement].num(), 44);
  EXPECT_EQ(c[model::CoachDevelopRebounding].num(), 68);
  EXPECT_EQ(c[model::CoachDevelopDefence].num(), 78);
  for (int column : {model::CoachStructure, model::CoachDevelopFitness, model::CoachFindTalent,
                     model::CoachFindPotential, model::CoachPersuasion, model::CoachDedication,
                     model::CoachPotential})
    EXPECT_EQ(c[column].num(), 50) << column;
  // 3 x (83 + 39 + 63 + 73 + 50) + 2 x (88 + 44 + 68 + 78 + 50) + 4 x 50 = 1780; / 28 = 63.57.
  EXPECT_EQ(c[model::CoachValue].num(), 64);
  // The value of 64 less 15, the lowest expectation draw.
  EXPECT_EQ(c[model::CoachExpectation].num(), 49);
  EXPECT_EQ(c[model::CoachOfferTeam].num(), -1);
  EXPECT_EQ(c[model::CoachIdent].num(), 1);
  for (int column : model::CoachUnsetAtGeneration) EXPECT_TRUE(c[column].isUnset()) << column;
}

TEST_F(CoachFromPlayer, BoundsCapAt100AndLiftNegativesTo1) {
  struct Case {
    Retiree player;
    int development;
    double shot, ball, developBall, authority;
  };
  const Case cases[] = {
      // 99 + 10 caps at 100; authority 95 + 10 caps too.
      {{40, 95.2, 0.99, 5, 11, 90, 50, 30, 50}, 15, 100, 100, 100, 100},
      // Age 25: 0 assists - 5 is below 0 and becomes 1; authority has no lower bound.
      {{25, 3, 0.40, 1, 0.05, 12, 50, 30, 50}, -14, 35, 1, 1, -2},
      // Age 30: 0 assists + 0 stays 0.
      {{30, 20, 0.50, 1, 0.1, 20, 50, 30, 50}, 0, 50, 0, 0, 20},
  };
  for (const Case& k : cases) {
    const int id = addPlayer(k.player);
    // High random figures and the top expectation draw press on the caps: the first row's value
    // comes to 93, and 93 + 14 = 107 must be cut to 100.
    scriptDraws(k.development, 90, 14);
    app.people.GenerateNewCoachFromPlayer(id);
    const Value& c = last();
    EXPECT_EQ(c[model::CoachShotSelection].num(), k.shot);
    EXPECT_EQ(c[model::CoachBallMovement].num(), k.ball);
    EXPECT_EQ(c[model::CoachDevelopBallMovement].num(), k.developBall);
    EXPECT_EQ(c[model::CoachAuthority].num(), k.authority);
    EXPECT_LE(c[model::CoachValue].num(), 100);
    EXPECT_LE(c[model::CoachExpectation].num(), 100);
  }
}

// Rebounding divides by minutes, and 270 x 6 / 0 has no finite result. With no minutes that part
// counts as 0, leaving 33 - 30 = 3; a bad figure here would also spread into the value.
TEST_F(CoachFromPlayer, ARecordWithoutMinutesGivesReboundingFromAgeAlone) {
  const int id = addPlayer({33, 61.7, 0.80, 6, 4.1, 70.6, 77.9, 0, 64.5});
  scriptDraws(/*development*/ 0, /*random*/ 50, /*expectation*/ 0);
  app.people.GenerateNewCoachFromPlayer(id);
  const Value& c = last();
  EXPECT_EQ(c[model::CoachRebounding].num(), 3);
  EXPECT_EQ(c[model::CoachDevelopRebounding].num(), 3);
  EXPECT_FALSE(std::isnan(c[model::CoachValue].num()));
}

// Neither index may append a half-filled coach, so the list keeps its one record from SetUp.
TEST_F(CoachFromPlayer, AnIndexThatNamesNoPlayerMakesNoCoach) {
  app.people.GenerateNewCoachFromPlayer(5);
  app.people.GenerateNewCoachFromPlayer(-1);
  EXPECT_EQ(app.Coaches.size(), 1u);
}

}  // namespace

// The retirements of an off-season's start, with the draws scripted: who retires at which age,
// who joins the coach pool, what leaves with him, and the pool topped up to 30.
#include "model/player_record.h"
#include "office/first_stages_fixture.h"

namespace qx::offseasontest {
namespace {

using namespace model;

class Retirements : public FirstStagesTest {
 protected:
  // Thirty names in the pool, all of coaches out of the league: no coach draws and no coach is
  // generated, so only the players woken by a test draw.
  void fullPool() {
    for (int id = 0; id < 30; ++id) idListAdd(app().Unemployed, id);
  }
};

TEST_F(Retirements, APlayerRetiresWhenThreeTimesHisYearsPast32BeatTheDraw) {
  struct Case {
    double age;
    int d;
    bool retires;
  };
  for (Case c : {Case{32, 0, false}, Case{33, 0, true}, Case{33, 2, true}, Case{33, 3, false},
                 Case{40, 23, true}, Case{40, 24, false}, Case{65, 98, true}, Case{65, 99, false},
                 Case{66, 99, true}}) {
    SCOPED_TRACE(std::to_string(c.age) + " " + std::to_string(c.d));
    app().Unemployed = Value::emptyList();
    fullPool();
    roster(2) = Value::emptyList();
    wake(7, 2, c.age);
    player(7)[PlayerSalary] = 3.5;
    // The second draw of a retiree keeps him out of the pool.
    script({draw(c.d, 100), draw(0, 100)});
    app().office.TestRetiredPlayers();
    EXPECT_EQ(scriptedLeft(), c.retires ? 0u : 1u);
    app().random = Random();
    if (c.retires) {
      EXPECT_EQ(num(player(7).at(PlayerTeam)), -2);
      EXPECT_EQ(num(player(7).at(PlayerSalary)), 0);
      EXPECT_EQ(num(player(7).at(PlayerContractYears)), 0);
      EXPECT_TRUE(rosterIsEmpty(roster(2)));
    } else {
      EXPECT_EQ(num(player(7).at(PlayerTeam)), 2);
      EXPECT_TRUE(rosterContains(roster(2), 7));
    }
  }
}

TEST_F(Retirements, AFreeAgentRetiresOutOfTheFreeAgentsAndOthersStay) {
  fullPool();
  wake(3, -1, 70);
  wake(5, -1, 20);
  script({draw(0, 100), draw(0, 100), draw(0, 100)});
  app().office.TestRetiredPlayers();
  EXPECT_EQ(num(player(3).at(PlayerTeam)), -2);
  EXPECT_TRUE(sameAs(app().FreeAgents, Value{5}));
}

TEST_F(Retirements, SomeRetireesAndEveryCourtGeneralJoinTheCoachPool) {
  struct Case {
    int e;
    bool courtGeneral;
    bool joins;
  };
  for (Case c : {Case{84, false, false}, Case{85, false, true}, Case{99, false, true},
                 Case{0, true, true}}) {
    SCOPED_TRACE(std::to_string(c.e) + (c.courtGeneral ? " CG" : ""));
    app().Unemployed = Value::emptyList();
    fullPool();
    wake(9, -1, 70);
    player(9)[PlayerTraitCourtGeneral] = c.courtGeneral ? 1 : -1;
    const std::size_t coaches = app().Coaches.size();
    // A coach made of him draws twelve times, then keeps out of retirement.
    script({draw(0, 100), draw(c.e, 100)});
    if (c.joins) {
      for (int k = 0; k < 12; ++k) script({0.5});
      script({draw(99, 100)});
    }
    app().office.TestRetiredPlayers();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(num(player(9).at(PlayerTeam)), c.joins ? -4 : -2);
    ASSERT_EQ(app().Coaches.size(), coaches + (c.joins ? 1 : 0));
    if (c.joins) {
      // A coach made of him, last in the pool, with no offer.
      const Value& made = app().Coaches.at(coaches);
      EXPECT_EQ(made.at(CoachLastName).text(), player(9).at(PlayerLastName).text());
      EXPECT_EQ(num(made.at(CoachAge)), 70);
      EXPECT_EQ(num(made.at(CoachOfferTeam)), -1);
      EXPECT_EQ(num(app().Unemployed.at(30)), static_cast<double>(coaches));
    }
    if (c.joins) app().Coaches[coaches][CoachTeam] = -3;
    app().random = Random();
    player(9)[PlayerTeam] = -3;
    app().FreeAgents = Value::emptyList();
  }
}

TEST_F(Retirements, LastYearsRetireesLeaveForGoodWithoutADraw) {
  fullPool();
  player(1)[PlayerTeam] = -2;
  player(2)[PlayerTeam] = -4;
  coach(40)[CoachTeam] = -2;
  script({0.5});
  app().office.TestRetiredPlayers();
  // Nobody drew.
  EXPECT_EQ(scriptedLeft(), 1u);
  EXPECT_EQ(num(player(1).at(PlayerTeam)), -3);
  EXPECT_EQ(num(player(2).at(PlayerTeam)), -3);
  EXPECT_EQ(num(player(0).at(PlayerTeam)), -3);
  EXPECT_EQ(num(coach(40).at(CoachTeam)), -3);
}

TEST_F(Retirements, ACoachRetiresWhenHisYearsPast45TimesThreeTenthsBeatTheDraw) {
  struct Case {
    double age;
    int d;
    bool retires;
  };
  for (Case c : {Case{45, 0, false}, Case{46, 0, true}, Case{46, 1, false}, Case{48, 0, true},
                 Case{48, 1, false}, Case{49, 1, true}, Case{55, 2, true}, Case{55, 3, false},
                 Case{99, 16, true}, Case{99, 17, false}}) {
    SCOPED_TRACE(std::to_string(c.age) + " " + std::to_string(c.d));
    app().Unemployed = Value::emptyList();
    fullPool();
    hire(50, 6, "AC", 60, 2, -1, c.age);
    team(6)[TeamScout] = 50;
    script({draw(c.d, 100)});
    app().office.TestRetiredPlayers();
    EXPECT_EQ(scriptedLeft(), 0u);
    if (c.retires) {
      EXPECT_EQ(num(coach(50).at(CoachTeam)), -2);
      EXPECT_EQ(num(coach(50).at(CoachOfferTeam)), -1);
      EXPECT_EQ(num(coach(50).at(CoachContractYears)), 0);
      // Every post naming him falls vacant.
      EXPECT_EQ(post(6, TeamAssistantCoach), -1);
      EXPECT_EQ(post(6, TeamScout), -1);
      EXPECT_EQ(post(6, TeamHeadCoach), kHeldPost);
    } else {
      EXPECT_EQ(num(coach(50).at(CoachTeam)), 6);
      EXPECT_EQ(post(6, TeamAssistantCoach), 50);
    }
    coach(50)[CoachTeam] = -3;
    app().random = Random();
  }
}

TEST_F(Retirements, ARetiringPoolCoachLeavesThePoolWhichIsToppedUpTo30) {
  for (int id = 0; id < 29; ++id) idListAdd(app().Unemployed, id);
  hire(60, -1, "NA", 60, 0, -2, 80);
  ASSERT_EQ(app().Unemployed.size(), 30u);
  const std::size_t coaches = app().Coaches.size();
  script({draw(0, 100)});
  app().office.TestRetiredPlayers();
  EXPECT_EQ(num(coach(60).at(CoachTeam)), -2);
  EXPECT_EQ(num(coach(60).at(CoachOfferTeam)), -1);
  EXPECT_FALSE(inPool(60));
  // One new coach takes his place, without an offer, last in the pool.
  ASSERT_EQ(app().Coaches.size(), coaches + 1);
  EXPECT_EQ(app().Unemployed.size(), 30u);
  EXPECT_EQ(num(app().Unemployed.at(29)), static_cast<double>(coaches));
  EXPECT_EQ(num(app().Coaches.at(coaches).at(CoachOfferTeam)), -1);
  EXPECT_EQ(num(app().Coaches.at(coaches).at(CoachTeam)), -1);
}

TEST_F(Retirements, ACoachJustMadeFromAPlayerIsTestedToo) {
  fullPool();
  wake(11, -1, 75);
  player(11)[PlayerTraitCourtGeneral] = 1;
  const std::size_t made = app().Coaches.size();
  // The player's two draws, the twelve of the coach made of him, then that coach's own draw:
  // at 75, 9 beats 0.
  script({draw(0, 100), draw(50, 100)});
  for (int k = 0; k < 12; ++k) script({0.5});
  script({draw(0, 100)});
  app().office.TestRetiredPlayers();
  EXPECT_EQ(scriptedLeft(), 0u);
  EXPECT_EQ(num(player(11).at(PlayerTeam)), -4);
  EXPECT_EQ(num(app().Coaches.at(made).at(CoachTeam)), -2);
  EXPECT_FALSE(inPool(static_cast<int>(made)));
  EXPECT_EQ(app().Unemployed.size(), 30u);
}

TEST_F(Retirements, AWholeLeagueLeavesAPoolOfThirtyWithoutOffers) {
  app().LoadDefaults();
  app().office.TestRetiredPlayers();
  EXPECT_GE(app().Unemployed.size(), 30u);
  for (int id : rosterIds(app().Unemployed)) {
    const Value& c = app().Coaches.at(static_cast<std::size_t>(id));
    EXPECT_EQ(num(c.at(CoachTeam)), -1) << id;
  }
  // Nobody retired stays on a roster or in the free agents.
  for (const Value& list : app().Roster.items())
    for (int id : rosterIds(list)) EXPECT_GE(num(player(id).at(PlayerTeam)), 0) << id;
  for (int id : rosterIds(app().FreeAgents)) EXPECT_EQ(num(player(id).at(PlayerTeam)), -1) << id;
}

}  // namespace
}  // namespace qx::offseasontest

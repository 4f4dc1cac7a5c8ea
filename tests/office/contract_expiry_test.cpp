// The end of the players' contracts: the pruning of a long free-agent pool, the releases of
// every club, and the computer clubs' re-sign offers with their draws scripted.
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "office/first_stages_fixture.h"

namespace qx::offseasontest {
namespace {

using namespace model;

class ContractExpiry : public FirstStagesTest {
 protected:
  // n free agents from player id `first` on, each counted `seasons` times before.
  void pool(int first, int n, double seasons) {
    for (int id = first; id < first + n; ++id) {
      wake(id, -1, 28);
      player(id)[PlayerUnsignedSeasons] = seasons;
    }
  }
  double col(int id, int column) { return num(player(id).at(static_cast<std::size_t>(column))); }
};

TEST_F(ContractExpiry, APoolOfFiftyIsNotCounted) {
  pool(0, 50, 2);
  app().office.RemovePlayersNotOnTeams();
  EXPECT_EQ(app().FreeAgents.size(), 50u);
  for (int id = 0; id < 50; ++id) EXPECT_EQ(col(id, PlayerUnsignedSeasons), 2) << id;
}

TEST_F(ContractExpiry, APoolOf51DropsItsFirstAtHisThirdCountAndStops) {
  pool(0, 51, 2);
  app().office.RemovePlayersNotOnTeams();
  EXPECT_EQ(col(0, PlayerTeam), -3);
  EXPECT_EQ(col(0, PlayerUnsignedSeasons), 3);
  EXPECT_FALSE(rosterContains(app().FreeAgents, 0));
  ASSERT_EQ(app().FreeAgents.size(), 50u);
  // The walk stopped: nobody behind him was counted.
  EXPECT_EQ(col(1, PlayerUnsignedSeasons), 2);
}

TEST_F(ContractExpiry, TheWalkCountsFromTheFrontWhileThePoolIsLong) {
  // 53 free agents: the first is counted to 1 and stays; the next two reach 3 and leave, the
  // one that moved up each time taking the place; then the pool holds 51, the fourth is counted
  // and leaves, and the walk stops at 50.
  pool(0, 53, 2);
  player(0)[PlayerUnsignedSeasons] = 0;
  // A record never counted counts from none.
  player(5)[PlayerUnsignedSeasons] = Value();
  app().office.RemovePlayersNotOnTeams();
  EXPECT_EQ(app().FreeAgents.size(), 50u);
  EXPECT_EQ(col(0, PlayerUnsignedSeasons), 1);
  EXPECT_EQ(col(0, PlayerTeam), -1);
  for (int id : {1, 2, 3}) EXPECT_EQ(col(id, PlayerTeam), -3) << id;
  EXPECT_EQ(col(4, PlayerUnsignedSeasons), 2);
  EXPECT_EQ(num(app().FreeAgents.at(0)), 0);
  EXPECT_EQ(num(app().FreeAgents.at(1)), 4);
}

TEST_F(ContractExpiry, ThePruningSeesOnlyThePoolBeforeThisYearsReleases) {
  pool(0, 50, 2);
  wake(60, 3, 28, 50, 0);
  script({draw(99, 100), draw(0, 5), draw(0, 40)});
  app().office.RemovePlayersNotOnTeams();
  EXPECT_EQ(app().FreeAgents.size(), 51u);
  EXPECT_EQ(col(0, PlayerUnsignedSeasons), 2);
}

TEST_F(ContractExpiry, AComputerClubsReleasedPlayerIsReofferedByValueOrDraw) {
  struct Case {
    double value;
    int draw;  // R(100), made only at 70 or below; -1: none
    bool offered;
  };
  for (Case c : {Case{71, -1, true}, Case{70, 30, false}, Case{70, 31, true}, Case{20, 99, true},
                 Case{20, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.draw));
    app().FreeAgents = Value::emptyList();
    wake(40, 9, 30, c.value, 0);
    player(40)[PlayerOfferTeam] = 5;
    if (c.draw >= 0) script({draw(c.draw, 100)});
    if (c.offered) script({draw(2, 5), draw(10, 40)});
    app().office.RemovePlayersNotOnTeams();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_EQ(col(40, PlayerTeam), -1);
    EXPECT_TRUE(sameAs(app().FreeAgents, Value{40}));
    EXPECT_TRUE(rosterIsEmpty(roster(9)));
    if (c.offered) {
      EXPECT_EQ(col(40, PlayerOfferTeam), 9);
      EXPECT_EQ(col(40, PlayerOfferYears), 3);
      EXPECT_DOUBLE_EQ(col(40, PlayerOfferSalary), ComputerOfferSalary(c.value, 10));
    } else {
      EXPECT_EQ(col(40, PlayerOfferTeam), -1);
    }
    app().random = Random();
  }
}

TEST_F(ContractExpiry, TheReofferRunsFrom80To119PercentOfTheBaseWithNoFloorAndKeepsTheWeeks) {
  struct Case {
    double value;
    int step;
    double wage;
  };
  // Value 10: base 0.17, below the smallest wage of 0.28.
  for (Case c : {Case{10, 0, 0.17 - 0.17 / 5}, Case{10, 39, 0.17 - 0.17 / 5 + 0.17 * 39 / 100},
                 Case{75, 20, 9.56}, Case{75, 0, 9.56 - 9.56 / 5}}) {
    SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.step));
    app().FreeAgents = Value::emptyList();
    wake(41, 2, 30, c.value, 0);
    player(41)[PlayerOfferWeeks] = 1;
    if (c.value <= 70) script({draw(99, 100)});
    script({draw(4, 5), draw(c.step, 40)});
    app().office.RemovePlayersNotOnTeams();
    EXPECT_NEAR(col(41, PlayerOfferSalary), c.wage, 1e-12);
    EXPECT_EQ(col(41, PlayerOfferYears), 5);
    EXPECT_EQ(col(41, PlayerOfferWeeks), 1);
  }
}

TEST_F(ContractExpiry, AReleaseClearsTheClubBoundTraitsAndLeavesTheOthers) {
  wake(42, 2, 30, 80, 0);
  for (int column : {272, 273, 274, 275, 283, 284, 291, 276, 287}) player(42)[column] = 4;
  script({draw(0, 5), draw(0, 40)});
  app().office.RemovePlayersNotOnTeams();
  for (int column : {272, 273, 274, 275, 283, 284, 291}) EXPECT_EQ(col(42, column), 0) << column;
  EXPECT_EQ(col(42, 276), 4);
  EXPECT_EQ(col(42, PlayerTraitCourtGeneral), 4);
}

TEST_F(ContractExpiry, TheUsersExpiredPlayersBecomePlainFreeAgentsAndTheRenewedStay) {
  wake(43, kUser, 30, 90, 0);
  wake(44, kUser, 30, 90, 3);
  wake(45, kUser, 30, 90, -2);
  player(43)[PlayerOfferTeam] = 7;
  script({0.5});
  app().office.RemovePlayersNotOnTeams();
  // Nothing drawn for the user's releases.
  EXPECT_EQ(scriptedLeft(), 1u);
  for (int id : {43, 45}) {
    EXPECT_EQ(col(id, PlayerTeam), -1) << id;
    EXPECT_EQ(col(id, PlayerOfferTeam), -1) << id;
  }
  EXPECT_TRUE(sameAs(app().FreeAgents, (Value{43, 45})));
  EXPECT_TRUE(sameAs(roster(kUser), Value{44}));
  EXPECT_EQ(col(44, PlayerTeam), kUser);
}

TEST_F(ContractExpiry, EveryClubInIndexOrderAndEachRosterInSlotOrder) {
  wake(50, 3, 30, 80, 0);
  wake(51, 3, 30, 80, 2);
  wake(52, 3, 30, 80, 0);
  wake(53, 1, 30, 80, 0);
  // The club's last player leaves it with an empty list.
  for (int k = 0; k < 3; ++k) script({draw(0, 5), draw(0, 40)});
  app().office.RemovePlayersNotOnTeams();
  EXPECT_TRUE(sameAs(app().FreeAgents, (Value{53, 50, 52})));
  EXPECT_TRUE(sameAs(roster(3), Value{51}));
  EXPECT_EQ(roster(1).size(), 0u);
}

}  // namespace
}  // namespace qx::offseasontest

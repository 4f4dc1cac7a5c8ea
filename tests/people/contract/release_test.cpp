// Release: the player becomes a free agent with a lower morale, his club-bound columns reset,
// his wage stays on the user's payroll as dead money, and the offer page opens for him.
#include "model/payroll.h"
#include "people/contract/contract_fixture.h"

namespace qx::contracttest {
namespace {

class Release : public ContractTest {
 protected:
  // The user's player on row 2, under contract at 3.5, on his contract tab.
  int openUnderContract(double morale = 60) {
    const int id = rowPlayer(2);
    shape(id, 3.5, 2, morale, 10);
    openOwn(2);
    return id;
  }
  void drop(double draw) {
    app.random.script(draw);
    game.tap("PlayerBio/SignOrDrop/Drop");
  }
};

TEST_F(Release, MakesHimAFreeAgentAndKeepsHisWageOnThePayroll) {
  std::vector<int> others = roster();
  const int id = openUnderContract();
  app.office.CalculateTeamSal(userTeam());
  const double payroll = num(team().at(TeamSalary));
  others.erase(std::find(others.begin(), others.end(), id));
  player(id)[PlayerTrainingPassing] = 4;
  player(id)[PlayerOfferTeam] = userTeam();

  drop(drawOf(10, 35));
  EXPECT_EQ(alertTitle(), "Player Dropped");
  EXPECT_EQ(alertText(),
            "Marcus Hale has been dropped from your team.  You will not be refunded any of his "
            "current 3.50mil Contract for this year");
  EXPECT_EQ(app.random.scriptedLeft(), 0u);
  EXPECT_EQ(meter(id, PlayerTeam), PlayerFreeAgent);
  EXPECT_EQ(meter(id, PlayerContractYears), 0);
  EXPECT_DOUBLE_EQ(meter(id, PlayerSalary), 3.5);
  EXPECT_EQ(meter(id, PlayerMorale), 50);
  EXPECT_EQ(meter(id, PlayerDesire), 50);
  // His club-bound columns are reset.
  EXPECT_EQ(meter(id, PlayerTrainingPassing), PlayerTrainingNormalLevel);
  EXPECT_EQ(meter(id, PlayerOfferTeam), -1);
  // The lists: the others keep their order.
  EXPECT_EQ(roster(), others);
  EXPECT_EQ(rosterIds(app.FreeAgents).back(), id);
  // Dead money: the payroll keeps its figure now and at the next recomputation.
  EXPECT_DOUBLE_EQ(num(var(gv::DroppedPlayerSalary)), 3.5);
  EXPECT_DOUBLE_EQ(num(team().at(TeamSalary)), payroll);
  app.office.CalculateTeamSal(userTeam());
  EXPECT_NEAR(num(team().at(TeamSalary)), payroll, 1e-9);
  EXPECT_EQ(funds(), 20) << "nothing is refunded";
  // The offer page opens for him at once.
  EXPECT_TRUE(shown("ContractPage"));
  EXPECT_FALSE(shown("SignOrDrop"));
  EXPECT_EQ(text("Team"), "Free Agent");
  EXPECT_EQ(text("Contract"), "Contract Expired");
  EXPECT_EQ(text("ContractPage/DesireDisp"), "50") << "a free agent's own desire";
}

TEST_F(Release, TheMoraleFallsNoLowerThan0) {
  const int id = openUnderContract(20);
  drop(drawOf(30, 35));
  EXPECT_EQ(meter(id, PlayerMorale), 0);
  EXPECT_EQ(meter(id, PlayerDesire), 0);
}

TEST_F(Release, TheSamePlayerCanBeSignedBackAtOnce) {
  const int id = openUnderContract(90);
  drop(0.0);
  closeAlert();
  ASSERT_TRUE(shown("ContractPage"));
  ASSERT_GT(interest(), 60);
  offer({drawOf(30, 31)});
  EXPECT_EQ(alertTitle(), "Contract Accepted");
  EXPECT_EQ(meter(id, PlayerTeam), userTeam());
  EXPECT_EQ(roster().back(), id);
  EXPECT_FALSE(rosterContains(app.FreeAgents, id));
  EXPECT_DOUBLE_EQ(funds(), 20 - 8.33) << "a new contract pays its whole first season";
  // His old wage stays owed on top of the new one.
  EXPECT_DOUBLE_EQ(num(team().at(TeamSalary)),
                   RosterPayroll(app.players, app.Roster.at(userTeam())) + 3.5);
  EXPECT_TRUE(shown("SignOrDrop"));
}

TEST_F(Release, OnlyTheUsersOwnPlayerIsReleased) {
  const int id = freeAgent();
  shape(id, 1.0, 0, 40, 40);
  openFree(id);
  const std::size_t agents = app.FreeAgents.size();
  app.people.FncDrop();
  EXPECT_FALSE(alertShown());
  EXPECT_EQ(app.FreeAgents.size(), agents);
  EXPECT_EQ(num(var(gv::DroppedPlayerSalary)), 0);
}

}  // namespace
}  // namespace qx::contracttest

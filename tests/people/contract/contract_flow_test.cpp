// The Contract tab as a new user meets it, every step a tap: from the hub's roster row to the
// profile, its Contract tab, Re-sign, the steppers and Offer; then Release and signing the same
// player back, and the hub's roster afterwards.
#include "people/contract/contract_fixture.h"

namespace qx::contracttest {
namespace {

class ContractFlow : public ContractTest {};

TEST_F(ContractFlow, ReSignReleaseAndSignBackFromTheHub) {
  const int id = rowPlayer(0);
  const Value& p = player(id);
  const std::string first = p.at(PlayerFirstName).text();
  const std::string last = p.at(PlayerLastName).text();
  const std::string city = team().at(TeamCity).text();
  const double salary = num(p.at(PlayerSalary));
  app.office.CalculateTeamSal(userTeam());
  const double payroll = num(team().at(TeamSalary));

  // Row, then Contract: his contract runs, so Re-sign or Release.
  openRow(0);
  game.tap("PlayerBio/Btn5");
  ASSERT_TRUE(shown("SignOrDrop"));
  game.tap("PlayerBio/SignOrDrop/Resign");
  ASSERT_TRUE(shown("ContractPage"));
  EXPECT_FALSE(shown("SignOrDrop"));

  // Four years as a Star, two steps above his asking wage.
  game.tap("PlayerBio/ContractPage/YearsPlus");
  game.tap("PlayerBio/ContractPage/RolePlus");
  const double asking = num(var(gv::AskingWage));
  while (num(var(gv::OfferWage)) < salary) game.tap("PlayerBio/ContractPage/WagePlus");
  game.tap("PlayerBio/ContractPage/WagePlus");
  const double wage = num(var(gv::OfferWage));
  EXPECT_EQ(text("ContractPage/Years"), "4 Years");
  EXPECT_EQ(text("ContractPage/Role"), "Star");
  EXPECT_EQ(text("ContractPage/Wage"), fixed(wage, 2) + "mil");
  ASSERT_GT(wage, salary);
  ASSERT_GT(asking, 0);
  ASSERT_GT(interest(), 60);
  offer({drawOf(30, 31)});
  EXPECT_EQ(alertTitle(), "Contract Accepted");
  EXPECT_EQ(alertText(), first + " " + last +
                             " has accepted your offer to play a Star role on your team. The "
                             "contract will pay " +
                             last + " a total of " + fixed(wage * 4, 2) + "mil over 4 years.");
  game.tap("SplashAlert/Done");
  EXPECT_DOUBLE_EQ(funds(), 20 - (wage - salary));
  EXPECT_EQ(game.textOf("ArrayDisp1[0]/Contract"), city + " 4 Yrs, " + fixed(wage, 2) + "m");
  EXPECT_TRUE(shown("SignOrDrop"));
  EXPECT_NEAR(num(team().at(TeamSalary)), payroll - salary + wage, 1e-9);

  // Release: the new wage stays owed this season.
  const double before = num(team().at(TeamSalary));
  app.random.script(0.0);
  game.tap("PlayerBio/SignOrDrop/Drop");
  EXPECT_EQ(alertTitle(), "Player Dropped");
  EXPECT_EQ(alertText(), first + " " + last +
                             " has been dropped from your team.  You will not be refunded any of "
                             "his current " +
                             fixed(wage, 2) + "mil Contract for this year");
  game.tap("SplashAlert/Done");
  EXPECT_TRUE(shown("ContractPage"));
  EXPECT_EQ(text("Team"), "Free Agent");
  EXPECT_TRUE(rosterContains(app.FreeAgents, id));
  EXPECT_FALSE(rosterContains(app.Roster.at(userTeam()), id));

  // Signed back at once, at the wage the dialog still holds.
  ASSERT_GT(interest(), 60);
  offer({drawOf(30, 31)});
  EXPECT_EQ(alertTitle(), "Contract Accepted");
  game.tap("SplashAlert/Done");
  EXPECT_NEAR(funds(), 20 - (wage - salary) - wage, 1e-9);
  EXPECT_NEAR(num(team().at(TeamSalary)), before + wage, 1e-9) << "dead money and new wage";

  // Closed, the hub's roster lists him last with his new contract.
  closeOnBackdrop();
  EXPECT_FALSE(open());
  game.tap("MainTeamMenu/Btn1");
  const int n = static_cast<int>(app.ArrayDisp1.size());
  EXPECT_EQ(rowPlayer(n - 1), id);
  EXPECT_EQ(game.textOf("ArrayDisp1[" + std::to_string(n - 1) + "]/Contract"),
            "4 Years, " + fixed(wage, 2) + "mil");
}

TEST_F(ContractFlow, AnExpiringPlayerIsOfferedANewContractWithoutReSign) {
  const int id = rowPlayer(1);
  player(id)[PlayerContractYears] = 0;
  openRow(1);
  game.tap("PlayerBio/Btn5");
  ASSERT_TRUE(shown("ContractPage"));
  interest(100);
  offer({0.5});
  EXPECT_EQ(alertTitle(), "Contract Accepted");
  EXPECT_EQ(num(player(id).at(PlayerContractYears)), 3);
  EXPECT_EQ(roster().size(), static_cast<std::size_t>(app.ArrayDisp1.size()))
      << "he stays in his place on the roster";
  EXPECT_EQ(rowPlayer(1), id);
}

}  // namespace
}  // namespace qx::contracttest

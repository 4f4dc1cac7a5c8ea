// The player's contract page: its set-up, the texts and bars, the wage's warning colour, the
// interest as stored and as shown, and the steppers with their limits.
#include "people/contract/contract_fixture.h"
#include "people/contract/contract_shared.h"
#include "people/contract/player_offer_rules.h"

namespace qx::contracttest {
namespace {

// Shortens access to the page's elements: a test names an element without its path and reads its
// text, bar width or colour as the last refresh left it.
class ContractPage : public ContractTest {
 protected:
  std::string pageText(const std::string& name) { return text("ContractPage/" + name); }
  double width(const std::string& name) { return bio("ContractPage/" + name).width; }
  std::uint32_t wageColour() { return bio("ContractPage/Wage").textColour(); }
};

TEST_F(ContractPage, OpensOnThreeYearsAtTheAskingWageAsAStarter) {
  const int id = freeAgent();
  shape(id, 1.0, 0, 40, 50);
  // Set to another statistic first, so the check below proves that opening the page resets it.
  app.FormStat = PlayerFormOutsideShotAttempts;
  openFree(id);
  EXPECT_EQ(num(var(gv::OfferYears)), 3);
  EXPECT_DOUBLE_EQ(num(var(gv::OfferWage)), 8.33);
  EXPECT_DOUBLE_EQ(num(var(gv::AskingWage)), 8.33);
  EXPECT_EQ(var(gv::OfferRole).text(), "Starter");
  EXPECT_EQ(num(var(gv::OfferRoleWeight)), 65);
  EXPECT_EQ(var(gv::OfferOption).text(), "None");
  EXPECT_EQ(num(var(gv::OfferOptionWeight)), 0);
  EXPECT_EQ(app.FormStat, PlayerFormInsideShotAttempts);

  EXPECT_TRUE(shown("ContractPage"));
  EXPECT_EQ(pageText("Years"), "3 Years");
  EXPECT_EQ(pageText("Wage"), "8.33mil");
  EXPECT_EQ(pageText("Role"), "Starter");
  // A free agent's desire is his own column.
  EXPECT_EQ(pageText("DesireDisp"), "50");
  // Bars are 3 wide per point and use the unrounded figure, while the text is rounded: interest
  // 77.5 reads 78 but its bar is 232.5, not 234.
  EXPECT_EQ(width("Desire"), 150);
  EXPECT_DOUBLE_EQ(interest(), 77.5);
  EXPECT_EQ(pageText("InterestDisp"), "78");
  EXPECT_DOUBLE_EQ(width("Interest"), 232.5);
}

TEST_F(ContractPage, AnOwnPlayersDesireIsHisMorale) {
  const int id = rowPlayer(0);
  // Zero years left leads straight to the offer page, without the choice to re-sign or release.
  // Desire starts at 10, so 72.4 afterwards can only have come from morale.
  shape(id, 8.0, 0, 72.4, 10);  // an expiring contract: the offer page
  openOwn(0);
  ASSERT_TRUE(shown("ContractPage"));
  EXPECT_EQ(meter(id, PlayerDesire), 72.4);
  EXPECT_EQ(pageText("DesireDisp"), "72");
  EXPECT_DOUBLE_EQ(width("Desire"), 217.2);
}

// The stored figure must stay unclamped, as 170 and -15 show; just the text and the bar are held
// to 0-100. The third row shows that desire counts half: 41 instead of 50 takes 4.5 off 77.5.
TEST_F(ContractPage, TheInterestShowsWithin0And100ButIsStoredAsItIs) {
  struct Case {
    double age, years, desire;
    const char* role;
    double stored;
    const char* shownText;
    double bar;
  };
  const int id = freeAgent();
  for (Case c : {Case{35, 5, 100, "Franchise Star", 170, "100", 300},
                 {18, 5, 0, "Injury Reserve", -15, "0", 0},
                 {25, 1, 41, "Starter", 73, "73", 219}}) {
    SCOPED_TRACE(c.stored);
    shape(id, 1, 0, 50, c.desire)[PlayerAge] = c.age;
    openFree(id);
    // Years and role are set after opening, because opening the page puts them back to 3 years and
    // Starter. The refresh then works out the interest from them.
    var(gv::OfferYears) = c.years;
    people::contract::SetOfferRole(
        app.GameVariables, gv::PlayerOfferRoles[people::contract::PlayerRoleIndex(Value(c.role))]);
    app.people.UpdateContractView();
    EXPECT_DOUBLE_EQ(interest(), c.stored);
    EXPECT_EQ(pageText("InterestDisp"), c.shownText);
    EXPECT_DOUBLE_EQ(width("Interest"), c.bar);
    // The profile is closed so that the next row opens it afresh.
    closeOnBackdrop();
  }
}

TEST_F(ContractPage, TheWageTurnsRedWhenTheFundsOrTheCapRoomCannotPayIt) {
  constexpr std::uint32_t red = 0xFF0000;
  const int fa = freeAgent();
  shape(fa, 1, 0, 50, 50);
  openFree(fa);
  struct Case {
    double funds, teamSalary;
    bool red;
  };
  // A free agent: the whole wage of 8.33 against funds and cap room (62.5 - payroll).
  for (Case c : {Case{20, 50, false}, {8.32, 50, true}, {20, 54.18, true}, {8.33, 54, false}}) {
    var(gv::AvailableFunds) = c.funds;
    team()[TeamSalary] = c.teamSalary;
    app.people.UpdateContractView();
    EXPECT_EQ(wageColour() == red, c.red) << c.funds << " " << c.teamSalary;
  }
  // The pending offers leave the colour alone.
  var(gv::AvailableFunds) = 20;
  team()[TeamSalary] = 50;
  // Less these offers the funds would be 5, too little for 8.33, so the plain colour shows that
  // they are not taken off.
  var(gv::PendingOfferTotal) = 15;
  app.people.UpdateContractView();
  EXPECT_NE(wageColour(), red);
  closeOnBackdrop();

  // His own player under contract: only the raise counts.
  const int own = rowPlayer(0);
  shape(own, 8.0, 2, 60, 60);
  openOwn(0);
  game.tap("PlayerBio/SignOrDrop/Resign");
  // Set before the wage, since setting the wage is what refreshes the colour. A wage of 8.5 is a
  // raise of 0.5, just covered; 8.6 needs 0.6.
  var(gv::AvailableFunds) = 0.5;
  wage(8.5);
  EXPECT_NE(wageColour(), red);
  wage(8.6);
  EXPECT_EQ(wageColour(), red);
}

TEST_F(ContractPage, TheSteppersStopAtTheirLimits) {
  const int id = freeAgent();
  shape(id, 1, 0, 50, 50)[PlayerValue] = 12;  // asks 0.28
  openFree(id);
  ASSERT_DOUBLE_EQ(num(var(gv::OfferWage)), 0.28);
  // A step is 0.28 / 80 = 0.0035, and 0.2765 is refused. The floor is not the asking wage as such,
  // since a dearer player can be offered less than he asks.
  tapPage("WageMinus");
  EXPECT_DOUBLE_EQ(num(var(gv::OfferWage)), 0.28);
  EXPECT_EQ(text("ContractPage/Wage"), "0.28mil");
  // 400 steps of 0.0035 add 1.4, and 0.28 + 1.4 = 1.68, six times the asking wage.
  for (int k = 0; k < 400; ++k) tapPage("WagePlus");
  EXPECT_NEAR(num(var(gv::OfferWage)), 0.28 * 6, 1e-9) << "no ceiling";

  // Two taps reach 5 from the opening 3; the other two must do nothing, nor wrap round to 1.
  for (int k = 0; k < 4; ++k) tapPage("YearsPlus");
  EXPECT_EQ(num(var(gv::OfferYears)), 5);
  EXPECT_EQ(text("ContractPage/Years"), "5 Years");
  for (int k = 0; k < 6; ++k) tapPage("YearsMinus");
  EXPECT_EQ(num(var(gv::OfferYears)), 1);
  EXPECT_EQ(text("ContractPage/Years"), "1 Year");

  // One tap more than the two from Starter to the top role, to show that the top holds.
  for (int k = 0; k < 3; ++k) tapPage("RolePlus");
  EXPECT_EQ(text("ContractPage/Role"), "Franchise Star");
  EXPECT_EQ(num(var(gv::OfferRoleWeight)), 100);
  // The last role is listed twice because the seventh tap has nowhere lower to go.
  const char* down[] = {"Star",         "Starter",        "6th Man",       "Role Player",
                        "Bench Warmer", "Injury Reserve", "Injury Reserve"};
  for (const char* role : down) {
    tapPage("RoleMinus");
    EXPECT_EQ(text("ContractPage/Role"), role);
  }
  EXPECT_EQ(num(var(gv::OfferRoleWeight)), 0);
}

TEST_F(ContractPage, AWageStepIsAnExactEightiethOfTheAskingWage) {
  const int id = freeAgent();
  shape(id, 1, 0, 50, 50);
  openFree(id);
  tapPage("WagePlus");
  EXPECT_DOUBLE_EQ(num(var(gv::OfferWage)), 8.33 + 0.104125);
  // The text is rounded from 8.434125 but the stored wage is not, so stepping up and down again
  // returns to 8.33 without drift.
  EXPECT_EQ(text("ContractPage/Wage"), "8.43mil");
  tapPage("WageMinus");
  tapPage("WageMinus");
  EXPECT_DOUBLE_EQ(num(var(gv::OfferWage)), 8.33 - 0.104125);
  // Each step refreshes the interest: the wage counts squared.
  const double ratio = (8.33 - 0.104125) / 8.33;
  EXPECT_DOUBLE_EQ(interest(), 77.5 * ratio * ratio);
}

}  // namespace
}  // namespace qx::contracttest

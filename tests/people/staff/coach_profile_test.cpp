// The coach profile: the value stored at opening, the asking wage, the Stats tab, the contract
// page with its interest, steppers and colours, the tabs and the closing by screen.
#include <cmath>

#include "people/contract/contract_shared.h"
#include "people/staff/staff_fixture.h"
#include "platform/display/catalogue.h"

namespace qx::stafftest {
namespace {

class CoachProfile : public StaffTest {
 protected:
  void SetUp() override {
    StaffTest::SetUp();
    coach(10, "Jake", "Goossens", kUser, "HC", 60);
    coach(30, "Andre", "Flanagan", -1, "NA", 50);
    staff(10, -1, -1);
    pool({30});
  }
  // The profile of a coach as a tap on his row opens it.
  void open(int id) {
    app.PID = id;
    app.people.ShowCoachProfile();
    ASSERT_TRUE(profileOpen());
  }
  void openOffer(int id) {
    open(id);
    game.tap("SplashPage3/Btn5");
  }
  double interest() { return num(var(gv::OfferInterest)); }
  std::string page(std::string_view child) {
    return text("SplashPage3/ContractPage/" + std::string(child));
  }
};

TEST_F(CoachProfile, TheAskingWageFollowsTheValue) {
  struct Case {
    double value, wage;
  };
  for (Case c : {Case{20, 2.00}, Case{40, 0.28}, Case{45, 0.28}, Case{50, 0.50}, Case{60, 2.00},
                 Case{80, 8.00}, Case{104, 20.48}})
    EXPECT_DOUBLE_EQ(model::StaffWage(c.value, model::AskingWageOffset), c.wage) << c.value;
}

TEST_F(CoachProfile, OpeningStoresTheValueUnboundedAndSetsUpTheDialog) {
  coach(30, "Andre", "Flanagan", -1, "NA", 100);
  app.Coaches[30][model::CoachValue] = 77;
  open(30);
  EXPECT_EQ(num(app.Coaches[30].at(model::CoachValue)), 104);
  // The Stats tab was filled before: it shows the value stored until then.
  EXPECT_EQ(text("SplashPage3/ValueDisp"), "77");
  EXPECT_DOUBLE_EQ(num(var(gv::AskingWage)), 20.48);
  EXPECT_DOUBLE_EQ(num(var(gv::OfferWage)), 20.48);
  EXPECT_EQ(num(var(gv::OfferYears)), 3);
  EXPECT_EQ(var(gv::OfferRole).text(), "Assistant Coach");
  EXPECT_EQ(num(var(gv::OfferRoleWeight)), 75);
  EXPECT_EQ(var(gv::OfferOption).text(), "None");
  EXPECT_EQ(num(var(gv::OfferOptionWeight)), 0);
  EXPECT_TRUE(game.element("SplashPage3/StatsBtn").glow);
  EXPECT_FALSE(shown("SplashPage3/ContractPage"));
  EXPECT_FALSE(shown("SplashPage3/SignOrDrop"));
  EXPECT_EQ(page("Years"), "3 Years");
  EXPECT_EQ(page("Wage"), "20.48mil");
  EXPECT_EQ(page("Role"), "Assistant Coach");
}

TEST_F(CoachProfile, TheStatsTab) {
  using namespace model;
  Value& c = app.Coaches[30];
  c[CoachAuthority] = 33;
  c[CoachExpectation] = -5;
  c[CoachMorale] = 61.6;
  c[CoachShotSelection] = 71;
  c[CoachDedication] = 12;
  open(30);
  EXPECT_EQ(text("SplashPage3/Name"), "Andre Flanagan");
  EXPECT_EQ(text("SplashPage3/Age"), "50");
  EXPECT_EQ(text("SplashPage3/Position"), "NA");
  EXPECT_EQ(text("SplashPage3/Team"), "Unemployed");
  EXPECT_EQ(text("SplashPage3/Contract"), "Contract Expired");
  // The Fatigue meter shows the authority, 2 px a point.
  EXPECT_EQ(text("SplashPage3/FatigueDisp"), "33");
  EXPECT_EQ(game.element("SplashPage3/Fatigue").width, 66);
  EXPECT_EQ(text("SplashPage3/MoraleDisp"), "62");
  // A negative expectation draws no bar and keeps its value.
  EXPECT_EQ(text("SplashPage3/ExpectationDisp"), "-5");
  EXPECT_EQ(game.element("SplashPage3/Expectation").width, 0);
  EXPECT_EQ(num(c.at(CoachExpectation)), -5);
  // The abilities, 3 px a point, in the bars named after player ratings.
  EXPECT_EQ(text("SplashPage3/ShootingTendencyDisp"), "71");
  EXPECT_EQ(game.element("SplashPage3/ShootingTendency").width, 213);
  EXPECT_EQ(text("SplashPage3/FlashinessDisp"), "12");
  EXPECT_EQ(game.element("SplashPage3/Flashiness").width, 36);
  EXPECT_EQ(text("SplashPage3/PassingDisp"), "50");

  open(10);
  EXPECT_EQ(text("SplashPage3/Team"),
            team(kUser).at(TeamCity).text() + " " + team(kUser).at(TeamNickname).text());
  EXPECT_EQ(text("SplashPage3/Contract"), "2 Years, 1.00mil");
  app.Coaches[10][CoachContractYears] = 1;
  app.people.staff.UpdateCoachBioDisplay();
  EXPECT_EQ(text("SplashPage3/Contract"), "1 Year, 1.00mil");
}

TEST_F(CoachProfile, InterestByRoleAtTheAskingWage) {
  app.Coaches[30][model::CoachMorale] = 60;
  openOffer(30);
  EXPECT_DOUBLE_EQ(interest(), 76.5);
  EXPECT_EQ(page("InterestDisp"), "77");
  EXPECT_DOUBLE_EQ(game.element("SplashPage3/ContractPage/Interest").width, 229.5);
  EXPECT_EQ(page("DesireDisp"), "60");
  EXPECT_EQ(game.element("SplashPage3/ContractPage/Desire").width, 180);
  // RolePlus: Assistant Coach, Head Coach, Scout, Assistant Coach.
  game.tap("SplashPage3/ContractPage/RolePlus");
  EXPECT_EQ(page("Role"), "Head Coach");
  EXPECT_DOUBLE_EQ(interest(), 89);
  game.tap("SplashPage3/ContractPage/RolePlus");
  EXPECT_EQ(page("Role"), "Scout");
  EXPECT_DOUBLE_EQ(interest(), 64);
  game.tap("SplashPage3/ContractPage/RolePlus");
  EXPECT_EQ(page("Role"), "Assistant Coach");
  // RoleMinus the other way: Scout, Head Coach, Assistant Coach.
  const char* down[] = {"Scout", "Head Coach", "Assistant Coach"};
  for (const char* role : down) {
    game.tap("SplashPage3/ContractPage/RoleMinus");
    EXPECT_EQ(page("Role"), role);
  }
  EXPECT_EQ(num(var(gv::OfferRoleWeight)), 75);
}

TEST_F(CoachProfile, EveryExtraYearRaisesTheInterestAndTheWageCountsSquared) {
  app.Coaches[30][model::CoachMorale] = 60;
  openOffer(30);
  game.tap("SplashPage3/ContractPage/YearsPlus");
  EXPECT_EQ(page("Years"), "4 Years");
  EXPECT_DOUBLE_EQ(interest(), 79.5);
  for (int k = 0; k < 5; ++k) game.tap("SplashPage3/ContractPage/YearsMinus");
  EXPECT_EQ(page("Years"), "1 Year");
  EXPECT_DOUBLE_EQ(interest(), 70.5);
  for (int k = 0; k < 6; ++k) game.tap("SplashPage3/ContractPage/YearsPlus");
  EXPECT_EQ(num(var(gv::OfferYears)), 5);
  // Value 52 asks 0.72; a step is 1.25 % of it, and the wage never falls below 0.28.
  EXPECT_DOUBLE_EQ(num(var(gv::AskingWage)), 0.72);
  game.tap("SplashPage3/ContractPage/WagePlus");
  EXPECT_DOUBLE_EQ(num(var(gv::OfferWage)), 0.72 + 0.0125 * 0.72);
  for (int k = 0; k < 60; ++k) game.tap("SplashPage3/ContractPage/WageMinus");
  EXPECT_DOUBLE_EQ(num(var(gv::OfferWage)), 0.28);
  EXPECT_EQ(page("Wage"), "0.28mil");
}

TEST_F(CoachProfile, TheInterestShownIsClampedButStoredAsComputed) {
  struct Case {
    double interest;
    const char* shown;
    double bar;
  };
  display::ElementPtr bio = display::create("CoachBio");
  display::Element& contractPage = bio->child("ContractPage");
  for (Case c :
       {Case{140, "100", 300}, Case{100, "100", 300}, Case{-3, "0", 0}, Case{42.5, "43", 127.5}}) {
    people::contract::ShowInterest(contractPage, c.interest);
    EXPECT_EQ(contractPage.child("InterestDisp").text(), c.shown) << c.interest;
    EXPECT_DOUBLE_EQ(contractPage.child("Interest").width, c.bar) << c.interest;
  }
  // A high wage gives more than 100: stored so.
  app.Coaches[30][model::CoachMorale] = 90;
  openOffer(30);
  for (int k = 0; k < 20; ++k) game.tap("SplashPage3/ContractPage/WagePlus");
  EXPECT_GT(interest(), 100);
  EXPECT_EQ(page("InterestDisp"), "100");
}

TEST_F(CoachProfile, TheWageIsRedAgainstTheFundsOnly) {
  using people::contract::WageTooHighColour;
  var(gv::AvailableFunds) = 0.4;
  var(gv::SalaryCap) = 0;  // no cap test for coaches
  open(30);                // asks 0.72 of a hire-list coach: more than the funds
  EXPECT_EQ(game.element("SplashPage3/ContractPage/Wage").textColour(), WageTooHighColour);
  var(gv::AvailableFunds) = 0.72;
  app.people.staff.CoachUpdateContractView();
  EXPECT_NE(game.element("SplashPage3/ContractPage/Wage").textColour(), WageTooHighColour);
  // One of the user's coaches under contract: the raise is what counts.
  app.Coaches[10][model::CoachSalary] = 1.9;
  var(gv::AvailableFunds) = 0.05;
  open(10);  // asks 2.42: a raise of 0.52
  EXPECT_EQ(game.element("SplashPage3/ContractPage/Wage").textColour(), WageTooHighColour);
  var(gv::AvailableFunds) = 0.6;
  app.people.staff.CoachUpdateContractView();
  EXPECT_NE(game.element("SplashPage3/ContractPage/Wage").textColour(), WageTooHighColour);
}

TEST_F(CoachProfile, TheContractTabShowsThePageForWhomItIs) {
  open(30);
  game.tap("SplashPage3/Btn5");
  EXPECT_TRUE(game.element("SplashPage3/ContractBtn").glow);
  EXPECT_FALSE(game.element("SplashPage3/StatsBtn").glow);
  EXPECT_TRUE(shown("SplashPage3/ContractPage"));
  EXPECT_FALSE(shown("SplashPage3/SignOrDrop"));
  game.tap("SplashPage3/Btn1");
  EXPECT_TRUE(game.element("SplashPage3/StatsBtn").glow);
  EXPECT_FALSE(game.element("SplashPage3/ContractBtn").glow);
  EXPECT_FALSE(shown("SplashPage3/ContractPage"));
  EXPECT_FALSE(shown("SplashPage3/SignOrDrop"));

  open(10);
  game.tap("SplashPage3/Btn5");
  EXPECT_TRUE(shown("SplashPage3/SignOrDrop"));
  EXPECT_FALSE(shown("SplashPage3/ContractPage"));
  // Re-sign: the role becomes Head Coach with weight 100, and the offer page shows.
  game.tap("SplashPage3/SignOrDrop/Resign");
  EXPECT_FALSE(shown("SplashPage3/SignOrDrop"));
  EXPECT_TRUE(shown("SplashPage3/ContractPage"));
  EXPECT_EQ(page("Role"), "Head Coach");
  EXPECT_DOUBLE_EQ(interest(), 60.0 / 20 * 3 + (60 + 100) / 2.0);
  // A coach of the user's whose contract has run out gets the offer page.
  app.Coaches[10][model::CoachContractYears] = 0;
  open(10);
  game.tap("SplashPage3/Btn5");
  EXPECT_TRUE(shown("SplashPage3/ContractPage"));
}

TEST_F(CoachProfile, ClosingReturnsToTheScreenUnderneath) {
  app.people.ViewCoaches();
  game.tap("ArrayDisp1[0]");
  ASSERT_TRUE(profileOpen());
  EXPECT_FALSE(app.stage.contains(app.varDragListen.get())) << "the list's touch area went";
  game.tap("SplashPage3/Background/Close");
  EXPECT_FALSE(profileOpen());
  EXPECT_TRUE(shown("CoachScreen"));
  EXPECT_EQ(mode(), "Staff");
  EXPECT_TRUE(app.stage.contains(app.varDragListen.get()));
  // A release on the card does not close it.
  game.tap("ArrayDisp1[0]");
  game.tap("SplashPage3/Name");
  EXPECT_TRUE(profileOpen());
}

TEST_F(CoachProfile, ClosingOverTheDraftOnlyLaysANewTouchArea) {
  for (const char* screen : {"TheDraft", "Scouting", "InSeasonScouting", "Prospects"}) {
    app.shell.ClearScreen();
    app.GameVariables[gv::ScreenMode] = screen;
    app.people.DisplayStaffStats(0, 30);
    display::ElementPtr row = app.ArrayDisp1.at(0);
    open(30);
    app.people.EndCoachViewing();
    EXPECT_FALSE(profileOpen()) << screen;
    EXPECT_TRUE(app.stage.contains(app.varDragListen.get())) << screen;
    EXPECT_EQ(app.varDragListen->y, 90) << screen;
    EXPECT_EQ(app.ArrayDisp1.at(0), row) << screen << ": the list was not redrawn";
  }
  // Any other screen: nothing happens.
  app.GameVariables[gv::ScreenMode] = "FA List";
  open(30);
  app.people.EndCoachViewing();
  EXPECT_TRUE(profileOpen());
}

TEST_F(CoachProfile, APidThatIsNoCoachOpensNothing) {
  for (Value pid : {Value(-1), Value("Find Staff"), Value(1e6), Value(2.5)}) {
    app.PID = pid;
    app.people.ShowCoachProfile();
    EXPECT_FALSE(profileOpen()) << pid.text();
  }
}

}  // namespace
}  // namespace qx::stafftest

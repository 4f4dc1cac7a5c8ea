// The coach contract: the post check, the accept draw, the money checks, hiring, moving,
// re-signing and firing, and a hired coach leaving every computer team's staff.
#include "people/staff/staff_fixture.h"

namespace qx::stafftest {
namespace {

// Drives offers and firings through the coach profile's own buttons, then compares the coach's
// record, the team's post columns, the hire pool and the funds, which have to agree after a deal.
// The tests share one path: open selects the coach and the Contract tab, wage changes the offer
// where needed, and offer queues the random draws before it taps Offer. The number of draws left
// shows the order of the checks: a filled post stops the offer before the first draw, while the
// checks on the funds and on the old wage come after it.
class CoachContract : public StaffTest {
 protected:
  void SetUp() override {
    StaffTest::SetUp();
    coach(10, "Jake", "Goossens", kUser, "HC", 60);
    // He is the user's assistant in his own record, yet the staff call below leaves that post at
    // -1. The post check goes by the team's columns, so the post counts as vacant and coach 30 can
    // be hired into it.
    coach(11, "Jim", "Yates", kUser, "AC", 60);
    coach(30, "Andre", "Flanagan", -1, "NA", 50);  // value 52, asks 0.72
    staff(10, -1, -1);
    pool({30});
  }
  // The profile on its Contract tab, as a tap on the coach's row and on Contract open it.
  void open(int id) {
    app.PID = id;
    app.people.ShowCoachProfile();
    ASSERT_TRUE(profileOpen());
    game.tap("SplashPage3/Btn5");
  }
  // Writes the wage directly, past the stepper buttons, so the view has to be updated by hand:
  // that call recomputes OfferInterest, on which the accept draw depends.
  void wage(double w) {
    var(gv::OfferWage) = w;
    app.people.staff.CoachUpdateContractView();
  }
  // Draws that the offer will make: the accept draw, and R(20) of a rejection.
  void offer(std::initializer_list<double> draws) {
    // The draws are queued before the tap because the offer is settled within it. A first draw of
    // 0.0 accepts; 0.99 turns down an interest of 89 but not one above 100.
    app.random.script(draws);
    game.tap("SplashPage3/ContractPage/Offer");
  }
  std::string alertTitle() { return text("SplashAlert/Title"); }
  std::string alertText() { return text("SplashAlert/Alert"); }
  double funds() { return num(var(gv::AvailableFunds)); }
  const Value& c(int id) { return app.Coaches.at(static_cast<std::size_t>(id)); }
  display::Element& page() { return game.element("SplashPage3/ContractPage"); }
  double post(int t, int column) { return num(team(t).at(static_cast<std::size_t>(column))); }
};

TEST_F(CoachContract, AFilledPostIsRefusedBeforeAnyDraw) {
  open(30);
  game.tap("SplashPage3/ContractPage/RolePlus");  // Head Coach
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Position already filled");
  EXPECT_EQ(alertText(), "The Head Coach Position is already filled on your team.");
  EXPECT_EQ(app.random.scriptedLeft(), 1u) << "nothing was drawn";
  EXPECT_EQ(num(c(30).at(model::CoachTeam)), -1);
  EXPECT_EQ(post(kUser, model::TeamHeadCoach), 10);
  // Drops the unused 0.0, so that the count after the second offer covers that offer's draws
  // alone.
  app.random = Random(1);

  // His own post passes the check: the head coach re-signed as head coach draws.
  closeAlert();
  open(10);
  game.tap("SplashPage3/SignOrDrop/Resign");
  // His interest is 89, so 0.99 rejects and the second draw sets the morale loss. Both being used
  // up proves that the offer got past the post check.
  offer({0.99, 0.0});
  EXPECT_NE(alertTitle(), "Position already filled");
  EXPECT_EQ(app.random.scriptedLeft(), 0u);
}

TEST_F(CoachContract, AHireFromTheListFillsTheVacantPost) {
  openHireList();
  game.tap("ArrayDisp1[0]");
  ASSERT_EQ(num(app.PID), 30);
  game.tap("SplashPage3/Btn5");
  ASSERT_TRUE(shown("SplashPage3/ContractPage"));
  // With morale 60 and the asking wage, 3 points for each of the 3 years plus the mean of morale
  // and role weight: 9 + (60 + 75) / 2 = 76.5.
  ASSERT_DOUBLE_EQ(num(var(gv::OfferInterest)), 76.5);
  offer({0.0});
  using namespace model;
  EXPECT_EQ(alertTitle(), "Contract Accepted");
  EXPECT_EQ(alertText(),
            "Andre Flanagan has accepted your offer to a Assistant Coach role on your team. The "
            "contract will pay Flanagan a total of 2.16mil over 3 years.");
  EXPECT_EQ(num(c(30).at(CoachTeam)), kUser);
  EXPECT_EQ(c(30).at(CoachPosition).text(), "AC");
  EXPECT_EQ(post(kUser, TeamAssistantCoach), 30);
  EXPECT_FALSE(rosterContains(app.Unemployed, 30));
  // Only one year's wage of 0.72 leaves the funds, not the 2.16mil total of the three years.
  EXPECT_DOUBLE_EQ(funds(), 12 - 0.72);
  EXPECT_DOUBLE_EQ(num(c(30).at(CoachSalary)), 0.72);
  EXPECT_EQ(num(c(30).at(CoachContractYears)), 3);
  EXPECT_DOUBLE_EQ(num(c(30).at(CoachMorale)), 76.5);
  EXPECT_EQ(num(c(30).at(CoachOfferTeam)), -1);
  EXPECT_TRUE(shown("SplashPage3/SignOrDrop"));
  EXPECT_FALSE(shown("SplashPage3/ContractPage"));
  EXPECT_EQ(text("SplashPage3/Contract"), "3 Years, 0.72mil");
  EXPECT_EQ(text("SplashPage3/Team"),
            team(kUser).at(TeamCity).text() + " " + team(kUser).at(TeamNickname).text());
  // Closed, the list no longer holds him; the staff screen shows him in his post.
  closeAlert();
  game.tap("SplashPage3/Background/Close");
  EXPECT_EQ(mode(), "Unemployed");
  EXPECT_TRUE(app.ArrayDisp1.empty());
  game.tap("MainTeamMenu/Btn2");
  EXPECT_EQ(text("ArrayDisp1[1]/Name"), "A. Flanagan");
  EXPECT_EQ(text("ArrayDisp1[1]/Contract"), "3 Years, 0.72mil");
}

TEST_F(CoachContract, AnInterestAbove100LeavesMoraleAt100) {
  app.Coaches[30][model::CoachMorale] = 90;
  open(30);
  wage(1.5);
  ASSERT_GT(num(var(gv::OfferInterest)), 100);
  // An interest above 100 beats even a draw of 0.99, so no second draw for a morale loss follows.
  // Acceptance stores the interest as the new morale, capped at 100.
  offer({0.99});
  EXPECT_EQ(num(c(30).at(model::CoachMorale)), 100);
}

TEST_F(CoachContract, TheFundsAreCheckedAfterTheDraw) {
  var(gv::AvailableFunds) = 0.5;
  open(30);
  // The draw accepts, and only then is the asking wage of 0.72 held against the 0.5 in the funds.
  // The refusal must leave pool, post and funds untouched and the page open.
  offer({0.0});
  EXPECT_EQ(app.random.scriptedLeft(), 0u);
  EXPECT_EQ(alertTitle(), "Need more funds");
  EXPECT_EQ(alertText(), "You do not have the funds needed to make this offer.");
  EXPECT_TRUE(model::rosterContains(app.Unemployed, 30));
  EXPECT_EQ(post(kUser, model::TeamAssistantCoach), -1);
  EXPECT_EQ(funds(), 0.5);
  EXPECT_TRUE(shown("SplashPage3/ContractPage"));
}

TEST_F(CoachContract, ARejectionCostsMorale) {
  struct Case {
    double morale, moraleDraw, after;
  };
  // R(20) gives 10 from 0.5, so 60 falls to 50. From 0.99 it gives 19, and 5 - 19 stops at 0.
  for (Case k : {Case{60, 0.5, 50}, Case{5, 0.99, 0}}) {
    app.Coaches[30][model::CoachMorale] = k.morale;
    open(30);
    wage(0.5);  // an interest well below 90
    offer({0.99, k.moraleDraw});
    EXPECT_EQ(alertTitle(), "Contract Rejected");
    EXPECT_EQ(alertText(),
              "Andre Flanagan has declined your offer. Your teams relationship with Flanagan has "
              "worsened");
    EXPECT_EQ(num(c(30).at(model::CoachMorale)), k.after);
    EXPECT_EQ(page().child("DesireDisp").text(), numberText(k.after)) << "the page is refreshed";
    EXPECT_EQ(num(c(30).at(model::CoachTeam)), -1);
    closeAlert();
  }
}

// Coach 12 earns 1.0mil for 2 more years but asks only 0.50, so the wages of 1.5 and 0.9 used here
// are both above what he asks and lie on either side of his salary.
class Resigning : public CoachContract {
 protected:
  void SetUp() override {
    CoachContract::SetUp();
    coach(12, "Ray", "Kemp", kUser, "HC", 48);  // value 50, asks 0.50
    staff(12, -1, -1);
  }
};

TEST_F(Resigning, ARaiseChargesTheDifference) {
  open(12);
  game.tap("SplashPage3/SignOrDrop/Resign");
  wage(1.5);
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Contract Accepted");
  // Only the raise is paid: 1.5 - 1.0 = 0.5, and 12 - 0.5 = 11.5.
  EXPECT_DOUBLE_EQ(funds(), 11.5);
  EXPECT_DOUBLE_EQ(num(c(12).at(model::CoachSalary)), 1.5);
  EXPECT_EQ(post(kUser, model::TeamHeadCoach), 12);
}

TEST_F(Resigning, ALowerWageIsRefusedAfterTheDraw) {
  open(12);
  game.tap("SplashPage3/SignOrDrop/Resign");
  wage(0.9);
  // The draw accepts, then 0.9 is found to be below his 1.0mil. This refusal has its own title and
  // changes neither salary, years nor funds.
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Offer Rejected");
  EXPECT_EQ(alertText(), "This Coach is already on a better contract.");
  EXPECT_EQ(funds(), 12);
  EXPECT_DOUBLE_EQ(num(c(12).at(model::CoachSalary)), 1.0);
  EXPECT_EQ(num(c(12).at(model::CoachContractYears)), 2);
}

TEST_F(Resigning, TheRaiseMustBeCoveredByTheFunds) {
  var(gv::AvailableFunds) = 0.4;
  open(12);
  game.tap("SplashPage3/SignOrDrop/Resign");
  wage(1.5);
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Need more funds");
  EXPECT_DOUBLE_EQ(num(c(12).at(model::CoachSalary)), 1.0);
}

TEST_F(Resigning, WithNoYearsLeftTheWholeWageIsTestedAndCharged) {
  app.Coaches[12][model::CoachContractYears] = 0;
  open(12);
  ASSERT_TRUE(shown("SplashPage3/ContractPage"));
  // Without a running contract there is no Resign tap to set the role, and the page starts at
  // Assistant Coach. Left so, the offer would be for the vacant assistant post.
  game.tap("SplashPage3/ContractPage/RolePlus");  // Head Coach, his own post
  wage(1.5);
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Contract Accepted");
  EXPECT_DOUBLE_EQ(funds(), 10.5);
  EXPECT_EQ(num(c(12).at(model::CoachContractYears)), 3);
  // A wage below his last one is no re-signing: it passes.
  app.Coaches[12][model::CoachContractYears] = 0;
  closeAlert();
  open(12);
  game.tap("SplashPage3/ContractPage/RolePlus");
  wage(0.9);
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Contract Accepted");
}

TEST_F(CoachContract, AnAssistantMovedIntoTheVacantHeadCoachPost) {
  // Empties the head coach post, which SetUp gave to coach 10, and puts coach 11 in the assistant
  // post he has to leave.
  staff(-1, 11, -1);
  open(11);
  game.tap("SplashPage3/SignOrDrop/Resign");
  EXPECT_EQ(var(gv::OfferRole).text(), "Head Coach");
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Contract Accepted");
  EXPECT_EQ(post(kUser, model::TeamHeadCoach), 11);
  EXPECT_EQ(post(kUser, model::TeamAssistantCoach), -1);
  EXPECT_EQ(c(11).at(model::CoachPosition).text(), "HC");
}

TEST_F(CoachContract, FiringTheScout) {
  coach(13, "Sam", "Reed", kUser, "SC", 55);
  staff(10, -1, 13);
  app.people.ViewCoaches();
  game.tap("ArrayDisp1[2]");
  game.tap("SplashPage3/Btn5");
  ASSERT_TRUE(shown("SplashPage3/SignOrDrop"));
  app.random.script(0.5);  // R(35) = 17
  game.tap("SplashPage3/SignOrDrop/Drop");
  using namespace model;
  EXPECT_EQ(alertTitle(), "Coach Fired");
  EXPECT_EQ(alertText(),
            "Sam Reed has been dropped from your team.  You will not be refunded any of his "
            "current 1.00mil Contract for this year");
  EXPECT_EQ(post(kUser, TeamScout), -1);
  EXPECT_EQ(num(app.Unemployed.at(app.Unemployed.size() - 1)), 13);
  EXPECT_EQ(num(c(13).at(CoachContractYears)), 0);
  EXPECT_EQ(num(c(13).at(CoachTeam)), -1);
  // Firing ends the contract through the team and the years; position and salary keep their last
  // values.
  EXPECT_EQ(c(13).at(CoachPosition).text(), "SC");
  EXPECT_DOUBLE_EQ(num(c(13).at(CoachSalary)), 1.0);
  EXPECT_EQ(num(c(13).at(CoachMorale)), 43);
  EXPECT_EQ(funds(), 12) << "nothing is refunded";
  // Firing leaves the role at Head Coach with weight 100, while a freshly opened profile starts at
  // Assistant Coach with weight 75.
  EXPECT_EQ(var(gv::OfferRole).text(), "Head Coach");
  EXPECT_EQ(num(var(gv::OfferRoleWeight)), 100);
  EXPECT_TRUE(shown("SplashPage3/ContractPage"));
  EXPECT_FALSE(shown("SplashPage3/SignOrDrop"));
  EXPECT_EQ(text("SplashPage3/Team"), "Unemployed");
  closeAlert();
  game.tap("SplashPage3/Background/Close");
  EXPECT_EQ(text("ArrayDisp1[2]/Name"), "Empty Staff Position");
  // Morale never falls below 0.
  app.Coaches[10][CoachMorale] = 10;
  open(10);
  game.tap("SplashPage3/Btn5");
  app.random.script(0.99);
  game.tap("SplashPage3/SignOrDrop/Drop");
  EXPECT_EQ(num(c(10).at(CoachMorale)), 0);
  EXPECT_EQ(post(kUser, TeamHeadCoach), -1);
}

// A coach whose old club (team 5) re-offered him keeps that club's post naming him; a later
// pick by team 6 changes his offer and his code. The user's hire must leave him on no other
// club's staff.
TEST_F(CoachContract, AHiredCoachLeavesEveryComputerTeamsStaff) {
  using namespace model;
  coach(40, "Lee", "Hart", -1, "AC", 50);
  coach(41, "Max", "Orr", 6, "HC", 50);
  team(5)[TeamHeadCoach] = 40;
  // Coach 41 is the control: posts have to be cleared by coach id, so the head coach of the club
  // behind the offer stays.
  team(6)[TeamHeadCoach] = 41;
  team(6)[TeamAssistantCoach] = -1;
  Value& lee = app.Coaches[40];
  lee[CoachOfferTeam] = 6;
  lee[CoachOfferSalary] = 1.1;
  lee[CoachOfferYears] = 2;
  pool({30, 40});
  open(40);
  game.tap("SplashPage3/ContractPage/RoleMinus");  // Scout
  offer({0.0});
  ASSERT_EQ(alertTitle(), "Contract Accepted");
  EXPECT_EQ(post(5, TeamHeadCoach), -1) << "his old club no longer names him";
  EXPECT_EQ(post(6, TeamHeadCoach), 41) << "another club's coach keeps his post";
  EXPECT_EQ(post(6, TeamAssistantCoach), -1);
  EXPECT_EQ(post(kUser, TeamScout), 40);
  for (std::size_t t = 0; t < app.TeamInfo.size(); ++t) {
    // The user's team is skipped because coach 40 now rightly stands in its scout post.
    if (static_cast<int>(t) == kUser) continue;
    for (int p : {TeamHeadCoach, TeamAssistantCoach, TeamScout})
      EXPECT_NE(post(static_cast<int>(t), p), 40) << t << " " << p;
  }
  EXPECT_EQ(num(c(40).at(CoachOfferTeam)), -1);
  EXPECT_EQ(c(40).at(CoachPosition).text(), "SC");
  EXPECT_FALSE(rosterContains(app.Unemployed, 40));
}

}  // namespace
}  // namespace qx::stafftest

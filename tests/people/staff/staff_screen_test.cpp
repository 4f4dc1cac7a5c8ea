// The staff screen: the three posts from the hub's and the off-season menu's Staff button, the
// vacant post, and the Hire Staff button that opens the hire list on the timer's tick.
#include "people/staff/staff_fixture.h"
#include "platform/display/catalogue.h"

namespace qx::stafftest {
namespace {

class StaffScreen : public StaffTest {
 protected:
  void SetUp() override {
    StaffTest::SetUp();
    coach(10, "Jake", "Goossens", kUser, "HC", 60);
    coach(11, "Jim", "Yates", kUser, "AC", 40);
    staff(10, 11, -1);
  }
};

TEST_F(StaffScreen, TheHubsStaffButtonShowsTheThreePosts) {
  app.menu.MainGame();
  game.tap("MainTeamMenu/Btn2");
  EXPECT_EQ(mode(), "Staff");
  ASSERT_TRUE(shown("CoachScreen"));
  EXPECT_EQ(app.MGImage->symbol, "CoachScreen");
  EXPECT_EQ(app.MGImage->x, 19);
  EXPECT_EQ(app.MGImage->y, 127);
  EXPECT_TRUE(shown("HeaderDisplay"));
  EXPECT_TRUE(shown("MainTeamMenu"));
  ASSERT_EQ(app.ArrayDisp1.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(app.ArrayDisp1[k]->symbol, "CoachDisp");
    EXPECT_EQ(app.ArrayDisp1[k]->x, 32);
    EXPECT_EQ(app.ArrayDisp1[k]->y, 240 + 100 * static_cast<double>(k));
  }
  EXPECT_EQ(text("ArrayDisp1[0]/Name"), "J. Goossens");
  EXPECT_EQ(text("ArrayDisp1[0]/Age"), "Age: 50");
  EXPECT_EQ(text("ArrayDisp1[0]/Contract"), "2 Years, 1.00mil");
  EXPECT_EQ(text("ArrayDisp1[0]/Position"), "HC");
  EXPECT_EQ(game.element("ArrayDisp1[0]/Value").width, 2 * 62);
  EXPECT_EQ(num(app.ArrayDisp1[0]->get("Ident")), 10);
  EXPECT_EQ(text("ArrayDisp1[1]/Name"), "J. Yates");
  // The touch area lies over the rows from y 230.
  ASSERT_TRUE(app.varDragListen);
  EXPECT_EQ(app.varDragListen->x, 10);
  EXPECT_EQ(app.varDragListen->y, 230);
  EXPECT_EQ(app.stage.root().children().back(), app.varDragListen);
}

TEST_F(StaffScreen, AVacantScoutPostOpensNothing) {
  app.people.ViewCoaches();
  EXPECT_EQ(text("ArrayDisp1[2]/Name"), "Empty Staff Position");
  EXPECT_EQ(text("ArrayDisp1[2]/Position"), "NA");
  EXPECT_EQ(text("ArrayDisp1[2]/Age"), "");
  EXPECT_EQ(app.ArrayDisp1[2]->get("Ident").text(), "Find Staff");
  EXPECT_EQ(game.element("ArrayDisp1[2]/Value").width, 1);
  // The row keeps the asset's own line under the name.
  EXPECT_EQ(text("ArrayDisp1[2]/Contract"), display::create("CoachDisp")->child("Contract").text());
  game.tap("ArrayDisp1[2]");
  EXPECT_FALSE(profileOpen());
  EXPECT_EQ(mode(), "Staff");
  // A tap on a coach opens his profile over the screen.
  game.tap("ArrayDisp1[0]");
  EXPECT_TRUE(profileOpen());
  EXPECT_EQ(num(app.PID), 10);
}

TEST_F(StaffScreen, AStaffMemberWhoseContractRanOutStillInPostShowsUnemployed) {
  app.Coaches[11][model::CoachContractYears] = 0;
  app.Coaches[10][model::CoachContractYears] = 1;
  app.people.ViewCoaches();
  EXPECT_EQ(text("ArrayDisp1[1]/Contract"), "Unemployed");
  EXPECT_EQ(text("ArrayDisp1[0]/Contract"), "1 Year, 1.00mil");
}

TEST_F(StaffScreen, APostNamingNoCoachRecordShowsVacant) {
  staff(10, static_cast<int>(app.Coaches.size()) + 5, -1);
  app.people.ViewCoaches();
  EXPECT_EQ(text("ArrayDisp1[1]/Name"), "Empty Staff Position");
}

TEST_F(StaffScreen, TheOffSeasonMenusStaffButtonShowsThePostsUnderTheTaskBar) {
  stage("Retired");
  app.office.StartPreSeason();
  game.tap("MainMenuPreseason/Btn2");
  EXPECT_EQ(mode(), "Staff");
  EXPECT_TRUE(shown("CoachScreen"));
  EXPECT_TRUE(shown("OffSeasonTasks"));
  EXPECT_TRUE(shown("MainMenuPreseason"));
  EXPECT_FALSE(game.exists("HeaderDisplay"));
  EXPECT_EQ(text("ArrayDisp1[0]/Name"), "J. Goossens");
}

TEST_F(StaffScreen, HireStaffOpensTheListByValueOnTheTimersTickOnly) {
  app.StatSorter = "Find Talent";
  app.LLSVar = model::CoachFindTalent;
  app.people.ViewCoaches();
  // Clear of the rows' touch area, so it can be pressed.
  display::Element& hire = game.element("CoachScreen/HireStaff");
  EXPECT_LT(hire.stageY() + hire.height, 230);
  game.tap("CoachScreen/HireStaff");
  EXPECT_EQ(app.StatSorter.text(), "Value");
  EXPECT_EQ(app.LLSVar, model::CoachValue);
  EXPECT_EQ(mode(), "Staff") << "not inside the button's own event";
  EXPECT_TRUE(shown("CoachScreen"));
  game.advance(49);
  EXPECT_EQ(mode(), "Staff");
  game.advance(1);
  EXPECT_EQ(mode(), "Unemployed");
  EXPECT_FALSE(game.exists("CoachScreen"));
  EXPECT_EQ(text("CoachSortOptions/StatSort"), "Value");
}

// A club founded from the main menu walks to the draft scouting; the hire button is tapped on
// the staff screen and, before the list's tick, Next takes the user into the draft.
TEST(StaffScreenLeft, ATapThatLeavesTheStaffScreenBeforeTheTickKeepsTheDraftBoard) {
  HeadlessGame game(200);
  game.start();
  game.tap("MainMenuImg/Btn2");
  game.tap("MainMenuImg/MMInfo/Btn0");
  game.tap("MainMenuImg/GameSelection/Short");
  game.tap("MainMenuImg/Slot1");
  game.tap("ArrayDisp1[3]");
  game.tap("CitySelection/Accept");
  game.advance(1000);
  game.tap("OffSeasonTasks/Next");
  game.tap("OffSeasonTasks/Next");
  game.tap("MainMenuPreseason/Btn2");
  game.tap("CoachScreen/HireStaff");
  game.tap("OffSeasonTasks/Next");
  game.tap("Background2/Next");
  game.advance(50);
  FranchiseApp& app = game.app();
  EXPECT_EQ(app.GameVariables.at(gv::ScreenMode).text(), "TheDraft");
  EXPECT_TRUE(game.exists("DraftHeader"));
  EXPECT_FALSE(game.exists("CoachSortOptions"));
  ASSERT_FALSE(app.ArrayDisp1.empty());
  EXPECT_EQ(app.ArrayDisp1.front()->symbol, "RookiePlayerDisp");
}

}  // namespace
}  // namespace qx::stafftest

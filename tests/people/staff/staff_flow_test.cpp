// The staff as a player meets it: from the hub's Staff button and from the off-season menu's,
// a coach is fired, hired back from the hire list, and every screen shows the change.
#include "people/staff/staff_fixture.h"

namespace qx::stafftest {
namespace {

class StaffFlow : public StaffTest {
 protected:
  void SetUp() override {
    StaffTest::SetUp();
    coach(10, "Jake", "Goossens", kUser, "HC", 60);
    coach(11, "Jim", "Yates", kUser, "AC", 55);
    coach(13, "Sam", "Reed", kUser, "SC", 45);
    staff(10, 11, 13);
  }
  // The row of the list on show whose Ident is the coach; -1 when none.
  int rowOf(int id) {
    for (std::size_t k = 0; k < app.ArrayDisp1.size(); ++k)
      if (num(app.ArrayDisp1[k]->get("Ident")) == id) return static_cast<int>(k);
    return -1;
  }
  std::string row(int k, std::string_view child) {
    return text("ArrayDisp1[" + std::to_string(k) + "]/" + std::string(child));
  }

  // Fires the head coach and hires him back as head coach through the hire list, starting on
  // the staff screen.
  void fireAndHireBack(std::string_view staffButton) {
    ASSERT_EQ(mode(), "Staff");
    game.tap("ArrayDisp1[0]");
    ASSERT_TRUE(profileOpen());
    EXPECT_EQ(text("SplashPage3/Name"), "Jake Goossens");
    game.tap("SplashPage3/Btn5");
    app.random.script(0.0);
    game.tap("SplashPage3/SignOrDrop/Drop");
    EXPECT_EQ(text("SplashAlert/Title"), "Coach Fired");
    game.tap("SplashAlert/Done");
    game.tap("SplashPage3/Background/Close");
    EXPECT_EQ(mode(), "Staff");
    EXPECT_EQ(row(0, "Name"), "Empty Staff Position");

    game.tap("CoachScreen/HireStaff");
    game.advance(50);
    ASSERT_EQ(mode(), "Unemployed");
    const int k = rowOf(10);
    ASSERT_GE(k, 0) << "the fired coach is in the hire list";
    EXPECT_EQ(row(k, "Contract"), "Unemployed");
    // Sorted by his key, he is where the list puts him; a sort step redraws the list.
    game.press("CoachSortOptions/plus2");
    EXPECT_EQ(text("CoachSortOptions/StatSort"), "Authority");
    game.press("CoachSortOptions/minus2");
    game.tap("ArrayDisp1[" + std::to_string(rowOf(10)) + "]");
    ASSERT_TRUE(profileOpen());
    game.tap("SplashPage3/Btn5");
    ASSERT_TRUE(shown("SplashPage3/ContractPage"));
    game.tap("SplashPage3/ContractPage/RolePlus");
    EXPECT_EQ(text("SplashPage3/ContractPage/Role"), "Head Coach");
    game.tap("SplashPage3/ContractPage/WagePlus");
    game.tap("SplashPage3/ContractPage/YearsPlus");
    app.random.script(0.0);
    game.tap("SplashPage3/ContractPage/Offer");
    EXPECT_EQ(text("SplashAlert/Title"), "Contract Accepted");
    game.tap("SplashAlert/Done");
    EXPECT_TRUE(shown("SplashPage3/SignOrDrop"));
    game.tap("SplashPage3/Background/Close");
    EXPECT_EQ(mode(), "Unemployed");
    EXPECT_EQ(rowOf(10), -1);

    game.tap(staffButton);
    ASSERT_EQ(mode(), "Staff");
    EXPECT_EQ(row(0, "Name"), "J. Goossens");
    EXPECT_EQ(row(0, "Contract"), "4 Years, 2.45mil");
    EXPECT_EQ(row(0, "Position"), "HC");
  }
};

TEST_F(StaffFlow, FromTheHub) {
  app.menu.MainGame();
  game.tap("MainTeamMenu/Btn2");
  fireAndHireBack("MainTeamMenu/Btn2");
  EXPECT_DOUBLE_EQ(num(var(gv::AvailableFunds)), 12 - 2.42 * 1.0125);
  EXPECT_EQ(num(userTeam().at(model::TeamHeadCoach)), 10);
}

TEST_F(StaffFlow, FromTheOffSeasonMenu) {
  app.office.StartPreSeason();
  game.tap("MainMenuPreseason/Btn2");
  EXPECT_TRUE(shown("OffSeasonTasks"));
  fireAndHireBack("MainMenuPreseason/Btn2");
  EXPECT_TRUE(shown("MainMenuPreseason"));
  // The off-season menu counts the new wage among the staff's.
  EXPECT_EQ(text("MainMenuPreseason/Staff"),
            fixed(2.42 * 1.0125 + num(app.Coaches[11].at(model::CoachSalary)) +
                      num(app.Coaches[13].at(model::CoachSalary)),
                  1) +
                "mil");
}

TEST_F(StaffFlow, TheAssistantMovesUpAndTheStaffScreenShowsIt) {
  staff(-1, 11, 13);
  app.menu.MainGame();
  game.tap("MainTeamMenu/Btn2");
  game.tap("ArrayDisp1[1]");
  game.tap("SplashPage3/Btn5");
  game.tap("SplashPage3/SignOrDrop/Resign");
  app.random.script(0.0);
  game.tap("SplashPage3/ContractPage/Offer");
  game.tap("SplashAlert/Done");
  game.tap("SplashPage3/Background/Close");
  EXPECT_EQ(row(0, "Name"), "J. Yates");
  EXPECT_EQ(row(0, "Position"), "HC");
  EXPECT_EQ(row(1, "Name"), "Empty Staff Position");
}

}  // namespace
}  // namespace qx::stafftest

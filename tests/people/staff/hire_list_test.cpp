// The hire list: its screen in each stage, the sort and its sixteen keys, the rows' contract
// texts and the pending offers of the staff signing.
#include "people/staff/staff_fixture.h"
#include "people/staff/staff_texts.h"

namespace qx::stafftest {
namespace {

// Checks how the hire list is built from the pool and what its rows say. Tests set up the state
// first (the stage, the pool, StatSorter with the key's name, LLSVar with its column), then
// ViewUnemployedList fills LeagueLeadersSort with keys and ids and draws the rows into ArrayDisp1
// in that order. The pool is laid out as Low, High, Mid, so a list left in pool order cannot pass
// for a sorted one. The contract texts are also tested directly through HireRowContract.
class HireList : public StaffTest {
 protected:
  void SetUp() override {
    StaffTest::SetUp();
    coach(20, "Ann", "Low", -1, "NA", 40);
    coach(21, "Bob", "High", -1, "NA", 80);
    coach(22, "Cal", "Mid", -1, "NA", 60);
    pool({20, 21, 22});
  }
  std::string rowName(std::size_t k) { return text("ArrayDisp1[" + std::to_string(k) + "]/Name"); }
};

TEST_F(HireList, RegularSeasonHasTheMenuAndNoHeader) {
  openHireList();
  EXPECT_EQ(mode(), "Unemployed");
  EXPECT_TRUE(shown("MainTeamMenu"));
  EXPECT_FALSE(game.exists("HeaderDisplay"));
  EXPECT_FALSE(game.exists("OffSeasonTasks"));
  ASSERT_EQ(app.ArrayDisp1.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    // Rows start level with the touch area and follow every 60 px: 90, 150, 210.
    EXPECT_EQ(app.ArrayDisp1[k]->x, 10);
    EXPECT_EQ(app.ArrayDisp1[k]->y, 90 + 60 * static_cast<double>(k));
  }
  // By value, the best first.
  EXPECT_EQ(rowName(0), "B. High");
  EXPECT_EQ(rowName(1), "C. Mid");
  EXPECT_EQ(rowName(2), "A. Low");
  EXPECT_EQ(game.element("CoachSortOptions").x, 0);
  EXPECT_EQ(game.element("CoachSortOptions").y, 45);
  EXPECT_EQ(app.varDragListen->y, 90);
}

TEST_F(HireList, TheStaffSigningsTaskBarLiesOnTopAndTheSortButtonsStillAnswer) {
  stage("Staff Signing");
  app.people.ViewUnemployedList();
  // Once, on top: no second bar is left under it.
  EXPECT_EQ(onStage("OffSeasonTasks"), 1);
  // The last child of the stage root lies on top, so the bar has to be added after the list's
  // other parts.
  EXPECT_EQ(app.FGImage.get(), app.stage.root().children().back().get());
  EXPECT_EQ(app.stage.root().children().back()->symbol, "OffSeasonTasks");
  EXPECT_TRUE(shown("MainMenuPreseason"));
  // Below the bar and right of the rows' touch area (x 10-710 from y 90).
  for (const char* button : {"CoachSortOptions/plus2", "CoachSortOptions/minus2"}) {
    display::Element& b = game.element(button);
    EXPECT_GT(b.stageY(), 88) << button;
    EXPECT_GE(b.stageX(), 710) << button;
    EXPECT_LE(b.stageX() + b.width, 800) << button;
  }
  game.tap("CoachSortOptions/plus2");
  EXPECT_EQ(app.StatSorter.text(), "Authority");
  EXPECT_EQ(text("CoachSortOptions/StatSort"), "Authority");
}

TEST_F(HireList, OtherOffSeasonStagesHaveTheTaskBarAndTheOffSeasonMenu) {
  stage("Retired");
  app.people.ViewUnemployedList();
  EXPECT_EQ(onStage("OffSeasonTasks"), 1);
  EXPECT_TRUE(shown("MainMenuPreseason"));
  EXPECT_FALSE(game.exists("MainTeamMenu"));
}

TEST_F(HireList, EqualKeysKeepTheirUnemployedOrder) {
  coach(23, "Dan", "Twin", -1, "NA", 50);
  coach(24, "Eve", "Twin", -1, "NA", 50);
  app.Coaches[20][model::CoachPersuasion] = 70;
  app.Coaches[21][model::CoachPersuasion] = 30;
  app.Coaches[22][model::CoachPersuasion] = 90;
  // Coaches 23 and 24 tie at 50 with coach 20 between them in the pool. The sort moves him ahead
  // by his 70 but must keep 23 before 24; the keys then run 90, 70, 50, 50, 30.
  pool({23, 20, 24, 21, 22});
  app.StatSorter = "Persuasion";
  app.LLSVar = model::CoachPersuasion;
  app.people.ViewUnemployedList();
  const std::vector<std::string> want = {"C. Mid", "A. Low", "D. Twin", "E. Twin", "B. High"};
  ASSERT_EQ(app.ArrayDisp1.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(rowName(k), want[k]) << k;
  EXPECT_EQ(num(app.LeagueLeadersSort.at(2).at(model::LeagueLeadersSortIdent)), 23);
  EXPECT_EQ(num(app.LeagueLeadersSort.at(3).at(model::LeagueLeadersSortIdent)), 24);
  EXPECT_EQ(num(app.LeagueLeadersSort.at(0).at(model::LeagueLeadersSortKey)), 90);
}

TEST_F(HireList, TheSortButtonsStepThroughTheSixteenKeysAndWrap) {
  struct Case {
    const char* from;
    const char* button;
    const char* to;
    int column;
  };
  // The first three cases wrap or step at the ends of the cycle, where Value is the first key and
  // Dedication the last.
  for (Case c :
       {Case{"Dedication", "plus2", "Value", 10}, Case{"Value", "minus2", "Dedication", 28},
        Case{"Authority", "minus2", "Value", 10}, Case{"Value", "plus2", "Authority", 12},
        Case{"Authority", "plus2", "Shot Selection", 15},
        Case{"Find Talent", "minus2", "Develop Fitness", 24}}) {
    // Only the name is set, so LLSVar may still hold the column of the case before. The step has
    // to start from the name and look the column up, as the columns are not evenly spaced: 10, 12,
    // 15.
    app.StatSorter = c.from;
    app.people.ViewUnemployedList();
    game.press("CoachSortOptions/" + std::string(c.button));
    EXPECT_EQ(app.StatSorter.text(), c.to) << c.from << " " << c.button;
    EXPECT_EQ(app.LLSVar, c.column) << c.from << " " << c.button;
    EXPECT_EQ(text("CoachSortOptions/StatSort"), c.to);
    EXPECT_EQ(mode(), "Unemployed");
  }
}

TEST_F(HireList, AnEmptyPoolShowsTheSortBarAndNoRows) {
  pool({});
  app.people.ViewUnemployedList();
  EXPECT_TRUE(app.ArrayDisp1.empty());
  EXPECT_TRUE(app.LeagueLeadersSort.empty());
  EXPECT_TRUE(shown("CoachSortOptions"));
}

TEST_F(HireList, IdsThatNameNoCoachAreLeftOut) {
  // One id lies past the end of the coach table and the next is no number; both are skipped while
  // the three real coaches keep their rows.
  app.Unemployed.push(static_cast<int>(app.Coaches.size()) + 3);
  app.Unemployed.push("x");
  app.people.ViewUnemployedList();
  EXPECT_EQ(app.ArrayDisp1.size(), 3u);
}

TEST_F(HireList, ClosingAProfileKeepsTheKey) {
  openHireList();
  app.StatSorter = "Find Talent";
  app.LLSVar = model::CoachFindTalent;
  // Redraws under the new key. Closing the profile draws the list again and must not fall back to
  // Value.
  app.people.ViewUnemployedList();
  game.tap("ArrayDisp1[1]");
  ASSERT_TRUE(profileOpen());
  game.tap("SplashPage3/Background/Close");
  EXPECT_FALSE(profileOpen());
  EXPECT_EQ(mode(), "Unemployed");
  EXPECT_EQ(app.StatSorter.text(), "Find Talent");
  EXPECT_EQ(text("CoachSortOptions/StatSort"), "Find Talent");
}

TEST_F(HireList, RowContractTexts) {
  using namespace model;
  team(7)[TeamCity] = "Boston";
  struct Case {
    double team, offerTeam, offerYears, offerSalary, years;
    const char* want;
  };
  // Retirement (-2 as team) wins over a pending offer, and -2 as offer team gives Contract
  // Expired. Team 99 does not exist, so that offer counts as none. The last case has no offer and
  // shows the running contract, at the fixture's salary of 1.00.
  for (Case c :
       {Case{-1, 7, 3, 1.2, 0, "Boston 3 Yrs, 1.20m"}, Case{-1, 7, 1, 0.5, 0, "Boston 1 Yr, 0.50m"},
        Case{-1, -2, 0, 0, 0, "Contract Expired"}, Case{-2, 7, 3, 1.2, 0, "Coach Retired"},
        Case{-1, -1, 0, 0, 0, "Unemployed"}, Case{-1, 99, 3, 1.2, 0, "Unemployed"},
        Case{7, -1, 0, 0, 2, "2 Years, 1.00mil"}}) {
    Value& c20 = app.Coaches[20];
    c20[CoachTeam] = c.team;
    c20[CoachOfferTeam] = c.offerTeam;
    c20[CoachOfferYears] = c.offerYears;
    c20[CoachOfferSalary] = c.offerSalary;
    c20[CoachContractYears] = c.years;
    EXPECT_EQ(people::staff::HireRowContract(c20, app.TeamInfo), c.want) << c.want;
  }
  // An offer never set counts as none.
  app.Coaches[20][CoachOfferTeam] = Value();
  // The last case left him 2 contract years, which would show as a contract; with them cleared,
  // the unset offer decides the text.
  app.Coaches[20][CoachContractYears] = 0;
  EXPECT_EQ(people::staff::HireRowContract(app.Coaches[20], app.TeamInfo), "Unemployed");
}

TEST_F(HireList, TheStaffSigningShowsThePendingOffersInTheRows) {
  using namespace model;
  team(7)[TeamCity] = "Boston";
  Value& bob = app.Coaches[21];
  bob[CoachOfferTeam] = 7;
  bob[CoachOfferYears] = 3;
  bob[CoachOfferSalary] = 1.2;
  // CoachReleased sits in the offer column but names no club, so the row says Contract Expired
  // instead of a city.
  app.Coaches[20][CoachOfferTeam] = CoachReleased;
  stage("Staff Signing");
  app.StatSorter = "Value";
  app.LLSVar = CoachValue;
  app.people.ViewUnemployedList();
  EXPECT_EQ(text("ArrayDisp1[0]/Contract"), "Boston 3 Yrs, 1.20m");
  EXPECT_EQ(text("ArrayDisp1[1]/Contract"), "Unemployed");
  EXPECT_EQ(text("ArrayDisp1[2]/Contract"), "Contract Expired");
}

}  // namespace
}  // namespace qx::stafftest

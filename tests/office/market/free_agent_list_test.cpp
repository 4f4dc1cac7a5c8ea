// The free-agent screen from the menus: the list under the market panel, the steppers that
// redraw it, and the tabs.
#include "office/market/market_fixture.h"

namespace qx::markettest {
namespace {
using namespace model;

// Plays the free-agent screen through taps, as a user would, and reads back what is on the stage.
// Five agents in three positions form the pool, and shooting guards and power forwards are left
// without any. The shown rows follow PositionSorter, StatSorter and LLSVar on the app: the
// steppers change these and draw the list again, while the menu button resets only the ranking.
// The season stage decides which bars surround the list and where the back button leads.
class FreeAgentList : public MarketTest {
 protected:
  // The base SetUp goes first because it sets the regular season, and MainGame comes last so that
  // the menu is laid for that stage with the pool in place.
  void SetUp() override {
    MarketTest::SetUp();
    agent(20, "PG", 40);
    agent(21, "PG", 70);
    agent(22, "SF", 55)[PlayerStatlineBLK] = 1;
    agent(23, "SF", 65)[PlayerStatlineBLK] = 4;
    agent(24, "C", 80);
    freeAgents({20, 21, 22, 23, 24});
    app.menu.MainGame();
  }
};

TEST_F(FreeAgentList, InSeasonTheMenuOpensPointGuardsByValueWithTheMenuAndNoHeader) {
  game.tap("MainTeamMenu/Btn5");
  EXPECT_EQ(var(gv::ScreenMode).text(), "FA List");
  EXPECT_EQ(text("SplashPage2/FreeAgents/PosSort"), "Point Guard");
  EXPECT_EQ(text("SplashPage2/FreeAgents/StatSort"), "Value");
  // Only the two point guards are listed, 70 before 40, though the centre's 80 is the highest
  // value in the pool.
  EXPECT_EQ(rowIds(), (std::vector<int>{21, 20}));
  EXPECT_TRUE(onStage("MainTeamMenu"));
  EXPECT_FALSE(onStage("HeaderDisplay"));
  EXPECT_TRUE(game.element("SplashPage2/FreeAgents").visible);
  EXPECT_FALSE(game.element("SplashPage2/Trade").visible);
  EXPECT_FALSE(game.element("SplashPage2/Scout").visible);
}

TEST_F(FreeAgentList, TheSteppersRedrawTheList) {
  game.tap("MainTeamMenu/Btn5");
  // Point Guard → Shooting Guard → Small Forward.
  game.tap("SplashPage2/FreeAgents/plus1");
  // The first step lands on Shooting Guard, which has no agent in this pool: the old rows must go
  // even when no new ones replace them.
  EXPECT_TRUE(rowIds().empty());
  game.tap("SplashPage2/FreeAgents/plus1");
  EXPECT_EQ(text("SplashPage2/FreeAgents/PosSort"), "Small Forward");
  EXPECT_EQ(app.PositionSorter.text(), "SF");
  EXPECT_EQ(rowIds(), (std::vector<int>{23, 22}));
  // Value → Fast Break, backwards.
  game.tap("SplashPage2/FreeAgents/minus2");
  EXPECT_EQ(text("SplashPage2/FreeAgents/StatSort"), "Fast Break");
  // The stepper has to move the column along with the label, because the sort reads both.
  EXPECT_EQ(app.LLSVar, PlayerFastBreak);
  // Back to Point Guard, backwards through the cycle's wrap: SF → SG → PG.
  game.tap("SplashPage2/FreeAgents/minus1");
  game.tap("SplashPage2/FreeAgents/minus1");
  EXPECT_EQ(text("SplashPage2/FreeAgents/PosSort"), "Point Guard");
  game.tap("SplashPage2/FreeAgents/minus1");
  EXPECT_EQ(text("SplashPage2/FreeAgents/PosSort"), "Center");
  EXPECT_EQ(rowIds(), (std::vector<int>{24}));
}

TEST_F(FreeAgentList, TheMenuButtonKeepsThePositionAndRanksByValue) {
  // A position and a ranking other than the defaults, so the test can tell which of them the
  // button keeps and which it resets.
  app.PositionSorter = "SF";
  app.StatSorter = "Blocks";
  app.LLSVar = PlayerStatlineBLK;
  game.tap("MainTeamMenu/Btn5");
  EXPECT_EQ(text("SplashPage2/FreeAgents/PosSort"), "Small Forward");
  EXPECT_EQ(text("SplashPage2/FreeAgents/StatSort"), "Value");
  EXPECT_EQ(app.LLSVar, PlayerValue);
}

TEST_F(FreeAgentList, ARowOpensThePlayerProfile) {
  game.tap("MainTeamMenu/Btn5");
  // Rows count from 0 in the order shown, 21 then 20, so index 1 opens player 20.
  game.tap("ArrayDisp1[1]");
  EXPECT_EQ(num(app.PID), 20);
  EXPECT_TRUE(onStage("PlayerBio"));
}

TEST_F(FreeAgentList, EveryBuildPresetsTheTradeTab) {
  app.office.o = 17;
  app.office.p = 3.5;
  game.tap("MainTeamMenu/Btn5");
  EXPECT_EQ(app.office.o, 0);
  EXPECT_EQ(app.office.p, 0);
  var(gv::UserTeamIndex) = 0;
  app.office.ViewFreeAgentList();
  EXPECT_EQ(app.office.o, 1);
}

// Btn2 opens the trade panel, Btn4 the scout, Btn3 the draft class and Btn1 the free agents, while
// Btn5 leaves for the hub. Each switch must hide the panel before it, as all of them belong to the
// same SplashPage2.
TEST_F(FreeAgentList, TheTabsSwitchThePanelAndBackLeadsToTheHub) {
  game.tap("MainTeamMenu/Btn5");
  game.tap("SplashPage2/Btn2");
  EXPECT_TRUE(game.element("SplashPage2/Trade").visible);
  EXPECT_FALSE(game.element("SplashPage2/FreeAgents").visible);
  // Leaving the list removes its rows as well as its panel; otherwise they would remain over the
  // trade tab.
  EXPECT_TRUE(app.ArrayDisp1.empty());
  EXPECT_FALSE(onStage("MainTeamMenu"));
  game.tap("SplashPage2/Btn4");
  EXPECT_TRUE(game.element("SplashPage2/Scout").visible);
  EXPECT_FALSE(game.element("SplashPage2/Trade").visible);
  EXPECT_FALSE(onStage("MainTeamMenu"));
  game.tap("SplashPage2/Btn3");
  EXPECT_FALSE(game.element("SplashPage2/Scout").visible);
  EXPECT_FALSE(game.element("SplashPage2/FreeAgents").visible);
  // The class's own title band covers the rows scrolled past the top.
  EXPECT_TRUE(game.element("SplashPage2/Class").visible);
  EXPECT_EQ(text("SplashPage2/Class/Title"), "Draft Class");
  EXPECT_EQ(var(gv::ScreenMode).text(), "InSeasonScouting");
  // The tabs stay in front of the menu laid again.
  EXPECT_EQ(app.stage.root().children().back().get(), app.SplashPage2.get());
  game.tap("SplashPage2/Btn1");
  EXPECT_TRUE(game.element("SplashPage2/FreeAgents").visible);
  // Coming back builds the list afresh with the same position and ranking, so the rows match those
  // of the first visit.
  EXPECT_EQ(rowIds(), (std::vector<int>{21, 20}));
  game.tap("SplashPage2/Btn5");
  EXPECT_TRUE(onStage("HeaderDisplay"));
  EXPECT_EQ(var(gv::ScreenMode).text(), "Display Roster");
}

TEST_F(FreeAgentList, AnEmptyPositionGivesAnEmptyListWithWorkingSteppers) {
  // Replaces the pool from SetUp. Players 20 to 24 keep their positions in their records, so an
  // empty result shows that the list is drawn from FreeAgents and not from the records.
  freeAgents({});
  game.tap("MainTeamMenu/Btn5");
  EXPECT_TRUE(rowIds().empty());
  game.tap("SplashPage2/FreeAgents/plus2");
  EXPECT_EQ(text("SplashPage2/FreeAgents/StatSort"), "Shot Tendency");
}

// Outside the season the same tabs stand under the task bar, so the panel's own title parts and
// the class's band are hidden. Back must lead to the task screen again, since the hub belongs to
// the season.
TEST_F(FreeAgentList, InTheOffSeasonBackNeverLeadsToTheHub) {
  var(gv::SeasonStage) = gv::season_stage::FreeAgencyWeek2;
  app.FreeAgencyCounter = 9;  // no bidding pass
  app.office.FreeAgency();
  EXPECT_EQ(game.textOf("FGImage/Task"), "Free Agency, Week 2");
  EXPECT_TRUE(onStage("MainMenuPreseason"));
  // The task bar stands where the season's title band does.
  EXPECT_FALSE(game.element("SplashPage2/FreeAgents/Title").visible);
  EXPECT_FALSE(game.element("SplashPage2/FreeAgents/Band").visible);
  game.tap("SplashPage2/Btn3");
  EXPECT_FALSE(game.element("SplashPage2/Class").visible);
  EXPECT_EQ(game.textOf("FGImage/Task"), "Free Agency, Week 2");
  game.tap("SplashPage2/Btn1");
  // A position other than the default, so that the return to point guards below can be seen.
  app.PositionSorter = "C";
  game.tap("SplashPage2/Btn5");
  EXPECT_FALSE(onStage("HeaderDisplay"));
  EXPECT_EQ(var(gv::ScreenMode).text(), "FA List");
  // Two above the 9 set at the start: the screen was entered once by the direct call and once more
  // by the back button.
  EXPECT_EQ(num(app.FreeAgencyCounter), 11);
  // The task screen lists point guards by value again.
  EXPECT_EQ(text("SplashPage2/FreeAgents/PosSort"), "Point Guard");
}

}  // namespace
}  // namespace qx::markettest

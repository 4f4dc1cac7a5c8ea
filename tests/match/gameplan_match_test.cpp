// The game plan over a running match: the live lineup, double teams and the All-Star game's
// reduced form, on a fixture of two lineups copied from the rosters.
#include <algorithm>

#include "match/gameplan/gameplan.h"
#include "match/gameplan_fixture.h"
#include "model/game_variables.h"
#include "model/player_texts.h"

namespace qx::plantest {
namespace {

// Checks how the game-plan page behaves when a live lineup exists beside the stored roster. The
// lineup in Home or Away decides which rows appear and is what a swap reorders, while Auto and the
// minutes limit work on the stored roster. Minutes, intensities and double-team marks sit in the
// player records, which both lists reach by id. A test first shapes this state, then calls
// openInMatch, taps elements by path and compares the rows with the cells behind them.
constexpr int Opponent = 5;

class InMatch : public PlanTest {
 protected:
  void SetUp() override {
    // The base must run first: it brings up the hub and the rosters from which the lineups below
    // are copied.
    PlanTest::SetUp();
    app().NowInGame = true;
    app().youAreAtHome = true;
    app().todaysGames = Value{UserTeam, Opponent};
    app().Home = roster();
    app().Away = app().Roster[Opponent];
  }
  // The page opened on its line-up view, as a substitution opens it.
  void openInMatch() {
    app().SubsScreenUp = true;
    // AddGamePlan puts up the page and ShowGamePlan fills its rows; the first must come before the
    // second.
    app().match.plan.AddGamePlan();
    app().match.plan.ShowGamePlan();
  }
  std::vector<int> lineup() { return model::rosterIds(app().Home); }
};

TEST_F(InMatch, RowsShowTheLiveLineupAtMostTwelve) {
  // Two more than the page shows, so the limit of twelve really cuts something.
  fillRosterTo(14);
  // SetUp copied the roster before it was filled, so the lineup has to be taken again.
  app().Home = roster();
  const display::ElementPtr matchScreen =
      display::Element::make("MatchScreen", display::Kind::Panel, 0, 0, 960, 640);
  app().stage.add(matchScreen);
  openInMatch();
  EXPECT_EQ(rows(), 12u);
  for (std::size_t k = 0; k < rows(); ++k)
    EXPECT_EQ(num(app().ArrayDisp1[k]->get("Ident")), lineup()[k]);
  // The page lies over what was on the stage; the rows under the page, the touch area over them.
  EXPECT_TRUE(app().stage.contains(matchScreen.get()));
  EXPECT_EQ(app().stage.root().children().back(), app().MGImage);

  // Away side: the away lineup.
  app().youAreAtHome = false;
  // The page is already up; ShowGamePlan alone reads youAreAtHome again and rebuilds the rows.
  app().match.plan.ShowGamePlan();
  EXPECT_EQ(num(app().ArrayDisp1[0]->get("Ident")), model::rosterIds(app().Away)[0]);
  // The size of the other club's roster is not set by this test, hence the smaller of it and
  // twelve.
  EXPECT_EQ(rows(), std::min<std::size_t>(12, model::rosterIds(app().Away).size()));
}

TEST_F(InMatch, AFouledOutOrInjuredPlayerCannotBeSwapped) {
  const Value stored = roster();
  const std::vector<int> before = lineup();
  player(before[1])[model::PlayerGameFouls] = 6;
  player(before[2])[model::PlayerInjuryGames] = 3;
  openInMatch();
  // As a first tap the fouled-out player is not even remembered: -1 means that no swap is pending.
  pickRow(1);
  EXPECT_EQ(num(var(gv::GamePlanSwapPlayer)), -1);
  pickRow(0);
  EXPECT_EQ(num(var(gv::GamePlanSwapPlayer)), before[0]);
  // With a swap pending, a tap on a barred row neither completes nor cancels it, so the tap on row
  // 7 below still finds before[0] waiting.
  pickRow(1);
  pickRow(2);
  EXPECT_EQ(num(var(gv::GamePlanSwapPlayer)), before[0]);
  EXPECT_EQ(lineup(), before);
  pickRow(7);
  std::vector<int> swapped = before;
  std::swap(swapped[0], swapped[7]);
  EXPECT_EQ(lineup(), swapped);
  EXPECT_EQ(num(var(gv::GamePlanSwapPlayer)), -1);
  // The live lineup only: the stored roster keeps its order.
  EXPECT_TRUE(sameAs(roster(), stored));
  EXPECT_EQ(row(1, "Name"), model::PlayerShortName(player(before[1])));
  EXPECT_EQ(app().ArrayDisp1[1]->child("Name").textColour(), 0xFF0000u);
}

TEST_F(InMatch, AutoRewritesTheStoredPlanWhileTheLiveLineupKeepsItsOrder) {
  const std::vector<int> live = lineup();
  // Two minutes each is far below a full plan, so the 240 checked below can only come from Auto.
  for (int id : rosterIds()) player(id)[model::PlayerMins] = 2;
  openInMatch();
  tap("SubsGamePlan/LineupBtns/AutoMins");
  EXPECT_EQ(lineup(), live);
  // 240 is five places on court times 48 minutes.
  EXPECT_EQ(rosterMinutes(), 240);
  std::vector<int> stored = rosterIds();
  // Sorted copies compare who is in the two lists, leaving Auto free to choose any order.
  std::vector<int> sortedStored = stored, sortedLive = live;
  std::sort(sortedStored.begin(), sortedStored.end());
  std::sort(sortedLive.begin(), sortedLive.end());
  EXPECT_EQ(sortedStored, sortedLive);
  for (std::size_t k = 0; k < rows(); ++k) {
    // The rows follow the live order but show the new minutes, because those are read from the
    // player records.
    EXPECT_EQ(num(app().ArrayDisp1[k]->get("Ident")), live[k]);
    EXPECT_EQ(row(k, "Mins"), std::to_string(mins(live[k])));
  }
}

TEST_F(InMatch, MinutesCountTheWholeStoredRoster) {
  // A plan of 240 over the roster stops plus, whatever the lineup on court.
  app().Home = Value::emptyList();
  for (int id : rosterIds()) app().Home.push(id);
  openInMatch();
  const int first = mins(lineup()[0]);
  tapRow(0, "plus/HitArea");
  // The plan stands at 240, so plus is refused. The minus below makes it 239, and the next plus
  // brings it back to 240.
  EXPECT_EQ(mins(lineup()[0]), first);
  tapRow(0, "minus/HitArea");
  EXPECT_EQ(mins(lineup()[0]), first - 1);
  tapRow(0, "plus/HitArea");
  EXPECT_EQ(mins(lineup()[0]), first);
}

TEST_F(InMatch, DoubleTeamsStopAtTwoAndAReleaseLetsAThirdIn) {
  const std::vector<int> opponents = model::rosterIds(app().Away);
  for (int id : opponents) player(id)[model::PlayerDoubleTeamed] = 0;
  // The total is kept apart from the players' own marks, so both have to start at zero to agree.
  app().DoubleTeamsTotal = 0;
  openInMatch();
  tap("SubsGamePlan/GamePlan");
  EXPECT_EQ(var(gv::ScreenMode).text(), "DoubleTeams");
  EXPECT_FALSE(shown("SubsGamePlan/CoachingPageDisplay/NoOpponents"));
  // Stops the test here on a mismatch, since the loop and the later taps index rows and opponents
  // by position.
  ASSERT_EQ(rows(), std::min<std::size_t>(12, opponents.size()));
  for (std::size_t k = 0; k < rows(); ++k) {
    const display::Element& line = *app().ArrayDisp1[k];
    EXPECT_EQ(line.symbol, "RosterMatchups");
    EXPECT_EQ(line.x, 2);
    // Rows are 60 apart from 135 down: row 3 lies at 135 + 180 = 315.
    EXPECT_EQ(line.y, 135 + 60 * static_cast<double>(k));
    EXPECT_EQ(num(line.get("Identity")), opponents[k]);
    EXPECT_EQ(num(line.get("Ident")), opponents[k]);
    EXPECT_EQ(row(k, "Off"), "No");
    EXPECT_EQ(row(k, "Name"), model::PlayerShortName(player(opponents[k])));
  }
  EXPECT_GE(app().ArrayDisp1[0]->child("Double").stageX(), 320);

  tapRow(0, "Double");
  tapRow(3, "Double");
  EXPECT_EQ(app().DoubleTeamsTotal, 2);
  tapRow(5, "Double");  // refused without a word
  EXPECT_EQ(app().DoubleTeamsTotal, 2);
  EXPECT_EQ(row(5, "Off"), "No");
  // The refusal must hold in the player's cell too, not just in the row's text.
  EXPECT_EQ(num(player(opponents[5]).at(model::PlayerDoubleTeamed)), 0);
  EXPECT_EQ(row(0, "Off"), "Yes");
  EXPECT_EQ(row(3, "Off"), "Yes");

  // A second tap on a marked row releases it: the total goes from 2 to 1, which leaves room for
  // row 5.
  tapRow(0, "Double");
  EXPECT_EQ(row(0, "Off"), "No");
  EXPECT_EQ(app().DoubleTeamsTotal, 1);
  tapRow(5, "Double");
  EXPECT_EQ(row(5, "Off"), "Yes");
  EXPECT_EQ(num(player(opponents[5]).at(model::PlayerDoubleTeamed)), 1);
  EXPECT_EQ(app().DoubleTeamsTotal, 2);
}

TEST_F(InMatch, TheAllStarGameShowsOnlyTheUsersOwnSettings) {
  app().AllStarWeekend = true;
  // A squad of two of the user's players and the rest from other clubs.
  const std::vector<int> own = rosterIds();
  const std::vector<int> other = model::rosterIds(app().Roster[Opponent]);
  // Rows 0 and 2 are the user's players; rows 1, 3, 4 and 5 belong to the other club.
  app().Home = Value{own[0], other[0], own[1], other[1], other[2], other[3]};
  player(own[0])[model::PlayerOffIntensity] = 5;
  // Both players get the same value, so the "--" in row 1 comes from whose player he is and not
  // from his setting.
  player(other[0])[model::PlayerOffIntensity] = 5;
  const Value before = roster();
  openInMatch();
  ASSERT_EQ(rows(), 6u);
  EXPECT_EQ(row(0, "Off"), "Max");
  EXPECT_EQ(row(1, "Off"), "--");
  EXPECT_EQ(row(1, "Def"), "--");
  EXPECT_EQ(app().ArrayDisp1[1]->child("Off").textColour(), 0xFFFFFFu);
  for (std::size_t k = 0; k < rows(); ++k) {
    EXPECT_EQ(row(k, "Mins"), "--");
    // The minutes buttons have no handler in any row, the user's own players included.
    EXPECT_FALSE(app().ArrayDisp1[k]->child("plus/HitArea").onPress);
    EXPECT_FALSE(app().ArrayDisp1[k]->child("minus/HitArea").onPress);
  }
  EXPECT_TRUE(app().ArrayDisp1[0]->child("SelectorOff").onPress);
  EXPECT_FALSE(app().ArrayDisp1[1]->child("SelectorOff").onPress);
  EXPECT_FALSE(app().ArrayDisp1[1]->child("SelectorDef").onPress);
  tapRow(1, "SelectorOff");
  EXPECT_EQ(num(player(other[0]).at(model::PlayerOffIntensity)), 5);
  tapRow(0, "SelectorOff");
  // Max steps round to Min, so one press takes 5 to -5.
  EXPECT_EQ(num(player(own[0]).at(model::PlayerOffIntensity)), -5);
  // Auto is without effect here: no alert comes up and the stored order stays.
  tap("SubsGamePlan/LineupBtns/AutoMins");
  EXPECT_FALSE(shown("AlertPage"));
  EXPECT_TRUE(sameAs(roster(), before));
}

}  // namespace
}  // namespace qx::plantest

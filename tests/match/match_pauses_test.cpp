// The user's pauses of a watched match and the return to play when the game-plan page closes,
// on the engine's two small clubs with the match screen on the stage; the user's club plays at
// home.
#include "match/engine_fixture.h"
#include "match/gameplan/gameplan.h"
#include "model/league_lists.h"

namespace qx::match::testing {
namespace {

// Drives the pauses of a watched match through GoForTimeout, GoForSubs and the page's close
// button, and checks flags, match-screen buttons and timers after each. A request waits in
// pendingTimeout or pendingSubs until one of those calls, made by the test or by running play,
// serves and clears it. What closing does depends on the state: before the tip-off, at a break or
// in a time-out it brings back the waiting button, in live play it carries on, and after the end
// it leaves the match alone. Snapshots taken around a step show whether play has moved.
class Pauses : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Needed before any use of screen(), which looks its paths up in app.FGImage.
    openScreen();
    userAt(0);
    mode("Watch");
    app.youAreAtHome = true;
    app.NowInGame = true;
    // With the start and page flags down, the match counts as live play; a test that needs a break
    // sets its own flag.
    app.StartOfGame = false;
    app.SubsScreenUp = false;
    // The base fixture fills only the two lineups, so the stored rosters are given the same
    // players here.
    app.Roster = model::EmptyRosters();
    app.Roster[0] = app.Home;
    app.Roster[1] = app.Away;
  }
  display::Element& screen(std::string_view path) { return app.FGImage->child(path); }
  GamePlan& plan() { return app.match.plan; }
  bool pageUp() { return plan().pageShown(); }
  // What one step of play leaves behind.
  struct Snapshot {
    Value players, home, away;
    int mins, seconds, homeScore, awayScore;
    std::string text;
    bool timerRunning;
  };
  Snapshot snapshot() {
    return {app.players,           app.Home,         app.Away,         app.gameMins,
            app.gameSeconds,       app.HomeScoreVar, app.AwayScoreVar, app.VarGameText.text(),
            app.myTimer->running()};
  }
  static void expectSame(const Snapshot& a, const Snapshot& b) {
    EXPECT_TRUE(sameAs(a.players, b.players));
    EXPECT_TRUE(sameAs(a.home, b.home));
    EXPECT_TRUE(sameAs(a.away, b.away));
    EXPECT_EQ(a.mins, b.mins);
    EXPECT_EQ(a.seconds, b.seconds);
    EXPECT_EQ(a.homeScore, b.homeScore);
    EXPECT_EQ(a.awayScore, b.awayScore);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.timerRunning, b.timerRunning);
  }
  // The coaching view over live play, as the match screen's Coaching button opens it.
  void openCoachingView() {
    // Comes first because the lines below look up children of app.MGImage, the page it puts up.
    plan().AddGamePlan();
    app.GameVariables[gv::ScreenMode] = gv::screen_mode::GamePlan;
    plan().UpdateFastBreak();
    app.MGImage->child("CoachingPageDisplay").visible = true;
    app.SubsScreenUp = true;
    // The line-up buttons are offered only while play stands, so in live play this view opens
    // without them.
    app.MGImage->child("LineupBtns").visible =
        app.StartOfGame || app.StartOfQuarter || app.TimeOutActive;
    plan().BlitzTokens();
    plan().UpdateTokenTrails();
    plan().CoachingScreenDisplay();
  }
  void close() { game.tap("SubsGamePlan/CloseSubs"); }
};

TEST_F(Pauses, ATimeOutWithASubstitutionPendingClearsBothRequestsAndGlows) {
  app.pendingTimeout = true;
  app.pendingSubs = true;
  app.Skiptime = true;
  // Glows and visibility are set by hand to the opposite of what is expected, so each check needs
  // a real change.
  screen("TimeOutButton").setGlow(true);
  screen("SubsButton").setGlow(true);
  screen("TimeOutButton").visible = true;
  screen("NextQuarterBtnCont").visible = false;
  app.VarGameText = "Last5 makes a jumper";
  plan().GoForTimeout();
  EXPECT_EQ(app.VarGameText.text(), "Last5 makes a jumper - Timeout Called");
  EXPECT_EQ(screen("GameDisplay").text(), app.VarGameText.text());
  EXPECT_FALSE(app.pendingTimeout);
  EXPECT_FALSE(app.pendingSubs);
  EXPECT_FALSE(app.Skiptime);
  EXPECT_FALSE(screen("TimeOutButton").glow);
  EXPECT_FALSE(screen("SubsButton").glow);
  EXPECT_TRUE(app.TimeOutActive);
  EXPECT_FALSE(screen("TimeOutButton").visible);
  EXPECT_TRUE(screen("NextQuarterBtnCont").visible);
}

TEST_F(Pauses, TheDispatcherTakesTheTimeOutAndPlayStands) {
  app.pendingTimeout = true;
  // The test does not call GoForTimeout itself: play has to reach the point where the request is
  // served. The run then goes idle because the timers have stopped.
  engine.startGame();
  game.runUntilIdle();
  EXPECT_TRUE(app.TimeOutActive);
  EXPECT_FALSE(app.myTimer->running());
  // Tells a pause from a finished match, which would be idle too.
  EXPECT_FALSE(app.MatchOver);
  // In the time-out Subs opens the page at once; closing it shows the continue button again.
  plan().GoForSubs();
  ASSERT_TRUE(pageUp());
  // Hidden by hand, so that closing has to show it again.
  screen("NextQuarterBtnCont").visible = false;
  const Snapshot paused = snapshot();
  close();
  EXPECT_TRUE(screen("NextQuarterBtnCont").visible);
  EXPECT_FALSE(screen("TimeOutButton").visible);
  expectSame(snapshot(), paused);
}

TEST_F(Pauses, SubsCalledOpensTheLineupViewOnTheLiveLineup) {
  app.pendingSubs = true;
  // No play runs in this test, so the dead ball that permits a substitution is set directly.
  app.SubsPossible = true;
  screen("SubsButton").setGlow(true);
  app.VarGameText = "Out of bounds";
  plan().GoForSubs();
  EXPECT_EQ(app.VarGameText.text(), "Out of bounds - Subs Called");
  EXPECT_FALSE(app.pendingSubs);
  EXPECT_FALSE(app.SubsPossible);
  EXPECT_TRUE(app.SubsScreenUp);
  EXPECT_FALSE(screen("SubsButton").glow);
  ASSERT_TRUE(pageUp());
  EXPECT_EQ(app.GameVariables.at(gv::ScreenMode).text(), "GamePlan");
  ASSERT_EQ(app.ArrayDisp1.size(), 12u);
  for (std::size_t k = 0; k < 12; ++k)
    EXPECT_EQ(num(app.ArrayDisp1[k]->get("Ident")), num(app.Home.at(k)));
  // The match screen stays under the page.
  EXPECT_TRUE(app.stage.contains(app.FGImage.get()));
}

TEST_F(Pauses, SubsComingDueWithTheCoachingViewOpenOnlyShowsTheLineupButtons) {
  openCoachingView();
  // None of the three break flags is set, so the buttons start hidden and GoForSubs must be what
  // shows them.
  ASSERT_FALSE(app.MGImage->child("LineupBtns").visible);
  // Held to prove that the open page is kept and not replaced by a new one.
  const display::ElementPtr page = app.MGImage;
  app.pendingSubs = true;
  app.SubsPossible = true;
  app.VarGameText = "Foul";
  plan().GoForSubs();
  EXPECT_EQ(app.MGImage, page);
  EXPECT_TRUE(app.MGImage->child("LineupBtns").visible);
  EXPECT_FALSE(app.pendingSubs);
  EXPECT_FALSE(app.SubsPossible);
  // Without a new page the text gets no "- Subs Called" added.
  EXPECT_EQ(app.VarGameText.text(), "Foul");
}

TEST_F(Pauses, AFlagLeftStandingWithoutItsPageOpensAFreshPage) {
  app.SubsScreenUp = true;  // the page went with the stage, the flag stayed
  app.pendingSubs = true;
  app.SubsPossible = true;
  plan().GoForSubs();
  // The stale flag alone must not count as an open page, or the request would be served with
  // nothing to see.
  EXPECT_TRUE(pageUp());
  EXPECT_EQ(app.ArrayDisp1.size(), 12u);
  EXPECT_FALSE(app.pendingSubs);
}

TEST_F(Pauses, ClosingBeforeTheTipOffShowsTheTipOffButtonAgain) {
  app.StartOfGame = true;
  screen("ApplyCoachingStartGame").visible = false;  // Subs hid it
  plan().GoForSubs();
  game.tap("ArrayDisp1[0]/Name");
  game.tap("ArrayDisp1[6]/Name");
  ASSERT_EQ(num(app.Home.at(0)), 6);
  // Taken after the swap, so the comparison covers the closing alone.
  const Snapshot before = snapshot();
  close();
  EXPECT_TRUE(screen("ApplyCoachingStartGame").visible);
  EXPECT_FALSE(app.SubsScreenUp);
  EXPECT_FALSE(pageUp());
  // The rows and their touch area have to go with the page, or they would still lie over the match
  // screen.
  EXPECT_TRUE(app.ArrayDisp1.empty());
  EXPECT_FALSE(app.stage.contains(app.varDragListen.get()));
  expectSame(snapshot(), before);
  // The stored roster keeps its order.
  EXPECT_EQ(num(app.Roster[0].at(0)), 0);
}

TEST_F(Pauses, ClosingAtABreakShowsTheContinueButtonAgain) {
  app.StartOfQuarter = true;
  screen("NextQuarterBtnCont").visible = false;  // Subs hid it
  screen("TimeOutButton").visible = false;
  plan().GoForSubs();
  // The page is already open here, so any difference later is due to closing it.
  const Snapshot before = snapshot();
  close();
  EXPECT_TRUE(screen("NextQuarterBtnCont").visible);
  EXPECT_FALSE(screen("TimeOutButton").visible);
  expectSame(snapshot(), before);

  // A continue button still showing keeps the time-out button hidden.
  screen("NextQuarterBtnCont").visible = true;
  // Both buttons show at once here; closing must settle it in favour of the continue button.
  screen("TimeOutButton").visible = true;
  plan().GoForSubs();
  close();
  EXPECT_FALSE(screen("TimeOutButton").visible);
}

TEST_F(Pauses, ASubstitutionCalledInPlayResumesOnClose) {
  // SubsPossible is left alone this time, since running play must find the dead ball itself.
  app.pendingSubs = true;
  engine.startGame();
  game.runUntilIdle();
  ASSERT_TRUE(pageUp()) << "no dead ball served the request";
  ASSERT_FALSE(app.myTimer->running());
  // The sixth man in for the centre, from the next play on.
  game.tap("ArrayDisp1[0]/Name");
  game.tap("ArrayDisp1[5]/Name");
  EXPECT_EQ(num(app.Home.at(0)), 5);
  const std::string paused = app.VarGameText.text();
  close();
  EXPECT_FALSE(app.SubsScreenUp);
  // A new text right after closing shows that play went on within the close itself.
  EXPECT_NE(app.VarGameText.text(), paused);
  // Either timer will do, because the resumed play may run into the end of a quarter.
  EXPECT_TRUE(app.myTimer->running() || app.QuarterTimer->running());
  EXPECT_EQ(num(app.Home.at(0)), 5);
}

TEST_F(Pauses, ClosingInLivePlayRunsThePendingTickOnceWithNoLostClockStep) {
  // Twin runs from the same state and the same draws: one closes the coaching view while the
  // pace tick is pending, the other lets the tick come.
  auto playSomeTicks = [this] {
    // SetUp runs a second time on the same fixture, so the timers are stopped first; a tick left
    // from the first run would disturb the second.
    app.myTimer->reset();
    app.QuarterTimer->reset();
    app.ThisTimer->reset();
    SetUp();
    // Seeded after SetUp and before play, so both runs see the same draws.
    app.random.seed(99);
    engine.startGame();
    for (int k = 0; k < 6; ++k) game.advance(app.gameSpeedMilliseconds);
    ASSERT_TRUE(app.myTimer->running());
  };
  playSomeTicks();
  openCoachingView();
  const int clockBefore = 60 * app.gameMins + app.gameSeconds;
  // With Skiptime set the tick takes no time off the clock, so the clock check below applies only
  // without it.
  const bool clockStepPending = !app.Skiptime;
  close();
  const Snapshot closed = snapshot();
  if (clockStepPending) {
    EXPECT_LT(60 * app.gameMins + app.gameSeconds, clockBefore);
  }
  EXPECT_TRUE(app.myTimer->running());
  // A full interval to the next tick shows that the pending one was used up by the close and not
  // left to fire as well.
  EXPECT_EQ(app.timerQueue.nextDue() - app.timerQueue.now(), app.gameSpeedMilliseconds);

  playSomeTicks();
  // Advances exactly to the pending tick, so this run makes the one step that closing made in the
  // other.
  app.timerQueue.advance(app.timerQueue.nextDue() - app.timerQueue.now());
  expectSame(closed, snapshot());
}

TEST_F(Pauses, ClosingAfterTheBuzzerNeverResumesPlay) {
  mode("SimAll");
  // Plays the whole match through in SimAll, so the page is then opened on a finished game.
  app.ThisTimer->start();
  ASSERT_TRUE(game.runUntilIdle());
  ASSERT_TRUE(app.MatchOver);
  openCoachingView();
  const Snapshot over = snapshot();
  close();
  EXPECT_FALSE(pageUp());
  EXPECT_FALSE(app.SubsScreenUp);
  expectSame(snapshot(), over);
  // Both timers must stay still; either one running would start play again after the end.
  EXPECT_FALSE(app.myTimer->running());
  EXPECT_FALSE(app.QuarterTimer->running());
}

}  // namespace
}  // namespace qx::match::testing

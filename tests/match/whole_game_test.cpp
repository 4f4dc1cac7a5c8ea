// Whole matches from the tip-off to the buzzer: simulated through the two hops, watched one
// play per tick with a stop at every break, and nothing after the end.
#include <cmath>

#include "match/engine_fixture.h"

namespace qx::match::testing {
namespace {

// The helpers take player ids 0 to PerSide - 1 as the home side and the next PerSide ids as the
// away side.
class WholeGame : public EngineTest {
 protected:
  // Four regular periods plus the overtimes counted in OTVariable, so two overtimes give 6.
  int periods() const { return 4 + app.OTVariable; }
  void expectSoundBoxes() {
    for (int id = 0; id < 2 * PerSide; ++id) {
      // The walk relies on the box score columns from PlayerGameSeconds to PlayerGameTO lying next
      // to each other.
      for (int c = PlayerGameSeconds; c <= PlayerGameTO; ++c)
        EXPECT_FALSE(std::isnan(stat(id, c))) << id << " " << c;
      EXPECT_GE(stat(id, PlayerGameFGA) - stat(id, PlayerGameTPA), 0) << id;
      EXPECT_GE(stat(id, PlayerGameFGA), stat(id, PlayerGameFGM)) << id;
      EXPECT_GE(stat(id, PlayerFatigue), 0) << id;
      EXPECT_LE(stat(id, PlayerFatigue), 100) << id;
    }
  }
  // Rebuilds a side's points from its box score. FGM already includes the threes, so a made three
  // counts 2 there and 1 more through TPM: 30 FGM, 8 TPM and 12 FTM give 60 + 8 + 12 = 80.
  int scoreOf(int first) {
    int points = 0;
    for (int id = first; id < first + PerSide; ++id)
      points += static_cast<int>(2 * stat(id, PlayerGameFGM) + stat(id, PlayerGameTPM) +
                                 stat(id, PlayerGameFTM));
    return points;
  }
};

TEST_F(WholeGame, SimulatedThroughOneTipOffHopAndOneHopPerPeriod) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    app.random.seed(seed);
    // Runs again for each seed, after the seeding, so that any draw made during the setup also
    // comes from that seed.
    SetUp();
    const double start = app.timerQueue.now();
    app.ThisTimer->start();
    ASSERT_TRUE(game.runUntilIdle());
    EXPECT_TRUE(app.MatchOver);
    EXPECT_NE(app.HomeScoreVar, app.AwayScoreVar);
    EXPECT_EQ(app.HomeScoreVar, scoreOf(0));
    EXPECT_EQ(app.AwayScoreVar, scoreOf(PerSide));
    EXPECT_GT(app.HomeScoreVar, 40);
    // One millisecond for the tip-off hop and ten for each period: 41 without overtime, 51 with
    // one.
    EXPECT_EQ(app.timerQueue.now() - start, 1 + 10 * periods());
    EXPECT_TRUE(app.gameQuarter.text() == (app.OTVariable ? "OT" : "Q4"));
    // Every second of every period was played by five a side.
    double seconds = 0;
    for (int id = 0; id < PerSide; ++id) seconds += stat(id, PlayerGameSeconds);
    EXPECT_EQ(seconds, 5 * (4 * 720 + 300 * app.OTVariable));
    expectSoundBoxes();
  }
}

TEST_F(WholeGame, NothingRunsAfterTheBuzzer) {
  app.ThisTimer->start();
  ASSERT_TRUE(game.runUntilIdle());
  ASSERT_TRUE(app.MatchOver);
  const Value players = app.players;
  const std::string text = app.VarGameText.text();
  // These three calls act like a late click and two late ticks. They must neither change a player
  // or the text nor start a timer again.
  engine.NextGamePlayChoice();
  engine.timerListener();
  engine.QuarterTimerListen();
  EXPECT_TRUE(game.runUntilIdle());
  EXPECT_TRUE(sameAs(players, app.players));
  EXPECT_EQ(app.VarGameText.text(), text);
  EXPECT_FALSE(app.myTimer->running());
  EXPECT_FALSE(app.QuarterTimer->running());
  // The next tip-off plays again.
  app.ThisTimer->start();
  ASSERT_TRUE(game.runUntilIdle());
  EXPECT_TRUE(app.MatchOver);
}

TEST_F(WholeGame, WatchedOnePlayPerTickAndAStopAtEveryBreak) {
  openScreen();
  userAt(0);
  mode("Watch");
  engine.startGame();
  EXPECT_TRUE(app.myTimer->running());
  EXPECT_EQ(engine.pendingStep(), Match::Step::None);
  int breaks = 0;
  while (!app.MatchOver) {
    // One tick shows the play just made and runs exactly the next step.
    const std::string shown = app.VarGameText.text();
    const double due = app.timerQueue.nextDue();
    // A negative time means nothing is queued. The assertion also ends the loop, which would
    // otherwise have no tick left to set MatchOver.
    ASSERT_GE(due, 0) << "the match stopped without a break";
    EXPECT_EQ(due - app.timerQueue.now(), app.gameSpeedMilliseconds);
    app.timerQueue.advance(due - app.timerQueue.now());
    EXPECT_EQ(screenText("GameDisplay"), shown);
    if (app.QuarterTimer->running()) app.timerQueue.advance(10);
    // The final buzzer is left out, so four periods count three breaks.
    if (app.StartOfQuarter && !app.MatchOver) {
      ++breaks;
      EXPECT_TRUE(app.FGImage->child("NextQuarterBtnCont").visible);
      EXPECT_FALSE(app.FGImage->child("TimeOutButton").visible);
      EXPECT_FALSE(app.myTimer->running());
      EXPECT_EQ(screenText("DisplayGameTime/DisplayMins"), app.OTVariable ? "5:" : "12:");
      // The test does the work of the next-quarter button here. Left set, the flag would make the
      // following tick count as a break too.
      app.StartOfQuarter = false;
      engine.NextGamePlayChoice();
    }
  }
  EXPECT_EQ(breaks, 3 + app.OTVariable);
  EXPECT_FALSE(app.FGImage->child("TimeOutButton").visible);
  EXPECT_FALSE(app.FGImage->child("SubsButton").visible);
  EXPECT_FALSE(app.FGImage->child("CoachingButton").visible);
  EXPECT_EQ(screenText("HomeScore"), std::to_string(app.HomeScoreVar));
}

TEST_F(WholeGame, APaceChangeAppliesToTheTickUnderWay) {
  userAt(0);
  mode("Watch");
  engine.startGame();
  app.timerQueue.advance(1000);
  EXPECT_TRUE(app.myTimer->running());
  // The new delay replaces the wait already running: 99 ms later the timer still waits, and one
  // more makes it fire.
  app.myTimer->setDelay(100);
  const std::string before = app.VarGameText.text();
  app.timerQueue.advance(99);
  EXPECT_TRUE(app.myTimer->running());
  app.timerQueue.advance(1);
  // The play made by the tick may end the period, and then QuarterTimer runs instead of the play
  // timer.
  EXPECT_TRUE(app.myTimer->running() || app.QuarterTimer->running());
  EXPECT_EQ(app.myTimer->delay(), 100);
}

}  // namespace
}  // namespace qx::match::testing

// The play dispatcher: the user's time-out and substitution requests between plays, the first
// possession after the tip-off, and the shooter of a free-throw trip.
#include <vector>

#include "match/engine_fixture.h"

namespace qx::match::testing {
namespace {

class Dispatcher : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A watched match stops after one play, so each call runs one play at most.
    mode("Watch");
    app.FTShooter = 0;
    app.FTC = 2;
    app.FTShot = 0;
  }
  // Whether the dispatcher paused instead of running the pending play.
  bool paused(const char* pending) {
    app.NextGamePlay = pending;
    app.VarGameText = "before";
    app.myTimer->reset();
    engine.NextGamePlayChoice();
    const bool stopped =
        app.VarGameText.text() == "before - Timeout Called" && app.NextGamePlay.text() == pending;
    app.TimeOutActive = false;
    app.myTimer->reset();
    clearGame();
    return stopped;
  }
};

TEST_F(Dispatcher, TimeOutConditions) {
  struct Case {
    int userTeam;  // 0 home, 1 away, 2 not in the match
    bool homeBall, deadBall;
    const char* pending;
    bool taken;
  };
  const std::vector<Case> cases = {
      {0, true, false, "offense", true},
      {0, true, false, "StartPossesion", true},
      {0, true, false, "FreeThrows", true},
      {0, false, false, "offense", false},   // the other side has a live ball
      {0, false, true, "FreeThrows", true},  // a dead ball, whoever shoots
      {0, false, true, "StartPossesion", true},
      {1, false, false, "offense", true},  // the user plays away
      {1, true, false, "offense", false},
      {0, true, true, "rebound", false},  // only before a possession, shot or free throw
      {0, true, true, "looseball", false},
      {2, true, true, "offense", false},  // a match of two computer clubs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pending) + " user " + std::to_string(c.userTeam));
    userAt(c.userTeam);
    app.pendingTimeout = true;
    app.possesion = c.homeBall;
    app.SubsPossible = c.deadBall;
    EXPECT_EQ(paused(c.pending), c.taken);
  }
}

TEST_F(Dispatcher, ATimeOutAfterAnInboundGoesStraightToTheShot) {
  userAt(0);
  app.pendingTimeout = true;
  app.possesion = false;  // the away side scored; the user's side takes the ball
  app.NextGamePlay = "inbound";
  app.VarGameText = "before";
  engine.NextGamePlayChoice();
  EXPECT_TRUE(app.possesion);
  EXPECT_EQ(app.NextGamePlay.text(), "offense");
  EXPECT_EQ(app.VarGameText.text(), "before - Timeout Called");
  EXPECT_EQ(engine.pendingStep(), Match::Step::None);
  // Resumed, the possession has no steal or turnover roll, however likely.
  setAll(PlayerStatlineSTL, 300);
  setAll(PlayerStatlineTO, 300);
  app.pendingTimeout = false;
  engine.NextGamePlayChoice();
  EXPECT_EQ(app.PID.num() < PerSide, true);
  EXPECT_EQ(app.VarGameText.text().find("Stole"), std::string::npos);
}

TEST_F(Dispatcher, SubstitutionsOnlyAtADeadBallOfAWatchedUserMatch) {
  struct Case {
    const char* mode;
    int userTeam;
    bool deadBall;
    bool served;
  };
  const std::vector<Case> cases = {
      {"Watch", 0, true, true},        {"Watch", 1, true, true},
      {"Watch", 0, false, false},  // waits for a dead ball
      {"SimAll", 0, true, false},  // a request left over never pauses a simulated run
      {"SimulateCPU", 0, true, false}, {"Watch", 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " user " + std::to_string(c.userTeam));
    mode(c.mode);
    userAt(c.userTeam);
    app.pendingSubs = true;
    app.SubsPossible = c.deadBall;
    app.gameMins = 11;
    app.gameSeconds = 60;
    app.NextGamePlay = "rebound";
    app.VarGameText = "before";
    app.NowInGame = true;
    app.SubsScreenUp = false;
    // A simulated match runs on to the end of the period.
    engine.NextGamePlayChoice();
    EXPECT_EQ(app.VarGameText.text() == "before - Subs Called", c.served);
    EXPECT_EQ(app.SubsScreenUp, c.served);
    app.myTimer->reset();
    app.QuarterTimer->reset();
  }
}

TEST_F(Dispatcher, TheTripsShooterSurvivesAPauseAndARowTap) {
  userAt(0);
  app.pendingTimeout = true;
  app.SubsPossible = true;
  app.PID = 0;
  app.NextGamePlay = "FreeThrows";
  engine.NextGamePlayChoice();
  EXPECT_EQ(stat(0, PlayerGameFTA), 0);  // paused before the first free throw
  app.PID = 7;                           // a tap on the game-plan list
  app.pendingTimeout = false;
  engine.NextGamePlayChoice();
  EXPECT_EQ(stat(0, PlayerGameFTA), 1);
  EXPECT_EQ(stat(7, PlayerGameFTA), 0);
  EXPECT_EQ(app.FTShot, 1);
  EXPECT_NE(app.VarGameText.text().find("FT 1 of 2"), std::string::npos);
}

TEST_F(Dispatcher, NoRollsAtTheTipOff) {
  setAll(PlayerStatlineSTL, 300);
  setAll(PlayerStatlineTO, 300);
  engine.startGame();
  EXPECT_TRUE(app.PID.isNumber());
  EXPECT_EQ(app.VarGameText.text().find("Stole"), std::string::npos);
  EXPECT_NE(app.NextGamePlay.text(), "");
}

TEST_F(Dispatcher, FreeThrowTexts) {
  for (double d : {0.1, 0.9, 0.5}) app.random.script(d);  // made, missed, made
  app.FTC = 3;
  app.NextGamePlay = "FreeThrows";
  std::vector<std::string> texts;
  for (int k = 0; k < 3; ++k) {
    engine.FreeThrows(0, app.FTC, app.FTShot);
    texts.push_back(app.VarGameText.text());
    if (k < 2) {
      EXPECT_EQ(app.NextGamePlay.text(), "FreeThrows");
    }
    EXPECT_TRUE(app.Skiptime);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Last0 makes FT 1 of 3", "Last0 misses FT 2 of 3",
                                             "Last0 makes FT 3 of 3"}));
  EXPECT_EQ(app.NextGamePlay.text(), "inbound");
  EXPECT_EQ(app.FTShot, 0);
  EXPECT_EQ(stat(0, PlayerGameFTA), 3);
  EXPECT_EQ(stat(0, PlayerGameFTM), 2);
}

}  // namespace
}  // namespace qx::match::testing

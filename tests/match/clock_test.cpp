// The clock step, the clock on the screen, the period ends and the minutes reactions.
#include <vector>

#include "match/engine_fixture.h"

namespace qx::match::testing {
namespace {

class Clock : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    openScreen();
  }
  // Scripts a clock step without injuries or substitutions, of length 8 + k.
  void scriptStep(int k) {
    script({0.0, 0.0, 0.0, 0.0});  // the injury slot and roll of each side
    script({drawOf(k, 9)});
  }
  std::string mins() { return screenText("DisplayGameTime/DisplayMins"); }
  std::string secs() { return screenText("DisplayGameTime/DisplaySeconds"); }
};

TEST_F(Clock, TheLastMinuteIsCutToTheSecondsLeft) {
  app.gameMins = 0;
  app.gameSeconds = 5;
  app.NextGamePlay = "rebound";
  const std::string shown = secs();
  scriptStep(8);  // 16 seconds drawn
  engine.MoveTime();
  EXPECT_EQ(app.random.scriptedLeft(), 0u);
  EXPECT_EQ(stat(0, PlayerGameSeconds), 5);
  EXPECT_EQ(stat(5, PlayerGameSeconds), 0);
  EXPECT_EQ(app.gameSeconds, 0);
  EXPECT_TRUE(app.QuarterTimer->running());
  EXPECT_EQ(engine.pendingStep(), Match::Step::None);
  EXPECT_EQ(secs(), shown);  // the step that ends the period leaves the texts on show
}

TEST_F(Clock, FreeThrowsAtZeroThenAStepOfLengthZeroEndsThePeriod) {
  app.gameMins = 0;
  app.gameSeconds = 5;
  app.NextGamePlay = "FreeThrows";
  app.FTShooter = 0;
  app.FTC = 2;
  app.FTShot = 0;
  scriptStep(8);
  engine.MoveTime();
  EXPECT_FALSE(app.QuarterTimer->running());
  EXPECT_EQ(engine.pendingStep(), Match::Step::Play);
  set(0, PlayerStatlineFTP, 1.0);
  const double energy = stat(3, PlayerFatigue);
  engine.NextGamePlayChoice();  // both free throws, then play on to the next clock step
  EXPECT_TRUE(app.QuarterTimer->running());
  EXPECT_EQ(stat(0, PlayerGameFTM), 2);
  EXPECT_EQ(app.gameSeconds, 0);
  EXPECT_EQ(stat(0, PlayerGameSeconds), 5);  // the last step had length 0
  EXPECT_EQ(stat(3, PlayerFatigue), energy);
  int home = 0;
  for (int id = 0; id < PerSide; ++id)
    home += static_cast<int>(2 * stat(id, PlayerGameFGM) + stat(id, PlayerGameTPM) +
                             stat(id, PlayerGameFTM));
  EXPECT_EQ(app.HomeScoreVar, home);
  EXPECT_GE(app.HomeScoreVar, 2);
}

TEST_F(Clock, NoNegativeStepAndNoNegativeSeconds) {
  // Skipped displays left the seconds far below zero.
  app.gameMins = 1;
  app.gameSeconds = -70;
  app.NextGamePlay = "rebound";
  engine.updateTimeDisplay();
  EXPECT_EQ(app.gameMins, 0);
  EXPECT_EQ(app.gameSeconds, -10);
  EXPECT_EQ(mins(), "  ");
  EXPECT_EQ(secs(), "00");
  const double energy = stat(0, PlayerFatigue);
  scriptStep(0);
  engine.MoveTime();
  EXPECT_EQ(stat(0, PlayerGameSeconds), 0);
  EXPECT_EQ(stat(0, PlayerFatigue), energy);
  EXPECT_EQ(stat(5, PlayerFatigue), 100);
  EXPECT_EQ(app.gameSeconds, -10);
  EXPECT_TRUE(app.QuarterTimer->running());
}

TEST_F(Clock, MinutesWithAColonThenTheSecondsAlone) {
  struct Case {
    int mins, secs;
    const char* minsText;
    const char* secsText;
  };
  const std::vector<Case> cases = {{11, 48, "11:", "48"},
                                   {3, 0, "3:", "00"},
                                   {0, 45, "  ", "45"},
                                   {0, 7, "  ", "07"},
                                   {2, -5, "1:", "55"}};
  app.NextGamePlay = "rebound";
  for (const Case& c : cases) {
    app.gameMins = c.mins;
    app.gameSeconds = c.secs;
    engine.updateTimeDisplay();
    EXPECT_EQ(mins(), c.minsText);
    EXPECT_EQ(secs(), c.secsText);
    EXPECT_EQ(engine.pendingStep(), Match::Step::Play);
  }
}

TEST_F(Clock, APeriodPlayedInOneRunShowsItsLastClockAndScores) {
  // A simulated period runs from its first play to its last clock step without a pause.
  app.gameMins = 2;
  app.gameSeconds = 30;
  app.NextGamePlay = "inbound";
  engine.NextGamePlayChoice();
  ASSERT_TRUE(app.QuarterTimer->running());
  EXPECT_EQ(mins(), "  ");
  EXPECT_NE(secs(), "30");
  EXPECT_EQ(screenText("HomeScore"), std::to_string(app.HomeScoreVar));
  EXPECT_EQ(screenText("AwayScore"), std::to_string(app.AwayScoreVar));
  EXPECT_GT(app.HomeScoreVar + app.AwayScoreVar, 0);
}

TEST_F(Clock, OvertimeWhileLevelThenTheEnd) {
  mode("Watch");
  userAt(0);
  app.gameQuarter = "Q4";
  app.HomeScoreVar = app.AwayScoreVar = 90;
  app.TeamInfo[0][TeamFouls] = 4;
  engine.QuarterTimerListen();
  EXPECT_EQ(app.gameQuarter.text(), "OT");
  EXPECT_EQ(app.OTVariable, 1);
  EXPECT_EQ(screenText("DisplayGameTime/DisplayQuarter"), "OT");
  EXPECT_EQ(mins(), "5:");
  EXPECT_EQ(secs(), "00");
  EXPECT_EQ(app.gameMins, 4);
  EXPECT_EQ(app.gameSeconds, 60);
  EXPECT_EQ(teamFouls(0), 0);
  EXPECT_TRUE(app.StartOfQuarter);
  for (const char* label : {"OT2", "OT3"}) {
    engine.QuarterTimerListen();
    EXPECT_EQ(screenText("DisplayGameTime/DisplayQuarter"), label);
    EXPECT_EQ(app.gameQuarter.text(), "OT");
  }
  app.HomeScoreVar = 101;
  engine.QuarterTimerListen();
  EXPECT_TRUE(app.MatchOver);
  EXPECT_EQ(app.OTVariable, 3);
}

TEST_F(Clock, QuarterBreaksAndHalfTime) {
  mode("Watch");
  userAt(0);
  struct Case {
    const char* from;
    const char* to;
  };
  for (const Case& c : {Case{"Q1", "Q2"}, Case{"Q2", "Q3"}, Case{"Q3", "Q4"}}) {
    app.gameQuarter = c.from;
    app.gameMins = 0;
    app.gameSeconds = 0;
    app.FGImage->child("SubsButton").setGlow(true);
    engine.QuarterTimerListen();
    EXPECT_EQ(app.gameQuarter.text(), c.to);
    EXPECT_EQ(screenText("DisplayGameTime/DisplayQuarter"), c.to);
    EXPECT_EQ(mins(), "12:");
    EXPECT_EQ(app.gameMins, 11);
    EXPECT_EQ(app.gameSeconds, 60);
    EXPECT_TRUE(app.FGImage->child("NextQuarterBtnCont").visible);
    EXPECT_FALSE(app.FGImage->child("SubsButton").glow);
  }
}

TEST_F(Clock, HalfTimeSitsTheInjuredAndTheFouledOnBothSides) {
  mode("Watch");
  userAt(0);
  app.gameQuarter = "Q2";
  set(1, PlayerGameFouls, 4);     // the user's PF
  set(15, PlayerInjuryGames, 1);  // the computer's SG
  engine.QuarterTimerListen();
  // The user's lineup keeps its order but for the swap with the first bench PF.
  EXPECT_EQ(app.Home[1].num(), 6);
  EXPECT_EQ(app.Home[6].num(), 1);
  const auto at = findIndexInArray(15, app.Away);
  ASSERT_TRUE(at.has_value());
  EXPECT_GE(*at, 5u);
}

TEST_F(Clock, MinutesReactionsOfTheUsersPlayers) {
  userAt(0);
  app.gameQuarter = "Q4";
  app.HomeScoreVar = 80;
  app.AwayScoreVar = 70;
  set(0, PlayerExpectation, 40);
  set(0, PlayerGameSeconds, 1800);  // 30 minutes: happy, +7
  set(1, PlayerExpectation, 40);    // no minutes: disappointed, -6
  set(2, PlayerExpectation, 40);
  set(2, PlayerInjuryGames, 2);  // injured players are left out
  set(3, PlayerExpectation, 90);
  set(3, PlayerMorale, 3);
  set(3, PlayerGameSeconds, 60);  // -14 from 3 gives 1, not 0
  app.LeagueNews = Value::emptyList();
  engine.QuarterTimerListen();
  ASSERT_EQ(app.LeagueNews.size(), 3u);
  EXPECT_EQ(app.LeagueNews[0][0].text(), "F. Last0 happy with 30 mins played");
  EXPECT_EQ(app.LeagueNews[0][1].text(), "+7 morale");
  EXPECT_EQ(app.LeagueNews[1][0].text(), "F. Last1 disappointed with 0 mins played");
  EXPECT_EQ(app.LeagueNews[1][1].text(), "-6 morale");
  EXPECT_EQ(app.LeagueNews[2][1].text(), "-14 morale");
  EXPECT_EQ(stat(0, PlayerMorale), 57);
  EXPECT_EQ(stat(1, PlayerMorale), 44);
  EXPECT_EQ(stat(3, PlayerMorale), 1);

  // None in the All-Star game, nor in a match of two computer clubs.
  for (bool allStar : {true, false}) {
    app.MatchOver = false;
    app.gameQuarter = "Q4";
    app.HomeScoreVar = 1;
    set(1, PlayerExpectation, 40);
    userAt(allStar ? 0 : 2);
    app.AllStarWeekend = allStar;
    app.LeagueNews = Value::emptyList();
    engine.QuarterTimerListen();
    EXPECT_TRUE(app.LeagueNews.empty());
  }
}

}  // namespace
}  // namespace qx::match::testing

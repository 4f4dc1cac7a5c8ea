/*
 * Drives a match day through the menus, by tapping buttons and reading back what the screen, the
 * schedule and the store then hold. Every test begins at the hub, which SetUp opens, and its first
 * tap runs the schedule up to the user's own game. From there the game is simulated, has its speed
 * changed, or is watched to the end. Taps that start longer work are followed by settle, so that
 * the checks see the finished state.
 */
#include "match/day/day_fixture.h"

namespace qx::daytest {
namespace {

using namespace model;

class Run : public MatchDay {
 protected:
  void SetUp() override {
    MatchDay::SetUp();
    app().menu.MainGame();
  }
  int index() { return static_cast<int>(var(gv::NextGameIndex).num()); }
  // Columns 0 and 1 of a schedule row hold its two clubs, and the user's may be in either.
  bool userRow(int r) {
    const Value& row = app().Schedule.at(static_cast<std::size_t>(r));
    return row.at(0).num() == kUser || row.at(1).num() == kUser;
  }
  // Searches from the given row on and returns -1 when the user has no game left there.
  int firstUserRow(int from = 0) {
    for (int r = from; r < static_cast<int>(app().Schedule.size()); ++r)
      if (userRow(r)) return r;
    return -1;
  }
  bool played(int r) {
    return !ScheduleRowUnplayed(app().Schedule.at(static_cast<std::size_t>(r)));
  }
  void settle() { game->runUntilIdle(); }
};

TEST_F(Run, NextGamePlaysTheComputerGamesUnseenAndTheUsersGameWaits) {
  const int target = firstUserRow();
  tap("MainTeamMenu/Btn10");
  settle();
  EXPECT_EQ(index(), target);
  // If the user's game is in row 0, there is nothing before it and this loop checks nothing.
  for (int r = 0; r < target; ++r) EXPECT_TRUE(played(r)) << r;
  EXPECT_FALSE(played(target));
  EXPECT_EQ(app().FGImage->symbol, "InGameStats");
  EXPECT_EQ(text("InGameStats/GameDisplay"), "Awaiting Tip-Off");
  EXPECT_EQ(text("InGameStats/DisplayGameTime/DisplayMins"), "12:");
  EXPECT_EQ(text("InGameStats/DisplayGameTime/DisplaySeconds"), "00");
  EXPECT_EQ(text("InGameStats/DisplayGameTime/DisplayQuarter"), "Q1");
  EXPECT_EQ(text("InGameStats/HomeScore"), "");
  EXPECT_EQ(text("InGameStats/Attendance").substr(0, 5), "Att. ");
  EXPECT_TRUE(shown("InGameStats/Watch"));
  EXPECT_TRUE(shown("InGameStats/NextGame"));
  EXPECT_FALSE(shown("InGameStats/NextGameBtnToday"));
  EXPECT_FALSE(app().ArrayDisp2.empty());

  // Simulated, the result shows both boxes; Continue books it, saves it and goes to the hub.
  tap("InGameStats/NextGame");
  settle();
  EXPECT_TRUE(played(target));
  EXPECT_EQ(text("InGameStats/DisplayGameTime/DisplayQuarter"), "End");
  EXPECT_TRUE(shown("InGameStats/NextGameBtnToday"));
  EXPECT_TRUE(shown("InGameStats/SwitchBoxScores"));
  const Value& row = app().Schedule.at(static_cast<std::size_t>(target));
  EXPECT_EQ(row.at(ScheduleHomeScore).text(), std::to_string(app().HomeScoreVar));
  EXPECT_EQ(row.at(ScheduleAttendance).text().substr(0, 5), "Att. ");
  // The name is kept before the tap because the same list is refilled with the other club's box.
  const std::string firstBox = app().ArrayDisp2.at(0)->child("player").text();
  tap("InGameStats/SwitchBoxScores");
  EXPECT_NE(app().ArrayDisp2.at(0)->child("player").text(), firstBox);
  tap("InGameStats/NextGameBtnToday");
  settle();
  EXPECT_EQ(app().FGImage->symbol, "HeaderDisplay");
  EXPECT_FALSE(app().NowInGame);
  EXPECT_EQ(index(), target + 1);
  // The result is random, so only the sum is fixed: 1 shows that the game was booked once, as a
  // win or a loss.
  EXPECT_EQ(col(userTeam(), TeamWins) + col(userTeam(), TeamLosses), 1);
  EXPECT_TRUE(store.has("Schedule1"));
}

TEST_F(Run, SpeedButtons) {
  tap("MainTeamMenu/Btn10");
  settle();
  struct Case {
    const char* button;
    int ms;
  };
  // Each case picks another button than the one before, so the inner loop also proves that the
  // previous choice loses its glow and fades to 0.4.
  for (Case c : {Case{"GameSpeed2", 1500}, Case{"GameSpeed3", 100}, Case{"GameSpeed1", 3500}}) {
    tap(std::string("InGameStats/GameSpeedButtons/") + c.button);
    EXPECT_EQ(app().gameSpeedMilliseconds, c.ms);
    EXPECT_EQ(app().myTimer->delay(), c.ms);
    for (const char* b : {"GameSpeed1", "GameSpeed2", "GameSpeed3"}) {
      display::Element& e = game->element(std::string("InGameStats/GameSpeedButtons/") + b);
      const bool on = std::string(b) == c.button;
      EXPECT_EQ(e.glow, on) << b;
      EXPECT_DOUBLE_EQ(e.alpha, on ? 1 : 0.4) << b;
    }
  }
}

TEST_F(Run, WatchPlaysThroughEveryBreak) {
  tap("MainTeamMenu/Btn10");
  settle();
  tap("InGameStats/GameSpeedButtons/GameSpeed3");
  tap("InGameStats/Watch");
  EXPECT_TRUE(shown("InGameStats/ApplyCoachingStartGame"));
  EXPECT_TRUE(shown("InGameStats/CoachingButton"));
  EXPECT_FALSE(shown("InGameStats/NextGame"));
  tap("InGameStats/ApplyCoachingStartGame");
  EXPECT_TRUE(shown("InGameStats/TimeOutButton"));
  int breaks = 0;
  // The guard ends the loop after 20 rounds, so a match that never finishes fails the check below
  // instead of hanging.
  for (int guard = 0; guard < 20 && !shown("InGameStats/NextGameBtnToday"); ++guard) {
    settle();
    if (shown("InGameStats/NextQuarterBtnCont")) {
      ++breaks;
      tap("InGameStats/NextQuarterBtnCont");
    }
  }
  // Four quarters have three breaks between them; the lower bound leaves room for extra periods
  // after a tie.
  EXPECT_GE(breaks, 3);
  EXPECT_TRUE(shown("InGameStats/NextGameBtnToday"));
  EXPECT_EQ(text("InGameStats/DisplayGameTime/DisplayQuarter"), "End");
  tap("InGameStats/NextGameBtnToday");
  settle();
  EXPECT_EQ(var(gv::SimulationMode).text(), "SimAll");
  EXPECT_EQ(app().FGImage->symbol, "HeaderDisplay");
}

}  // namespace
}  // namespace qx::daytest

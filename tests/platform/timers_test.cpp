#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/timers/timer.h"

using namespace qx::timers;

namespace {

// Plays a script on one timer of a manual queue: "start", "stop", "reset", "+N" (advance N ms),
// "delay=N" (setDelay N); returns the times of the ticks.
std::vector<double> play(TimerQueue& q, Timer& t, const std::string& script) {
  std::vector<double> ticks;
  t.onTick = [&] { ticks.push_back(q.now()); };
  std::istringstream in(script);
  for (std::string op; in >> op;) {
    if (op == "start")
      t.start();
    else if (op == "stop")
      t.stop();
    else if (op == "reset")
      t.reset();
    else if (op[0] == '+')
      q.advance(std::stod(op.substr(1)));
    else if (op.rfind("delay=", 0) == 0)
      t.setDelay(std::stod(op.substr(6)));
    else
      ADD_FAILURE() << "unknown step " << op;
  }
  return ticks;
}

}  // namespace

TEST(Timers, RulesTable) {
  struct Case {
    const char* name;
    double delay;
    int repeat;
    const char* script;
    std::vector<double> ticks;
    int count;
    bool running;
  } cases[] = {
      {"first tick one delay after start", 50, 1, "start +49 +1 +100", {50}, 1, false},
      {"one-tick timer started again without reset ticks once per start",
       50,
       1,
       "start +100 start +100 start +100",
       {50, 150, 250},
       1,
       false},
      {"repeating ticks each delay until stopped",
       25,
       0,
       "start +100 stop +100",
       {25, 50, 75, 100},
       4,
       false},
      {"stop keeps the count", 25, 0, "start +60 stop +100 start +30", {25, 50, 185}, 3, true},
      {"reset stops and zeroes the count", 25, 0, "start +60 reset +100", {25, 50}, 0, false},
      {"tick limit stops by itself", 10, 3, "start +100", {10, 20, 30}, 3, false},
      {"tick limit counts across stop and start",
       10,
       3,
       "start +15 stop start +100",
       {10, 25, 35},
       3,
       false},
      {"start after the limit was reached is a new run",
       10,
       2,
       "start +100 start +100",
       {10, 20, 110, 120},
       2,
       false},
      {"start of a running timer does nothing",
       100,
       1,
       "start +60 start +40 +100",
       {100},
       1,
       false},
      {"delay changed while running restarts the wait",
       3500,
       1,
       "start +1000 delay=1500 +1499 +1",
       {2500},
       1,
       false},
      {"delay changed while stopped waits for the start",
       100,
       1,
       "delay=30 +100 start +30",
       {130},
       1,
       false},
      {"repeating timer takes a new delay from the change",
       100,
       0,
       "start +150 delay=20 +45 stop",
       {100, 170, 190},
       3,
       false},
      {"delay below one millisecond counts as one", 0, 0, "start +3 stop", {1, 2, 3}, 3, false},
  };
  for (const Case& c : cases) {
    TimerQueue q(true);
    Timer& t = q.create(c.delay, c.repeat);
    EXPECT_EQ(play(q, t, c.script), c.ticks) << c.name;
    EXPECT_EQ(t.currentCount(), c.count) << c.name;
    EXPECT_EQ(t.running(), c.running) << c.name;
  }
}

TEST(Timers, TicksInDueOrderTiesInSchedulingOrder) {
  TimerQueue q(true);
  std::string log;
  Timer& a = q.create(30, 1);
  Timer& b = q.create(20, 1);
  Timer& c = q.create(20, 1);
  Timer& d = q.create(10, 1);
  a.onTick = [&] { log += 'a'; };
  b.onTick = [&] { log += 'b'; };
  c.onTick = [&] { log += 'c'; };
  d.onTick = [&] { log += 'd'; };
  c.start();  // c is scheduled before b: it goes first at the tie
  b.start();
  a.start();
  q.advance(10);
  d.start();  // due at 20 too, scheduled last
  EXPECT_EQ(q.nextDue(), 20);
  EXPECT_TRUE(q.runUntilIdle());
  EXPECT_EQ(log, "cbda");
  EXPECT_EQ(q.now(), 30);
  EXPECT_LT(q.nextDue(), 0);
}

TEST(Timers, HandlersNeverCauseNestedTicks) {
  TimerQueue q(true);
  int depth = 0, deepest = 0, ticks = 0;
  Timer& self = q.create(5, 1);
  Timer& other = q.create(5, 0);
  auto enter = [&] {
    ++ticks;
    deepest = std::max(deepest, ++depth);
  };
  self.onTick = [&] {
    enter();
    // Restarting itself, starting another timer and trying to move time from inside a tick
    // must all wait for the tick to end.
    if (self.currentCount() == 1 && ticks < 5) self.start();
    other.start();
    q.advance(1000);
    EXPECT_EQ(q.fireDue(), 0);
    EXPECT_FALSE(q.runUntilIdle());
    --depth;
  };
  other.onTick = [&] {
    enter();
    other.stop();
    --depth;
  };
  self.start();
  q.advance(5);
  EXPECT_EQ(q.now(), 5);  // the nested advance moved nothing
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(q.runUntilIdle());
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(ticks, 6);  // self at 5, 10, 15 and 20 (restarting itself), other at 10 and 20
}

TEST(Timers, RepeatingTimerStoppedByItsOwnHandler) {
  TimerQueue q(true);
  Timer& glide = q.create(25, 0);
  glide.onTick = [&] {
    if (glide.currentCount() == 3) glide.stop();
  };
  glide.start();
  EXPECT_TRUE(q.runUntilIdle());
  EXPECT_EQ(glide.currentCount(), 3);
  EXPECT_EQ(q.now(), 75);
}

TEST(Timers, RunUntilIdleGivesUpOnARepeatingTimerLeftRunning) {
  TimerQueue q(true);
  Timer& drag = q.create(70, 0);
  drag.start();
  EXPECT_FALSE(q.runUntilIdle(100));
  EXPECT_EQ(drag.currentCount(), 100);
  EXPECT_TRUE(drag.running());
}

TEST(Timers, ManyDraftsEachRunToTheirEnd) {
  // Each draft resets the timer at its start and is paused around the user's picks; the three
  // drafts together tick far more often than the limit of one.
  TimerQueue q(true);
  Timer& draftTimer = q.create(800, 1000);
  const int picks = 600;
  int made = 0;
  draftTimer.onTick = [&] {
    ++made;
    EXPECT_EQ(draftTimer.currentCount(), made);               // the count goes on across the pauses
    if (made == picks || made % 100 == 0) draftTimer.stop();  // over, or the user's pick
  };
  for (int draft = 0; draft < 3; ++draft) {
    made = 0;
    draftTimer.reset();
    draftTimer.start();
    while (true) {
      ASSERT_TRUE(q.runUntilIdle());
      if (made == picks) break;
      draftTimer.start();  // the user picked
    }
    EXPECT_EQ(made, picks) << "draft " << draft;
  }
}

TEST(Timers, RealClockFiresOnlyWhatIsDue) {
  TimerQueue q(false);
  EXPECT_FALSE(q.manual());
  Timer& t = q.create(60'000, 1);
  int ticks = 0;
  t.onTick = [&] { ++ticks; };
  const double before = q.now();
  t.start();
  EXPECT_GE(q.nextDue(), before + 60'000);
  EXPECT_EQ(q.fireDue(), 0);
  q.advance(120'000);  // the real clock cannot be moved
  EXPECT_FALSE(q.runUntilIdle());
  EXPECT_EQ(ticks, 0);
  EXPECT_GE(q.now(), before);
}

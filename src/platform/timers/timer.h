// Timers on a clock: the program's real clock, or a manual clock that tests and headless runs
// jump straight to the next due tick, so a whole season runs at CPU speed in the same order.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qx::timers {

class TimerQueue;

// A timer with a delay in milliseconds and a repeat count (0: until stopped). A start of a
// stopped timer makes the first tick come one delay later; a tick limit counts the ticks since
// the last reset and stops the timer by itself when reached; a start after the limit was reached
// begins a new run, so every start of a one-tick timer yields exactly one tick, reset or not;
// stop keeps the tick count, reset stops and zeroes it; a delay changed while running restarts
// the wait. Timers belong to their queue and live as long as it does.
class Timer {
 public:
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Does nothing while the timer runs.
  void start();
  void stop();
  void reset();
  // Delays below 1 ms (and NaN) count as 1 ms, so a tick never falls due at the instant it was
  // scheduled and a queue always moves on.
  void setDelay(double ms);
  double delay() const { return delay_; }
  int repeatCount() const { return repeatCount_; }
  int currentCount() const { return count_; }
  bool running() const { return running_; }
  // Called once per tick, after the count went up (and after a limit stopped the timer).
  std::function<void()> onTick;

 private:
  friend class TimerQueue;
  Timer(TimerQueue& q, double delayMs, int repeatCount);
  TimerQueue& queue_;
  double delay_ = 1;
  int repeatCount_ = 0;
  int count_ = 0;
  bool running_ = false;
  double due_ = 0;
  std::uint64_t order_ = 0;  // keeps equal due times in the order they were scheduled
};

// Owns the timers and fires the due ones, one tick an event, in due order (equal due times in
// the order they were scheduled). Ticks never nest: a fire, advance or run called from inside a
// tick handler fires nothing, and a timer a handler starts ticks later as a call of its own.
class TimerQueue {
 public:
  // manual: time moves only through advance() and runUntilIdle(); otherwise it follows the
  // steady clock.
  explicit TimerQueue(bool manual);
  ~TimerQueue();
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;

  // A stopped timer; repeatCount 0 repeats until stopped, n > 0 stops after n ticks.
  Timer& create(double delayMs, int repeatCount);

  // Milliseconds since the queue was made (manual: the manual time).
  double now() const;
  // The due time of the earliest running timer, or a negative number when none runs.
  double nextDue() const;
  // Fires every tick due at the current time, in order. A repeating timer ticks at most once
  // per call, so a late frame never brings a burst of catch-up ticks. Returns the ticks fired.
  int fireDue();
  // Manual clock: moves time forward by ms, firing every tick due on the way, each at its own
  // due time. On the real clock, time cannot be moved: it fires what is due now.
  void advance(double ms);
  // Manual clock: jumps from due tick to due tick until no timer runs, at most maxTicks ticks.
  // Returns false when a timer still ran after maxTicks (a repeating timer left running).
  // On the real clock it fires what is due now and tells whether no timer runs.
  bool runUntilIdle(int maxTicks = 10'000'000);
  bool manual() const { return manual_; }

 private:
  friend class Timer;
  void schedule(Timer& t);
  Timer* earliest() const;
  // Fires the earliest tick due at or before upTo; false when there is none.
  bool fireOne(double upTo);
  bool manual_;
  double manualNow_ = 0;
  std::int64_t startNs_ = 0;
  std::uint64_t nextOrder_ = 0;
  bool firing_ = false;
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace qx::timers

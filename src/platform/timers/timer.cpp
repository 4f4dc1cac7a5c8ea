/*
 * Keeps timers in a plain list and finds the next tick by scanning for the running one with the
 * smallest due time. Starting a timer or changing its delay while it runs stamps a due time and an
 * order number through schedule; fireDue, advance and runUntilIdle all deliver ticks through
 * fireOne. firing_ is shared by the three, so a handler cannot re-enter them.
 */
#include "platform/timers/timer.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

namespace qx::timers {

namespace {

double usableDelay(double ms) {
  return std::isnan(ms) || ms < 1 ? 1 : ms;
}

std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

Timer::Timer(TimerQueue& q, double delayMs, int repeatCount)
    : queue_(q), delay_(usableDelay(delayMs)), repeatCount_(std::max(repeatCount, 0)) {}

void Timer::start() {
  if (running_) return;
  // The limit was reached by an earlier run: this start is a new run of its own.
  if (repeatCount_ > 0 && count_ >= repeatCount_) count_ = 0;
  running_ = true;
  queue_.schedule(*this);
}

void Timer::stop() {
  running_ = false;
}

void Timer::reset() {
  running_ = false;
  count_ = 0;
}

// The time already waited is lost: a 100 ms timer started at 0 and set to 50 at time 80 falls due
// at 130.
void Timer::setDelay(double ms) {
  delay_ = usableDelay(ms);
  if (running_) queue_.schedule(*this);
}

TimerQueue::TimerQueue(bool manual) : manual_(manual), startNs_(manual ? 0 : steadyNs()) {}

TimerQueue::~TimerQueue() = default;

Timer& TimerQueue::create(double delayMs, int repeatCount) {
  // Each timer has its own allocation, so references handed out stay valid when the list grows,
  // even from inside a handler.
  timers_.push_back(std::unique_ptr<Timer>(new Timer(*this, delayMs, repeatCount)));
  return *timers_.back();
}

double TimerQueue::now() const {
  if (manual_) return manualNow_;
  return static_cast<double>(steadyNs() - startNs_) / 1e6;
}

void TimerQueue::schedule(Timer& t) {
  t.due_ = now() + t.delay_;
  t.order_ = nextOrder_++;
}

Timer* TimerQueue::earliest() const {
  Timer* best = nullptr;
  for (const auto& t : timers_) {
    if (!t->running_) continue;
    if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_))
      best = t.get();
  }
  return best;
}

double TimerQueue::nextDue() const {
  const Timer* t = earliest();
  return t ? t->due_ : -1;
}

bool TimerQueue::fireOne(double upTo) {
  Timer* t = earliest();
  if (!t || t->due_ > upTo) return false;
  // Count and schedule are settled before the handler runs, so a stop, reset or start it makes on
  // this timer stands. The count stays at INT_MAX instead of overflowing.
  if (t->count_ < INT_MAX) ++t->count_;
  if (t->repeatCount_ > 0 && t->count_ >= t->repeatCount_)
    t->running_ = false;
  else
    schedule(*t);  // from now, so the next tick is always later than this one
  // A copy: the handler may replace the timer's own handler while it runs.
  std::function<void()> handler = t->onTick;
  struct Firing {
    bool& flag;
    explicit Firing(bool& f) : flag(f) { flag = true; }
    // Cleared by the destructor so that a throwing handler does not leave the queue refusing to
    // fire.
    ~Firing() { flag = false; }
  } firing(firing_);
  if (handler) handler();
  return true;
}

int TimerQueue::fireDue() {
  if (firing_) return 0;
  // Read once: anything rescheduled during the loop falls due at least 1 ms after this limit and
  // waits for a later call.
  const double upTo = now();
  int fired = 0;
  while (fireOne(upTo)) ++fired;
  return fired;
}

void TimerQueue::advance(double ms) {
  if (firing_) return;
  if (!manual_) {
    fireDue();
    return;
  }
  const double target = manualNow_ + (ms > 0 ? ms : 0);
  for (Timer* t = earliest(); t && t->due_ <= target; t = earliest()) {
    // The clock moves before the tick, so repeats count from the due time: a 30 ms timer started
    // at 0 ticks at 30, 60 and 90 within advance(100).
    manualNow_ = std::max(manualNow_, t->due_);
    fireOne(manualNow_);
  }
  manualNow_ = target;
}

bool TimerQueue::runUntilIdle(int maxTicks) {
  if (firing_) return earliest() == nullptr;
  if (!manual_) {
    fireDue();
    return earliest() == nullptr;
  }
  for (int fired = 0; Timer* t = earliest(); ++fired) {
    // Tested only while a timer still runs, so finishing on exactly the last allowed tick returns
    // true.
    if (fired >= maxTicks) return false;
    manualNow_ = std::max(manualNow_, t->due_);
    fireOne(manualNow_);
  }
  return true;
}

}  // namespace qx::timers

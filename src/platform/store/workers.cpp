/*
 * Spreads a job over [0, count) across the calling thread and a pool of waiting workers, all
 * taking ranges from one atomic word. forRanges publishes the job under the mutex, wakes the pool,
 * works through take itself, then sleeps until left_ is zero. The job's fields are shared, so
 * calls on one object must not overlap or nest.
 */
#include "platform/store/workers.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace qx::store {

// hardware_concurrency may return 0 when it cannot tell; the lower bound then leaves the caller
// working alone.
Workers::Workers(std::size_t most)
    : threads_(std::max<std::size_t>(
          1, std::min<std::size_t>(most, std::thread::hardware_concurrency()))) {}

Workers::~Workers() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so a worker between testing its condition and falling asleep cannot
    // miss the wake-up.
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : pool_) t.join();
}

namespace {

// Jobs and element positions each take half of next_.
constexpr std::uint64_t kIndexBits = 32;
constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;

std::uint64_t tagOf(std::uint64_t job) {
  return (job & kIndexMask) << kIndexBits;
}

}  // namespace

void Workers::forRanges(std::size_t count, std::size_t grain, const RangeWork& work) {
  grain = std::max<std::size_t>(grain, 1);
  // A job too long for the halves of next_ runs on the caller alone.
  const bool fits = count < (kIndexMask >> 1) && grain < (kIndexMask >> 1);
  if (count <= grain || threads_ == 1 || !fits) {
    for (std::size_t begin = 0; begin < count; begin += grain)
      work(begin, std::min(count, begin + grain), 0);
    return;
  }
  // A thread the system refuses leaves the job to those it gave.
  try {
    // seen holds the number before this job's increment, so a new thread finds job_ changed and
    // joins at once.
    for (std::size_t k = pool_.size() + 1; k < threads_; ++k)
      pool_.emplace_back([this, k, seen = job_] { serve(k, seen); });
  } catch (const std::system_error&) {
  }
  std::uint64_t job = 0;
  {
    std::lock_guard lock(mutex_);
    job = ++job_;
    work_ = &work;
    count_ = count;
    grain_ = grain;
    // Rounded up: 10 elements at grain 4 make 3 ranges, starting at 0, 4 and 8.
    left_.store((count + grain - 1) / grain, std::memory_order_relaxed);
    next_.store(tagOf(job), std::memory_order_release);
  }
  wake_.notify_all();
  take(0, job, &work, count, grain);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return left_.load(std::memory_order_acquire) == 0; });
  // A worker waking after this copies a null work, but next_ already stands at count or beyond, so
  // take returns before calling it.
  work_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Workers::serve(std::size_t thread, std::uint64_t seen) {
  for (;;) {
    const RangeWork* work = nullptr;
    std::size_t count = 0, grain = 1;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || job_ != seen; });
      if (stop_) return;
      seen = job_;
      work = work_;
      count = count_;
      grain = grain_;
    }
    take(thread, seen, work, count, grain);
  }
}

void Workers::take(std::size_t thread, std::uint64_t job, const RangeWork* work, std::size_t count,
                   std::size_t grain) {
  const std::uint64_t tag = tagOf(job);
  for (;;) {
    std::uint64_t state = next_.load(std::memory_order_acquire);
    std::size_t begin = 0;
    do {
      if ((state & ~kIndexMask) != tag) return;
      begin = static_cast<std::size_t>(state & kIndexMask);
      if (begin >= count) return;
    } while (!next_.compare_exchange_weak(state, state + grain, std::memory_order_acq_rel,
                                          std::memory_order_acquire));
    // The job cannot end before this range is done, so what it handed out is still there.
    try {
      (*work)(begin, std::min(count, begin + grain), thread);
    } catch (...) {
      {
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
      }
      // Nobody takes the ranges left: they count as done with this one.
      const std::uint64_t was = next_.exchange(tag | count, std::memory_order_acq_rel);
      const auto from = static_cast<std::size_t>(was & kIndexMask);
      // With count 10 and grain 4, a throw in the first range while next_ stands at 4 finishes 1 +
      // 2 = 3 ranges. A second range that throws finds next_ at count and finishes only itself.
      finish(1 + (from < count ? (count - from + grain - 1) / grain : 0));
      return;
    }
    finish(1);
  }
}

void Workers::finish(std::size_t ranges) {
  if (left_.fetch_sub(ranges, std::memory_order_acq_rel) != ranges) return;
  // Taking the mutex keeps the notification from falling between the caller's test of left_ and
  // its sleep.
  std::lock_guard lock(mutex_);
  done_.notify_one();
}

}  // namespace qx::store

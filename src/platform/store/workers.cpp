#include "platform/store/workers.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace qx::store {

Workers::Workers(std::size_t most)
    : threads_(std::max<std::size_t>(
          1, std::min<std::size_t>(most, std::thread::hardware_concurrency()))) {}

Workers::~Workers() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : pool_) t.join();
}

void Workers::forRanges(std::size_t count, std::size_t grain, const RangeWork& work) {
  grain = std::max<std::size_t>(grain, 1);
  if (count <= grain || threads_ == 1) {
    for (std::size_t begin = 0; begin < count; begin += grain)
      work(begin, std::min(count, begin + grain), 0);
    return;
  }
  // A thread the system refuses leaves the job to those it gave.
  try {
    for (std::size_t k = pool_.size() + 1; k < threads_; ++k)
      pool_.emplace_back([this, k, seen = job_] { serve(k, seen); });
  } catch (const std::system_error&) {
  }
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    count_ = count;
    grain_ = grain;
    next_.store(0, std::memory_order_relaxed);
    busy_ = pool_.size();
    ++job_;
  }
  wake_.notify_all();
  take(0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return busy_ == 0; });
  work_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Workers::serve(std::size_t thread, std::uint64_t seen) {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || job_ != seen; });
      if (stop_) return;
      seen = job_;
    }
    take(thread);
    std::lock_guard lock(mutex_);
    if (--busy_ == 0) done_.notify_one();
  }
}

void Workers::take(std::size_t thread) {
  for (;;) {
    const std::size_t begin = next_.fetch_add(grain_, std::memory_order_relaxed);
    if (begin >= count_) return;
    try {
      (*work_)(begin, std::min(count_, begin + grain_), thread);
    } catch (...) {
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::current_exception();
      next_.store(count_, std::memory_order_relaxed);
      return;
    }
  }
}

}  // namespace qx::store

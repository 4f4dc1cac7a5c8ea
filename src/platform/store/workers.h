// A few threads a store handle keeps for the work of a save that splits into independent ranges
// of elements (inside the store only). They start at the first job that needs them and are
// joined when the handle goes, so none outlives the store.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qx::store {

class Workers {
 public:
  // At most `most` threads in all, the caller's included, and no more than the hardware runs at
  // once. Eight by default: a save after a match day walks every league player's record, and
  // more threads than eight no longer shorten that walk.
  explicit Workers(std::size_t most = 8);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // The threads a job may run on: the caller and the workers.
  std::size_t threads() const { return threads_; }

  // work(begin, end, thread) for ranges of `grain` elements covering [0, count): each thread
  // (0 the caller, up to threads() - 1) takes the next range nobody took yet, so one thread never
  // runs two ranges at once. Returns once every range is done; when a range threw, the first
  // exception is thrown here after the others stopped, and ranges not started are skipped.
  using RangeWork = std::function<void(std::size_t begin, std::size_t end, std::size_t thread)>;
  void forRanges(std::size_t count, std::size_t grain, const RangeWork& work);

 private:
  void serve(std::size_t thread, std::uint64_t seen);
  // Runs ranges of job `job` while any is left; a thread that comes after the job is over takes
  // nothing of it nor of a later one.
  void take(std::size_t thread, std::uint64_t job, const RangeWork* work, std::size_t count,
            std::size_t grain);
  // Counts ranges as done; the caller is told when the last is.
  void finish(std::size_t ranges);

  const std::size_t threads_;
  std::vector<std::thread> pool_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  // The job the workers run, set under the mutex before they are woken.
  std::uint64_t job_ = 0;
  const RangeWork* work_ = nullptr;
  std::size_t count_ = 0, grain_ = 1;
  bool stop_ = false;
  std::exception_ptr failure_;
  // The job (high half) and the first element of the next range nobody took (low half), in one
  // word: a range is taken only while the word still names the job it belongs to, so a worker
  // that wakes late finds nothing, and the caller never waits for one that has not woken.
  std::atomic<std::uint64_t> next_{0};
  std::atomic<std::size_t> left_{0};  // ranges of the job not done yet
};

}  // namespace qx::store

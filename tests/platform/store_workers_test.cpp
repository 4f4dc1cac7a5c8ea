// The store's workers run every element of a job exactly once, the caller among them, and hand
// a range's failure back to the caller, staying ready for the next job.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "platform/store/workers.h"

using qx::store::Workers;

namespace {

TEST(StoreWorkers, RunEveryElementOnceOnTheirOwnThreads) {
  Workers workers(4);
  ASSERT_GE(workers.threads(), 1u);
  ASSERT_LE(workers.threads(), 4u);
  for (const std::size_t count : {0u, 1u, 7u, 1000u}) {
    std::vector<std::atomic<int>> runs(count);
    std::vector<std::atomic<int>> busy(workers.threads());
    std::atomic<bool> overlapped{false};
    workers.forRanges(count, 7, [&](std::size_t begin, std::size_t end, std::size_t thread) {
      ASSERT_LT(thread, workers.threads());
      if (busy[thread]++ != 0) overlapped = true;
      for (std::size_t i = begin; i < end; ++i) ++runs[i];
      --busy[thread];
    });
    for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << i << " of " << count;
    EXPECT_FALSE(overlapped);
  }
}

// Jobs so short that workers often wake after theirs is over: none of them runs an element of
// a job it did not wake for, nor an element twice.
TEST(StoreWorkers, ShortJobsOneAfterAnotherRunEachElementOnce) {
  Workers workers(4);
  for (int job = 0; job < 2000; ++job) {
    const std::size_t count = 2 + static_cast<std::size_t>(job % 5);
    std::vector<std::atomic<int>> runs(count);
    workers.forRanges(count, 1, [&](std::size_t begin, std::size_t end, std::size_t) {
      for (std::size_t i = begin; i < end; ++i) ++runs[i];
    });
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i], 1) << "job " << job << ", " << i;
  }
}

TEST(StoreWorkers, HandARangesFailureToTheCaller) {
  Workers workers(4);
  const auto failAt = [&](std::size_t bad) {
    workers.forRanges(500, 10, [&](std::size_t begin, std::size_t end, std::size_t) {
      if (begin <= bad && bad < end) throw std::runtime_error("no room");
    });
  };
  EXPECT_THROW(failAt(250), std::runtime_error);
  EXPECT_THROW(failAt(0), std::runtime_error);
  std::atomic<std::size_t> done{0};
  workers.forRanges(500, 10,
                    [&](std::size_t begin, std::size_t end, std::size_t) { done += end - begin; });
  EXPECT_EQ(done, 500u);
}

}  // namespace

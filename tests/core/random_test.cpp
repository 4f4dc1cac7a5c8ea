// A run of draws gives the draws the source itself would give, and leaves it where they would.
#include "core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace qx {
namespace {

TEST(Random, AnIntegerDrawIsTheIntegerPartOfTheRealTimesN) {
  Random reals(3), integers(3), viaRun(3);
  Random::Run run(viaRun);
  for (int n : {1, 2, 6, 7, 140, 1000, 1300, 2000, 99991, 2147483647})
    for (int k = 0; k < 20000; ++k) {
      const int expected = static_cast<int>(reals.next() * n);
      ASSERT_EQ(integers.R(n), expected) << n;
      ASSERT_EQ(run.R(n), expected) << n;
    }
}

TEST(RandomRun, DrawsWhatTheSourceWouldAndLeavesItThere) {
  Random plain(42), viaRuns(42);
  std::vector<double> expected, got;
  for (int k = 0; k < 12; ++k) expected.push_back(plain.next());
  expected.push_back(plain.R(1000));
  expected.push_back(plain.next());
  {
    Random::Run draws(viaRuns);
    for (int k = 0; k < 5; ++k) got.push_back(draws.next());
  }
  got.push_back(viaRuns.next());
  {
    Random::Run draws(viaRuns);
    for (int k = 0; k < 6; ++k) got.push_back(draws.next());
    got.push_back(draws.R(1000));
  }
  // A run that draws nothing moves nothing.
  { Random::Run idle(viaRuns); }
  got.push_back(viaRuns.next());
  EXPECT_EQ(got, expected);
}

TEST(RandomRun, AScriptedSourceHandsOutItsRealsThenDrawsOn) {
  Random plain(7), scripted(7);
  scripted.script({0.25, 0.5});
  {
    Random::Run draws(scripted);
    EXPECT_EQ(draws.next(), 0.25);
    EXPECT_EQ(draws.R(10), 5);
    // The script has run out: the run draws on from the source's own stream.
    EXPECT_EQ(draws.next(), plain.next());
  }
  EXPECT_EQ(scripted.scriptedLeft(), 0u);
  EXPECT_EQ(scripted.next(), plain.next());
}

}  // namespace
}  // namespace qx

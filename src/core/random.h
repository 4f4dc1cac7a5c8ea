// The one random source: uniform reals in [0, 1) and integer draws R(n).
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace qx {

// xoshiro256** seeded through splitmix64: fast, and the same stream for the same seed.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5EED);
  void seed(std::uint64_t s);
  // A uniform real in [0, 1); a scripted real when the test queued one.
  double next();
  // R(n): the integer part of next() times n, 0 to n - 1.
  int R(int n) { return static_cast<int>(next() * n); }
  // Tests queue the exact reals the rule under test will draw, in order.
  void script(std::initializer_list<double> reals) { scripted_.insert(scripted_.end(), reals); }
  void script(double real) { scripted_.push_back(real); }
  std::size_t scriptedLeft() const { return scripted_.size(); }
  // A seed from the system, for the program.
  static std::uint64_t systemSeed();

 private:
  std::uint64_t s_[4];
  std::deque<double> scripted_;
};

}  // namespace qx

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
  // A uniform real in [0, 1); a scripted real when the test queued one. Inline: a match
  // draws some ten thousand of them.
  double next() {
    if (scripting_) return nextScripted();
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    // 53 bits convert exactly through a signed integer, which takes one instruction.
    return static_cast<double>(static_cast<std::int64_t>(result >> 11)) * 0x1.0p-53;
  }
  // R(n): the integer part of next() times n, 0 to n - 1.
  int R(int n) { return static_cast<int>(next() * n); }
  // Tests queue the exact reals the rule under test will draw, in order.
  void script(std::initializer_list<double> reals) {
    scripted_.insert(scripted_.end(), reals);
    scripting_ = !scripted_.empty();
  }
  void script(double real) {
    scripted_.push_back(real);
    scripting_ = true;
  }
  std::size_t scriptedLeft() const { return scripted_.size(); }
  // A seed from the system, for the program.
  static std::uint64_t systemSeed();

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  double nextScripted();
  std::uint64_t s_[4];
  std::deque<double> scripted_;
  // Whether scripted_ holds a real: one flag for the draw to test instead of the queue's ends.
  bool scripting_ = false;
};

}  // namespace qx

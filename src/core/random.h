// The one random source: uniform reals in [0, 1) and integer draws R(n).
#pragma once
#include <cassert>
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
    if (scripting_) [[unlikely]]
      return nextScripted();
    assert(!inRun_ && "a run of draws is under way");
    return step(s_[0], s_[1], s_[2], s_[3]) * 0x1.0p-53;
  }
  // R(n): the integer part of next() times n, 0 to n - 1.
  int R(int n) {
    if (scripting_) [[unlikely]]
      return static_cast<int>(nextScripted() * n);
    assert(!inRun_ && "a run of draws is under way");
    return scaled(step(s_[0], s_[1], s_[2], s_[3]), n);
  }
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

  // A run of draws in a row, the same draws next() would give: the state is taken at the start
  // and written back at the end, so a loop of draws keeps it in registers. While a run lasts
  // nothing but the run draws from its source. A scripted source hands out its reals as ever.
  class Run {
   public:
    explicit Run(Random& source)
        : source_(source),
          scripted_(source.scripting_),
          s0_(source.s_[0]),
          s1_(source.s_[1]),
          s2_(source.s_[2]),
          s3_(source.s_[3]) {
#ifndef NDEBUG
      source_.inRun_ = !scripted_;
#endif
    }
    ~Run() {
      if (scripted_) return;
      source_.s_[0] = s0_;
      source_.s_[1] = s1_;
      source_.s_[2] = s2_;
      source_.s_[3] = s3_;
#ifndef NDEBUG
      source_.inRun_ = false;
#endif
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    // Only tests script reals: the draws lay out straight, and the scripted path goes to the
    // cold code, out of the way of the instruction cache.
    double next() {
      if (!scripted_) [[likely]]
        return step(s0_, s1_, s2_, s3_) * 0x1.0p-53;
      // A scripted run writes nothing back: forgetting its words spares the registers they
      // would need across the call.
      s0_ = s1_ = s2_ = s3_ = 0;
      return scriptedNext(source_);
    }
    int R(int n) {
      if (!scripted_) [[likely]]
        return scaled(step(s0_, s1_, s2_, s3_), n);
      s0_ = s1_ = s2_ = s3_ = 0;
      return scriptedR(source_, n);
    }

   private:
    [[gnu::noinline]] static double scriptedNext(Random& source) {
      return source.next();
    }
    [[gnu::noinline]] static int scriptedR(Random& source, int n) {
      return source.R(n);
    }
    Random& source_;
    const bool scripted_;
    std::uint64_t s0_, s1_, s2_, s3_;
  };

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
  }
  // One step of the generator over its four words, and its 53 bits as a whole number: the draw
  // is that number times 2^-53.
  static double step(std::uint64_t& s0, std::uint64_t& s1, std::uint64_t& s2, std::uint64_t& s3) {
    const std::uint64_t result = rotl(s1 * 5, 7) * 9;
    const std::uint64_t t = s1 << 17;
    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= t;
    s3 = rotl(s3, 45);
    // 53 bits convert exactly through a signed integer, which takes one instruction.
    return static_cast<double>(static_cast<std::int64_t>(result >> 11));
  }
  // The integer part of the draw of `bits` times n. Scaling by 2^-53 is exact, so
  // (bits 2^-53) n and bits (n 2^-53) are one product with one rounding, and with a constant n
  // the second takes one multiplication.
  static int scaled(double bits, int n) {
    return static_cast<int>(bits * (n * 0x1.0p-53));
  }
  // It cannot throw, so a run of draws leaves no clean-up path that would keep it in memory.
  [[gnu::cold]] double nextScripted() noexcept;
  std::uint64_t s_[4];
  std::deque<double> scripted_;
  // Whether scripted_ holds a real: one flag for the draw to test instead of the queue's ends.
  bool scripting_ = false;
  // Whether a run has taken the state, for the checks of a debug build.
  bool inRun_ = false;
};

}  // namespace qx

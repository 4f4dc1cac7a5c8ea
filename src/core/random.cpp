/*
 * Fills the generator's four state words from one 64-bit seed and serves the reals that tests
 * queue.
 */
#include "core/random.h"

#include <chrono>
#include <random>

namespace qx {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

Random::Random(std::uint64_t s) {
  seed(s);
}

void Random::seed(std::uint64_t s) {
  // splitmix advances s on each call, so the four words differ although they come from one seed.
  for (auto& w : s_) w = splitmix(s);
  scripted_.clear();
  scripting_ = false;
}

double Random::nextScripted() noexcept {
  const double r = scripted_.front();
  scripted_.pop_front();
  // Taking the last queued real sends later draws back to the generator.
  scripting_ = !scripted_.empty();
  return r;
}

std::uint64_t Random::systemSeed() {
  std::random_device rd;
  return (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^
         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace qx

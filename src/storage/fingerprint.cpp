/*
 * Folds a value, depth first, into two separately mixed 64-bit states and returns both after a
 * last scramble. The order of the mixes counts: each kind puts in its own tag first, and a text or
 * list its length before its content, so ["ab"] and ["a", "b"] feed in different words. Text goes
 * in eight bytes at a time in the machine's byte order, so fingerprints compare only between
 * machines that share it.
 */
#include "storage/fingerprint.h"

#include <bit>
#include <cstring>

namespace qx::storage {
namespace {

// Two lanes with unrelated mixing, so a collision needs both 64-bit halves to collide.
struct Hasher {
  std::uint64_t a = 0x243F6A8885A308D3ull;
  std::uint64_t b = 0x13198A2E03707344ull;

  void mix(std::uint64_t w) {
    a ^= w;
    a *= 0x9E3779B97F4A7C15ull;
    a ^= a >> 32;
    b += w * 0xC2B2AE3D27D4EB4Full;
    b = std::rotl(b, 31) * 0x165667B19E3779F9ull;
  }

  void value(const Value& v) {
    using K = Value::Kind;
    switch (v.kind()) {
      case K::Unset:
        mix(1);
        return;
      case K::Number:
        mix(2);
        mix(std::bit_cast<std::uint64_t>(v.num()));
        return;
      case K::Flag:
        mix(v.truthy() ? 3 : 4);
        return;
      case K::Text: {
        const std::string& s = v.str();
        mix(5);
        mix(s.size());
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
          std::uint64_t w;
          std::memcpy(&w, s.data() + i, 8);
          mix(w);
        }
        if (i < s.size()) {
          // The rest of the word stays zero; the length mixed in earlier keeps "a" apart from "a"
          // followed by a zero byte.
          std::uint64_t w = 0;
          std::memcpy(&w, s.data() + i, s.size() - i);
          mix(w);
        }
        return;
      }
      case K::List:
        mix(6);
        mix(v.size());
        for (const Value& e : v.items()) value(e);
        return;
    }
  }

  static std::uint64_t finish(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
  }
};

}  // namespace

Fingerprint fingerprintOf(const Value& v) {
  Hasher h;
  h.value(v);
  return {Hasher::finish(h.a), Hasher::finish(h.b)};
}

}  // namespace qx::storage

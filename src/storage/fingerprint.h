// A 128-bit fingerprint of a value, so a save can tell which shared keys changed since the
// store last held them without encoding them again.
#pragma once
#include <cstdint>

#include "core/value.h"

namespace qx::storage {

struct Fingerprint {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
};

// Kinds, list lengths, the exact bits of every number and every text byte go in, so two values
// with the same fingerprint are, for any practical purpose, the same value.
Fingerprint fingerprintOf(const Value& v);

}  // namespace qx::storage

// The raw rows of the two name tables, compiled into the program.
#pragma once
#include <cstddef>

namespace qx::tables {

inline constexpr std::size_t kLastNameCount = 850;
inline constexpr std::size_t kFirstNameCount = 481;

extern const char* const kLastNames[kLastNameCount];
extern const char* const kFirstNames[kFirstNameCount];

}  // namespace qx::tables

// The raw rows of the two city tables, compiled into the program.
#pragma once
#include <cstddef>

namespace qx::tables {

struct USCityRow {
  const char* name;
  const char* state;
  long population;
  double north;
  double west;
};

struct CountryBlock {
  const char* country;
  int first;
  int count;
};

struct WorldCityRow {
  const char* name;
  double north;
  double east;
};

inline constexpr std::size_t kUSCityCount = 318;
inline constexpr std::size_t kCountryBlockCount = 149;
inline constexpr std::size_t kWorldCityCount = 2884;

extern const USCityRow kUSCities[kUSCityCount];
extern const CountryBlock kCountryBlocks[kCountryBlockCount];
extern const WorldCityRow kWorldCities[kWorldCityCount];

}  // namespace qx::tables

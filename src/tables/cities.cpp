// Builds the city tables as the game's lists from the compiled rows.
#include <cstddef>

#include "tables/city_rows.h"
#include "tables/tables.h"

namespace qx::tables {

void LoadUSACities(Value& USCities) {
  for (std::size_t i = 0; i < kUSCityCount; ++i) {
    const USCityRow& row = kUSCities[i];
    // The entries must keep the order of USCityName to USCityLongitude, since readers such as
    // CityAndState pick them by those column numbers.
    USCities[i] =
        Value(List{Value(row.name), Value(row.state), Value(static_cast<double>(row.population)),
                   Value(row.north), Value(row.west)});
  }
}

void LoadWorldCities(Value& WorldCities) {
  for (const CountryBlock& block : kCountryBlocks) {
    for (int k = 0; k < block.count; ++k) {
      // One id serves as source row and list position, so a block with first 2542 and count 208
      // fills rows 2542 to 2749.
      const std::size_t id = static_cast<std::size_t>(block.first + k);
      const WorldCityRow& row = kWorldCities[id];
      WorldCities[id] = Value(List{Value(static_cast<double>(id)), Value(block.country),
                                   Value(row.name), Value(row.north), Value(row.east)});
    }
  }
}

}  // namespace qx::tables

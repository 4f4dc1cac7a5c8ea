// The world scouting map's placement, trip hours, talent bands and country list.
#include "draft/world_map_rules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tables/tables.h"

namespace qx::draft {

namespace {
// No country of the table has more rows than this, so counting this far finds all of them.
constexpr std::size_t kCountryCountReach = 400;
}  // namespace

WorldMapPlacement PlaceWorldMap(double north, double east) {
  return {650 - east * 5.55555, 320 + north * 4.3};
}

double TripHours(double north, double east) {
  return (std::abs(35 - north) + std::abs(-100 - east)) / 10 + 4;
}

std::string TripHoursText(double hours) {
  return numberText(roundHalfUp(hours)) + " Hrs";
}

std::string ScoutHoursText(bool scoutHired, const Value& hours) {
  return scoutHired ? hours.text() + "Hrs" : "No Scout";
}

std::string_view TalentOfRegion(double cities) {
  if (cities < 5) return "Very Low";
  if (cities < 10) return "Low";
  if (cities < 20) return "Average";
  if (cities < 150) return "High";
  return "Very High";
}

std::vector<WorldCountry> WorldCountries(const Value& WorldCities) {
  using namespace tables;
  std::vector<WorldCountry> out;
  const std::size_t rows = WorldCities.size();
  const Value* previous = nullptr;
  for (std::size_t r = 0; r < rows; ++r) {
    const Value& city = WorldCities.at(r);
    const Value& country = city.at(WorldCityCountry);
    if (previous && looseEquals(*previous, country)) continue;
    previous = &country;
    int count = 0;
    for (std::size_t k = r; k < std::min(rows, r + kCountryCountReach); ++k)
      if (looseEquals(WorldCities.at(k).at(WorldCityCountry), country)) ++count;
    out.push_back({country, city.at(WorldCityId), city.at(WorldCityLatitude),
                   city.at(WorldCityLongitude), count});
  }
  return out;
}

}  // namespace qx::draft

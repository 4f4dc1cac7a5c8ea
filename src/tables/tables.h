// The fixed tables of the game: the cities of North America and of the world.
#pragma once
#include <string>

#include "core/value.h"

namespace qx::tables {

// USCities rows: 0-289 the United States, 290-317 Canada, Mexico and the Caribbean.
inline constexpr int USCityName = 0;
inline constexpr int USCityState = 1;
inline constexpr int USCityPopulation = 2;
inline constexpr int USCityLatitude = 3;   // degrees north
inline constexpr int USCityLongitude = 4;  // degrees west, positive
inline constexpr int USCityRows = 318;
inline constexpr int LastUSARow = 289;

// A point on the North American map of the choice screens, in stage pixels.
struct MapPoint {
  double x, y;
};
// The map's projection: 10.2 stage pixels a degree, from 1618 at 0 degrees west and 700 at 0
// degrees north.
inline MapPoint MapPointOfDegrees(double west, double north) {
  return {1618 - west * 10.2, 700 - north * 10.2};
}
// A USCities row as the screens and the founded team's record name it: "City, State".
inline std::string CityAndState(const Value& city) {
  return city.at(USCityName).text() + ", " + city.at(USCityState).text();
}
// Where a USCities row stands on that map.
inline MapPoint MapPointOfCity(const Value& city) {
  return MapPointOfDegrees(num(city.at(USCityLongitude)), num(city.at(USCityLatitude)));
}

// WorldCities rows: 149 contiguous country blocks.
inline constexpr int WorldCityId = 0;
inline constexpr int WorldCityCountry = 1;
inline constexpr int WorldCityName = 2;
inline constexpr int WorldCityLatitude = 3;   // degrees north, negative south
inline constexpr int WorldCityLongitude = 4;  // degrees east, negative west
inline constexpr int WorldCityRows = 2884;
inline constexpr int WorldUSAFirstRow = 2542;  // the block the international rookie draw skips
inline constexpr int WorldUSALastRow = 2749;

// Write every row again, by index, so calling them twice changes nothing.
void LoadUSACities(Value& USCities);
void LoadWorldCities(Value& WorldCities);

// The name tables: 850 last names (the last eight are kept for rookies) and 481 first names,
// where a name standing several times is drawn that much more often. Both replace the list.
inline constexpr int LastNameRows = 850;
inline constexpr int SharedLastNameRows = 842;  // coaches and prospects draw only these
inline constexpr int FirstNameRows = 481;
void Loadlastnames(Value& lastnames);
void FirstNamesList(Value& FirstNames);

}  // namespace qx::tables

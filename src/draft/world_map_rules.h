// The rules of the world scouting map: where the map stands for a chosen point, what a trip
// there costs in scout hours, the talent a country's size promises, and the country list the
// world city table gives.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace qx::draft {

// The map picture's origin on the stage for a chosen point: the point itself then stands at
// (650, 320), the picture drawn at 5.55555 px per degree east and 4.3 per degree north.
struct WorldMapPlacement {
  double x, y;
};
WorldMapPlacement PlaceWorldMap(double north, double east);
// Where the map opens: the placement of 53.49 north, 82.80 west.
inline constexpr WorldMapPlacement WorldMapOpening = {1110, 550};

// Scout hours of a trip from the home point at 35 north, 100 west: a tenth of the degrees of
// latitude and longitude apart, plus 4. The longitude distance never goes round the back of the
// globe, so a country at 170 east is 270 degrees away.
double TripHours(double north, double east);
// The trip as the scouting panel shows it: the hours rounded, " Hrs".
std::string TripHoursText(double hours);
// The scout hours as the scouting panel shows them: "No Scout" without a scout, else "12Hrs".
std::string ScoutHoursText(bool scoutHired, const Value& hours);

// The talent of a country by its number of cities, from "Very Low" to "Very High"; the same
// bands set how many prospects it can yield.
std::string_view TalentOfRegion(double cities);
// The talent text before a country is chosen on this visit.
inline constexpr std::string_view NoRegionChosen = "---";

// One row of the country list: the country and its first row of the world table.
struct WorldCountry {
  Value country;
  Value cityId;
  Value north;
  Value east;
  int totalCities;
};
// Rows whose country differs from the row before start a country; its count is the rows of
// the same country among the 400 from its first, stopping at the table's end.
std::vector<WorldCountry> WorldCountries(const Value& WorldCities);

}  // namespace qx::draft

#include "draft/world_map_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "tables/city_rows.h"
#include "tables/tables.h"

namespace qx::draft {
namespace {

TEST(WorldMapRules, TripHoursFromTheHomePointWithoutWrapAround) {
  struct Case {
    double north, east, hours;
    std::string text;
  };
  const Case cases[] = {
      {35, -100, 4, "4 Hrs"},              // the home point: the least a trip costs
      {32.4, -99.7, 4.29, "4 Hrs"},        // rounded down on the card, 4.29 needed
      {-36.85, 174.76, 38.661, "39 Hrs"},  // rounded up on the card
      {35, 170, 31, "31 Hrs"},             // 270 degrees of longitude, never the 90 round the back
      {35, -170, 11, "11 Hrs"},            // 70 degrees
      {35, -95, 4.5, "5 Hrs"},             // a half rounds up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.north) + ", " + std::to_string(c.east));
    EXPECT_NEAR(TripHours(c.north, c.east), c.hours, 1e-9);
    EXPECT_EQ(TripHoursText(TripHours(c.north, c.east)), c.text);
  }
}

TEST(WorldMapRules, TalentBandsByTheCountrysCities) {
  const std::pair<double, std::string_view> cases[] = {
      {1, "Very Low"}, {4, "Very Low"}, {5, "Low"},    {9, "Low"},         {10, "Average"},
      {19, "Average"}, {20, "High"},    {149, "High"}, {150, "Very High"}, {240, "Very High"},
  };
  for (const auto& [cities, talent] : cases) EXPECT_EQ(TalentOfRegion(cities), talent) << cities;
}

TEST(WorldMapRules, ThePlacementBringsThePointToTheSamePlaceOfTheScreen) {
  // The opening shows 53.49 north, 82.80 west there.
  const WorldMapPlacement opening = PlaceWorldMap(53.49, -82.80);
  EXPECT_NEAR(opening.x, WorldMapOpening.x, 0.01);
  EXPECT_NEAR(opening.y, WorldMapOpening.y, 0.01);
  const WorldMapPlacement origin = PlaceWorldMap(0, 0);
  EXPECT_EQ(origin.x, 650);
  EXPECT_EQ(origin.y, 320);
  // 5.55555 px a degree east, 4.3 a degree north: the map moves the other way.
  const WorldMapPlacement paris = PlaceWorldMap(48.86, 2.35);
  EXPECT_NEAR(paris.x, 650 - 2.35 * 5.55555, 1e-9);
  EXPECT_NEAR(paris.y, 320 + 48.86 * 4.3, 1e-9);
}

TEST(WorldMapRules, TheScoutHoursText) {
  EXPECT_EQ(ScoutHoursText(false, 30), "No Scout");
  EXPECT_EQ(ScoutHoursText(true, 30), "30Hrs");
  EXPECT_EQ(ScoutHoursText(true, 0), "0Hrs");
}

// The list the game's own table gives: one row per block, first rows and sizes as the table
// has them, the last country counted to the table's end.
TEST(WorldMapRules, OneCountryRowPerBlockOfTheWorldTable) {
  Value WorldCities;
  tables::LoadWorldCities(WorldCities);
  const std::vector<WorldCountry> countries = WorldCountries(WorldCities);
  ASSERT_EQ(countries.size(), 149u);
  for (std::size_t k = 0; k < countries.size(); ++k) {
    const tables::CountryBlock& block = tables::kCountryBlocks[k];
    SCOPED_TRACE(block.country);
    EXPECT_EQ(countries[k].country.text(), block.country);
    EXPECT_EQ(num(countries[k].cityId), block.first);
    EXPECT_EQ(countries[k].totalCities, block.count);
    const Value& first = WorldCities.at(static_cast<std::size_t>(block.first));
    EXPECT_EQ(num(countries[k].north), num(first.at(tables::WorldCityLatitude)));
    EXPECT_EQ(num(countries[k].east), num(first.at(tables::WorldCityLongitude)));
  }
  EXPECT_EQ(countries.front().country.text(), "Afghanistan");
  EXPECT_EQ(countries.front().totalCities, 10);
  EXPECT_EQ(countries[25].country.text(), "China");
  EXPECT_EQ(countries[25].totalCities, 240);
  EXPECT_EQ(countries.back().country.text(), "Zimbabwe");
  EXPECT_EQ(num(countries.back().cityId), 2879);
  EXPECT_EQ(countries.back().totalCities, 5);
}

// A country's count looks 400 rows ahead at most: a later block of the same name that far
// away would count, one further away not, and the end of the table ends the count.
TEST(WorldMapRules, TheCountStopsAtFourHundredRowsAndAtTheTablesEnd) {
  Value table = Value::emptyList();
  auto add = [&](const char* country, int n) {
    for (int k = 0; k < n; ++k) {
      const int id = static_cast<int>(table.size());
      table.push(Value{id, country, "Town", 10.0, 20.0});
    }
  };
  add("Alpha", 3);
  add("Beta", 396);
  add("Alpha", 2);  // rows 399 and 400: only row 399 lies among Alpha's 400 rows
  add("Gamma", 2);
  const std::vector<WorldCountry> countries = WorldCountries(table);
  ASSERT_EQ(countries.size(), 4u);
  EXPECT_EQ(countries[0].totalCities, 4);
  EXPECT_EQ(countries[1].totalCities, 396);
  EXPECT_EQ(countries[2].totalCities, 2);
  EXPECT_EQ(countries[3].totalCities, 2);
  EXPECT_TRUE(WorldCountries(Value::emptyList()).empty());
}

}  // namespace
}  // namespace qx::draft

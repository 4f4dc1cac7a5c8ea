// The world scouting map as a player meets it: the market's scouting tab opens the map on every
// country, a tap moves it and prices the trip, and Explore refuses without a scout, without a
// country or without the hours, and otherwise sends the scout.
#include <cmath>

#include "draft/world_map_fixture.h"
#include "model/player_record.h"
#include "tables/city_rows.h"
#include "tables/tables.h"

namespace qx::menutest {
namespace {

TEST_F(WorldMapTest, TheMapOpensOnTheWholeWorldWithEveryCountry) {
  EXPECT_EQ(mode(), "WorldScout");
  EXPECT_TRUE(sameAs(var(gv::RegionExplored), Value(false)));
  const display::Element& map = game->element("ExtendedWorldMap");
  EXPECT_EQ(map.x, 1110);
  EXPECT_EQ(map.y, 550);
  EXPECT_TRUE(shown("ScrollBackground"));
  EXPECT_EQ(panel("Talent"), "---");
  EXPECT_EQ(panel("stime"), "No Scout");
  EXPECT_EQ(panel("etime"), "");

  ASSERT_EQ(app().ArrayDisp1.size(), 149u);
  for (std::size_t k = 0; k < 149; ++k) {
    const tables::CountryBlock& block = tables::kCountryBlocks[k];
    const display::Element& r = *app().ArrayDisp1[k];
    SCOPED_TRACE(block.country);
    EXPECT_EQ(r.x, 75);
    EXPECT_EQ(r.y, 105 + 55.0 * k);
    EXPECT_EQ(text(row(k) + "/City"), block.country);
    EXPECT_EQ(r.get("Ident").text(), block.country);
    EXPECT_EQ(num(r.get("CityID")), block.first);
    EXPECT_EQ(num(r.get("TotalCities")), block.count);
    const Value& first = app().WorldCities.at(static_cast<std::size_t>(block.first));
    EXPECT_EQ(num(r.get("North")), num(first.at(tables::WorldCityLatitude)));
    EXPECT_EQ(num(r.get("East")), num(first.at(tables::WorldCityLongitude)));
  }
  EXPECT_EQ(text(row(148) + "/City"), "Zimbabwe");
  EXPECT_EQ(num(app().ArrayDisp1[148]->get("TotalCities")), 5);
  // The market's tabs stay usable above the map.
  EXPECT_TRUE(shown("FASortOptions/Btn1"));
}

TEST_F(WorldMapTest, TheOtherTabsTakeTheMapAway) {
  for (const char* tab : {"FASortOptions/Btn1", "FASortOptions/Btn2", "FASortOptions/Btn3"}) {
    SCOPED_TRACE(tab);
    openMap();
    ASSERT_TRUE(game->exists("ExtendedWorldMap"));
    tap(tab);
    EXPECT_FALSE(game->exists("ExtendedWorldMap"));
    EXPECT_FALSE(game->exists("ScrollBackground"));
  }
}

TEST_F(WorldMapTest, ACountryTapMovesTheMapThereAndPricesTheTrip) {
  hireScout();
  hours(30);
  openMap();
  EXPECT_EQ(panel("stime"), "30Hrs");
  tapCountry("Argentina");
  const Value& buenosAires = app().WorldCities.at(16);
  const double north = num(buenosAires.at(tables::WorldCityLatitude));
  const double east = num(buenosAires.at(tables::WorldCityLongitude));
  EXPECT_EQ(num(var(gv::ScoutRegionNorth)), north);
  EXPECT_EQ(num(var(gv::ScoutRegionEast)), east);
  EXPECT_EQ(num(var(gv::ScoutRegionCities)), 32);
  EXPECT_EQ(num(var(gv::ScoutRegionFirstCity)), 16);
  const display::Element& map = game->element("ExtendedWorldMap");
  EXPECT_DOUBLE_EQ(map.x, 650 - east * 5.55555);
  EXPECT_DOUBLE_EQ(map.y, 320 + north * 4.3);
  EXPECT_EQ(panel("Talent"), "High");
  const double h = (std::abs(35 - north) + std::abs(-100 - east)) / 10 + 4;
  EXPECT_EQ(panel("etime"), numberText(std::floor(h + 0.5)) + " Hrs");
  EXPECT_TRUE(game->element(row(static_cast<std::size_t>(rowOf("Argentina")))).glow);

  // Each country's size sets its talent.
  const std::pair<const char*, const char*> talents[] = {
      {"Bahrain", "Very Low"}, {"Zimbabwe", "Low"},    {"Afghanistan", "Average"},
      {"Spain", "High"},       {"China", "Very High"},
  };
  for (const auto& [country, talent] : talents) {
    tapCountry(country);
    EXPECT_EQ(panel("Talent"), talent) << country;
  }
}

TEST_F(WorldMapTest, ExploreChecksTheScoutThenTheCountryThenTheHours) {
  tapCountry("Mexico");
  explore();
  EXPECT_EQ(alertTitle(), "Missing Scout");
  EXPECT_EQ(text("SplashAlert/Alert"), "You must have a scout to explore other regions.");
  closeAlert();

  hireScout();
  hours(3);
  openMap();  // a new visit forgets the country tapped
  EXPECT_EQ(panel("Talent"), "---");
  explore();
  EXPECT_EQ(alertTitle(), "Missing Location");
  EXPECT_EQ(text("SplashAlert/Alert"), "You must select a location to explore.");
  closeAlert();

  tapCountry("Mexico");
  explore();
  EXPECT_EQ(alertTitle(), "More time needed");
  EXPECT_EQ(text("SplashAlert/Alert"), "You do not have the time needed to explore this region.");
  closeAlert();
  EXPECT_EQ(num(var(gv::ScoutHours)), 3);
  EXPECT_EQ(mode(), "WorldScout");
}

// Trip hours as the panel shows them, and what the pool must hold and is charged: the fraction
// is needed but never charged.
TEST_F(WorldMapTest, TheTripNeedsItsExactHoursAndChargesTheWholeOnes) {
  hireScout();
  struct Case {
    double north, east;
    const char* shownTrip;
    double held;
    bool explores;
    double left;
  };
  const Case cases[] = {
      {35, -100, "4 Hrs", 4, true, 0},
      {32.4, -99.7, "4 Hrs", 4, false, 4},
      {32.4, -99.7, "4 Hrs", 5, true, 1},
      {-36.85, 174.76, "39 Hrs", 38, false, 38},
      {-36.85, 174.76, "39 Hrs", 39, true, 1},
      {35, 170, "31 Hrs", 31, true, 0},   // 270 degrees of longitude
      {35, -170, "11 Hrs", 11, true, 0},  // 70
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.north) + ", " + std::to_string(c.east) + " with " +
                 std::to_string(c.held));
    openMap();
    hours(c.held);
    const int k = rowOf("New Zealand");
    app().ArrayDisp1[static_cast<std::size_t>(k)]->data["North"] = c.north;
    app().ArrayDisp1[static_cast<std::size_t>(k)]->data["East"] = c.east;
    tapCountry("New Zealand");
    EXPECT_EQ(panel("etime"), c.shownTrip);
    explore();
    EXPECT_EQ(alertTitle(), c.explores ? "" : "More time needed");
    closeAlert();
    EXPECT_EQ(num(var(gv::ScoutHours)), c.left);
    EXPECT_EQ(mode(), c.explores ? "Prospects" : "WorldScout");
    if (c.explores) {
      EXPECT_EQ(panel("stime"), numberText(c.left) + "Hrs");
    }
  }
}

TEST_F(WorldMapTest, AnExplorationListsTheCountrysProspectsOnce) {
  hireScout();
  hours(60);
  openMap();
  tapCountry("Spain");
  explore();
  EXPECT_EQ(mode(), "Prospects");
  EXPECT_TRUE(var(gv::RegionExplored).truthy());
  const double charged = 60 - num(var(gv::ScoutHours));
  EXPECT_GT(charged, 0);
  ASSERT_GE(app().Prospects.size(), 1u);
  for (const Value& p : app().Prospects.items())
    EXPECT_EQ(p.at(model::PlayerHomeCountry).text(), "Spain");
  EXPECT_FALSE(game->exists("ScrollBackground"));
  EXPECT_TRUE(game->exists("ExtendedWorldMap"));
  EXPECT_EQ(num(app().MaxY), 485);
  EXPECT_EQ(num(app().Spaceing), 60);
  // Explore is inert now, and says nothing.
  explore();
  EXPECT_EQ(alertTitle(), "");
  EXPECT_EQ(60 - num(var(gv::ScoutHours)), charged);
  // Opened again, the map lets the same country be explored and charged again.
  openMap();
  tapCountry("Spain");
  explore();
  EXPECT_EQ(60 - num(var(gv::ScoutHours)), 2 * charged);
}

TEST_F(WorldMapTest, TheChosenRegionSurvivesASaveButMustBeTappedAgain) {
  hireScout();
  hours(40);
  openMap();
  tapCountry("Japan");
  app().saveData();
  restart();
  choose("Btn4");  // Continue
  tap("MainMenuImg/Slot1");
  ASSERT_TRUE(shown("MainTeamMenu"));
  EXPECT_EQ(num(var(gv::ScoutRegionFirstCity)), 1168);
  EXPECT_EQ(num(var(gv::ScoutRegionCities)), 163);
  openMap();
  EXPECT_EQ(panel("Talent"), "---");
  explore();
  EXPECT_EQ(alertTitle(), "Missing Location");
}

TEST_F(WorldMapTest, TheCountryListScrollsFiftyFivePixelsARowAndStopsAtItsLastRow) {
  for (int flick = 0; flick < 100 && app().ArrayDisp1.back()->y > 520; ++flick) {
    game->drag(200, 500, 200, 150, 300);
    game->runUntilIdle();
  }
  EXPECT_EQ(app().ArrayDisp1.back()->y, 520);
  const double y = app().ArrayDisp1[140]->y;
  EXPECT_EQ(app().ArrayDisp1[141]->y - y, 55);
  // A country tapped after the scroll is the one under the finger.
  // A finger held still for a tick: the glide's last small step is no longer a scroll.
  game->press(row(147));
  game->advance(70);
  game->release(row(147));
  EXPECT_EQ(text(row(147) + "/City"), "Zambia");
  EXPECT_EQ(panel("Talent"), "Low");
}

}  // namespace
}  // namespace qx::menutest

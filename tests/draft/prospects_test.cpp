/*
 * Runs the draft's prospect generator on a started game and checks the records it leaves in
 * app.Prospects. A test first writes the scouted region into GameVariables and queues its random
 * draws, then either lets CreateProspectList size and fill the list or has GererateNewProspects
 * fill one blank record already standing there. Queued draws are used up in order and later ones
 * come from the seeded generator, so a test scripts only as far as it needs exact results. The
 * tests share the fixture's league, and some edit its names before generating.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "draft/rookies.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "tables/tables.h"

using namespace qx;
using namespace qx::model;
using qx::draft::BlankGeneratedPlayer;

namespace {

// Columns are int enumerators while Value is indexed by size_t, so the cast is kept here and in
// str.
double col(const Value& record, int column) {
  return record.at(static_cast<std::size_t>(column)).num();
}
std::string str(const Value& record, int column) {
  return record.at(static_cast<std::size_t>(column)).text();
}
// The real that makes R(n) give k.
double draw(int k, int n) {
  // Aims at the middle of the k-th of n equal slices, so rounding cannot tip it into a neighbour:
  // draw(3, 12) is 3.5 / 12, and times 12 that is 3.5, which gives 3.
  return (k + 0.5) / n;
}

// One country's rows of the world table.
struct Country {
  std::string name;
  // The row index of the country's first city in WorldCities, and how many rows follow on from
  // there, itself included.
  int firstCity, cities;
};

// The factory league, with the name and city tables a started game has.
class Prospects : public ::testing::Test {
 protected:
  HeadlessGame game{17};
  // A reference into game, as random is into app; members are initialised in the order declared,
  // so game must stay first.
  FranchiseApp& app = game.app();
  Random& random = app.random;

  void SetUp() override {
    game.start();
    // The scripted name draws pick among 398 players and the loops below index that many, so a
    // smaller league must stop the test here.
    ASSERT_GE(app.players.size(), 398u);
  }
  // Takes Values and not ints so that a test can also store unset cells, text or fractions.
  void region(Value first, Value cities) {
    app.GameVariables[gv::ScoutRegionFirstCity] = std::move(first);
    app.GameVariables[gv::ScoutRegionCities] = std::move(cities);
  }
  std::vector<Country> countries() {
    std::vector<Country> out;
    for (std::size_t r = 0; r < app.WorldCities.size(); ++r) {
      const std::string name = app.WorldCities.at(r).at(tables::WorldCityCountry).text();
      // Compares with the last group only, so a country's rows must stand together in the table;
      // split rows would give two entries. A new group starts at 0 because the line below counts
      // its first row too.
      if (out.empty() || out.back().name != name) out.push_back({name, static_cast<int>(r), 0});
      ++out.back().cities;
    }
    return out;
  }
};

// A star centre with every draw scripted, column by column through the generator.
TEST_F(Prospects, ScriptedProspectFollowsEveryStep) {
  region(1000, 12);
  // Three blanks, so that the record at index 2 exists before it is filled; its PlayerID is then
  // expected to be 2.
  app.Prospects = Value{BlankGeneratedPlayer(), BlankGeneratedPlayer(), BlankGeneratedPlayer()};
  // The order is part of what is tested: one draw more or less in the generator shifts all the
  // values after it.
  random.script({0.5,          // wage 2
                 draw(3, 12),  // the region's fourth city
                 0.5,          // morale 75
                 draw(7, 398),
                 draw(5, 842),  // first name of player 7, last name 5
                 0.5,           // defence (60 + 110) / 3
                 0.9,
                 0.95,          // a centre, and a stretch big
                 draw(23, 30),  // a star, whatever the rank
                 0.5,
                 0.5,
                 0.5,
                 0.5,
                 0.5,  // spreads
                 0.5,
                 0.5,
                 0.5,
                 0.5,
                 0.5,
                 0.5,
                 0.5,
                 0.5,
                 0.5,
                 0.5,             // flashiness 25
                 draw(106, 107),  // potential 106
                 0.3,             // personality 30, doubled
                 0.5,
                 0.5,
                 0.5,  // energy 85, age 22, no young age
                 0.5,  // second energy
                 0.5,
                 0.5,
                 0.5});  // 210 cm, 265 pounds, no outlier
  app.draft.GererateNewProspects(2);
  // An empty queue shows that the generator took at least as many draws as were scripted.
  EXPECT_EQ(random.scriptedLeft(), 0u);

  const Value& p = app.Prospects.at(2);
  // The region starts at row 1000 and the city draw gave 3, hence row 1003.
  const Value& city = app.WorldCities.at(1003);
  EXPECT_EQ(str(p, PlayerHomeCountry), city.at(tables::WorldCityCountry).text());
  EXPECT_EQ(str(p, PlayerHomeState), "");
  EXPECT_EQ(str(p, PlayerHomeCity), city.at(tables::WorldCityName).text());
  EXPECT_EQ(str(p, PlayerFirstName), str(app.players.at(7), PlayerFirstName));
  EXPECT_EQ(str(p, PlayerLastName), app.lastnames.at(5).text());
  EXPECT_EQ(str(p, PlayerPosition), "C");

  // The star column replaces the stretch big's threes; the spreads are a rank-20 rookie's.
  const std::pair<int, double> expected[] = {
      {PlayerSalary, 2},
      {PlayerContractYears, 2},
      {PlayerDesire, 75},
      {PlayerExpectation, 10},
      {PlayerMorale, 75},
      {PlayerStatlineGames, 1},
      {PlayerStatlineMinutes, 30},
      {PlayerDefence, 170 / 3.0},
      {PlayerStatlineTO, 2.4},
      {PlayerStatlineFTA, 65 / 12.0},
      {PlayerStatlineFTP, 0.79},
      {PlayerStatlineInsideFGA, 12.5},
      {PlayerStatlineInsideFGP, 0.485},
      {PlayerStatlineTPA, 2.75},
      {PlayerStatlineTPP, 0.31},
      {PlayerStatlineOREB, 14 / 12.0},
      {PlayerStatlineDREB, 49 / 12.0},
      {PlayerFastBreak, 92},
      {PlayerStatlineAST, 2.8},
      {PlayerStatlineSTL, 1.1},
      {PlayerStatlineBLK, 0.6},
      {PlayerStaminaRating, 95},
      {PlayerFlashiness, 25},
      {PlayerPotential, 106},
      {PlayerPersonality, 60},
      {PlayerFatigue, 85},
      {PlayerAge, 22},
      {PlayerID, 2},
      {PlayerStatlinePPG, 19},
      {PlayerValue, 65.83200000000001},
      {PlayerFatigue2, 85},
      {PlayerTeam, -3},
      {PlayerHeightCm, 210},
      {PlayerWeight, 265},
      {PlayerJerseysSold, 0},
      {PlayerJerseyUnits, 0},
      {PlayerJerseyPrice, 33},
  };
  // The tolerance absorbs rounding in values such as 170 / 3, which have no exact binary form.
  for (const auto& [column, value] : expected) EXPECT_NEAR(col(p, column), value, 1e-9) << column;
  EXPECT_EQ(str(p, PlayerHeight), "6'10");
  for (int c : {PlayerDefIntensity, PlayerOutsideHotCold, PlayerScoutedValue, PlayerScoutedStats,
                PlayerHighPTS, PlayerPlayoffHighFTA})
    EXPECT_TRUE(sameAs(p.at(static_cast<std::size_t>(c)), 0)) << c;
  // Not offered, not in the draft, not scouted, no trait and no perk.
  for (int c : {PlayerOfferTeam, PlayerDraftYear, PlayerScoutedPotential, PlayerJoinedDraft})
    EXPECT_TRUE(p.at(static_cast<std::size_t>(c)).isUnset()) << c;
  // Walks the columns by number, so it covers whatever the enumeration places between these two
  // names.
  for (int c = PlayerPerkMoraleAndRest; c <= PlayerTraitNoShow; ++c)
    EXPECT_TRUE(p.at(static_cast<std::size_t>(c)).isUnset()) << c;
}

TEST_F(Prospects, TheWageHasAFloorAndNoRankDecidesTheStar) {
  // A low wage draw gives the smallest wage; a point guard with the star roll is a star.
  region(0, 5);
  app.Prospects = Value{BlankGeneratedPlayer()};
  // The draws follow the order of the test above: wage, city, morale, two names, defence,
  // position, star. A point guard takes no stretch-big draw, so the star roll comes eighth here,
  // not ninth.
  random.script({0.01, 0, 0, 0, 0, 0, /* PG */ 0.1, /* star */ draw(23, 30)});
  // Fourteen zeros for the spreads, as many as the test above scripts between the star roll and
  // flashiness; the draws after them are left to the generator.
  for (int k = 0; k < 14; ++k) random.script(0.0);
  app.draft.GererateNewProspects(0);
  const Value& p = app.Prospects.at(0);
  // A wage draw of 0.5 gives 2 above, so 0.01 would give about 0.04, which is raised to the floor
  // of 0.28.
  EXPECT_DOUBLE_EQ(col(p, PlayerSalary), 0.28);
  EXPECT_EQ(str(p, PlayerPosition), "PG");
  // The star's 12 inside attempts plus (15 - 20) / 10, scaled by ten twelfths.
  EXPECT_NEAR(col(p, PlayerStatlineInsideFGA), 115 / 12.0, 1e-9);
}

TEST_F(Prospects, TheListGrowsWithTheRegionsCities) {
  struct Case {
    int cities;
    double u;
    std::size_t count;
  };
  // The most a region yields steps up at 5, 10, 20 and 150 cities: 3, 5, 7, 10, then 14. The draw
  // times that most is rounded up, and 0 still gives one prospect: with 4 cities, 1/3 gives 1,
  // 0.34 gives 1.02 and so 2, and with 240 cities 0.5 gives 7.
  for (Case c : {Case{1, 0.999, 3}, Case{4, 0, 1}, Case{4, 1 / 3.0, 1}, Case{4, 0.34, 2},
                 Case{4, 0.999, 3}, Case{5, 0.999, 5}, Case{9, 0.999, 5}, Case{10, 0.999, 7},
                 Case{19, 0.999, 7}, Case{20, 0.999, 10}, Case{149, 0.999, 10}, Case{150, 0, 1},
                 Case{150, 0.999, 14}, Case{240, 0.5, 7}}) {
    SCOPED_TRACE(std::to_string(c.cities) + " cities, u " + std::to_string(c.u));
    region(100, c.cities);
    // The list's size is the first draw taken, so scripting one value fixes the count and leaves
    // the prospects themselves random.
    random.script(c.u);
    app.draft.CreateProspectList();
    ASSERT_EQ(app.Prospects.size(), c.count);
    for (std::size_t k = 0; k < c.count; ++k) {
      const Value& p = app.Prospects.at(k);
      // The id is the prospect's index in this list, not an index into players.
      EXPECT_EQ(col(p, PlayerID), static_cast<double>(k));
      // Home cities are stored by name, so the check searches the region's rows for that name and
      // does not compare row numbers.
      bool inRegion = false;
      for (int r = 100; r < 100 + c.cities; ++r)
        inRegion =
            inRegion ||
            looseEquals(app.WorldCities.at(static_cast<std::size_t>(r)).at(tables::WorldCityName),
                        p.at(PlayerHomeCity));
      EXPECT_TRUE(inRegion);
    }
  }
}

TEST_F(Prospects, EveryCountryOfTheMapYieldsProspectsBornThere) {
  const std::vector<Country> all = countries();
  // Guards the grouping in countries(): a table whose countries were not contiguous would yield
  // more groups.
  ASSERT_EQ(all.size(), 149u);
  std::set<std::string> firstNames;
  // Collects the names of the first 398 players, the range the first-name draw picks from.
  for (std::size_t id = 0; id < 398; ++id)
    firstNames.insert(str(app.players.at(id), PlayerFirstName));
  for (const Country& country : all) {
    SCOPED_TRACE(country.name);
    region(country.firstCity, country.cities);
    // Nothing is scripted here, so the checks below are bounds that must hold for whatever the
    // seeded generator gives.
    app.draft.CreateProspectList();
    ASSERT_GE(app.Prospects.size(), 1u);
    ASSERT_LE(app.Prospects.size(), 14u);
    for (std::size_t k = 0; k < app.Prospects.size(); ++k) {
      const Value& p = app.Prospects.at(k);
      std::set<std::string> cities;
      for (int r = country.firstCity; r < country.firstCity + country.cities; ++r)
        cities.insert(
            app.WorldCities.at(static_cast<std::size_t>(r)).at(tables::WorldCityName).text());
      EXPECT_EQ(str(p, PlayerHomeCountry), country.name);
      EXPECT_TRUE(cities.count(str(p, PlayerHomeCity)));
      EXPECT_EQ(str(p, PlayerHomeState), "");
      EXPECT_EQ(col(p, PlayerExpectation), 10);
      EXPECT_EQ(col(p, PlayerContractYears), 2);
      EXPECT_GE(col(p, PlayerSalary), 0.28);
      // Stays below 4 because the wage is four times a draw that is less than 1.
      EXPECT_LT(col(p, PlayerSalary), 4);
      EXPECT_LT(col(p, PlayerFlashiness), 50);
      // The potential is drawn from 107 values starting at 0, which makes 106 the highest.
      EXPECT_LE(col(p, PlayerPotential), 106);
      EXPECT_EQ(col(p, PlayerTeam), -3);
      EXPECT_TRUE(firstNames.count(str(p, PlayerFirstName)));
      // Holds because a last name equal to the first is drawn again; the factory names leave
      // plenty of others to find.
      EXPECT_NE(str(p, PlayerFirstName), str(p, PlayerLastName));
      for (int c = PlayerActiveTraits; c <= PlayerTraitNoShow; ++c)
        EXPECT_TRUE(p.at(static_cast<std::size_t>(c)).isUnset()) << c;
    }
  }
}

TEST_F(Prospects, ALastNameLikeTheFirstIsRedrawnFromThePlayers) {
  region(0, 5);
  app.players[7][PlayerFirstName] = "Sam";
  app.lastnames[5] = "Sam";
  app.players[9][PlayerLastName] = "Sam";
  app.players[11][PlayerLastName] = "Other";
  app.Prospects = Value{BlankGeneratedPlayer()};
  // After wage, city and morale, first name 7 and last name 5 are both Sam. The first redraw takes
  // player 9's last name, Sam again, so a second one takes player 11's, Other. Redraws come
  // straight after the last name, before the defence draw.
  random.script({0.5, 0, 0, draw(7, 398), draw(5, 842), draw(9, 398), draw(11, 398)});
  app.draft.GererateNewProspects(0);
  EXPECT_EQ(str(app.Prospects.at(0), PlayerLastName), "Other");
}

TEST_F(Prospects, ALeagueOfOneNameStillEndsTheRedraw) {
  // Edited so that every player the draws can reach, and every last name, is called Sam Sam.
  for (std::size_t id = 0; id < 398; ++id) {
    // First names and redrawn last names both come from players, and the first try at a last name
    // from lastnames, so all three must be Sam for no draw to find a difference.
    app.players[id][PlayerFirstName] = "Sam";
    app.players[id][PlayerLastName] = "Sam";
  }
  for (Value& name : app.lastnames.items()) name = "Sam";
  region(0, 4);
  // With 4 cities this draw gives the full 3 prospects. The redraw has to give up at some point,
  // or the call below would not return.
  random.script(0.999);
  app.draft.CreateProspectList();
  ASSERT_EQ(app.Prospects.size(), 3u);
  for (const Value& p : app.Prospects.items()) {
    // When no other name turns up, the equal one is kept.
    EXPECT_EQ(str(p, PlayerLastName), "Sam");
    EXPECT_EQ(col(p, PlayerJerseyPrice), 33);  // generation went on to its end
  }
}

TEST_F(Prospects, ARegionNamingNoRowsOfTheWorldTableHasNoProspects) {
  // A record left over from before, so that an empty list afterwards proves the old prospects were
  // cleared.
  app.Prospects = Value{BlankGeneratedPlayer()};
  // Unset cells, a first row just past the last one (2883), a negative or fractional row, no
  // cities, and text in place of either number.
  const std::pair<Value, Value> regions[] = {
      {Value(), Value()}, {Value(), 12}, {2884, 5},    {-1, 5},
      {10.5, 5},          {10, 0},       {10, "many"}, {"abroad", 5}};
  for (const auto& [first, cities] : regions) {
    region(first, cities);
    // Serves as a marker: if it is still queued after the call, the region was refused before any
    // draw.
    random.script(0.5);
    app.draft.CreateProspectList();
    EXPECT_TRUE(app.Prospects.isList() && app.Prospects.empty());
    EXPECT_EQ(random.scriptedLeft(), 1u);  // nothing was drawn
    // Drops the unused marker, so the next region again starts with exactly one queued draw;
    // random is a reference, so this resets the app's own generator.
    random = Random(17);
  }
}

TEST_F(Prospects, ARegionRunningPastTheTableIsCutAtItsEnd) {
  // Only rows 2880 to 2883 exist, so 4 of the 240 cities claimed can be drawn.
  region(2880, 240);
  // The city draws are not scripted, so one list could stay inside the table by luck; twenty make
  // a draw past the end likely to show.
  for (int round = 0; round < 20; ++round) {
    app.draft.CreateProspectList();
    for (const Value& p : app.Prospects.items()) {
      bool found = false;
      for (std::size_t r = 2880; r < 2884; ++r)
        found = found ||
                looseEquals(app.WorldCities.at(r).at(tables::WorldCityName), p.at(PlayerHomeCity));
      // The home city must match one of the four last rows.
      EXPECT_TRUE(found);
    }
  }
}

}  // namespace

// The name and city tables: counts, duplicate structure, forms and ranges the game relies on.
#include "tables/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace qx;
using namespace qx::tables;

namespace {

// Keeps row order and duplicates, so the positions and tallies the tests check are those of the
// loaded list itself.
std::vector<std::string> textsOf(const Value& list) {
  std::vector<std::string> out;
  for (const Value& v : list.items()) out.push_back(v.str());
  return out;
}

// The map's size is the number of distinct names, and its values add up to the list's length: "A",
// "B", "A" gives two keys with the counts 2 and 1, three entries in all.
std::map<std::string, int> countsOf(const std::vector<std::string>& names) {
  std::map<std::string, int> counts;
  for (const std::string& n : names) ++counts[n];
  return counts;
}

// Every call loads into a new Value and hands back plain strings, so no test sees a list that
// another has touched. firstNames works the same way.
std::vector<std::string> lastNames() {
  Value v;
  Loadlastnames(v);
  return textsOf(v);
}

std::vector<std::string> firstNames() {
  Value v;
  FirstNamesList(v);
  return textsOf(v);
}

// The cast is needed because the <cctype> functions take only EOF or values that fit an unsigned
// char, and a plain char can be negative. The two helpers below cast for the same reason.
bool isLower(char c) {
  return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool isUpper(char c) {
  return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool isLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

TEST(NameTables, CountsAndDuplicates) {
  const auto last = lastNames();
  const auto first = firstNames();
  ASSERT_EQ(last.size(), 850u);
  ASSERT_EQ(first.size(), 481u);

  const auto lastCounts = countsOf(last);
  EXPECT_EQ(lastCounts.size(), 832u);
  // A last name stands once or twice. The figures hang together: 832 distinct names and 18 second
  // copies make the 850 rows, so changing one of them means changing another.
  EXPECT_EQ(std::count_if(lastCounts.begin(), lastCounts.end(),
                          [](const auto& e) { return e.second == 2; }),
            18);
  EXPECT_TRUE(std::all_of(lastCounts.begin(), lastCounts.end(),
                          [](const auto& e) { return e.second <= 2; }));

  const auto firstCounts = countsOf(first);
  EXPECT_EQ(firstCounts.size(), 329u);
  // A name standing three times adds 1 to repeatedNames and 2 to repeatedEntries. The 329 distinct
  // names and 152 further copies make the 481 rows, and since 152 is more than 82, some first
  // names stand at least three times.
  int repeatedNames = 0, repeatedEntries = 0;
  for (const auto& [name, copies] : firstCounts) {
    if (copies > 1) ++repeatedNames;
    repeatedEntries += copies - 1;
  }
  EXPECT_EQ(repeatedNames, 82);
  EXPECT_EQ(repeatedEntries, 152);

  // Goes through the distinct first names, so a name found in both tables counts once, however
  // often either table repeats it.
  int inBoth = 0;
  for (const auto& [name, copies] : firstCounts) inBoth += lastCounts.count(name) ? 1 : 0;
  EXPECT_EQ(inBoth, 18);
}

TEST(NameTables, TheLastEightStandNowhereElse) {
  const auto last = lastNames();
  const auto firstCounts = countsOf(firstNames());
  const auto lastCounts = countsOf(last);
  // Depends on the order of the table: the rows from SharedLastNameRows on are its tail. Sorting
  // the list, or adding a name at the end, changes which names are held to this rule.
  for (int i = SharedLastNameRows; i < LastNameRows; ++i) {
    SCOPED_TRACE(last[i]);
    // The count of 1 is the row itself. at() finds its key in any case, because lastCounts was
    // made from the same list.
    EXPECT_EQ(lastCounts.at(last[i]), 1);
    EXPECT_EQ(firstCounts.count(last[i]), 0u);
  }
}

TEST(NameTables, Forms) {
  int particles = 0, marked = 0;
  for (const std::string& n : lastNames()) {
    SCOPED_TRACE(n);
    // Has to stop the test rather than only report, because front() and back() below may not be
    // called on an empty string.
    ASSERT_GE(n.size(), 2u);
    EXPECT_LE(n.size(), 14u);
    EXPECT_TRUE(isLetter(n.front()) && isLetter(n.back()));
    for (std::size_t k = 0; k < n.size(); ++k) {
      const char c = n[k];
      if (isLetter(c)) continue;
      EXPECT_TRUE(c == '-' || c == ' ' || c == '\'');
      // Looking one past k is allowed even at the last character, where a std::string gives '\0'.
      // That is no letter, so a name ending in a mark fails here too.
      EXPECT_TRUE(isLetter(n[k + 1]));  // never two marks together
    }
    // Counts names and not marks, so two marks in one name add 1. "van Oosterom" goes into both
    // tallies, here for its space and below for its small first letter.
    if (n.find_first_of("- '") != std::string::npos) ++marked;
    if (isLower(n.front())) {
      ++particles;
      // In "van Oosterom" the space is at 3 and n[4] is 'O'. Without a space find gives npos, npos
      // + 1 wraps to 0, and the small first letter is looked at again and fails.
      EXPECT_TRUE(isUpper(n[n.find(' ') + 1]));  // "van Oosterom"
    }
  }
  EXPECT_EQ(particles, 1);
  EXPECT_GE(marked, 3);  // a few, not many
  EXPECT_LE(marked, 30);

  for (const std::string& n : firstNames()) {
    SCOPED_TRACE(n);
    ASSERT_GE(n.size(), 2u);
    EXPECT_LE(n.size(), 10u);
    EXPECT_TRUE(isUpper(n.front()));
    // Stricter than for the last names: after the capital only small letters pass, so a hyphen, a
    // space, an apostrophe or a second capital fails.
    EXPECT_TRUE(std::all_of(n.begin() + 1, n.end(), isLower));
  }
}

TEST(NameTables, LoadingReplacesTheList) {
  // Begins with an entry already in the list. If loading appended, the two loads would leave 1 + 2
  // * 850 = 1701 entries. The same Value then takes the other table, and must hold that table's
  // 481 names alone.
  Value names = Value(List{Value("Stale")});
  Loadlastnames(names);
  Loadlastnames(names);
  EXPECT_EQ(names.size(), 850u);
  EXPECT_NE(names[0].str(), "Stale");
  FirstNamesList(names);
  EXPECT_EQ(names.size(), 481u);
}

namespace {

// The fifty states and the District of Columbia, 51 names, compared letter for letter.
// NorthAmericanRows uses the set both ways: the rows up to LastUSARow must be in it, the Caribbean
// ones must not.
const std::set<std::string> kStates = {"Alabama",        "Alaska",         "Arizona",
                                       "Arkansas",       "California",     "Colorado",
                                       "Connecticut",    "Delaware",       "District of Columbia",
                                       "Florida",        "Georgia",        "Hawaii",
                                       "Idaho",          "Illinois",       "Indiana",
                                       "Iowa",           "Kansas",         "Kentucky",
                                       "Louisiana",      "Maine",          "Maryland",
                                       "Massachusetts",  "Michigan",       "Minnesota",
                                       "Mississippi",    "Missouri",       "Montana",
                                       "Nebraska",       "Nevada",         "New Hampshire",
                                       "New Jersey",     "New Mexico",     "New York",
                                       "North Carolina", "North Dakota",   "Ohio",
                                       "Oklahoma",       "Oregon",         "Pennsylvania",
                                       "Rhode Island",   "South Carolina", "South Dakota",
                                       "Tennessee",      "Texas",          "Utah",
                                       "Vermont",        "Virginia",       "Washington",
                                       "West Virginia",  "Wisconsin",      "Wyoming"};

// The length is compared first because the subtraction is unsigned: with a tail longer than s it
// would wrap to a huge position, and compare would throw std::out_of_range.
bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST(CityTables, MapPointTenPointTwoPixelsADegree) {
  struct Case {
    double north, west, x, y;
  };
  // The cases lie on x = 1618 - 10.2 * west and y = 700 - 10.2 * north. For 50 north and 100 west
  // that is 1618 - 1020 = 598 and 700 - 510 = 190. Both shrink as the degrees grow, since west is
  // to the left and north is up, where y is smaller.
  for (Case c : {Case{0, 0, 1618, 700},
                 {50, 100, 598, 190},
                 {39.74, 104.99, 547.102, 294.652},
                 {25.76, 80.19, 800.062, 437.248}}) {
    SCOPED_TRACE(c.west);
    const MapPoint point = MapPointOfCity(Value{"City", "State", 1000, c.north, c.west});
    EXPECT_NEAR(point.x, c.x, 1e-9);
    EXPECT_NEAR(point.y, c.y, 1e-9);
  }
}

TEST(CityTables, NorthAmericanRows) {
  Value cities;
  LoadUSACities(cities);
  ASSERT_EQ(cities.size(), static_cast<std::size_t>(USCityRows));
  int canada = 0, mexico = 0, caribbean = 0;
  std::set<std::string> places;
  for (int i = 0; i < USCityRows; ++i) {
    const Value& row = cities[i];
    SCOPED_TRACE(row[USCityName].str() + ", " + row[USCityState].str());
    ASSERT_EQ(row.size(), 5u);
    ASSERT_TRUE(row[USCityName].isText() && !row[USCityName].str().empty());
    const std::string state = row[USCityState].str();
    // insert gives false in second when the key is already there. The state is part of the key, so
    // towns of one name may stand in different states, but not twice in the same one.
    EXPECT_TRUE(places.insert(row[USCityName].str() + "|" + state).second);
    const double population = row[USCityPopulation].num();
    EXPECT_EQ(population, static_cast<double>(row[USCityPopulation].whole()));
    EXPECT_GT(population, 500);
    // Longitude counts degrees west as positive here, while the world table counts degrees east
    // with a sign. The limits below agree with the map: 64.7 and 157.9 west give x = 958.06 and
    // 7.42, and 17.9 and 61.3 north give y = 517.42 and 74.74.
    const double north = row[USCityLatitude].num(), west = row[USCityLongitude].num();
    EXPECT_GE(north, 17.9);
    EXPECT_LE(north, 61.3);
    EXPECT_GE(west, 64.7);
    EXPECT_LE(west, 157.9);
    // The founding screen's marker lies on the map.
    const MapPoint point = MapPointOfCity(row);
    EXPECT_TRUE(point.x >= 0 && point.x <= 960 && point.y >= 0 && point.y <= 640);
    // The order of the rows matters: the states come first, up to LastUSARow, and the branches
    // below sort the rest. A state's row put after that point ends in the last branch and fails
    // there.
    if (i <= LastUSARow) {
      EXPECT_EQ(kStates.count(state), 1u);
    } else if (endsWith(state, ", Canada")) {
      ++canada;
    } else if (state == "Mexico") {
      ++mexico;
    } else {
      EXPECT_EQ(kStates.count(state), 0u);
      ++caribbean;
    }
  }
  // Between them the three tallies take in every row after LastUSARow, so 28 rows follow it.
  EXPECT_EQ(canada, 10);
  EXPECT_EQ(mexico, 8);
  EXPECT_EQ(caribbean, 10);
  EXPECT_EQ(cities[0][USCityName].str(), "New York City");
}

TEST(CityTables, NoRowIsAPlaceTheCityToolLeavesOut) {
  // Districts and sections of other cities, and places that carry their district's figure.
  const std::set<std::string> leftOut = {"Ironville",
                                         "Musaffah",
                                         "Takeo",
                                         "Soweto",
                                         "Manukau City",
                                         "Budta",
                                         "Malingao",
                                         "Magugpo Poblacion",
                                         "Kampung Baru Subang",
                                         "Kyain Seikgyi Township"};
  Value us, world;
  LoadUSACities(us);
  LoadWorldCities(world);
  // The two tables have their own constants for the name's column. Only a whole name matches, so a
  // row whose name merely contains one of these passes.
  for (const Value& row : us.items()) EXPECT_EQ(leftOut.count(row[USCityName].str()), 0u);
  for (const Value& row : world.items()) EXPECT_EQ(leftOut.count(row[WorldCityName].str()), 0u);
}

namespace {

// A run of neighbouring rows with one country. The blocks leave no gaps: first + count is the next
// block's first, as Afghanistan's 0 + 10 is Albania's 10. A city added to one country therefore
// raises its count and the first of every later block. The last block ends at 2879 + 5 = 2884, the
// length of the table.
struct Block {
  const char* country;
  int first;
  int count;
};

// The country blocks of the world table, spelled as the screens show them.
constexpr Block kBlocks[] = {
    {"Afghanistan", 0, 10},
    {"Albania", 10, 2},
    {"Angola", 12, 4},
    {"Argentina", 16, 32},
    {"Australia", 48, 11},
    {"Austria", 59, 6},
    {"Azerbaijan", 65, 3},
    {"Bahrain", 68, 1},
    {"Bangladesh", 69, 31},
    {"Belarus", 100, 13},
    {"Belgium", 113, 7},
    {"Benin", 120, 5},
    {"Bolivia", 125, 7},
    {"Bosnia", 132, 4},
    {"Botswana", 136, 2},
    {"Brazil", 138, 133},
    {"Bulgaria", 271, 8},
    {"Burkina Faso", 279, 2},
    {"Burundi", 281, 1},
    {"Cambodia", 282, 3},
    {"Cameroon", 285, 8},
    {"Canada", 293, 21},
    {"Central African Republic", 314, 1},
    {"Chad", 315, 2},
    {"Chile", 317, 22},
    {"China", 339, 240},
    {"Colombia", 579, 29},
    {"Congo Democratic Rep.", 608, 2},
    {"Costa Rica", 610, 1},
    {"Cote I'voire", 611, 9},
    {"Croatia", 620, 3},
    {"Cuba", 623, 15},
    {"Czech", 638, 6},
    {"Denmark", 644, 4},
    {"Djbouti", 648, 1},
    {"Dominican Republic", 649, 11},
    {"Egypt", 660, 26},
    {"El Salvador", 686, 3},
    {"Equador", 689, 15},
    {"Estonia", 704, 2},
    {"Ethiopia", 706, 8},
    {"Fiji", 714, 1},
    {"Finland", 715, 4},
    {"France", 719, 33},
    {"French Polynesia", 752, 1},
    {"Gabon", 753, 1},
    {"Gambia", 754, 1},
    {"Germany", 755, 57},
    {"Guam", 812, 2},
    {"Ghana", 814, 3},
    {"Greece", 817, 5},
    {"Guatemala", 822, 1},
    {"Guinea", 823, 1},
    {"Guinea Bissau", 824, 1},
    {"Guyana", 825, 1},
    {"Honduras", 826, 4},
    {"Hong Kong", 830, 1},
    {"Hungary", 831, 9},
    {"Iceland", 840, 1},
    {"India", 841, 144},
    {"Indonesia", 985, 54},
    {"Iran", 1039, 60},
    {"Iraq", 1099, 21},
    {"Ireland", 1120, 2},
    {"Israel", 1122, 6},
    {"Italy", 1128, 39},
    {"Jamaica", 1167, 1},
    {"Japan", 1168, 163},
    {"Jordan", 1331, 4},
    {"Kazakstan", 1335, 19},
    {"Kenya", 1354, 8},
    {"Krygzstan", 1362, 2},
    {"Kuwait", 1364, 3},
    {"Laos", 1367, 3},
    {"Latvia", 1370, 2},
    {"Lebanon", 1372, 4},
    {"Lesotho", 1376, 1},
    {"Liberia", 1377, 1},
    {"Lithuania", 1378, 5},
    {"Macedonia", 1383, 1},
    {"Madagascar", 1384, 5},
    {"Malawi", 1389, 2},
    {"Malaysia", 1391, 24},
    {"Mali", 1415, 8},
    {"Martinique", 1423, 1},
    {"Mexico", 1424, 166},
    {"Moldova", 1590, 4},
    {"Mongolia", 1594, 1},
    {"Morocco", 1595, 17},
    {"Mozambique", 1612, 8},
    {"Myanmar", 1620, 18},
    {"Namibia", 1638, 1},
    {"Nepal", 1639, 5},
    {"Netherlands", 1644, 20},
    {"New Zealand", 1664, 6},
    {"Nicaragua", 1670, 5},
    {"Niger", 1675, 4},
    {"Nigeria", 1679, 81},
    {"Norway", 1760, 3},
    {"Pakistan", 1763, 50},
    {"Panama", 1813, 1},
    {"Papua New Guinea", 1814, 1},
    {"Paraguay", 1815, 2},
    {"Peru", 1817, 17},
    {"Philippines", 1834, 72},
    {"Poland", 1906, 33},
    {"Portugal", 1939, 5},
    {"Puerto Rico", 1944, 3},
    {"Reunion", 1947, 2},
    {"Romania", 1949, 26},
    {"Russia", 1975, 165},
    {"Rwanda", 2140, 1},
    {"Sahara", 2141, 1},
    {"Saudi Arabia", 2142, 8},
    {"Senegal", 2150, 6},
    {"Sierra Leone", 2156, 3},
    {"Singapore", 2159, 1},
    {"Slovakia", 2160, 2},
    {"Slovenia", 2162, 2},
    {"Somalia", 2164, 4},
    {"South Africa", 2168, 33},
    {"South Korea", 2201, 41},
    {"Spain", 2242, 45},
    {"Sri Lanka", 2287, 7},
    {"Sudan", 2294, 14},
    {"Suriname", 2308, 1},
    {"Sweden", 2309, 12},
    {"Switzerland", 2321, 5},
    {"Syria", 2326, 10},
    {"Tajikistan", 2336, 2},
    {"Tanzania", 2338, 18},
    {"Thailand", 2356, 15},
    {"Tunisia", 2371, 7},
    {"Turkey", 2378, 52},
    {"Turkmenistan", 2430, 5},
    {"Uganda", 2435, 1},
    {"Ukraine", 2436, 51},
    {"United Arab Emirates", 2487, 5},
    {"United Kingdom", 2492, 50},
    {"United States of America", 2542, 208},
    {"Uraguay", 2750, 1},
    {"Uzbekistan", 2751, 17},
    {"Venezuela", 2768, 38},
    {"Vietnam", 2806, 25},
    {"Yemen", 2831, 7},
    {"Yugoslavia", 2838, 7},
    {"Zaire", 2845, 26},
    {"Zambia", 2871, 8},
    {"Zimbabwe", 2879, 5},
};

}  // namespace

TEST(CityTables, WorldRowsFormTheCountryBlocks) {
  Value cities;
  LoadWorldCities(cities);
  ASSERT_EQ(cities.size(), static_cast<std::size_t>(WorldCityRows));
  // Walk the rows as the scouting list does: a block starts where the country changes.
  struct Found {
    std::string country;
    int first;
    int count;
  };
  std::vector<Found> found;
  for (int i = 0; i < WorldCityRows; ++i) {
    const Value& row = cities[i];
    ASSERT_EQ(row.size(), 5u);
    // The id is the row's own index, so putting a row in or taking one out means renumbering those
    // after it.
    EXPECT_EQ(row[WorldCityId].num(), i);
    const double north = row[WorldCityLatitude].num(), east = row[WorldCityLongitude].num();
    EXPECT_TRUE(north >= -90 && north <= 90 && east >= -180 && east <= 180) << i;
    EXPECT_FALSE(row[WorldCityName].str().empty()) << i;
    const std::string& country = row[WorldCityCountry].str();
    // empty() is asked first because back() needs an element. A new block starts at 0, as the row
    // that opens it is counted just below. A country that comes back later opens a second block,
    // and the number of blocks no longer matches.
    if (found.empty() || country != found.back().country) {
      found.push_back({country, i, 0});
    }
    ++found.back().count;
  }
  // Stops the test on a difference, since the loop uses b for both lists and could run past the
  // end of kBlocks.
  ASSERT_EQ(found.size(), std::size(kBlocks));
  for (std::size_t b = 0; b < found.size(); ++b) {
    SCOPED_TRACE(kBlocks[b].country);
    EXPECT_EQ(found[b].country, kBlocks[b].country);
    EXPECT_EQ(found[b].first, kBlocks[b].first);
    EXPECT_EQ(found[b].count, kBlocks[b].count);
  }
  // By kBlocks these rows run from 2542 to 2542 + 208 - 1 = 2749. A row of this country followed
  // by one of another can only be the last, which ties WorldUSALastRow to 2749.
  EXPECT_EQ(cities[WorldUSAFirstRow][WorldCityCountry].str(), "United States of America");
  EXPECT_EQ(cities[WorldUSALastRow][WorldCityCountry].str(), "United States of America");
  EXPECT_NE(cities[WorldUSALastRow + 1][WorldCityCountry].str(), "United States of America");
}

TEST(CityTables, NoCityStandsTwiceInItsCountry) {
  Value cities;
  LoadWorldCities(cities);
  std::set<std::string> seen;
  // One name may stand in several countries. There is no state in this key, so two cities of the
  // same name within the United States would clash.
  for (const Value& row : cities.items()) {
    EXPECT_TRUE(seen.insert(row[WorldCityCountry].str() + "|" + row[WorldCityName].str()).second)
        << row[WorldCityName].str();
  }
}

TEST(CityTables, BuildingAgainGivesTheSameRows) {
  // One list is loaded once and the other twice, so loading that appended would double the second.
  // Rows that differed from call to call would show as well.
  Value once, twice;
  LoadUSACities(once);
  LoadUSACities(twice);
  LoadUSACities(twice);
  EXPECT_TRUE(sameAs(once, twice));
  Value world, worldTwice;
  LoadWorldCities(world);
  LoadWorldCities(worldTwice);
  LoadWorldCities(worldTwice);
  EXPECT_TRUE(sameAs(world, worldTwice));
}

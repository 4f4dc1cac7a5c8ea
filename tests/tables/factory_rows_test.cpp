// The factory rows of the default league: every count, range and form the league relies on,
// the team table as the league is laid out, and the map markers near their cities.
#include "tables/factory_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/coach_record.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "tables/tables.h"

using namespace qx;
using namespace qx::tables;

namespace {

struct TeamFacts {
  const char* city;
  const char* country;
  const char* cityState;
  int capacity;
  int population;
  const char* division;
  double north;  // where the city really is
  double west;
};

// The league's teams: city, country, city and state, capacity, population, division, and the
// city's real position.
constexpr TeamFacts kTeams[kTeamRowCount] = {
    {"Atlanta", "USA", "Atlanta, Georgia", 20000, 432000, "Southeast", 33.749, 84.388},
    {"Boston", "USA", "Boston, Massachusetts", 18700, 625000, "Atlantic", 42.358, 71.06},
    {"Brooklyn", "USA", "Brooklyn, New York", 19000, 278000, "Atlantic", 40.65, 73.95},
    {"Charlotte", "USA", "Charlotte, North Carolina", 19000, 751000, "Southeast", 35.227, 80.843},
    {"Chicago", "USA", "Chicago, Illinois", 23000, 2707000, "Central", 41.85, 87.65},
    {"Cleveland", "USA", "Cleveland, Ohio", 21000, 394000, "Central", 41.499, 81.695},
    {"Dallas", "USA", "Dallas, Texas", 19000, 1223000, "Southwest", 32.783, 96.807},
    {"Denver", "USA", "Denver, Colorado", 19000, 620000, "Northwest", 39.739, 104.985},
    {"Detroit", "USA", "Detroit, Michigan", 22000, 707000, "Central", 42.331, 83.046},
    {"Golden State", "USA", "Oakland, California", 20000, 396000, "Pacific", 37.804, 122.271},
    {"Houston", "USA", "Houston, Texas", 18000, 2145000, "Southwest", 29.763, 95.363},
    {"Indiana", "USA", "Indianapolis, Indiana", 19000, 828000, "Central", 39.768, 86.158},
    {"Los Angeles", "USA", "Los Angeles, California", 19000, 3820000, "Pacific", 34.052, 118.244},
    {"Los Angeles", "USA", "Los Angeles, California", 19000, 3820000, "Pacific", 34.052, 118.244},
    {"Memphis", "USA", "Memphis, Tennessee", 18000, 652000, "Southwest", 35.15, 90.049},
    {"Miami", "USA", "Miami, Florida", 20000, 409000, "Southeast", 25.774, 80.194},
    {"Milwaukee", "USA", "Milwaukee, Wisconsin", 19000, 598000, "Central", 43.039, 87.906},
    {"Minnesota", "USA", "Minneapolis, Minnesota", 20000, 388000, "Northwest", 44.98, 93.264},
    {"New Orleans", "USA", "New Orleans, Louisiana", 19000, 361000, "Southwest", 29.955, 90.075},
    {"New York", "USA", "New York, New York", 20000, 8245000, "Atlantic", 40.714, 74.006},
    {"Oklahoma City", "USA", "Oklahoma City, Oklahoma", 19000, 592000, "Northwest", 35.468, 97.516},
    {"Orlando", "USA", "Orlando, Florida", 19000, 423000, "Southeast", 28.538, 81.379},
    {"Philadelphia", "USA", "Philadelphia, Pennsylvania", 22000, 1536000, "Atlantic", 39.952,
     75.164},
    {"Phoenix", "USA", "Phoenix, Arizona", 18000, 1469000, "Pacific", 33.448, 112.074},
    {"Portland", "USA", "Portland, Oregon", 20000, 594000, "Northwest", 45.523, 122.676},
    {"Sacramento", "USA", "Sacramento, California", 17000, 472000, "Pacific", 38.582, 121.494},
    {"San Antonio", "USA", "San Antonio, Texas", 19000, 1360000, "Southwest", 29.424, 98.494},
    {"Toronto", "Canada", "Toronto, Canada", 20000, 2615000, "Atlantic", 43.7, 79.416},
    {"Utah", "USA", "Salt Lake City, Utah", 20000, 190000, "Northwest", 40.761, 111.891},
    {"Washington", "USA", "Washincton, D.C", 20000, 618000, "Southeast", 38.895, 77.036},
};

// The East conference of the season code; the West is the other fifteen.
const std::set<int> kEast = {0, 1, 2, 3, 4, 5, 8, 11, 15, 16, 19, 21, 22, 27, 29};
// Must agree with kEast: a team's index is in that set exactly when its division is one of these
// three.
const std::set<std::string> kEastDivisions = {"Atlantic", "Central", "Southeast"};

// Lays a factory row out as the list the model's rating functions read by column. Position in the
// braces decides the column, from 0 for the first name to 25 for stamina, so swapping two entries
// would still compile but feed the wrong figures into every value and salary checked below.
Value recordOf(const PlayerRow& r) {
  return {r.firstName,   r.lastName,  r.tag,  r.position,   r.age,    r.games,     r.minutes,
          r.team,        r.defence,   r.to,   r.fta,        r.ftp,    r.insideFga, r.insideFgp,
          r.tpa,         r.tpp,       r.oreb, r.flashiness, r.dreb,   r.fastBreak, r.ast,
          r.personality, r.potential, r.stl,  r.blk,        r.stamina};
}

// The value is computed from the row's figures, so changing a single statistic can move a player's
// value, his salary and his team's payroll out of their tested bounds together.
double valueOf(const PlayerRow& r) {
  return model::PlayerValueFor(recordOf(r));
}

// The joined name is the key for finding duplicates: a first or a last name may recur, but not the
// same pair.
std::string fullName(const char* first, const char* last) {
  return std::string(first) + " " + last;
}

// Lets the loader fill an empty list, then keeps only its first `rows` entries. The caller can
// thus leave out the tail of a table, as the last-name check does. Repeated names collapse in the
// set, which is fine for membership tests.
std::set<std::string> namesOf(void (*load)(Value&), int rows) {
  Value list;
  load(list);
  std::set<std::string> names;
  for (int i = 0; i < rows; ++i) names.insert(list[i].str());
  return names;
}

}  // namespace

// Walks both tables in step, so a row moved out of place fails on its index and its city at once.
TEST(FactoryTeams, RowsAreTheLeague) {
  std::map<std::string, int> divisions;
  for (std::size_t t = 0; t < kTeamRowCount; ++t) {
    const TeamRow& row = kTeamRows[t];
    const TeamFacts& facts = kTeams[t];
    SCOPED_TRACE(facts.cityState);
    EXPECT_EQ(row.index, static_cast<int>(t));
    EXPECT_STREQ(row.city, facts.city);
    EXPECT_STREQ(row.country, facts.country);
    EXPECT_STREQ(row.cityState, facts.cityState);
    EXPECT_EQ(row.capacity, facts.capacity);
    EXPECT_EQ(row.population, facts.population);
    EXPECT_STREQ(row.division, facts.division);
    // Compares two yes-or-no answers, so both sides may be false: Boston (1, Atlantic) passes as
    // true and true, Dallas (6, Southwest) as false and false.
    EXPECT_EQ(kEast.count(static_cast<int>(t)) == 1, kEastDivisions.count(row.division) == 1);
    ++divisions[row.division];
    const std::string_view nickname = row.nickname, arena = row.arena;
    EXPECT_GE(nickname.size(), 4u);
    EXPECT_LE(nickname.size(), 15u);
    EXPECT_GE(arena.size(), 11u);
    EXPECT_LE(arena.size(), 26u);
  }
  // Six divisions of five make the thirty teams. A misspelt division would appear here as a
  // seventh key.
  EXPECT_EQ(divisions.size(), 6u);
  for (const auto& [division, teams] : divisions) EXPECT_EQ(teams, 5) << division;
  // The two teams of one city share every field of the table, and the marker.
  EXPECT_EQ(kTeamRows[12].mapX, kTeamRows[13].mapX);
  EXPECT_EQ(kTeamRows[12].mapY, kTeamRows[13].mapY);
  // City, arena town and marker are alike for rows 12 and 13, so the nickname has to tell them
  // apart.
  EXPECT_STRNE(kTeamRows[12].nickname, kTeamRows[13].nickname);
}

TEST(FactoryTeams, MarkersLieOnTheMapNearTheirCities) {
  for (std::size_t t = 0; t < kTeamRowCount; ++t) {
    const TeamRow& row = kTeamRows[t];
    SCOPED_TRACE(row.cityState);
    // The edges count as on the map, which is 960 wide and 640 high.
    EXPECT_TRUE(row.mapX >= 0 && row.mapX <= 960 && row.mapY >= 0 && row.mapY <= 640);
    // The map's projection, the one the founding screen places cities with.
    const MapPoint point = MapPointOfDegrees(kTeams[t].west, kTeams[t].north);
    // Straight-line distance in map units, so both axes share one allowance: 15 across and 20 down
    // is exactly 25 and passes, while 20 and 20 gives about 28.3 and fails.
    EXPECT_LE(std::hypot(row.mapX - point.x, row.mapY - point.y), 25.0);
  }
}

namespace {

// One checked column of PlayerRow. Exactly one of the two member pointers is set, `real` for a
// double and `whole` for an int, and the other is nullptr. Both bounds are inclusive.
struct Range {
  const char* name;
  double PlayerRow::*real;
  int PlayerRow::*whole;
  double lo, hi;
};

// The range of every number of a player row.
const Range kPlayerRanges[] = {
    {"age", nullptr, &PlayerRow::age, 19, 37},
    {"games", nullptr, &PlayerRow::games, 11, 66},
    {"minutes", &PlayerRow::minutes, nullptr, 5.5, 39.2},
    {"defence", nullptr, &PlayerRow::defence, 12, 100},
    {"TO", &PlayerRow::to, nullptr, 0.15, 3.5},
    {"FTA", &PlayerRow::fta, nullptr, 4, 502},
    {"FTP", &PlayerRow::ftp, nullptr, 0.40, 0.99},
    {"inside FGA", &PlayerRow::insideFga, nullptr, 20, 1300},
    {"inside FGP", &PlayerRow::insideFgp, nullptr, 0.349, 0.67},
    {"TPA", &PlayerRow::tpa, nullptr, 0.5, 422},
    {"TPP", &PlayerRow::tpp, nullptr, 0, 0.51},
    {"OREB", &PlayerRow::oreb, nullptr, 0.2, 4.4},
    {"flashiness", nullptr, &PlayerRow::flashiness, 3, 100},
    {"DREB", &PlayerRow::dreb, nullptr, 0.6, 13.4},
    {"fast break", nullptr, &PlayerRow::fastBreak, 1, 99},
    {"AST", &PlayerRow::ast, nullptr, 0.1, 11.7},
    {"personality", nullptr, &PlayerRow::personality, 5, 100},
    {"potential", nullptr, &PlayerRow::potential, 30, 91},
    {"STL", &PlayerRow::stl, nullptr, 0.1, 2.5},
    {"BLK", &PlayerRow::blk, nullptr, 0, 2.63},
    {"stamina", nullptr, &PlayerRow::stamina, 15, 99},
};

}  // namespace

// Checks the stored figures first, then what the model derives from them: value, salary and the
// starting form ratings.
TEST(FactoryPlayers, EveryFigureInItsRange) {
  for (std::size_t i = 0; i < kPlayerRowCount; ++i) {
    const PlayerRow& p = kPlayerRows[i];
    for (const Range& r : kPlayerRanges) {
      // Picks whichever pointer is set; an int widens to double without loss. An entry with both
      // pointers null would be dereferenced here, so a new range needs one of them.
      const double x = r.real ? p.*(r.real) : p.*(r.whole);
      EXPECT_TRUE(x >= r.lo && x <= r.hi) << "row " << i << " " << r.name << " " << x;
    }
    const double value = valueOf(p);
    EXPECT_TRUE(value >= 18.75 && value <= 99.5) << "row " << i << " value " << value;
    // Salary is taken from the value just computed, so a failure in both usually has one cause, in
    // the row's statistics.
    const double salary = model::PlayerSalaryFor(value);
    EXPECT_TRUE(salary >= 0.59 && salary <= 16.82) << "row " << i << " salary " << salary;
    const std::string_view tag = p.tag;
    EXPECT_TRUE(tag.size() == 2 || tag.size() == 3) << "row " << i;
    // A new game seeds the form lists with these ratings; none starts above 115.
    for (int list : model::PlayerFormLists) {
      const double seed = model::FormSeed(recordOf(p), list);
      EXPECT_TRUE(seed >= 0 && seed <= 115) << "row " << i << " form list " << list << " " << seed;
    }
  }
}

// Gathers counts and payrolls in one pass over the players, then checks them team by team.
TEST(FactoryPlayers, TeamsPositionsAndPayrolls) {
  std::map<std::string, int> positions;
  std::vector<std::set<std::string>> teamPositions(kTeamRowCount);
  std::vector<int> teamSize(kTeamRowCount);
  std::vector<double> payroll(kTeamRowCount);
  int free = 0, freeTags = 0;
  for (const PlayerRow& p : kPlayerRows) {
    ++positions[p.position];
    // Counted before the team is looked at, because the tag and the team are separate facts: 63
    // rows carry "FA" but only 43 have no team, so at least 20 tagged players are on a roster.
    if (std::string_view(p.tag) == "FA") ++freeTags;
    // Free agents have to leave the loop here, since -1 would index the per-team vectors out of
    // bounds. Their positions are already counted.
    if (p.team == -1) {
      ++free;
      continue;
    }
    // An ASSERT, not an EXPECT, so that a bad team number ends the test before it is used as an
    // index.
    ASSERT_TRUE(p.team >= 0 && p.team < 30);
    teamPositions[p.team].insert(p.position);
    ++teamSize[p.team];
    payroll[p.team] += model::PlayerSalaryFor(valueOf(p));
  }
  // The five counts add up to 404 players. Less the 43 free agents that leaves 361, which matches
  // 29 teams of 12 and one of 13.
  EXPECT_EQ(positions, (std::map<std::string, int>{
                           {"C", 69}, {"PF", 95}, {"SF", 82}, {"SG", 78}, {"PG", 80}}));
  EXPECT_EQ(free, 43);
  EXPECT_EQ(freeTags, 63);
  int aboveCap = 0;
  for (std::size_t t = 0; t < kTeamRowCount; ++t) {
    SCOPED_TRACE(kTeamRows[t].cityState);
    EXPECT_EQ(teamSize[t], t == 13 ? 13 : 12);
    // Five distinct entries mean that every team can field each position.
    EXPECT_EQ(teamPositions[t].size(), 5u);
    EXPECT_TRUE(payroll[t] >= 42.16 && payroll[t] <= 67.25) << payroll[t];
    // Strictly above, so a payroll of exactly 62.5 is not counted.
    if (payroll[t] > 62.5) ++aboveCap;
  }
  EXPECT_EQ(aboveCap, 5);
}

TEST(FactoryPlayers, MostPlayersAreYoungAndSomeAreVeterans) {
  int young = 0, veterans = 0;
  for (const PlayerRow& p : kPlayerRows) {
    if (p.age >= 21 && p.age <= 26) ++young;
    if (p.age >= 34) ++veterans;
  }
  // Doubling avoids a rounded half and demands a strict majority: of 404 players, 202 would fail
  // and 203 pass. Ages 27 to 33 count in neither group.
  EXPECT_GT(young * 2, static_cast<int>(kPlayerRowCount));
  EXPECT_GE(veterans, 5);
}

TEST(FactoryPlayers, LastYearsDraftees) {
  // The set drops repeats, so the size check below proves that no row is listed twice.
  std::set<int> rows(std::begin(kDrafteeRows), std::end(kDrafteeRows));
  ASSERT_EQ(rows.size(), kDrafteeCount);
  int free = 0;
  for (int i : rows) {
    ASSERT_TRUE(i >= 0 && i < static_cast<int>(kPlayerRowCount));
    const PlayerRow& p = kPlayerRows[i];
    EXPECT_TRUE(p.age >= 19 && p.age <= 30) << i;
    if (p.team == -1) ++free;
  }
  EXPECT_EQ(free, 1);
}

// Players and coaches go into one set of full names, so a coach may not share his name with a
// player either.
TEST(FactoryPeople, NamesComeFromTheTablesAndStandOnce) {
  // Coaches and factory players take last names only from the entries the coach generator
  // draws too; the last eight stay with the rookies.
  const auto firsts = namesOf(FirstNamesList, FirstNameRows);
  const auto lasts = namesOf(Loadlastnames, SharedLastNameRows);
  std::set<std::string> people;
  for (const PlayerRow& p : kPlayerRows) {
    EXPECT_EQ(firsts.count(p.firstName), 1u) << p.firstName;
    EXPECT_EQ(lasts.count(p.lastName), 1u) << p.lastName;
    // insert reports false in `second` when the name is already there, which makes the insertion
    // itself the duplicate test.
    EXPECT_TRUE(people.insert(fullName(p.firstName, p.lastName)).second)
        << fullName(p.firstName, p.lastName);
  }
  for (const CoachRow& c : kCoachRows) {
    EXPECT_EQ(firsts.count(c.firstName), 1u) << c.firstName;
    EXPECT_EQ(lasts.count(c.lastName), 1u) << c.lastName;
    EXPECT_TRUE(people.insert(fullName(c.firstName, c.lastName)).second)
        << fullName(c.firstName, c.lastName);
  }
}

TEST(FactoryCoaches, PostsAndRanges) {
  std::vector<int> heads(kTeamRowCount), assistants(kTeamRowCount);
  for (std::size_t i = 0; i < kCoachRowCount; ++i) {
    const CoachRow& c = kCoachRows[i];
    SCOPED_TRACE(i);
    const int row = static_cast<int>(i);
    const std::string_view post = c.position;
    // The row number fixes the post: 0 to 29 are head coaches in team order, 30 to 59 the
    // assistants in the same order, and the rest are without a team. Row 42, for example, is the
    // assistant of team 12.
    if (row < 30) {
      EXPECT_EQ(c.team, row);
      EXPECT_EQ(post, "HC");
    } else if (row < 60) {
      EXPECT_EQ(c.team, row - 30);
      EXPECT_EQ(post, "AC");
    } else {
      EXPECT_EQ(c.team, -1);
      EXPECT_EQ(post, "NA");
    }
    // The conditional picks one of the two vectors by reference, so the increment lands in the
    // real tally. Coaches with team -1 are skipped because they have no element to count in.
    if (c.team >= 0) ++(post == "HC" ? heads : assistants)[c.team];
    EXPECT_TRUE(c.age >= 36 && c.age <= 68);
    EXPECT_TRUE(c.authority >= 28 && c.authority <= 90);
    EXPECT_TRUE(c.personality >= 50 && c.personality <= 95);
    EXPECT_TRUE(c.potential >= 50 && c.potential <= 95);
    for (int a : c.abilities) EXPECT_TRUE(a >= 13 && a <= 100) << a;
    // The value formula, unbounded in the build, brings every row to 52-83.
    Value coach = Value::listOf(model::CoachColumnCount);
    // CoachAbilities maps the k-th ability to its column, so the order of `abilities` in a factory
    // row must follow that list. Only these columns are filled before the value is computed.
    for (int k = 0; k < model::CoachAbilities.size(); ++k)
      coach[model::CoachAbilities[k]] = c.abilities[k];
    const double value = model::CoachValueFor(coach);
    EXPECT_TRUE(value >= 52 && value <= 83) << value;
    EXPECT_EQ(c.offerSalary, 0);
    EXPECT_EQ(c.offerYears, 0);
    EXPECT_EQ(c.offerTeam, -1);
    // The ident equals the row index, so inserting or removing a coach means renumbering those
    // after him.
    EXPECT_EQ(c.ident, row);
  }
  // The row checks cannot notice a table that ends too early, as the loop would simply stop; these
  // tallies would then show a team without its coach.
  for (std::size_t t = 0; t < kTeamRowCount; ++t) {
    EXPECT_EQ(heads[t], 1) << t;
    EXPECT_EQ(assistants[t], 1) << t;
  }
}

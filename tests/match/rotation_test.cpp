/*
 * Checks how a club's depth chart and planned minutes are built, first in pure functions and then
 * through the match object. RankByValue orders list indexes by value, PickPositions turns a ranked
 * list of positions into five starters and a bench, and PlannedMinutes gives the minutes for a
 * rank and squad size. The DepthChart tests run AutoReorderRostersPlaya on a small league and look
 * for the same rules in the roster and the player records. Each of them must call setRoster first,
 * since it rebuilds both the players and the rosters.
 */
#include "match/engine/rotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "model/league_lists.h"
#include "model/player_record.h"

using namespace qx;
using namespace qx::match;

namespace {

using Positions = std::vector<std::string>;

// The order holds list indexes, best first, not the rank of each entry.
struct RankCase {
  std::vector<double> values;
  std::vector<int> order;
};

// Fractions are cut before comparing, so 75.9 and 75.2 tie at 75 and keep their list order behind
// 76.
TEST(RotationRank, WholePartHighestFirstInListOrder) {
  const double nan = std::nan("");
  const std::vector<RankCase> cases = {
      {{75.9, 75.2, 76.0}, {2, 0, 1}},
      {{120, 99.9, 100.5, 100}, {0, 2, 3, 1}},
      // A value below 0 and no value at all count as 0: nobody is left out.
      {{-3, nan, 5, 0.5}, {2, 0, 1, 3}},
      {{}, {}},
  };
  for (const RankCase& c : cases) EXPECT_EQ(RankByValue(c.values), c.order);
}

// The first five slots are the list indexes seated at C, PF, SF, SG and PG, and the bench follows.
// At most 5 + benchPlaces indexes come back, so 7 bench places keep 12 of 14 players.
struct PickCase {
  const char* what;
  Positions positions;
  int benchPlaces;
  std::vector<int> slots;
};

TEST(RotationPick, StartersByPositionWithTheNeighbourRule) {
  // The neighbour rule turns on distance: with the second centre at index 1, a PF at index 5 is
  // four behind and the centre starts at PF, while a PF at index 3 is two behind and sends him to
  // the bench.
  const std::vector<PickCase> cases = {
      {"one of each, then the bench",
       {"PG", "SG", "SF", "PF", "C", "PG", "C", "SF"},
       8,
       {4, 3, 2, 1, 0, 5, 6, 7}},
      {"second centre plays PF when no PF is among the next three",
       {"C", "C", "SF", "SG", "PG", "PF", "SF", "SG", "PG", "C", "PF", "SF", "SG"},
       13,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"second centre sits when a PF follows within three",
       {"C", "C", "SF", "PF", "SG", "PG", "SF", "SG", "PG", "C", "PF", "SF", "SG"},
       13,
       {0, 3, 2, 4, 5, 1, 6, 7, 8, 9, 10, 11, 12}},
      {"no point guard: a later SG finding SF taken plays PG",
       {"C", "PF", "SF", "SG", "SG", "C", "PF", "SF"},
       8,
       {0, 1, 2, 3, 4, 5, 6, 7}},
      {"no big man behind the first PF: C takes the last of the bench",
       {"PF", "SF", "SG", "PG", "SF", "SG", "PG", "SF"},
       8,
       {7, 0, 1, 2, 3, 4, 5, 6}},
      {"a full bench leaves the rest out",
       {"C", "PF", "SF", "SG", "PG", "C", "PF", "SF", "SG", "PG", "C", "PF", "SF", "SG"},
       7,
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"positions the league does not know fill no place of their own",
       {"C", "G", "PF", "F", "SG", "PG", "SF", "c"},
       7,
       {0, 2, 6, 4, 5, 1, 3, 7}},
      {"a list shorter than five looks ahead from its start", {"X", "C"}, 7, {1, 0}},
      {"unknown positions and an empty one at the end of the bench fill the empty places",
       {"G", "F", "G", "F", "SG", "", "PF"},
       7,
       {5, 6, 3, 4, 2, 0, 1}},
  };
  for (const PickCase& c : cases)
    EXPECT_EQ(PickPositions(c.positions, c.benchPlaces), c.slots) << c.what;
}

TEST(RotationMinutes, TablesSumTo240) {
  // Eight and nine players have tables of their own; fifteen use the ten-player table followed by
  // zeros.
  const std::vector<std::pair<int, std::vector<int>>> tables = {
      {8, {42, 37, 34, 32, 30, 24, 22, 19}},
      {9, {38, 36, 33, 31, 28, 24, 19, 17, 14}},
      {10, {37, 35, 32, 30, 26, 23, 19, 16, 14, 8}},
      {15, {37, 35, 32, 30, 26, 23, 19, 16, 14, 8, 0, 0, 0, 0, 0}},
  };
  for (const auto& [size, minutes] : tables) {
    std::vector<int> got;
    // No table holds a negative number, so a rank without planned minutes shows up as a mismatch.
    for (int rank = 0; rank < size; ++rank) got.push_back(PlannedMinutes(rank, size).value_or(-1));
    EXPECT_EQ(got, minutes) << size;
    EXPECT_EQ(std::accumulate(got.begin(), got.end(), 0), 240) << size;
  }
  EXPECT_FALSE(PlannedMinutes(15, 16).has_value());  // the sixteenth keeps his minutes
  // Ranks count from 0, so rank 8 is one past the last of eight players.
  EXPECT_FALSE(PlannedMinutes(8, 8).has_value());
}

// A club on a bare application: players with a position and a value, all on team 0.
class DepthChart : public ::testing::Test {
 protected:
  // Must stay declared before app, which is bound to it when the members are initialised in this
  // order.
  HeadlessGame game;
  FranchiseApp& app = game.app();

  // A player's id is his index in both lists, and values needs an entry for every position.
  void setRoster(const Positions& positions, const std::vector<double>& values) {
    app.players = Value::emptyList();
    Value roster = Value::emptyList();
    for (std::size_t i = 0; i < positions.size(); ++i) {
      Value p = Value::listOf(model::PlayerSortPlaced + 1);
      p[model::PlayerPosition] = positions[i];
      p[model::PlayerValue] = values[i];
      // The number 7 stands in none of the minute tables, so finding it later shows that the cell
      // was not rewritten.
      p[model::PlayerMins] = 7;
      p[model::PlayerSortPlaced] = false;
      app.players.push(std::move(p));
      roster.push(static_cast<int>(i));
    }
    app.Roster = model::EmptyRosters();
    app.Roster[0] = std::move(roster);
  }
  std::vector<int> chart() { return model::rosterIds(app.Roster[0]); }
  int minutesOf(int id) { return static_cast<int>(app.players[id][model::PlayerMins].whole()); }
  int totalMinutes() {
    int sum = 0;
    for (int id : chart()) sum += minutesOf(id);
    return sum;
  }
};

// Seats follow position but minutes follow value: the PG with id 0 sits in the fifth seat yet
// plans 36 minutes as second best.
TEST_F(DepthChart, RanksPicksStartersAndPlansMinutes) {
  // Value order: 1 (C), 0 (PG), 3 (SF), 2 (PF), 5 (SG), 4, 6, 7, 8.
  setRoster({"PG", "C", "PF", "SF", "C", "SG", "PG", "SF", "PF"},
            {80, 90, 60, 70, 55, 58, 40, 30, 20});
  app.match.AutoReorderRostersPlaya(0);
  EXPECT_EQ(chart(), (std::vector<int>{1, 2, 3, 5, 0, 4, 6, 7, 8}));
  const std::vector<int> byRank = {1, 0, 3, 2, 5, 4, 6, 7, 8};
  const std::vector<int> nine = {38, 36, 33, 31, 28, 24, 19, 17, 14};
  for (std::size_t r = 0; r < byRank.size(); ++r) EXPECT_EQ(minutesOf(byRank[r]), nine[r]) << r;
  EXPECT_EQ(totalMinutes(), 240);
  for (int id : chart()) EXPECT_TRUE(app.players[id][model::PlayerSortPlaced].truthy());
}

// Values rise along the list, so id 7 ranks first with 42 minutes and id 0 last with 19.
TEST_F(DepthChart, EightPlayersShareTheirOwnTable) {
  setRoster({"C", "PF", "SF", "SG", "PG", "C", "SF", "PG"}, {50, 51, 52, 53, 54, 55, 56, 57});
  app.match.AutoReorderRostersPlaya(0);
  EXPECT_EQ(chart().size(), 8u);
  EXPECT_EQ(minutesOf(7), 42);
  EXPECT_EQ(minutesOf(0), 19);
  EXPECT_EQ(totalMinutes(), 240);
}

TEST_F(DepthChart, NobodyDroppedBelowZeroOrBeyondFifteen) {
  Positions positions;
  std::vector<double> values;
  const char* cycle[] = {"C", "PF", "SF", "SG", "PG"};
  for (int i = 0; i < 16; ++i) {
    positions.push_back(cycle[i % 5]);
    // Values fall from 90 to 15 in steps of 5, which makes id order the rank order until id 3 is
    // changed.
    values.push_back(90 - 5 * i);
  }
  values[3] = -12;
  setRoster(positions, values);
  app.match.AutoReorderRostersPlaya(0);
  std::vector<int> ids = chart();
  // Stops the test on a wrong size, because the loop below indexes sixteen entries.
  ASSERT_EQ(ids.size(), 16u);
  std::sort(ids.begin(), ids.end());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(ids[i], i);
  // The player below 0 ranks last, 16th: he stays on the roster and keeps the minutes he had.
  EXPECT_EQ(model::rosterIds(app.Roster[0]).back(), 3);
  EXPECT_EQ(minutesOf(3), 7);
  // With id 3 moved to the end, id 15 ranks fifteenth, the last rank that is given minutes, and
  // those are 0.
  EXPECT_EQ(minutesOf(15), 0);
  EXPECT_EQ(totalMinutes() - minutesOf(3), 240);
}

// Seven players are too few to order. Their values rise along the list, so a reordering would seat
// id 5 at C and the unchanged chart shows that none took place.
TEST_F(DepthChart, ShortOrBrokenRostersStayAsTheyAre) {
  setRoster({"C", "PF", "SF", "SG", "PG", "C", "SF"}, {50, 51, 52, 53, 54, 55, 56});
  app.match.AutoReorderRostersPlaya(0);
  EXPECT_EQ(chart(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(minutesOf(0), 7);

  setRoster({"C", "PF", "SF", "SG", "PG", "C", "SF", "PG"}, {50, 51, 52, 53, 54, 55, 56, 57});
  app.Roster[0][3] = 400;  // names no record
  app.match.AutoReorderRostersPlaya(0);
  // Looking up id 400 must not grow the player list.
  EXPECT_EQ(app.players.size(), 8u);
  EXPECT_EQ(minutesOf(0), 7);
  // Nothing is compared after these two calls; they only have to return.
  app.match.AutoReorderRostersPlaya(31);  // no such roster
  app.match.AutoReorderRostersPlaya(-1);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "match/engine/rotation.h"
#include "model/league_lists.h"
#include "model/player_record.h"

using namespace qx;
using namespace qx::match;

namespace {

TEST(PlannedMinsReader, UnsetAndOddValuesFitOnePass) {
  struct Case {
    Value cell;
    int mins;
  };
  const std::vector<Case> cases = {
      {Value(), 0},      {Value(std::nan("")), 0}, {Value(30), 30},       {Value(30.7), 30},
      {Value(-3), 0},    {Value(-0.5), 0},         {Value(60), 48},       {Value(48), 48},
      {Value("25"), 25}, {Value("soon"), 0},       {Value(HUGE_VAL), 48}, {Value(-HUGE_VAL), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PlannedMins(c.cell), c.mins) << c.cell.text();
}

TEST(SortByMinsOrder, MostFirstTiesInListOrder) {
  struct Case {
    std::vector<int> minutes;
    std::vector<int> order;
  };
  const std::vector<Case> cases = {
      {{10, 30, 20}, {1, 2, 0}},
      {{20, 20, 48, 0, 20}, {2, 0, 1, 4, 3}},
      {{0, 0, 0}, {0, 1, 2}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SortByMins(c.minutes), c.order);
}

TEST(SeatTopFiveOrder, MostMinutesChooseFirstByPreference) {
  using Five = std::array<int, StarterPlaces>;
  using Names = std::array<std::string, StarterPlaces>;
  struct Case {
    const char* what;
    Five minutes;
    Names positions;
    Five seat;  // the court slot seated at C, PF, SF, SG, PG
  };
  const std::vector<Case> cases = {
      {"already seated", {30, 30, 30, 30, 30}, {"C", "PF", "SF", "SG", "PG"}, {0, 1, 2, 3, 4}},
      {"a PF in for the C: the one with more minutes plays PF",
       {20, 34, 30, 30, 30},
       {"PF", "PF", "SF", "SG", "PG"},
       {0, 1, 2, 3, 4}},
      {"the new PF has more minutes",
       {36, 20, 30, 30, 30},
       {"PF", "PF", "SF", "SG", "PG"},
       {1, 0, 2, 3, 4}},
      {"equal minutes: the lower slot chooses first",
       {30, 30, 30, 30, 30},
       {"PG", "PG", "SF", "SG", "C"},
       {4, 3, 2, 1, 0}},
      {"two guards at SG and SF",
       {25, 40, 30, 35, 20},
       {"C", "SG", "PF", "SG", "PG"},
       {0, 2, 3, 1, 4}},
      {"an unknown position takes the first empty place",
       {30, 30, 48, 30, 30},
       {"C", "PF", "", "SG", "PG"},
       {2, 0, 1, 3, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(SeatTopFive(c.minutes, c.positions), c.seat) << c.what;
}

// Players on a bare application with a position and planned minutes; lineups of their ids.
class MatchOrderings : public ::testing::Test {
 protected:
  HeadlessGame game;
  FranchiseApp& app = game.app();

  // One player per entry; an entry of minutes below 0 leaves the cell unset.
  Value lineupOf(const std::vector<std::string>& positions, const std::vector<double>& minutes) {
    app.players = Value::emptyList();
    Value lineup = Value::emptyList();
    for (std::size_t i = 0; i < positions.size(); ++i) {
      Value p = Value::listOf(model::PlayerSortPlaced + 1);
      p[model::PlayerPosition] = positions[i];
      if (minutes[i] >= 0) p[model::PlayerMins] = minutes[i];
      p[model::PlayerID] = static_cast<int>(i);
      app.players.push(std::move(p));
      lineup.push(static_cast<int>(i));
    }
    return lineup;
  }
  static std::vector<int> ids(const Value& lineup) { return model::rosterIds(lineup); }
};

TEST_F(MatchOrderings, SortViaMinsKeepsEveryPlayer) {
  app.Home =
      lineupOf({"C", "PF", "SF", "SG", "PG", "C", "PF", "SF"}, {30, -1, 30, 48, 12.5, -1, 20, 99});
  app.players[5][model::PlayerMins] = std::nan("");
  const Value away = app.Away;
  app.match.SortViaMins(app.Home, true);
  // 99 reads as 48 and ties with the 48 ahead of it; unset and NaN read as 0.
  EXPECT_EQ(ids(app.Home), (std::vector<int>{3, 7, 0, 2, 6, 4, 1, 5}));
  EXPECT_TRUE(sameAs(app.Away, away));
  // The stored minutes stay as they were.
  EXPECT_TRUE(app.players[1][model::PlayerMins].isUnset());
  EXPECT_EQ(app.players[7][model::PlayerMins].num(), 99);

  app.Away = lineupOf({"C", "PF", "SF"}, {10, 20, 30});
  app.match.SortViaMins(app.Away, false);
  EXPECT_EQ(ids(app.Away), (std::vector<int>{2, 1, 0}));
}

TEST_F(MatchOrderings, HalfTimeKeepsTwelveByMinutes) {
  // Fourteen players, every position with a starter; the two last in minutes order leave.
  app.Away =
      lineupOf({"C", "PF", "SF", "SG", "PG", "C", "PF", "SF", "SG", "PG", "C", "PF", "SF", "SG"},
               {30, 31, 32, 33, 34, 20, 19, 18, 17, 16, 4, 15, 2, 3});
  const Value roster = app.Away;
  app.Roster[3] = roster;
  app.match.SortViaMins(app.Away, false);
  app.match.AutoOrderRostersViaMins(app.Away, false);
  EXPECT_EQ(ids(app.Away), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10}));
  // The club's roster is no business of the match orderings.
  EXPECT_TRUE(sameAs(app.Roster[3], roster));
}

TEST_F(MatchOrderings, HalfTimeFillsAStarterPlaceFromTheBench) {
  // No centre and no power forward behind the first: C takes the last bench place kept.
  app.Home = lineupOf({"PF", "SF", "SG", "PG", "SF", "SG", "PG", "SF", "SG", "PG"},
                      {40, 38, 36, 34, 20, 18, 16, 14, 12, 10});
  app.match.SortViaMins(app.Home, true);
  app.match.AutoOrderRostersViaMins(app.Home, true);
  EXPECT_EQ(ids(app.Home), (std::vector<int>{9, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(MatchOrderings, AllStarSquadsOrderedInSelectionOrder) {
  // The squad goes in as selected, not by minutes: the first centre starts though he plans 0.
  app.Home = lineupOf({"SG", "C", "PF", "SF", "PG", "C", "PF", "SF", "SG", "PG", "SF", "SG"},
                      {40, 0, 38, 36, 34, 48, 32, 30, 28, 26, 24, 22});
  app.match.AutoOrderRostersViaMins(app.Home, true);
  EXPECT_EQ(ids(app.Home), (std::vector<int>{1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11}));
  // A second ordering of an ordered squad changes nothing.
  const Value once = app.Home;
  app.match.AutoOrderRostersViaMins(app.Home, true);
  EXPECT_TRUE(sameAs(app.Home, once));
}

TEST_F(MatchOrderings, TopFiveReseatsTheCourtOnly) {
  // A power forward came in for the centre: the PF with more minutes keeps PF, the other plays C.
  app.Home = lineupOf({"PF", "PF", "SF", "PG", "SG", "C", "PG"}, {22, 30, 30, 28, 28, 25, 10});
  app.match.AutoOrderTopFive(app.Home);
  EXPECT_EQ(ids(app.Home), (std::vector<int>{0, 1, 2, 4, 3, 5, 6}));

  app.Away = lineupOf({"PF", "PF", "SF", "SG", "PG", "C"}, {36, 20, 30, 30, 30, 25});
  app.match.AutoOrderTopFive(app.Away);
  EXPECT_EQ(ids(app.Away), (std::vector<int>{1, 0, 2, 3, 4, 5}));
}

TEST_F(MatchOrderings, TopFiveSeatsUnsetMinutesOnce) {
  app.Home = lineupOf({"C", "C", "SF", "SG", "PG", "PF"}, {-1, 30, -1, 20, 20, 30});
  app.players[2][model::PlayerMins] = "lots";
  app.match.AutoOrderTopFive(app.Home);
  const std::vector<int> seated = ids(app.Home);
  EXPECT_EQ(seated, (std::vector<int>{1, 0, 2, 3, 4, 5}));

  // Fewer than five names nothing to re-seat.
  app.Away = lineupOf({"PG", "C"}, {10, 20});
  app.match.AutoOrderTopFive(app.Away);
  EXPECT_EQ(ids(app.Away), (std::vector<int>{0, 1}));
}

}  // namespace

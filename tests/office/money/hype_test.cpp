// The fan hype: the record row, each player's sources in slot order, and the percent kept
// within 1 and 100.
#include <vector>

#include "office/money/money_fixture.h"

namespace qx::moneytest {
namespace {

// Checks how UpdateHype turns the team's record and its roster into the rows of TeamHype and the
// team's hype percent. The percent starts at 40, adds the points of the rows and is then held
// between 1 and 100. The cases use a single player to look at one source or limit at a time; the
// later tests check the rows themselves, their order and an empty roster.
struct HypeCase {
  const char* name;
  double wins, losses;
  std::vector<int> traits;  // of the one roster player
  double games, rebounds;
  double percent;
};

class Hype : public MoneyTest, public ::testing::WithParamInterface<HypeCase> {};

TEST_P(Hype, IsFortyPlusItsPoints) {
  using namespace model;
  const HypeCase& c = GetParam();
  userTeam()[TeamWins] = c.wins;
  userTeam()[TeamLosses] = c.losses;
  Value& p = plainPlayer(0, 1, 2);
  // A value of 50 earns no star row, so the points come only from the record, the traits and the
  // rebounds of the case.
  p[PlayerValue] = 50;
  for (int t : c.traits) p[static_cast<std::size_t>(t)] = 1;
  p[PlayerSeasonGP] = c.games;
  p[PlayerSeasonDREB] = c.rebounds;
  rosterOf({0});
  app.office.UpdateHype();
  EXPECT_DOUBLE_EQ(num(userTeam().at(TeamHypePercent)), c.percent);
}

// The record is worth twice the wins less the losses: 30-10 gives 40 + 40 = 80, 40-5 would reach
// 110 and stops at 100, and 5-30 falls far below 1. Rebounds count per game, so 110 in 10 games is
// 11 and earns 4, while 9 earns nothing. With no games played there is no average to take and no
// row.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hype,
    ::testing::Values(HypeCase{"AWinningRecord", 30, 10, {}, 0, 0, 80},
                      HypeCase{"KeptAtAHundred", 40, 5, {}, 0, 0, 100},
                      HypeCase{"KeptAtOne", 5, 30, {model::PlayerTraitHomeCrowdFighter}, 0, 0, 1},
                      HypeCase{"ElevenReboundsAGameAddFour", 0, 0, {}, 10, 110, 44},
                      HypeCase{"NineReboundsAGameAddNothing", 0, 0, {}, 10, 90, 40},
                      HypeCase{"NoGameNoStatisticRow", 0, 0, {}, 0, 110, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyTest, EachPlayerAddsHisSourcesInTheirOrder) {
  using namespace model;
  userTeam()[TeamWins] = 3;
  userTeam()[TeamLosses] = 1;
  Value& star = plainPlayer(0, 1, 2);
  star[PlayerFirstName] = "Ava";
  star[PlayerLastName] = "Stone";
  star[PlayerValue] = 75;
  star[PlayerSeasonGP] = 2;
  star[PlayerSeasonFGM] = 20;  // 20 points a game
  star[PlayerSeasonAST] = 14;  // 7 assists a game
  star[PlayerTraitFutureHallOfFame] = 1;
  star[PlayerTraitNoShow] = 1;
  Value& other = plainPlayer(1, 1, 2);
  other[PlayerValue] = 71;  // a star without a game still counts
  other[PlayerTraitGoodLooking] = 1;
  other[PlayerTraitShowPony] = 1;
  // The traits are set in a different order from the one the rows come in: the rows follow a fixed
  // order of sources, with Hero before Ladies Man and Exciting.
  other[PlayerTraitHomeTownHero] = 1;
  rosterOf({0, 1});
  app.office.UpdateHype();

  struct Row {
    const char* trait;
    const char* name;
    double points;
  };
  const std::vector<Row> expected = {
      {"Win / Loss", "", 4},        {"Star", "A. Stone", 5},   {"Points", "A. Stone", 4},
      {"Assist", "A. Stone", 4},    {"HOF", "A. Stone", 10},   {"Boring", "A. Stone", -2},
      {"Star", "T. Player1", 5},    {"Hero", "T. Player1", 5}, {"Ladies Man", "T. Player1", 1},
      {"Exciting", "T. Player1", 2}};
  // The sizes must match before the loop reads both lists by the same index.
  ASSERT_EQ(app.TeamHype.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const Value& row = app.TeamHype.at(k);
    EXPECT_EQ(row.at(TeamHypeTrait).text(), expected[k].trait) << k;
    EXPECT_EQ(row.at(TeamHypePlayerName).text(), expected[k].name) << k;
    EXPECT_DOUBLE_EQ(num(row.at(TeamHypeRating)), expected[k].points) << k;
  }
  // The sum is 78, inside the limits, so the percent shows the points of every row unaltered.
  EXPECT_DOUBLE_EQ(num(userTeam().at(TeamHypePercent)),
                   40 + 4 + 5 + 4 + 4 + 10 - 2 + 5 + 5 + 1 + 2);
}

TEST_F(MoneyTest, AnEmptyRosterLeavesOnlyTheRecordRow) {
  userTeam()[model::TeamWins] = 2;
  userTeam()[model::TeamLosses] = 6;
  // The second pass runs on the rows of the first, so a size of one also shows that the list is
  // rebuilt and not added to.
  for (const Value& empty : {model::EmptyRoster(), Value::emptyList()}) {
    app.Roster[kUser] = empty;
    app.office.UpdateHype();
    ASSERT_EQ(app.TeamHype.size(), 1u);
    EXPECT_EQ(app.TeamHype.at(0).at(model::TeamHypeTrait).text(), "Win / Loss");
    EXPECT_DOUBLE_EQ(num(userTeam().at(model::TeamHypePercent)), 40 - 8);
  }
}

}  // namespace
}  // namespace qx::moneytest

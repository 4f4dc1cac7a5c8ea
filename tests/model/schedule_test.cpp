#include "model/schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/record_fixtures.h"
#include "model/team_record.h"

namespace qx::model {
namespace {

using testing::League30;

// The real that makes R(n) give k.
double draw(int k, int n) {
  return (k + 0.5) / n;
}

// A league of 30 teams, or 31 with the user's founded team.
League LeagueOf(int teams, int seasonLength) {
  League league;
  league.TeamInfo = League30(teams == 31 ? "Pacific" : "");
  league.GameVariables[gv::UserTeamIndex] = teams == 31 ? FoundedTeamIndex : 12;
  league.GameVariables[gv::SeasonLength] = seasonLength;
  return league;
}

// Games per team, counted from the rows.
std::vector<int> GamesPerTeam(const Value& schedule, int teams) {
  std::vector<int> games(static_cast<std::size_t>(teams), 0);
  for (const Value& row : schedule.items()) {
    ++games[static_cast<std::size_t>(row[ScheduleHomeTeam].num())];
    ++games[static_cast<std::size_t>(row[ScheduleAwayTeam].num())];
  }
  return games;
}

class ScheduleBuild : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ScheduleBuild, RowsAreUnplayedGamesOfTwoDifferentTeams) {
  const auto [teams, length] = GetParam();
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    League league = LeagueOf(teams, length);
    Random random(seed);
    ScheduleCreate(league, random);

    ASSERT_EQ(league.Schedule.size(), static_cast<std::size_t>(length * teams / 2));
    for (const Value& row : league.Schedule.items()) {
      ASSERT_EQ(row.size(), 5u);
      const auto pair = ScheduleRowTeams(row, static_cast<std::size_t>(teams));
      ASSERT_TRUE(pair);
      EXPECT_NE(pair->first, pair->second);
      EXPECT_TRUE(ScheduleRowUnplayed(row));
      for (int e : {ScheduleHomeScore, ScheduleAwayScore, ScheduleAttendance})
        EXPECT_TRUE(sameAs(row[e], Value(0)));
    }

    const std::vector<int> games = GamesPerTeam(league.Schedule, teams);
    for (int t = 0; t < teams; ++t)
      EXPECT_EQ(league.TeamInfo[t][TeamGamesScheduled].num(), games[static_cast<std::size_t>(t)]);

    if (teams == 30) {
      for (int g : games) EXPECT_EQ(g, length);
      // Each level is one round of fifteen games in which every team plays once.
      for (int level = 0; level < length; ++level) {
        std::vector<int> round(30, 0);
        for (int r = 15 * level; r < 15 * level + 15; ++r) {
          ++round[static_cast<std::size_t>(league.Schedule[r][ScheduleHomeTeam].num())];
          ++round[static_cast<std::size_t>(league.Schedule[r][ScheduleAwayTeam].num())];
        }
        for (int n : round) ASSERT_EQ(n, 1) << "level " << level;
      }
    } else {
      // At most one team ends short, by as many games as others got one too many.
      int shortTeams = 0, shortfall = 0, extra = 0;
      for (int g : games) {
        EXPECT_GE(g, 0);
        EXPECT_LE(g, length + 1);
        if (g < length) {
          ++shortTeams;
          shortfall += length - g;
        }
        if (g > length) ++extra;
      }
      EXPECT_LE(shortTeams, 1);
      EXPECT_EQ(shortfall, extra);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LeagueSizesAndSeasonLengths, ScheduleBuild,
                         ::testing::Combine(::testing::Values(30, 31),
                                            ::testing::Values(30, 60, 80)));

TEST(ScheduleCreate, TheSameSeedBuildsTheSameSeason) {
  League a = LeagueOf(31, 30), b = LeagueOf(31, 30);
  Random ra(77), rb(77);
  ScheduleCreate(a, ra);
  ScheduleCreate(b, rb);
  EXPECT_TRUE(sameAs(a.Schedule, b.Schedule));
}

TEST(ScheduleCreate, ARebuildReplacesTheOldRowsAndCounts) {
  League league = LeagueOf(30, 30);
  for (int i = 0; i < 56; ++i) league.Schedule.push(Value{1, 2, "99", "98", "Att. 1"});
  league.TeamInfo[29][TeamGamesScheduled] = 80;
  Random random(5);
  ScheduleCreate(league, random);
  EXPECT_EQ(league.Schedule.size(), 450u);
  for (const Value& row : league.Schedule.items()) ASSERT_TRUE(ScheduleRowUnplayed(row));
  for (int t = 0; t < 30; ++t) EXPECT_EQ(league.TeamInfo[t][TeamGamesScheduled].num(), 30);
}

TEST(ScheduleCreate, TheFirstTeamDrawnIsAtHomeUnderTheLevel) {
  // Four teams, two games each: four rows, the level rising once three teams have reached it.
  Value schedule = Value::emptyList();
  Value info = Value::emptyList();
  for (int t = 0; t < 4; ++t) info.push(testing::TeamRow(t, "C", "N", "Atlantic"));
  Random random;
  random.script({draw(3, 4), draw(1, 4),                          // row 0: 3 at home to 1
                 draw(3, 4), draw(0, 4), draw(2, 4), draw(0, 4),  // row 1: 3 has played
                 draw(0, 4), draw(1, 4),                          // row 2: the level is 2
                 draw(1, 4), draw(1, 4), draw(1, 4), draw(2, 4),  // row 3: a team twice, then
                 draw(3, 4), draw(2, 4)});                        // one at the level
  ScheduleCreate(schedule, info, 4, 2, random);
  EXPECT_EQ(random.scriptedLeft(), 0u);
  EXPECT_TRUE(sameAs(schedule, Value{NewScheduleRow(3, 1), NewScheduleRow(2, 0),
                                     NewScheduleRow(0, 1), NewScheduleRow(3, 2)}));
}

TEST(ScheduleCreate, TheLeagueSizeFollowsTheUsersTeam) {
  // The rows follow the team records; the draw reaches team 30 only with a founded team.
  League founded = LeagueOf(31, 30);
  Random random(9);
  ScheduleCreate(founded, random);
  EXPECT_GT(founded.TeamInfo[30][TeamGamesScheduled].num(), 0);

  League existing = LeagueOf(30, 30);
  ScheduleCreate(existing, random);
  for (const Value& row : existing.Schedule.items()) {
    ASSERT_LT(row[ScheduleHomeTeam].num(), 30);
    ASSERT_LT(row[ScheduleAwayTeam].num(), 30);
  }
}

TEST(ScheduleCreate, NoSeasonFromAStoredValueThatMakesNone) {
  for (Value length : {Value(), Value(0), Value(-30), Value(30.5), Value("Long")}) {
    SCOPED_TRACE(length.text());
    League league = LeagueOf(30, 30);
    league.GameVariables[gv::SeasonLength] = length;
    league.Schedule.push(NewScheduleRow(1, 2));
    Random random(3);
    ScheduleCreate(league, random);
    EXPECT_EQ(league.Schedule.size(), 0u);
    EXPECT_EQ(league.TeamInfo[0][TeamGamesScheduled].num(), 0);
  }
  // A founded team whose record is missing: the draw stays within the records there are.
  League league = LeagueOf(30, 30);
  league.GameVariables[gv::UserTeamIndex] = FoundedTeamIndex;
  Random random(4);
  ScheduleCreate(league, random);
  EXPECT_EQ(league.Schedule.size(), 450u);
  for (int g : GamesPerTeam(league.Schedule, 30)) EXPECT_EQ(g, 30);
}

}  // namespace
}  // namespace qx::model

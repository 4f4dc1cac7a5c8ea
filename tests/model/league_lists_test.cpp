/*
 * Checks the helpers that keep a league in plain lists: rosters, id lists, schedule rows,
 * conference lists, the champion, the ranking buffer and news items. The tests hand small Value
 * lists to the helpers and compare whole lists with sameAs, so the order of the elements counts as
 * well as their values. No test starts a game, and the ranking buffer test alone builds a League.
 * The team table comes from League30, which gains a row 30 when it is given a division.
 */
#include "model/league_lists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/league.h"
#include "model/record_fixtures.h"

namespace qx::model {
namespace {

using testing::League30;

// The first id has to replace the -1 and not follow it: adding 7 to [-1] must give [7], the same
// result as adding it to a list of size 0.
TEST(Roster, BothEmptyFormsTakeTheFirstPlayer) {
  // [-1] as the factory build and a founding give it, and a list whose last player left.
  Value placeholder = EmptyRoster();
  Value emptied = Value{12};
  // Taking out the last id leaves size 0 and does not put the -1 back, so code that reads rosters
  // meets both forms.
  ASSERT_TRUE(rosterRemove(emptied, 12));
  EXPECT_EQ(emptied.size(), 0u);
  for (Value* roster : {&placeholder, &emptied}) {
    EXPECT_TRUE(rosterIsEmpty(*roster));
    EXPECT_EQ(rosterCount(*roster), 0);
    EXPECT_TRUE(rosterIds(*roster).empty());
    rosterAdd(*roster, 7);
    EXPECT_TRUE(sameAs(*roster, Value{7}));
    rosterAdd(*roster, 9);
    EXPECT_TRUE(sameAs(*roster, Value{7, 9}));
  }
}

TEST(Roster, AdditionsAppendOnceAndOnlyPlayerIds) {
  Value roster = EmptyRoster();
  // 5 and 0 go in, the second 5 is a duplicate, -1 and -4 are below 0, and 3 goes in last, which
  // leaves [5, 0, 3]. Player 0 is a real player, so an id must be compared with 0 and not tested
  // for being nonzero.
  for (int id : {5, 0, 5, -1, -4, 3}) rosterAdd(roster, id);
  EXPECT_TRUE(sameAs(roster, Value{5, 0, 3}));
  EXPECT_TRUE(rosterContains(roster, 0));
  EXPECT_FALSE(rosterContains(roster, -1));
}

TEST(Roster, RemovalClosesTheGapAndAnAbsentIdChangesNothing) {
  struct Case {
    int id;
    bool removed;
    Value after;
  };
  // The ids stand for the middle, the first and the last place, then an absent id and the
  // placeholder's number. Each case starts from a new [2, 4, 8], so no removal affects the next
  // one.
  for (const Case& c :
       {Case{4, true, Value{2, 8}}, Case{2, true, Value{4, 8}}, Case{8, true, Value{2, 4}},
        Case{9, false, Value{2, 4, 8}}, Case{-1, false, Value{2, 4, 8}}}) {
    SCOPED_TRACE(c.id);
    Value roster = Value{2, 4, 8};
    EXPECT_EQ(rosterRemove(roster, c.id), c.removed);
    EXPECT_TRUE(sameAs(roster, c.after));
  }
  Value placeholder = EmptyRoster();
  // The list does contain -1, but as a marker and not as a player. A plain search and erase would
  // report a removal that never took place.
  EXPECT_FALSE(rosterRemove(placeholder, -1));
  EXPECT_TRUE(sameAs(placeholder, Value{-1}));
  Value empty = Value::emptyList();
  EXPECT_FALSE(rosterRemove(empty, 3));
  EXPECT_EQ(empty.size(), 0u);
  // A removal must not turn an unset value into a list as a side effect.
  Value unset;
  EXPECT_FALSE(rosterRemove(unset, 3));
  EXPECT_TRUE(unset.isUnset());
}

TEST(Roster, TheWalkSkipsEverythingButPlayerIds) {
  // Stored lists are outside input: a walk hands out whole numbers of 0 or more only.
  const Value roster =
      Value{3,  -1,           0,        -2,           4.5,   "7",  Value(),      Value{1},    true,
            11, std::nan(""), HUGE_VAL, 2147483648.0, 1e300, -0.0, 2147483646.5, 2147483647.0};
  // 4.5 and 2147483646.5 are not whole, 2147483648 is one above the int range, and "7" and true
  // are not numbers. -0.0 compares equal to 0 and comes out as the second 0, so the walk does not
  // drop duplicates. The range has to be checked before the cast, because converting a double that
  // does not fit an int is undefined.
  EXPECT_EQ(rosterIds(roster), (std::vector<int>{3, 0, 11, 0, 2147483647}));
  EXPECT_EQ(rosterCount(roster), 5);
  EXPECT_TRUE(rosterIds(Value()).empty());
  EXPECT_TRUE(rosterIsEmpty(Value()));
}

TEST(Roster, ThirtyOneEmptyListsAndTheTeamOfAPlayer) {
  Value rosters = EmptyRosters();
  ASSERT_EQ(rosters.size(), static_cast<std::size_t>(RosterListCount));
  for (const Value& r : rosters.items()) EXPECT_TRUE(sameAs(r, Value{-1}));
  rosterAdd(rosters[30], 404);
  rosterAdd(rosters[4], 12);
  EXPECT_EQ(rosterTeamOf(rosters, 404), 30);
  EXPECT_EQ(rosterTeamOf(rosters, 12), 4);
  EXPECT_EQ(rosterTeamOf(rosters, 13), std::nullopt);
  // 29 of the 31 lists still hold their -1 here, so a search that compared raw elements would
  // answer team 0.
  EXPECT_EQ(rosterTeamOf(rosters, -1), std::nullopt);
}

TEST(Roster, ADraftedRookieHoldsHisFutureIndex) {
  // The id is the sum of both arguments, 404 + 5 = 409, so rookies counted from one base get
  // different ids.
  EXPECT_EQ(PendingRookieId(404, 5), 409);
  Value roster = EmptyRoster();
  rosterAdd(roster, PendingRookieId(404, 0));
  EXPECT_TRUE(sameAs(roster, Value{404}));
}

TEST(IdLists, FreeAgentsAndUnemployedKeepTheOrderOfArrival) {
  Value freeAgents = Value::emptyList();
  // The second 2 is dropped and the first keeps its place. That is why one removal is enough below
  // and the next one returns false.
  for (int id : {40, 2, 17, 2}) idListAdd(freeAgents, id);
  EXPECT_TRUE(sameAs(freeAgents, Value{40, 2, 17}));
  EXPECT_TRUE(idListRemove(freeAgents, 2));
  EXPECT_FALSE(idListRemove(freeAgents, 2));
  EXPECT_TRUE(sameAs(freeAgents, Value{40, 17}));
}

TEST(ScheduleRows, NumbersUntilPlayedThenTexts) {
  Value row = NewScheduleRow(3, 17);
  EXPECT_TRUE(sameAs(row, Value{3, 17, 0, 0, 0}));
  EXPECT_TRUE(ScheduleRowUnplayed(row));
  ScheduleWriteResult(row, "101", "99", "Att. 18250");
  EXPECT_FALSE(ScheduleRowUnplayed(row));
  EXPECT_TRUE(sameAs(row, Value{3, 17, "101", "99", "Att. 18250"}));
  // A played row keeps texts; a row whose two scores read 0 counts as unplayed.
  EXPECT_TRUE(ScheduleRowUnplayed(Value{3, 17, "0", 0, "Att. 1"}));
  // One score other than 0 is enough to make a row played, while the text "0" in the row before
  // still reads as 0.
  EXPECT_FALSE(ScheduleRowUnplayed(Value{3, 17, 0, "88", 0}));
}

TEST(ScheduleRows, TeamsOfAStoredRowAreChecked) {
  using Teams = std::optional<std::pair<int, int>>;
  // The second argument is the number of teams, so the highest valid index is one less: 30 passes
  // among 31 teams and fails among 30.
  EXPECT_EQ(ScheduleRowTeams(Value{3, 30, 0, 0, 0}, 31), (Teams{{3, 30}}));
  EXPECT_EQ(ScheduleRowTeams(Value{3, 30, 0, 0, 0}, 30), std::nullopt);
  EXPECT_EQ(ScheduleRowTeams(Value{-1, 3, 0, 0, 0}, 30), std::nullopt);
  EXPECT_EQ(ScheduleRowTeams(Value{"3", 4}, 30), std::nullopt);
  EXPECT_EQ(ScheduleRowTeams(Value(), 30), std::nullopt);
}

TEST(ScheduleRows, RegularSeasonLength) {
  struct Case {
    int length, teams, rows;
  };
  // A game fills one date for each of two teams, so the rows are length * teams / 2, as in 30 * 31
  // / 2 = 465. A negative length gives 0 and not a negative count.
  for (Case c : {Case{30, 30, 450},
                 {60, 30, 900},
                 {80, 30, 1200},
                 {30, 31, 465},
                 {60, 31, 930},
                 {80, 31, 1240},
                 {0, 30, 0},
                 {-30, 30, 0}}) {
    EXPECT_EQ(RegularSeasonRowCount(c.length, c.teams), c.rows) << c.length << " " << c.teams;
  }
}

TEST(TeamThisConf, AFoundedTeamJoinsTheConferenceOfItsDivision) {
  const Value east = TeamThisConfFor(Conference::East, League30());
  // Team 2 stands after 16, so these lists are not sorted by index, and the positions are part of
  // what is compared.
  EXPECT_TRUE(sameAs(east, Value{0, 1, 3, 4, 5, 8, 11, 15, 16, 2, 19, 21, 22, 27, 29}));
  const Value west = TeamThisConfFor(Conference::West, League30());
  EXPECT_TRUE(sameAs(west, Value{6, 7, 9, 10, 12, 13, 14, 17, 18, 20, 23, 24, 25, 26, 28}));

  struct Case {
    const char* division;
    std::size_t eastSize, westSize;
  };
  for (Case c : {Case{"Pacific", 15, 16},
                 {"Northwest", 15, 16},
                 {"Southwest", 15, 16},
                 {"Atlantic", 16, 15},
                 {"Central", 16, 15},
                 {"Southeast", 16, 15},
                 {"", 15, 15}}) {
    SCOPED_TRACE(c.division);
    const Value info = League30(c.division);
    const Value e = TeamThisConfFor(Conference::East, info);
    const Value w = TeamThisConfFor(Conference::West, info);
    ASSERT_EQ(e.size(), c.eastSize);
    ASSERT_EQ(w.size(), c.westSize);
    const Value& grown = c.eastSize == 16 ? e : w;
    // A founded team goes to the end of its conference, at position 15. When neither list has
    // grown, that position does not exist, so the check is skipped.
    if (grown.size() == 16) {
      EXPECT_EQ(grown[15].num(), FoundedTeamIndex);
    }
  }
}

TEST(Champion, OnlyATeamOfTheGame) {
  const Value info = League30();
  EXPECT_EQ(ChampionTeam(Value(), info), std::nullopt);
  EXPECT_EQ(ChampionTeam(7, info), 7);
  // Index 30 is valid only while the table has a row 30, as in the next check.
  EXPECT_EQ(ChampionTeam(30, info), std::nullopt);
  EXPECT_EQ(ChampionTeam(30, League30("Pacific")), 30);
  EXPECT_EQ(ChampionTeam("7", info), std::nullopt);
}

TEST(SortBuffer, RowsGrowAsARankingFillsThemAndClearLLSEmptiesIt) {
  League league;
  // Writing row 2 of an empty buffer makes rows 0 and 1 exist too, so a ranking may fill its rows
  // in any order.
  SetSortRow(league.LeagueLeadersSort, 2, 31.5, 8);
  EXPECT_EQ(league.LeagueLeadersSort.size(), 3u);
  EXPECT_TRUE(sameAs(league.LeagueLeadersSort[2], Value{31.5, 8}));
  SetSortRow(league.LeagueLeadersSort, 0, 0, -1);
  EXPECT_EQ(league.LeagueLeadersSort[0][LeagueLeadersSortIdent].num(), -1);
  league.ClearLLS();
  EXPECT_TRUE(league.LeagueLeadersSort.isList());
  EXPECT_EQ(league.LeagueLeadersSort.size(), 0u);
}

TEST(News, MatchItemsHaveTwoElementsFreeAgencyItemsThree) {
  EXPECT_TRUE(
      sameAs(MatchNewsItem("Hale is unhappy", "-3 morale"), Value{"Hale is unhappy", "-3 morale"}));
  EXPECT_TRUE(
      sameAs(FreeAgencyNewsItem("Boston signs Hale", 0, -1), Value{"Boston signs Hale", 0, -1}));
}

}  // namespace
}  // namespace qx::model

/*
 * Checks the rules behind a team's row: which conference it plays in, how a new row is filled, how
 * relations move after a trade offer and how a playoff run is put into words. Each test builds its
 * own data and compares the results with literal values, so the tests share no state and can run
 * in any order. Where a rule has several cases, a table runs in one loop and SCOPED_TRACE names
 * the failing case.
 */
#include "model/team_record.h"

#include <gtest/gtest.h>

#include <set>

#include "model/record_fixtures.h"

namespace qx::model {
namespace {

using testing::League30;
using testing::put;

TEST(Conferences, TheFixedListsSplitTheLeagueInTwo) {
  std::set<int> teams(EastConferenceTeams.begin(), EastConferenceTeams.end());
  teams.insert(WestConferenceTeams.begin(), WestConferenceTeams.end());
  // A set drops repeats, so 30 members with ends 0 and 29 leave no index out.
  EXPECT_EQ(teams.size(), 30u);
  EXPECT_EQ(*teams.begin(), 0);
  EXPECT_EQ(*teams.rbegin(), 29);
}

TEST(Conferences, DivisionsAndTheFoundedTeam) {
  struct Case {
    const char* division;
    std::optional<Conference> conference;
  };
  // A misspelt or empty division gives no conference rather than a default one.
  for (Case c : {Case{"Atlantic", Conference::East},
                 {"Central", Conference::East},
                 {"Southeast", Conference::East},
                 {"Southwest", Conference::West},
                 {"Northwest", Conference::West},
                 {"Pacific", Conference::West},
                 {"Pacifc", std::nullopt},
                 {"", std::nullopt}}) {
    SCOPED_TRACE(c.division);
    EXPECT_EQ(ConferenceOfDivision(c.division), c.conference);
    // The founded team is in neither fixed list; its conference follows the division in its row.
    EXPECT_EQ(ConferenceOfTeam(League30(c.division), FoundedTeamIndex), c.conference);
  }
  // The league teams go by the fixed lists, whatever their rows say.
  const Value info = League30("Pacific");
  EXPECT_EQ(ConferenceOfTeam(info, 2), Conference::East);
  EXPECT_EQ(ConferenceOfTeam(info, 6), Conference::West);
  EXPECT_EQ(ConferenceOfTeam(League30(), FoundedTeamIndex), std::nullopt);
  // One past the founded team and one below zero: both give an empty result.
  EXPECT_EQ(ConferenceOfTeam(info, 31), std::nullopt);
  EXPECT_EQ(ConferenceOfTeam(info, -1), std::nullopt);
}

TEST(TeamRow, BuiltWithZerosAndItsOwnPicks) {
  Value row = Value::emptyList();
  put(row, TeamNickname, "Founders");
  put(row, TeamIndex, FoundedTeamIndex);
  ZeroTeamColumns(row);
  ResetPickLists(row, FoundedTeamIndex);
  EXPECT_EQ(row.size(), static_cast<std::size_t>(TeamColumnCount));
  EXPECT_EQ(row[TeamNickname].text(), "Founders");
  for (int c = TeamFirstZeroColumn; c < TeamColumnCount; ++c) {
    const bool pick = c == TeamThisYearDraftRd1 || c == TeamThisYearDraftRd2 ||
                      c == TeamNextYearDraftRd1 || c == TeamNextYearDraftRd2;
    // The braces make a list holding the team's own index, the parentheses a plain number.
    EXPECT_TRUE(sameAs(row[c], pick ? Value{30} : Value(0))) << c;
  }
}

TEST(Relations, ClampsAfterATradeOffer) {
  struct Case {
    double before, accepted, refused;
  };
  // Both moves are 10 points. 95 accepted stops at 100; 10 refused reaches 0 and stays there, but
  // 5 refused would be -5 and becomes 1.
  for (Case c :
       {Case{50, 60, 40}, {95, 100, 85}, {100, 100, 90}, {10, 20, 0}, {5, 15, 1}, {0, 10, 1}}) {
    SCOPED_TRACE(c.before);
    EXPECT_DOUBLE_EQ(RelationsAfterAcceptedOffer(c.before), c.accepted);
    EXPECT_DOUBLE_EQ(RelationsAfterRefusedOffer(c.before), c.refused);
  }
}

TEST(TeamHistory, PlayoffsTextNamesTheLastRoundReached) {
  struct Case {
    int r1w, r1l, r2w, r2l, cfw, cfl, fw, fl;
    const char* text;
  };
  // A round at 0-0 was not reached. With 4-3 and then 0-4 the run ends in the semis, although no
  // game was won there.
  for (Case c : {Case{0, 0, 0, 0, 0, 0, 0, 0, "Did not make the playoffs"},
                 {2, 4, 0, 0, 0, 0, 0, 0, "Lost 1st Round 2-4"},
                 {4, 3, 0, 4, 0, 0, 0, 0, "Lost Conference Semis 0-4"},
                 {4, 0, 4, 1, 3, 4, 0, 0, "Lost Conference Finals 3-4"},
                 {4, 0, 4, 1, 4, 2, 1, 4, "Lost Championship 1-4"},
                 {4, 0, 4, 1, 4, 2, 4, 3, "Champions 4-3"}}) {
    SCOPED_TRACE(c.text);
    Value row = League30()[0];
    // All eight columns are written, zeros included, so nothing in the fixture's row can decide
    // the text.
    put(row, TeamRound1Wins, c.r1w);
    put(row, TeamRound1Losses, c.r1l);
    put(row, TeamRound2Wins, c.r2w);
    put(row, TeamRound2Losses, c.r2l);
    put(row, TeamConfFinalsWins, c.cfw);
    put(row, TeamConfFinalsLosses, c.cfl);
    put(row, TeamFinalsWins, c.fw);
    put(row, TeamFinalsLosses, c.fl);
    EXPECT_EQ(TeamHistoryPlayoffsText(row), c.text);
  }
}

}  // namespace
}  // namespace qx::model

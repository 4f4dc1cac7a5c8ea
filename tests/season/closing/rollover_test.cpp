// The year rollover at the end of the draft.
#include "season/closing/closing_fixture.h"

namespace qx::closingtest {
namespace {

using namespace model;

// Checks the step that turns one season's team rows and counters into the next one's. Tests fill
// the columns by hand, call ClearTeamStats() and compare every row. Next year's pick lists become
// this year's before they are reset to each team's own pick, so traded picks survive the move.
class Rollover : public ClosingTest {};

TEST_F(Rollover, ClearsTheRecordsRollsThePicksAndAdvancesTheYear) {
  for (std::size_t t = 0; t < app().TeamInfo.size(); ++t) {
    Value& row = app().TeamInfo[t];
    for (int c : {TeamWins, TeamLosses, TeamFouls, 13, 16, TeamRound1Wins, TeamSeed,
                  TeamFinalsLosses, 28, 29, 30, 31, 39})
      row[static_cast<std::size_t>(c)] = 3;
  }
  // Team 4 traded its next first-round pick to team 7.
  team(4)[TeamNextYearDraftRd1] = Value::emptyList();
  // A pick list holds the indices of the teams whose picks are owned: {7, 4} is team 7's own pick
  // and the one from team 4.
  team(7)[TeamNextYearDraftRd1] = Value{7, 4};
  team(7)[TeamNextYearDraftRd2] = Value{7, 9};
  app().GameVariables[gv::AllStarGamePending] = false;
  app().GameVariables[gv::RegularSeasonHomeGames] = 40;
  app().GameVariables[gv::DroppedPlayerSalary] = 2.5;
  app().GameVariables[gv::ProspectDraftAdds] = 3;
  const double year = num(var(gv::SeasonYear));

  app().season.ClearTeamStats();

  EXPECT_EQ(num(var(gv::SeasonYear)), year + 1);
  EXPECT_TRUE(var(gv::AllStarGamePending).truthy());
  for (int slot : {gv::RegularSeasonHomeGames, gv::DroppedPlayerSalary, gv::ProspectDraftAdds})
    EXPECT_EQ(num(var(slot)), 0);
  for (std::size_t t = 0; t < app().TeamInfo.size(); ++t) {
    const Value& row = app().TeamInfo.at(t);
    for (int c :
         {TeamWins, TeamLosses, TeamFouls, 13, 16, TeamRound1Wins, TeamSeed, TeamFinalsLosses})
      EXPECT_EQ(num(row.at(c)), 0) << t << " " << c;
    const bool user = t == static_cast<std::size_t>(kUser);
    // These columns are cleared in the user's row alone; the other teams keep their 3.
    for (int c : {28, 29, 30, 31, 39}) EXPECT_EQ(num(row.at(c)), user ? 0 : 3) << t << " " << c;
    EXPECT_TRUE(sameAs(row.at(TeamNextYearDraftRd1), Value{static_cast<int>(t)}));
    EXPECT_TRUE(sameAs(row.at(TeamNextYearDraftRd2), Value{static_cast<int>(t)}));
  }
  // Team 4 gave its pick away, so its empty list moves into this year, while its next-year list
  // starts again with its own index.
  EXPECT_TRUE(team(4).at(TeamThisYearDraftRd1).empty());
  EXPECT_TRUE(sameAs(team(7).at(TeamThisYearDraftRd1), Value{7, 4}));
  EXPECT_TRUE(sameAs(team(7).at(TeamThisYearDraftRd2), Value{7, 9}));
  // This year's lists are copies: changing one leaves next year's alone.
  team(7)[TeamThisYearDraftRd1].push(1);
  EXPECT_TRUE(sameAs(team(7).at(TeamNextYearDraftRd1), Value{7}));
}

TEST_F(Rollover, AFoundedTeamsThirtyFirstRow) {
  // The new row starts as a copy of team 0, pick lists included. That is why this year's list
  // still holds 0 afterwards, while the fresh one for next year holds the row's own index, 30.
  Value row = app().TeamInfo.at(0);
  row[TeamWins] = 12;
  app().TeamInfo.push(row);
  // The rollover must cover as many rows as TeamInfo has, not a fixed 30, and treat index 30 as
  // the user's team.
  app().GameVariables[gv::UserTeamIndex] = 30;
  app().season.ClearTeamStats();
  EXPECT_EQ(num(team(30).at(TeamWins)), 0);
  EXPECT_TRUE(sameAs(team(30).at(TeamThisYearDraftRd1), Value{0}));
  EXPECT_TRUE(sameAs(team(30).at(TeamNextYearDraftRd1), Value{30}));
}

}  // namespace
}  // namespace qx::closingtest

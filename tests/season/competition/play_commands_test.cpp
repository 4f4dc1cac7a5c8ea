/*
 * Sets the user's record, roster and playoff phase by hand, calls the quick simulation, the game
 * lookup and the result booking directly, and reads back the game variables, the alert card and
 * the team columns. The expected rows come from a separate count over the schedule, so the
 * season's lookup is not checked against itself.
 */
#include "match/day/day_fixture.h"

namespace qx::daytest {
namespace {

using namespace model;

class QuickSimulate : public MatchDay {
 protected:
  // The schedule row of the user's game with that ordinal, counted by hand.
  int userRow(int ordinal) {
    // Compared before it is raised, so ordinal 0 is the first game. An ordinal past the last game
    // gives 0, which is also the valid first row.
    int seen = 0;
    for (std::size_t r = 0; r < app().Schedule.size(); ++r) {
      const Value& row = app().Schedule.at(r);
      if (row.at(0).num() == kUser || row.at(1).num() == kUser)
        if (seen++ == ordinal) return static_cast<int>(r);
    }
    return 0;
  }
};

TEST_F(QuickSimulate, TargetsTheUsersNextGame) {
  struct Case {
    int wins, losses, ordinal;
  };
  // The ordinal is wins plus losses: 3-2 gives 5 and 20-9 gives 29. 20-10 gives 30, past the last
  // game, and must be held at 29.
  for (Case c :
       {Case{0, 0, 0}, Case{3, 2, 5}, Case{20, 9, 29}, Case{20, 10, 29}, Case{25, 25, 29}}) {
    userTeam()[TeamWins] = c.wins;
    userTeam()[TeamLosses] = c.losses;
    app().GameVariables[gv::SimulationMode] = "Watch";
    app().season.FncQuickSimulate();
    EXPECT_EQ(var(gv::SimulationTarget).num(), userRow(c.ordinal)) << c.wins << "-" << c.losses;
    EXPECT_EQ(var(gv::SimulationMode).text(), "SimAll");
  }
}

TEST_F(QuickSimulate, FindGameNumberFallsBackToRowZero) {
  EXPECT_EQ(app().season.FindGameNumber(0), userRow(0));
  EXPECT_EQ(app().season.FindGameNumber(29), userRow(29));
  EXPECT_EQ(app().season.FindGameNumber(30), 0);
}

TEST_F(QuickSimulate, NeedsNinePlayers) {
  Value& roster = app().Roster[kUser];
  while (roster.size() > 8) roster.removeAt(roster.size() - 1);
  // No row has the number -7, so finding it again shows that the command stopped before it wrote a
  // target.
  app().GameVariables[gv::SimulationTarget] = -7;
  app().season.FncQuickSimulate();
  EXPECT_EQ(text("SplashAlert/Title"), "Need more players");
  EXPECT_EQ(text("SplashAlert/Alert"),
            "You do not have enough players. you must have at least 9 players to play games.");
  EXPECT_EQ(var(gv::SimulationTarget).num(), -7);
}

TEST_F(QuickSimulate, InThePlayoffsStartsNoGame) {
  app().playoffsStarted = "1st Round";
  app().GameVariables[gv::SimulationTarget] = -7;
  app().season.FncQuickSimulate();
  EXPECT_EQ(var(gv::SimulationTarget).num(), -7);
  EXPECT_FALSE(app().NowInGame);
}

TEST_F(QuickSimulate, UpdateWinnerBooksThePhasesColumns) {
  struct Case {
    const char* phase;
    int homeScore, awayScore, winColumn, lossColumn;
  };
  const Case cases[] = {{"Nope", 101, 99, TeamWins, TeamLosses},
                        {"Nope", 99, 101, TeamWins, TeamLosses},
                        {"1st Round", 90, 80, TeamRound1Wins, TeamRound1Losses},
                        {"2nd Round", 80, 90, TeamRound2Wins, TeamRound2Losses},
                        {"ConfFinals", 90, 80, TeamConfFinalsWins, TeamConfFinalsLosses},
                        {"VornFinals", 90, 80, TeamFinalsWins, TeamFinalsLosses}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    match(kUser, 7);
    app().playoffsStarted = c.phase;
    app().HomeScoreVar = c.homeScore;
    app().AwayScoreVar = c.awayScore;
    const int winner = c.homeScore > c.awayScore ? kUser : 7;
    const int loser = winner == kUser ? 7 : kUser;
    // Read before the booking, because the cases share teams and both "Nope" rows raise the same
    // columns; only the difference counts.
    const double wins = col(team(winner), c.winColumn);
    const double losses = col(team(loser), c.lossColumn);
    const double loserWins = col(team(loser), c.winColumn);
    app().season.UpdateWinner();
    EXPECT_EQ(col(team(winner), c.winColumn), wins + 1);
    EXPECT_EQ(col(team(loser), c.lossColumn), losses + 1);
    EXPECT_EQ(col(team(loser), c.winColumn), loserWins);
  }
  // Nothing for the All-Star game, nor after the finals.
  const double wins = col(team(kUser), TeamWins);
  // The last match's teams still stand, so 100-0 would be a home win for the user. The flag alone
  // must stop the first call; it is cleared before the second so that "EndOfYear" is tested by
  // itself.
  app().playoffsStarted = "Nope";
  app().HomeScoreVar = 100;
  app().AwayScoreVar = 0;
  app().AllStarWeekend = true;
  app().season.UpdateWinner();
  app().AllStarWeekend = false;
  app().playoffsStarted = "EndOfYear";
  app().season.UpdateWinner();
  EXPECT_EQ(col(team(kUser), TeamWins), wins);
}

}  // namespace
}  // namespace qx::daytest

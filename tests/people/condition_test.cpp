/*
 * Checks how injuries run down and how injured free agents develop meanwhile. One pass over the
 * league shortens injuries and wears down morale and fame; a second pass develops the free agents
 * who are still injured after it. The order of the two passes therefore decides on which day a
 * free agent stops developing. Playing a match does not shorten an injury by itself.
 */
#include "development_fixture.h"

using namespace qx;
using namespace qx::model;
using namespace qx::people::testing;

namespace {

class Condition : public DevelopmentTest {
 protected:
  int Injured(int team, double games, double morale, double fame) {
    const int id = AddPlayer(team);
    put(player(id), PlayerInjuryGames, games);
    put(player(id), PlayerMorale, morale);
    put(player(id), PlayerFlashiness, fame);
    return id;
  }
  // The user's match day after the players of both teams have developed.
  void UsersMatchDay() {
    // Must come first: a free agent on his last match of injury is then healthy when the next call
    // looks at him, and does not develop that day.
    app.people.ProgressAllInjuries();
    app.people.ProgressAllFAs();
  }
};

TEST_F(Condition, EveryInjuryInTheLeagueRunsDownByOneMatch) {
  struct Case {
    int team;
    double games, morale, fame;
    double gamesAfter, moraleAfter, fameAfter;
  };
  const Case cases[] = {
      {User, 3, 50, 40, 2, 49, 39},
      {Other, 1, 0, 0.5, 0, 1, 1},  // below 0 comes back to 1, not 0
      {FoundedTeamIndex, 2, 1, 1, 1, 0, 0},
      {PlayerFreeAgent, 5, 100, 100, 4, 99, 99},
      {Other, 0, 50, 50, 0, 50, 50},  // a healthy player is left alone
  };
  // Everyone is added before the single pass, so one call has to reach both teams, the founded
  // team and the free agents.
  std::vector<int> ids;
  for (const Case& c : cases) ids.push_back(Injured(c.team, c.games, c.morale, c.fame));
  app.people.ProgressAllInjuries();
  for (std::size_t k = 0; k < ids.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(num(ids[k], PlayerInjuryGames), cases[k].gamesAfter);
    EXPECT_EQ(num(ids[k], PlayerMorale), cases[k].moraleAfter);
    EXPECT_EQ(num(ids[k], PlayerFlashiness), cases[k].fameAfter);
  }
}

TEST_F(Condition, AComputerTeamThatPlaysTwiceStillLosesOneMatchOfInjury) {
  const int hurt = Injured(Other, 4, 50, 50);
  // Two rounds of development stand for two matches. The injury must still be 4 afterwards, or a
  // team with more matches would heal faster.
  for (int id : rosterIds(app.Roster[Other])) app.people.playerProgression(id);
  for (int id : rosterIds(app.Roster[Other])) app.people.playerProgression(id);
  EXPECT_EQ(num(hurt, PlayerInjuryGames), 4);
  UsersMatchDay();
  EXPECT_EQ(num(hurt, PlayerInjuryGames), 3);
}

TEST_F(Condition, AnInjuredFreeAgentDevelopsUntilHisInjuryHasRunOut) {
  const int hurt = Injured(PlayerFreeAgent, 3, 75, 50);
  const int healthy = AddPlayer(PlayerFreeAgent);
  // From one entry, the injury goes 3 to 2 and 2 to 1 with a development each day, then 1 to 0
  // with none, so the length stays at 3.
  const std::size_t expectedLengths[] = {2, 3, 3};
  for (std::size_t day = 0; day < 3; ++day) {
    SCOPED_TRACE(day);
    UsersMatchDay();
    EXPECT_EQ(cell(player(hurt), PlayerFormDefence).size(), expectedLengths[day]);
    EXPECT_EQ(cell(player(healthy), PlayerFormDefence).size(), 1u);
  }
  // He developed with a game form of -1 and took his trait steps.
  EXPECT_EQ(num(hurt, PlayerLastGameForm), -1);
  EXPECT_EQ(num(hurt, PlayerGamesWithTeam), 2);
  for (int f : PlayerDevelopedForms) EXPECT_EQ(cell(player(hurt), f).size(), 3u) << f;
  // Flashiness is not among the developed forms, so its history keeps its single entry.
  EXPECT_EQ(cell(player(hurt), PlayerFormFlashiness).size(), 1u);
}

TEST_F(Condition, AFreeAgentsStepsHaveNoCoachTerm) {
  // Leaves the post empty, so no assistant coach can add to the step.
  SetUserStaff(TeamAssistantCoach, -1);
  const int fa = Injured(PlayerFreeAgent, 2, 75, 50);
  put(player(fa), PlayerAge, 24);
  put(player(fa), PlayerPotential, 50);
  for (int t : PlayerTrainingLevels) put(player(fa), t, 3);
  // Form -1 takes 10 off each raw step: a draw of 0.87 leaves 27.
  app.people.ProgressAllInjuries();
  // Queued after the injury pass, so that the fourteen draws belong to the free agent's
  // development alone.
  Script({0.87, 0.87, 0.87, 0.87, 0.87, 0.87, 0.87, 0.87, 0.87, 0.87, 0.87, 0.87, 0.87, 0.87});
  app.people.ProgressAllFAs();
  ExpectAllDrawsTaken();
  EXPECT_NEAR(cell(player(fa), PlayerFormDefence).at(1).num(), 50.1, 1e-9);
}

TEST_F(Condition, ListsNamingNoRecordAreWalkedSafely) {
  // Covers a negative index, one past the end and a fraction; the roster below adds two more. With
  // no players at all, no entry can name a record.
  app.FreeAgents = Value{-1, 99, 2.5};
  put(app.Roster, Other, Value{7, -1});
  app.people.ProgressAllInjuries();
  app.people.ProgressAllFAs();
  EXPECT_EQ(app.players.size(), 0u);
}

}  // namespace

// A small default league for the new-game tests: 30 teams of two players, three free agents,
// one retired veteran, three coaches, and name tables of the full length.
#pragma once
#include <string>

#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/record_fixtures.h"

namespace qx::model::testing {

inline constexpr int FixturePlayersPerTeam = 2;
inline constexpr int FixtureFreeAgents = 3;
// Ids of the free agents and of the retired veteran.
inline constexpr int FixtureFirstFreeAgent = LeagueTeamCount * FixturePlayersPerTeam;
inline constexpr int FixtureVeteran = FixtureFirstFreeAgent + FixtureFreeAgents;
inline constexpr int FixtureFreeAgentContract = 1;

inline Value FixturePlayer(int id, int team, int age, double contractYears) {
  Value p = PlainPlayer();
  put(p, PlayerFirstName, "Given" + std::to_string(id));
  put(p, PlayerLastName, "Family" + std::to_string(id));
  put(p, PlayerID, id);
  put(p, PlayerTeam, team);
  put(p, PlayerAge, age);
  put(p, PlayerContractYears, contractYears);
  return p;
}

inline Value FixtureCoach(int id, int team, int age) {
  Value c = Value::listOf(CoachColumnCount);
  put(c, CoachTeam, team);
  put(c, CoachFirstName, "Coach");
  put(c, CoachLastName, "Number" + std::to_string(id));
  put(c, CoachAge, age);
  put(c, CoachContractYears, 2);
  put(c, CoachIdent, id);
  return c;
}

// Fills the default league and the name tables, then copies the league into the live arrays as
// the main menu does before the selection screen opens.
inline void InstallFixtureLeague(FranchiseApp& app) {
  app.ClearAllDefaults();
  app.FirstNames = Value::emptyList();
  app.lastnames = Value::emptyList();
  for (int k = 0; k < 481; ++k) app.FirstNames.push("First" + std::to_string(k));
  for (int k = 0; k < 850; ++k) app.lastnames.push("Last" + std::to_string(k));

  for (int t = 0; t < LeagueTeamCount; ++t) {
    Value row = TeamRow(t, "City" + std::to_string(t), "Nick" + std::to_string(t),
                        std::string(TeamDivisions[static_cast<std::size_t>(t % 6)]));
    put(row, TeamCityState, "City" + std::to_string(t) + ", State");
    put(row, TeamCapacity, 17000 + 100 * t);
    put(row, TeamPopulation, 500000 + 1000 * t);
    put(row, TeamFactoryFigure, 58.2);
    put(row, TeamRelations, 50);
    put(row, TeamMapPoint, Value{10 * t, 20});
    ResetPickLists(row, t);
    for (int post : {TeamHeadCoach, TeamAssistantCoach, TeamScout}) put(row, post, -1);
    app.DefaultTeam.push(std::move(row));

    Value roster = Value::emptyList();
    for (int k = 0; k < FixturePlayersPerTeam; ++k) {
      const int id = FixturePlayersPerTeam * t + k;
      app.DefaultPlayers.push(FixturePlayer(id, t, 22 + (id % 12), 3));
      roster.push(id);
    }
    app.DefaultRoster.push(std::move(roster));
  }
  app.DefaultRoster.push(EmptyRoster());
  put(app.DefaultTeam[0], TeamHeadCoach, 0);

  for (int k = 0; k < FixtureFreeAgents; ++k) {
    const int id = FixtureFirstFreeAgent + k;
    app.DefaultPlayers.push(FixturePlayer(id, PlayerFreeAgent, 28, FixtureFreeAgentContract));
    app.DefaultFreeAgents.push(id);
  }
  // The only player aged 34 to 49: the father of every Daddys Boy.
  app.DefaultPlayers.push(FixturePlayer(FixtureVeteran, PlayerOutOfLeague, 40, 0));

  app.DefaultCoaches.push(FixtureCoach(0, 0, 50));
  for (int c = 1; c <= 2; ++c) {
    app.DefaultCoaches.push(FixtureCoach(c, CoachUnemployed, 40 + c));
    app.DefaultUnemployed.push(c);
  }
  app.LoadDefaults();
}

// The main menu's choices: the kind of game, its length and its slot.
inline void ChooseNewGame(FranchiseApp& app, int userTeam, int seasonLength, int slot) {
  app.GameVariables[gv::UserTeamIndex] = userTeam;
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::TeamSelect;
  app.GameVariables[gv::SeasonLength] = seasonLength;
  app.GameVariables[gv::ActiveSaveSlot] = slot;
}

}  // namespace qx::model::testing

// A small league for the development rules: thirty empty teams without staff, the user's
// team 3, a 30-game season, and helpers that add seeded players and coaches and script draws.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/headless_game.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/record_fixtures.h"

namespace qx::people::testing {

using model::testing::put;

inline const Value& cell(const Value& record, int column) {
  return record.at(static_cast<std::size_t>(column));
}

class DevelopmentTest : public ::testing::Test {
 protected:
  static constexpr int User = 3;
  static constexpr int Other = 5;
  // A draw that is never taken: its presence after a rule shows how many draws it made.
  static constexpr double Sentinel = 0.123456;

  HeadlessGame game{11};
  FranchiseApp& app = game.app();

  void SetUp() override {
    app.GameVariables = Value::listOf(gv::SlotCount);
    app.GameVariables[gv::SeasonLength] = 30;
    app.GameVariables[gv::UserTeamIndex] = User;
    app.TeamInfo = model::testing::League30();
    for (Value& row : app.TeamInfo.items())
      for (int post : {model::TeamHeadCoach, model::TeamAssistantCoach, model::TeamScout})
        put(row, post, -1);
    app.Roster = model::EmptyRosters();
    app.players = Value::emptyList();
    app.Coaches = Value::emptyList();
    app.FreeAgents = Value::emptyList();
  }

  void SetSeasonLength(int G) { app.GameVariables[gv::SeasonLength] = G; }

  // A plain player with seeded histories and calm meters (no trait can be rolled for him),
  // on a roster or, for team -1, among the free agents.
  int AddPlayer(int team, Value p = model::testing::PlainPlayer()) {
    const int id = static_cast<int>(app.players.size());
    put(p, model::PlayerID, id);
    put(p, model::PlayerTeam, team);
    put(p, model::PlayerMorale, 75);
    put(p, model::PlayerFatigue, 100);
    put(p, model::PlayerLastGameForm, 0);
    put(p, model::PlayerInjuryGames, 0);
    app.players.push(std::move(p));
    app.people.setFormStats(id);
    if (team >= 0)
      model::rosterAdd(app.Roster[static_cast<std::size_t>(team)], id);
    else
      model::idListAdd(app.FreeAgents, id);
    return id;
  }

  // A coach with every ability at the given level, morale and potential 60.
  int AddCoach(double ability = 60) {
    const int id = static_cast<int>(app.Coaches.size());
    Value c = Value::listOf(model::CoachColumnCount);
    put(c, model::CoachTeam, User);
    for (int a : model::CoachAbilities) put(c, a, ability);
    put(c, model::CoachMorale, 60);
    put(c, model::CoachExpectation, 60);
    put(c, model::CoachPotential, 60);
    put(c, model::CoachIdent, id);
    app.Coaches.push(std::move(c));
    return id;
  }
  void SetUserStaff(int slot, int coach) { put(app.TeamInfo[User], slot, coach); }

  Value& player(int id) { return app.players[static_cast<std::size_t>(id)]; }
  Value& coach(int id) { return app.Coaches[static_cast<std::size_t>(id)]; }
  double num(int id, int column) { return cell(player(id), column).num(); }

  // Queues the draws a rule must take, and a sentinel behind them.
  void Script(std::initializer_list<double> draws) {
    app.random.script(draws);
    app.random.script(Sentinel);
  }
  // Checks that the rule took exactly the scripted draws, then removes the sentinel.
  void ExpectAllDrawsTaken() {
    EXPECT_EQ(app.random.scriptedLeft(), 1u) << "the rule took a different number of draws";
    while (app.random.scriptedLeft() > 0) app.random.next();
  }
};

}  // namespace qx::people::testing

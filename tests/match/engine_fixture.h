// A match of two small clubs on the real application: twelve plain players a side (home ids
// 0-11 on team 0, away ids 12-23 on team 1), a computer match in "SimAll" unless a test says
// otherwise, and helpers to script the random reals a rule draws.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"

namespace qx::match::testing {

using namespace qx::model;

// Builds a whole match state in code, so a test can run one rule and read its effect straight from
// player and team cells. SetUp starts the game, then replaces the player and team lists, the
// lineups, the settings and the clock; the helpers below it change or read single cells of that
// state. A player's id is also his index in app.players, so records must be pushed in id order.
// Tests that draw random numbers queue them with script or scriptMany before the call that uses
// them.
inline constexpr int PerSide = 12;
inline constexpr const char* Positions[] = {"C",  "PF", "SF", "SG", "PG", "C",
                                            "PF", "SF", "SG", "PG", "SF", "C"};

// The real that makes R(n) give k.
inline double drawOf(int k, int n) {
  // The half aims at the middle of slice k, so rounding cannot tip the result into a neighbour:
  // drawOf(2, 5) is 0.5, and 0.5 * 5 = 2.5 floors to 2.
  return (k + 0.5) / n;
}
// A real that makes every threshold test of a draw fail (R(n) = n - 1).
inline constexpr double High = 0.9999;

class EngineTest : public ::testing::Test {
 protected:
  // Must stay the first member: members are initialised in declaration order, and the two
  // references below bind into it.
  HeadlessGame game{7};
  FranchiseApp& app = game.app();
  Match& engine = app.match;

  void SetUp() override {
    // Has to run before the assignments below, which replace the lists and settings it leaves.
    game.start();
    app.players = Value::emptyList();
    for (int id = 0; id < 2 * PerSide; ++id) app.players.push(plainPlayer(id));
    app.TeamInfo = Value::emptyList();
    for (int t = 0; t < 3; ++t) {
      Value row = Value::listOf(TeamColumnCount);
      for (int c = TeamFouls; c < TeamColumnCount; ++c) row[static_cast<std::size_t>(c)] = 0;
      row[TeamCity] = "City" + std::to_string(t);
      app.TeamInfo.push(std::move(row));
    }
    app.Home = Value::emptyList();
    app.Away = Value::emptyList();
    for (int s = 0; s < PerSide; ++s) {
      app.Home.push(s);
      app.Away.push(PerSide + s);
    }
    app.todaysGames = Value{0, 1};
    Value& vars = app.GameVariables;
    // Team 2 is not in todaysGames, so neither side is the user's until userAt names 0 or 1.
    vars[gv::UserTeamIndex] = 2;
    vars[gv::SimulationMode] = "SimAll";
    vars[gv::SeasonLength] = 80;
    vars[gv::PreventRecoverRating] = 1;
    vars[gv::StaminaMoraleRating] = 3;
    // 11 minutes plus 60 seconds is 720 seconds, a full twelve-minute quarter.
    app.gameMins = 11;
    app.gameSeconds = 60;
    app.gameQuarter = "Q1";
    app.OTVariable = 0;
    app.possesion = true;
  }

  static Value plainPlayer(int id) {
    Value p = Value::listOf(306);
    // The zeros go in first, so a named value below wins where its column lies in this range.
    for (int c = PlayerGameSeconds; c <= 169; ++c) p[static_cast<std::size_t>(c)] = 0;
    p[PlayerFirstName] = "First" + std::to_string(id);
    p[PlayerLastName] = "Last" + std::to_string(id);
    p[PlayerPosition] = Positions[id % PerSide];
    p[PlayerStatlineGames] = 60;
    p[PlayerStatlineMinutes] = 30;
    p[PlayerTeam] = id < PerSide ? 0 : 1;
    p[PlayerDefence] = 70;
    p[PlayerStatlineTO] = 2;
    p[PlayerStatlineFTA] = 3;
    p[PlayerStatlineFTP] = 0.75;
    p[PlayerStatlineInsideFGA] = 600;
    p[PlayerStatlineInsideFGP] = 0.5;
    p[PlayerStatlineTPA] = 120;
    p[PlayerStatlineTPP] = 0.375;
    p[PlayerStatlineOREB] = 1;
    p[PlayerStatlineDREB] = 4;
    p[PlayerFastBreak] = 50;
    p[PlayerStatlineAST] = 3;
    p[PlayerStatlineSTL] = 1.2;
    p[PlayerStatlineBLK] = 0.5;
    p[PlayerStaminaRating] = 70;
    p[PlayerID] = id;
    p[PlayerExpectation] = 0;
    p[PlayerFatigue] = 100;
    // Five starters at 36 and seven others at 12 plan 180 + 84 = 264 minutes a side.
    p[PlayerMins] = id % PerSide < 5 ? 36 : 12;
    p[PlayerMorale] = 50;
    p[PlayerDefIntensity] = 0;
    p[PlayerOffIntensity] = 0;
    p[PlayerDoubleTeamed] = 0;
    p[PlayerInjury] = "";
    p[PlayerInjuryGames] = 0;
    p[PlayerTrainingTotal] = 28;
    return p;
  }

  Value& player(int id) { return app.players[static_cast<std::size_t>(id)]; }
  double stat(int id, int column) { return player(id)[static_cast<std::size_t>(column)].num(); }
  void set(int id, int column, Value v) {
    player(id)[static_cast<std::size_t>(column)] = std::move(v);
  }
  // The same column for every player.
  void setAll(int column, Value v) {
    for (int id = 0; id < 2 * PerSide; ++id) set(id, column, v);
  }
  // Works by column ranges with both ends included, so a column added between two of the named
  // ends is cleared as well.
  void clearGame() {
    for (int id = 0; id < 2 * PerSide; ++id)
      for (int c = PlayerGameSeconds; c <= PlayerGamePTS; ++c) set(id, c, 0);
    setAll(PlayerGameFouls, 0);
    for (int c = PlayerInsideStreak; c <= PlayerOutsideHotCold; ++c) setAll(c, 0);
  }
  void script(std::initializer_list<double> reals) { app.random.script(reals); }
  void scriptMany(double real, int times) {
    for (int k = 0; k < times; ++k) app.random.script(real);
  }
  void userAt(int team) { app.GameVariables[gv::UserTeamIndex] = team; }
  void mode(const char* m) { app.GameVariables[gv::SimulationMode] = m; }
  double teamFouls(int team) {
    return app.TeamInfo[static_cast<std::size_t>(team)][TeamFouls].num();
  }

  // The match screen on the stage as the foreground layer, as match day opens it.
  display::Element& openScreen() {
    app.stage.clear();
    app.FGImage = display::create("InGameStats");
    app.stage.add(app.FGImage);
    return *app.FGImage;
  }
  // Needs openScreen first, as the path is resolved from app.FGImage.
  std::string screenText(const char* path) { return app.FGImage->child(path).text(); }
};

}  // namespace qx::match::testing

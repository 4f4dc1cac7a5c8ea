// A started headless game on an empty stage, with helpers to lay a list and move a finger.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/player_record.h"

namespace qx::testing {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.start();
    app.shell.ClearScreen();
    app.GameVariables[gv::SeasonYear] = 2014;
    app.GameVariables[gv::UserTeamIndex] = 3;
  }

  // A player record with the columns the standard row shows.
  static Value player(int id, std::string first = "Tom", std::string last = "Baker") {
    using namespace model;
    Value p = Value::listOf(PlayerColumnCount);
    p[PlayerFirstName] = first;
    p[PlayerLastName] = last;
    p[PlayerPosition] = "SF";
    p[PlayerAge] = 24;
    p[PlayerTeam] = 3;
    p[PlayerID] = id;
    p[PlayerSalary] = 3.5;
    p[PlayerValue] = 61.5;
    p[PlayerContractYears] = 2;
    p[PlayerNewTraits] = 0;
    p[PlayerOfferTeam] = -1;
    return p;
  }

  // The roster screen's list: n standard rows over players 0..n-1 and the standard touch area.
  void rosterList(int n, std::string_view mode = gv::screen_mode::DisplayRoster) {
    app.shell.ClearScreen();
    app.players = Value::emptyList();
    for (int k = 0; k < n; ++k) app.players.push(player(k, "P", "Row" + std::to_string(k)));
    for (int k = 0; k < n; ++k) app.shell.DisplayPlayer(k, k);
    app.GameVariables[gv::ScreenMode] = Value(mode);
    app.shell.DisplayPlayerDragListen();
  }

  // Lays every row `Spaceing` apart with row k at y.
  void layFrom(std::size_t k, double y) {
    for (std::size_t i = 0; i < app.ArrayDisp1.size(); ++i)
      app.ArrayDisp1[i]->y = y + (static_cast<double>(i) - static_cast<double>(k)) * 60;
  }

  double rowY(std::size_t k) { return app.ArrayDisp1.at(k)->y; }
  display::Stage& stage() { return app.stage; }
  void down(double x, double y) { stage().fingerDown(x, y); }
  void move(double x, double y) { stage().fingerMove(x, y); }
  void up(double x, double y) { stage().fingerUp(x, y); }
  // One drag tick (70 ms) after the finger moved to y.
  void tickAt(double x, double y) {
    move(x, y);
    game.advance(70);
  }
  // A finger put down, held still for a tick and lifted.
  void holdTap(double x, double y) {
    down(x, y);
    game.advance(70);
    up(x, y);
  }

  HeadlessGame game;
  FranchiseApp& app = game.app();
};

}  // namespace qx::testing

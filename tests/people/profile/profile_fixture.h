// A new game with one of the league's clubs, walked from the main menu to the hub, and helpers
// that open the player profile from the hub's roster list as a finger would.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"

namespace qx::profiletest {

class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest() {
    game.start();
    game.tap("MainMenuImg/Btn3");  // Existing Team
    game.tap("MainMenuImg/MMInfo/Btn0");
    game.tap("MainMenuImg/Slot1");
    game.runUntilIdle();
    game.tap("CitySelection/Accept");
    game.runUntilIdle();
  }

  // Taps row k of the hub's list (the first rows are on screen without scrolling).
  void openRow(int k) { game.tap("ArrayDisp1[" + std::to_string(k) + "]"); }
  // Opens the profile of any player, as a list tap does once PID and the row are set.
  void openPlayer(int id, int row = 0) {
    app.PID = id;
    app.TappedRow = row;
    app.people.ShowPlayerProfile();
  }
  // A release on the backdrop, left of the card.
  void closeOnBackdrop() { game.tapAt(2, 320); }

  bool open() { return app.SplashPage3 && app.stage.contains(app.SplashPage3.get()); }
  std::string text(const std::string& path) { return game.textOf("PlayerBio/" + path); }
  display::Element& bio(const std::string& path) { return game.element("PlayerBio/" + path); }
  bool shown(const std::string& path) { return bio(path).visible; }

  int userTeam() { return static_cast<int>(num(app.GameVariables.at(gv::UserTeamIndex))); }
  std::vector<int> roster() { return model::rosterIds(app.Roster.at(userTeam())); }
  int rowPlayer(int k) {
    return static_cast<int>(num(app.ArrayDisp1.at(static_cast<std::size_t>(k))->get("Ident")));
  }
  Value& player(int id) { return app.players[static_cast<std::size_t>(id)]; }
  Value& shownPlayer() { return player(static_cast<int>(num(app.PID))); }
  // The first free agent of the league.
  int freeAgent() { return model::rosterIds(app.FreeAgents).at(0); }

  HeadlessGame game;
  FranchiseApp& app = game.app();
};

}  // namespace qx::profiletest

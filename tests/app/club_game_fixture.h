// A headless game of club 4 of the default league with its new-game slots written, as the
// screen tests of the hub and the off-season start from, and the accessors they read through.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::clubtest {

inline constexpr int kUser = 4;

class ClubGameTest : public ::testing::Test {
 protected:
  explicit ClubGameTest(std::uint64_t seed = 1) : game(seed) {}

  void SetUp() override {
    game.start();
    app.LoadDefaults();
    gv::WriteNewGameSlots(app.GameVariables, false, app.TeamInfo.at(kUser));
    var(gv::UserTeamIndex) = kUser;
    var(gv::SeasonLength) = 80;
  }

  Value& var(int slot) { return app.GameVariables[static_cast<std::size_t>(slot)]; }
  Value& team(int t) { return app.TeamInfo[static_cast<std::size_t>(t)]; }
  Value& player(int id) { return app.players[static_cast<std::size_t>(id)]; }
  std::string text(std::string_view path) { return game.textOf(path); }
  // On the stage and drawn: the element and every parent visible.
  bool shown(std::string_view path) {
    display::Element* e = game.find(path);
    return e && e->shown() && e->onStage();
  }

  HeadlessGame game;
  FranchiseApp& app = game.app();
};

}  // namespace qx::clubtest

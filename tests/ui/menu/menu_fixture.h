// A headless game on a memory store that outlives it, so a test can restart the program on the
// same saved data; helpers walk the main menu as a player would.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/team_record.h"

namespace qx::menutest {

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() { restart(); }

  // The program started afresh on the store as the last run left it.
  void restart() {
    game = std::make_unique<HeadlessGame>(1, std::make_unique<store::MemoryStore>(store));
    game->start();
  }

  FranchiseApp& app() { return game->app(); }
  void tap(std::string_view path) { game->tap(path); }
  std::string text(std::string_view path) { return game->textOf(path); }
  bool shown(std::string_view path) {
    display::Element* e = game->find(path);
    return e && e->shown();
  }
  bool glows(std::string_view path) { return game->element(path).glow; }
  const Value& var(int slot) { return app().GameVariables.at(slot); }

  // Entry button, then Go.
  void choose(std::string_view button) {
    tap("MainMenuImg/" + std::string(button));
    tap("MainMenuImg/MMInfo/Btn0");
  }
  // A new game with one of the league's teams: entry, Go, season length, slot card.
  void newExistingTeamGame(int slot, std::string_view length = "Short") {
    choose("Btn3");
    tap("MainMenuImg/GameSelection/" + std::string(length));
    tap("MainMenuImg/Slot" + std::to_string(slot));
  }
  // The hub of a game as a new existing-team game leaves it, without the new-game set-up: the
  // default league's copy and the new game's values, team `team`, in slot `slot`.
  void hubState(int team, int slot, int seasonLength = 80) {
    app().LoadDefaults();
    gv::WriteNewGameSlots(app().GameVariables, false, app().TeamInfo.at(team));
    app().GameVariables[gv::UserTeamIndex] = team;
    app().GameVariables[gv::SeasonLength] = seasonLength;
    app().GameVariables[gv::ActiveSaveSlot] = slot;
  }
  // A computer club's proposal that a hub visit after games brought: declined, back to the hub.
  void declineAnyProposal() {
    if (shown("FASortOptionsMC/Btn5")) tap("FASortOptionsMC/Btn5");
  }
  Value& userTeam() {
    return app().TeamInfo[static_cast<std::size_t>(num(var(gv::UserTeamIndex)))];
  }

  store::MemoryStore store;
  std::unique_ptr<HeadlessGame> game;
};

}  // namespace qx::menutest

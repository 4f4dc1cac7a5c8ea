// A headless game of club 4 of the default league as a season end leaves it, on a store that
// counts its saves, with a recorder that notes every step the off-season's stages hand on (and
// each change of the stage between two steps) and stands in for the steps a test names.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::offseasontest {

inline constexpr int kUser = 4;

// A memory store that counts the saves that reached it.
class CountingStore : public store::MemoryStore {
 public:
  store::Status flush() override {
    ++flushes;
    return MemoryStore::flush();
  }
  int flushes = 0;
};

class OffSeasonTest : public ::testing::Test {
 protected:
  OffSeasonTest() {
    auto counting = std::make_unique<CountingStore>();
    store = counting.get();
    game = std::make_unique<HeadlessGame>(1, std::move(counting));
    game->start();
    app().LoadDefaults();
    gv::WriteNewGameSlots(app().GameVariables, false, app().TeamInfo.at(kUser));
    var(gv::UserTeamIndex) = kUser;
    var(gv::SeasonLength) = 80;
    var(gv::ActiveSaveSlot) = 1;
    store->flushes = 0;
  }

  FranchiseApp& app() { return game->app(); }
  Value& var(int slot) { return app().GameVariables[static_cast<std::size_t>(slot)]; }
  std::string stage() { return var(gv::SeasonStage).text(); }
  void setStage(std::string_view s) { var(gv::SeasonStage) = s; }
  Value& player(int id) { return app().players[static_cast<std::size_t>(id)]; }
  Value& roster(int team) { return app().Roster[static_cast<std::size_t>(team)]; }
  bool onStage(std::string_view symbol) {
    for (const auto& e : app().stage.root().children())
      if (e->symbol == symbol) return true;
    return false;
  }
  std::string topSymbol() {
    const auto& shown = app().stage.root().children();
    return shown.empty() ? "" : shown.back()->symbol;
  }

  // Notes every step from now on; standsIn says for which ones the recorder stands in.
  void record(std::function<bool(std::string_view)> standsIn) {
    steps.clear();
    seenStage = stage();
    app().office.StepStandIn = [this, standsIn](std::string_view step) {
      if (stage() != seenStage) {
        seenStage = stage();
        steps.push_back("> " + seenStage);
      }
      steps.emplace_back(step);
      return standsIn(step);
    };
  }
  void standInForAll() {
    record([](std::string_view) { return true; });
  }
  // Stands in for the named steps only.
  void standInFor(std::vector<std::string> names) {
    record([names](std::string_view step) {
      for (const std::string& n : names)
        if (step == n) return true;
      return false;
    });
  }
  int count(std::string_view step) const {
    int n = 0;
    for (const std::string& s : steps) n += s == step;
    return n;
  }

  CountingStore* store = nullptr;
  std::unique_ptr<HeadlessGame> game;
  std::vector<std::string> steps;
  std::string seenStage;
};

}  // namespace qx::offseasontest

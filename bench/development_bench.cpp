// The development after a match on the factory league of a new 80-game season: the two rosters
// of a match, and the user's match day of injuries and injured free agents.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"

namespace {

using namespace qx;

constexpr int UserTeam = 0;
// Histories grow to about this many entries before the players are seeded again.
constexpr int SeedAgainAfter = 100;

std::unique_ptr<HeadlessGame> NewSeason() {
  auto game = std::make_unique<HeadlessGame>(5);
  FranchiseApp& app = game->app();
  app.LoadFactoryData();
  app.GameVariables[gv::UserTeamIndex] = UserTeam;
  app.GameVariables[gv::SeasonLength] = 80;
  app.GameVariables[gv::ActiveSaveSlot] = 1;
  app.StartNewSeason();
  return game;
}

void SeedAgain(FranchiseApp& app, const std::vector<int>& ids) {
  for (int id : ids) app.people.setFormStats(id);
}

void BM_MatchDevelopment(benchmark::State& state) {
  auto game = NewSeason();
  FranchiseApp& app = game->app();
  // Two rosters of 13, the factory's 12 each filled from the free agents.
  std::vector<int> ids;
  for (int team : {0, 1}) {
    Value& roster = app.Roster[static_cast<std::size_t>(team)];
    while (model::rosterCount(roster) < model::RosterComputerTrim) {
      const int signing = model::rosterIds(app.FreeAgents).front();
      model::idListRemove(app.FreeAgents, signing);
      app.players[static_cast<std::size_t>(signing)][model::PlayerTeam] = team;
      model::rosterAdd(roster, signing);
    }
    for (int id : model::rosterIds(roster)) ids.push_back(id);
  }
  int games = 0;
  for (auto _ : state) {
    app.people.ProgressPlayers(ids);
    if (++games % SeedAgainAfter == 0) {
      state.PauseTiming();
      SeedAgain(app, ids);
      state.ResumeTiming();
    }
  }
  state.counters["players"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_MatchDevelopment)->Unit(benchmark::kMicrosecond);

void BM_UsersMatchDay(benchmark::State& state) {
  auto game = NewSeason();
  FranchiseApp& app = game->app();
  const std::vector<int> free = model::rosterIds(app.FreeAgents);
  const std::vector<int> injured(free.begin(),
                                 free.begin() + std::min<std::size_t>(5, free.size()));
  // Injuries long enough never to run out while the benchmark runs.
  for (int id : injured) app.players[static_cast<std::size_t>(id)][model::PlayerInjuryGames] = 1e9;
  int days = 0;
  for (auto _ : state) {
    app.people.ProgressAllInjuries();
    app.people.ProgressAllFAs();
    if (++days % SeedAgainAfter == 0) {
      state.PauseTiming();
      SeedAgain(app, injured);
      state.ResumeTiming();
    }
  }
  state.counters["injured"] = static_cast<double>(injured.size());
}
BENCHMARK(BM_UsersMatchDay)->Unit(benchmark::kMicrosecond);

}  // namespace

// A run of games between computer clubs through the match day's own set-up, tip-off, play,
// booking and the next set-up, on the manual clock and the memory store (none of them saves).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"

namespace {

using namespace qx;

constexpr int UserTeam = 0;
// Form histories grow by one entry a game; the players are seeded again after this many runs.
constexpr int SeedAgainAfter = 20;

// The new 80-game season's schedule without the user's rows.
std::unique_ptr<HeadlessGame> ComputerSeason(Value& rows) {
  auto game = std::make_unique<HeadlessGame>(7);
  game->start();
  FranchiseApp& app = game->app();
  app.GameVariables[gv::UserTeamIndex] = UserTeam;
  app.GameVariables[gv::SeasonLength] = 80;
  app.GameVariables[gv::ActiveSaveSlot] = 1;
  app.StartNewSeason();
  rows = Value::emptyList();
  for (const Value& row : app.Schedule.items())
    if (row.at(model::ScheduleHomeTeam).num() != UserTeam &&
        row.at(model::ScheduleAwayTeam).num() != UserTeam)
      rows.push(row);
  return game;
}

void BM_ComputerGamesThroughTheRun(benchmark::State& state) {
  Value rows;
  auto game = ComputerSeason(rows);
  FranchiseApp& app = game->app();
  const auto games = static_cast<int>(state.range(0));
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    app.Schedule = Value::emptyList();
    for (int k = 0; k < games; ++k) app.Schedule.push(rows.at(static_cast<std::size_t>(k)));
    if (++runs % SeedAgainAfter == 0) app.people.SetAllPlayersFormStats();
    app.GameVariables[gv::NextGameIndex] = 0;
    app.GameVariables[gv::SimulationTarget] = games;
    app.GameVariables[gv::SimulationMode] = gv::simulation_mode::SimAll;
    state.ResumeTiming();
    // The run ends at the hub once the index is past the last row.
    app.match.Game();
    game->runUntilIdle();
  }
  state.SetItemsProcessed(state.iterations() * games);
  state.counters["per game"] =
      benchmark::Counter(static_cast<double>(state.iterations() * games),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComputerGamesThroughTheRun)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

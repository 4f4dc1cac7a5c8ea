// A computer club's proposal that no draw can land: the whole search of a hub visit, a hundred
// valuations of the trade page, and the hub shown again.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"

namespace {

using namespace qx;

constexpr int UserTeam = 0;

void BM_CPUTradeSetupWithoutALandingDraw(benchmark::State& state) {
  auto game = std::make_unique<HeadlessGame>(5);
  FranchiseApp& app = game->app();
  game->start();
  app.LoadFactoryData();
  app.GameVariables[gv::UserTeamIndex] = UserTeam;
  app.GameVariables[gv::SeasonLength] = 80;
  app.GameVariables[gv::ActiveSaveSlot] = 1;
  app.StartNewSeason();
  // The user's players are worth far more than anything a partner can offer, so every draw
  // leaves the desire above the proposals' band.
  for (Value& player : app.players.items()) player[model::PlayerValue] = 1;
  for (int id : model::rosterIds(app.Roster.at(UserTeam)))
    app.players[static_cast<std::size_t>(id)][model::PlayerValue] = 100;
  for (auto _ : state) {
    app.TradesPossible = true;
    app.office.CPUTradeSetup();
    if (app.TradesPossible) state.SkipWithError("a draw landed");
  }
}
BENCHMARK(BM_CPUTradeSetupWithoutALandingDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

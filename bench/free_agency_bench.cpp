// One display of the free-agency task screen: 31 payrolls, a bidding pass of the computer clubs
// and the free-agent list, with 250 free agents and every roster full at 15.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"

namespace {

using namespace qx;

constexpr int UserTeam = 0;
constexpr int FreeAgentPool = 250;

// A copy of a record under a new id.
int CopyPlayer(FranchiseApp& app, int from) {
  const int id = static_cast<int>(app.players.size());
  Value copy = clone(app.players.at(static_cast<std::size_t>(from)));
  copy[model::PlayerID] = id;
  app.players.push(copy);
  return id;
}

std::unique_ptr<HeadlessGame> FullMarket() {
  auto game = std::make_unique<HeadlessGame>(7);
  FranchiseApp& app = game->app();
  app.LoadFactoryData();
  app.GameVariables[gv::UserTeamIndex] = UserTeam;
  app.GameVariables[gv::SeasonLength] = 80;
  app.StartNewSeason();
  for (int team = 0; team < 30; ++team) {
    Value& roster = app.Roster[static_cast<std::size_t>(team)];
    const std::vector<int> own = model::rosterIds(roster);
    for (std::size_t k = 0; model::rosterCount(roster) < model::RosterMaxPlayers; ++k)
      model::rosterAdd(roster, CopyPlayer(app, own[k % own.size()]));
  }
  const std::vector<int> pool = model::rosterIds(app.FreeAgents);
  for (std::size_t k = 0; static_cast<int>(app.FreeAgents.size()) < FreeAgentPool; ++k)
    model::idListAdd(app.FreeAgents, CopyPlayer(app, pool[k % pool.size()]));
  app.office.ResetOffersMadeLimit();
  app.GameVariables[gv::SeasonStage] = gv::season_stage::FreeAgencyWeek1;
  return game;
}

void BM_FreeAgencyDisplay(benchmark::State& state) {
  auto game = FullMarket();
  FranchiseApp& app = game->app();
  for (auto _ : state) {
    // Every display a first one, so each runs its bidding pass.
    app.FreeAgencyCounter = 0;
    app.office.FreeAgency();
  }
  state.counters["free agents"] = static_cast<double>(app.FreeAgents.size());
}
BENCHMARK(BM_FreeAgencyDisplay)->Unit(benchmark::kMillisecond);

}  // namespace

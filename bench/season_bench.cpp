// A whole 80-game regular season played headless through the real screens, and the save late
// in such a season on the file store.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/headless_game.h"
#include "app/season_driver.h"
#include "late_season.h"
#include "model/game_variables.h"
#include "model/team_record.h"

namespace {

using namespace qx;

constexpr int kTeam = 3;

// A new existing-team game of the long season, at the hub, as the main menu leaves it.
std::unique_ptr<HeadlessGame> newLongSeason(std::unique_ptr<store::KeyValueStore> store = nullptr) {
  auto game = std::make_unique<HeadlessGame>(1, std::move(store));
  game->start();
  game->tap("MainMenuImg/Btn3");
  game->tap("MainMenuImg/MMInfo/Btn0");
  game->tap("MainMenuImg/GameSelection/Long");
  game->tap("MainMenuImg/Slot1");
  game->tap("ArrayDisp1[" + std::to_string(kTeam) + "]");
  game->tap("CitySelection/Accept");
  game->runUntilIdle();
  return game;
}

double usersGames(const FranchiseApp& app) {
  const Value& team = app.TeamInfo.at(app.GameVariables.at(gv::UserTeamIndex));
  return num(team.at(model::TeamWins)) + num(team.at(model::TeamLosses));
}

// 1,200 games with every booking, record, standing, development step and the save after each
// of the user's games, on the memory store.
void BM_RegularSeasonToTheAwards(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<HeadlessGame> game = newLongSeason();
    SeasonDriver driver(*game);
    driver.checkInvariants = false;
    state.ResumeTiming();
    const SeasonRun run = driver.playUntil(SeasonMark::Awards);
    if (!run.reached) state.SkipWithError(run.stoppedBy.c_str());
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RegularSeasonToTheAwards)->Unit(benchmark::kMillisecond)->Iterations(3);

// The save after about the user's 75th game, on the file store. One player's cell changes
// before every save, as a game would change it, so no save is skipped as unchanged.
void BM_SaveLateInTheSeason(benchmark::State& state) {
  bench::BenchDir dir;
  const std::string path = dir.file("QX27.sqlite");
  std::unique_ptr<store::KeyValueStore> db = store::openSqliteStore(path);
  if (!db) {
    state.SkipWithError("cannot open the store");
    return;
  }
  std::unique_ptr<HeadlessGame> game = newLongSeason(std::move(db));
  SeasonDriver driver(*game);
  driver.checkInvariants = false;
  const SeasonRun run =
      driver.playUntil([](const FranchiseApp& app) { return usersGames(app) >= 75; });
  if (!run.reached) {
    state.SkipWithError(run.stoppedBy.c_str());
    return;
  }
  FranchiseApp& app = game->app();
  double fatigue = 0;
  for (auto _ : state) {
    app.players[0][model::PlayerFatigue] = fatigue++;
    if (!app.saveData()) state.SkipWithError("the save failed");
  }
  state.counters["file bytes"] = bench::StoreFileBytes(path);
}
BENCHMARK(BM_SaveLateInTheSeason)->Unit(benchmark::kMillisecond);

}  // namespace

// One simulated match between two computer clubs of the factory league, from the start of
// ThisTimer to the final buzzer on the manual clock, with the match screen up: every play, the
// box columns, the score and clock texts, energy, injuries and substitutions. And a run of
// games between computer clubs through the match day's own set-up, tip-off, play, booking and
// the next set-up, on the manual clock and the memory store (none of them saves).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/franchise_app.h"
#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "platform/store/store.h"

namespace {

using namespace qx;

struct FactoryMatch {
  std::unique_ptr<FranchiseApp> app;
  static constexpr int HomeTeam = 3;
  static constexpr int AwayTeam = 17;
  // The records of both lineups as they stood before the first match.
  std::vector<std::pair<std::size_t, Value>> fresh;

  FactoryMatch() {
    Services s;
    s.manualClock = true;
    s.seed = 11;
    app = std::make_unique<FranchiseApp>(std::move(s));
    app->StartUp();
    app->LoadDefaults();
    Value& vars = app->GameVariables;
    vars[gv::UserTeamIndex] = 0;
    vars[gv::SimulationMode] = "SimAll";
    vars[gv::SeasonLength] = 80;
    vars[gv::PreventRecoverRating] = 1;
    vars[gv::StaminaMoraleRating] = 1;
    app->stage.clear();
    app->FGImage = display::create("InGameStats");
    app->stage.add(app->FGImage);
    for (int team : {HomeTeam, AwayTeam})
      for (const Value& id : app->Roster.at(team).items())
        fresh.emplace_back(static_cast<std::size_t>(id.num()), app->players.at(id));
  }

  // The set-up of the next match, as match day does it: fresh records, the lineups from the
  // rosters, the clock at the start of the first period.
  void setUp() {
    for (const auto& [id, record] : fresh) app->players[id] = record;
    app->todaysGames = Value{HomeTeam, AwayTeam};
    app->Home = app->Roster.at(HomeTeam);
    app->Away = app->Roster.at(AwayTeam);
    app->DisplayBoxScores = &app->Home;
    app->gameMins = 11;
    app->gameSeconds = 60;
    app->gameQuarter = "Q1";
    app->OTVariable = 0;
    for (int team : {HomeTeam, AwayTeam}) app->TeamInfo[team][model::TeamFouls] = 0;
  }
};

void BM_SimulatedMatch(benchmark::State& state) {
  FactoryMatch match;
  FranchiseApp& app = *match.app;
  long periods = 0;
  for (auto _ : state) {
    state.PauseTiming();
    match.setUp();
    state.ResumeTiming();
    app.ThisTimer->start();
    app.timerQueue.runUntilIdle();
    if (!app.MatchOver) state.SkipWithError("the match did not reach its end");
    periods += 4 + app.OTVariable;
  }
  state.counters["periods"] =
      benchmark::Counter(static_cast<double>(periods), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SimulatedMatch)->Unit(benchmark::kMicrosecond);

// --- A run of games through match day ---------------------------------------------------

constexpr int UserTeam = 0;
// Form histories grow by one entry a game; the players are seeded again after this many runs,
// about a season of games each.
constexpr int SeedAgainAfter = 10;
// Injuries run down only on the user's match days, which this run leaves out: an 80-game
// season has one of them for every fourteen games between computer clubs. Without them every
// injury would last for ever, and after a few runs most of the league would sit injured, a
// league no season reaches, whose benches turn every substitution into a long search.
constexpr int ComputerGamesPerUsersMatchDay = 14;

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
    for (int k = 0; k < games / ComputerGamesPerUsersMatchDay; ++k)
      app.people.ProgressAllInjuries();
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

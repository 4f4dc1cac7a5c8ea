// One simulated match between two computer clubs of the factory league, from the start of
// ThisTimer to the final buzzer on the manual clock, with the match screen up: every play, the
// box columns, the score and clock texts, energy, injuries and substitutions.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/franchise_app.h"
#include "model/game_variables.h"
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

}  // namespace

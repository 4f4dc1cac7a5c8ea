// One whole off-season with default choices, from the season end of a league aged ten seasons
// (about 1,100 players, since every draft adds its class for good), on the manual clock: the
// stages by Next, the draft from its board with the user's picks made on the rookie page, free
// agency and the end of the off-season. The store drops what the hub's save writes: the store
// benchmarks measure saving.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace {

using namespace qx;

constexpr int UserTeam = 4;
constexpr int AgedSeasons = 10;

class DroppingStore : public store::MemoryStore {
 public:
  void set(const std::string&, const Value&) override {}
};

bool stageIs(const FranchiseApp& app, std::string_view stage) {
  return model::holdsText(app.GameVariables.at(gv::SeasonStage), stage);
}

// The draft from its board: on each of the user's turns the page of the list's first row,
// cycled on to the first rookie still to be had, and his pick.
void draftFromTheBoard(HeadlessGame& game) {
  FranchiseApp& app = game.app();
  game.tap("Background2/Next");
  for (int turn = 0; turn < 62; ++turn) {
    game.runUntilIdle();
    if (!stageIs(app, gv::season_stage::RookieDraft)) return;
    game.tap("ArrayDisp1[0]");
    for (std::size_t k = 0; k < app.Rookies.size(); ++k) {
      const display::Element* pick = game.find("SplashPage3/Btn2");
      if (pick && pick->shown()) break;
      game.tap("SplashPage3/Stats/CyclePlayersPlus");
    }
    game.tap("SplashPage3/Btn2");
  }
}

// From the season end to the hub of the next season.
void playTheOffSeason(HeadlessGame& game) {
  FranchiseApp& app = game.app();
  app.playoffsStarted = model::playoffs_started::EndOfYear;
  app.office.StartPreSeason();
  for (int step = 0; step < 30 && !stageIs(app, gv::season_stage::RegularSeason); ++step) {
    while (app.SplashAlert && app.stage.contains(app.SplashAlert.get()))
      game.tap("SplashAlert/Done");
    if (stageIs(app, gv::season_stage::RookieDraft))
      draftFromTheBoard(game);
    else
      game.tap("OffSeasonTasks/Next");
  }
  while (app.SplashAlert && app.stage.contains(app.SplashAlert.get())) game.tap("SplashAlert/Done");
}

// A season's records as the draft order reads them: club t won t + 25 of 80.
void recordsOfASeason(FranchiseApp& app) {
  for (std::size_t t = 0; t < 30; ++t) {
    app.TeamInfo[t][model::TeamWins] = static_cast<double>((t * 7) % 30 + 25);
    app.TeamInfo[t][model::TeamLosses] = 80 - static_cast<double>((t * 7) % 30 + 25);
  }
}

std::unique_ptr<HeadlessGame> AgedLeague() {
  auto game = std::make_unique<HeadlessGame>(9, std::make_unique<DroppingStore>());
  game->start();
  FranchiseApp& app = game->app();
  app.LoadDefaults();
  gv::WriteNewGameSlots(app.GameVariables, false, app.TeamInfo.at(UserTeam));
  app.GameVariables[gv::UserTeamIndex] = UserTeam;
  app.GameVariables[gv::SeasonLength] = 80;
  app.GameVariables[gv::ActiveSaveSlot] = 1;
  app.draft.CreateRookieList();
  for (int season = 0; season < AgedSeasons; ++season) {
    recordsOfASeason(app);
    playTheOffSeason(*game);
  }
  recordsOfASeason(app);
  return game;
}

void BM_WholeOffSeason(benchmark::State& state) {
  auto game = AgedLeague();
  FranchiseApp& app = game->app();
  const model::League seasonEnd = app;
  for (auto _ : state) {
    state.PauseTiming();
    static_cast<model::League&>(app) = seasonEnd;
    app.shell.ClearScreen();
    state.ResumeTiming();
    playTheOffSeason(*game);
    if (!stageIs(app, gv::season_stage::RegularSeason) ||
        app.players.size() != seasonEnd.players.size() + model::DraftClassSize) {
      state.SkipWithError("the off-season did not reach the next season with its class");
      break;
    }
  }
  state.counters["players"] = static_cast<double>(seasonEnd.players.size());
}
BENCHMARK(BM_WholeOffSeason)->Unit(benchmark::kMillisecond);

}  // namespace

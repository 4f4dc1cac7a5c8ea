// saveData, loadData and a slot card on the file store, with a league of late-season size: 450
// players with 100 games of form, 93 coaches, 30 teams, a regular season of 450 rows, and a
// factory-sized default league beside it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/franchise_app.h"
#include "app/store_opening.h"
#include "late_season.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "storage/read.h"
#include "storage/slots.h"
#include "storage/validate.h"
#include "tables/tables.h"

namespace {

using namespace qx;

Value Teams() {
  Value teams = Value::emptyList();
  for (int t = 0; t < model::LeagueTeamCount; ++t) {
    Value row = Value::listOf(model::TeamColumnCount);
    row[model::TeamNickname] = "Nick" + std::to_string(t);
    row[model::TeamCity] = "City" + std::to_string(t);
    row[model::TeamIndex] = t;
    row[model::TeamDivision] = "Pacific";
    model::ZeroTeamColumns(row);
    row[model::TeamCountry] = "USA";
    row[model::TeamCityState] = "City" + std::to_string(t) + ", State";
    row[model::TeamArena] = "Arena" + std::to_string(t);
    row[model::TeamCapacity] = 19000;
    row[model::TeamPopulation] = 600000;
    model::ResetPickLists(row, t);
    row[model::TeamHeadCoach] = t;
    row[model::TeamAssistantCoach] = 30 + t;
    row[model::TeamScout] = -1;
    row[model::TeamMapPoint] = Value{700, 300};
    row[model::TeamHistory] = Value{Value{2014, "Champions 4-1", 60, 22, 18000}};
    teams.push(row);
  }
  return teams;
}

Value Coaches() {
  Value coaches = Value::emptyList();
  for (int c = 0; c < 93; ++c) {
    Value row = Value::listOf(110);
    for (std::size_t col = 0; col < 110; ++col) row[col] = static_cast<double>((c + col) % 80);
    row[0] = c < 60 ? c % 30 : -1;
    row[1] = "Coach";
    row[2] = "Number" + std::to_string(c);
    row[4] = c < 30 ? "HC" : c < 60 ? "AC" : "NA";
    row[9] = -1;
    row[29] = c;
    coaches.push(row);
  }
  return coaches;
}

Value Rosters(const Value& players) {
  Value roster = model::EmptyRosters();
  for (std::size_t i = 0; i < players.size(); ++i) {
    const Value& team = players[i][model::PlayerTeam];
    if (team.num() >= 0) model::rosterAdd(roster[static_cast<std::size_t>(team.num())], int(i));
  }
  return roster;
}

Value WithTeams(Value players) {
  for (std::size_t i = 0; i < players.size(); ++i) {
    players[i][model::PlayerTeam] = i < 390 ? static_cast<double>(i % 30) : -1.0;
    players[i][model::PlayerOfferTeam] = -1;
  }
  return players;
}

// The league of a game in slot 1 late in its season, and its default league.
void FillLateSeason(FranchiseApp& app) {
  app.DefaultPlayers = WithTeams(bench::LateSeasonPlayers(404, 1));
  app.DefaultTeam = Teams();
  app.DefaultCoaches = Coaches();
  app.DefaultRoster = Rosters(app.DefaultPlayers);
  app.DefaultFreeAgents = Value::emptyList();
  app.DefaultUnemployed = Value::emptyList();
  for (int c = 60; c < 93; ++c) app.DefaultUnemployed.push(c);
  tables::Loadlastnames(app.lastnames);
  tables::FirstNamesList(app.FirstNames);
  app.FirstRunThrough = true;

  app.players = WithTeams(bench::LateSeasonPlayers());
  app.TeamInfo = Teams();
  app.Coaches = Coaches();
  app.Roster = Rosters(app.players);
  app.FreeAgents = Value::emptyList();
  for (int i = 390; i < 450; ++i) app.FreeAgents.push(i);
  app.Unemployed = app.DefaultUnemployed;
  app.Rookies = bench::LateSeasonPlayers(70, 1);
  for (std::size_t r = 0; r < 70; ++r) {
    app.Rookies[r][model::PlayerTeam] = -3;
    app.Rookies[r][model::PlayerOfferTeam] = -1;
  }
  app.Schedule = Value::emptyList();
  for (int r = 0; r < 450; ++r) app.Schedule.push(model::NewScheduleRow(r % 30, (r + 5) % 30));
  app.LeagueNews = Value::emptyList();
  for (int n = 0; n < 200; ++n) app.LeagueNews.push(Value{"City1 beat City2 101-99", 1});
  app.TeamHype = Value{Value{"Win / Loss", "", 12}};
  app.GameVariables = Value::listOf(gv::SlotCount);
  gv::WriteNewGameSlots(app.GameVariables, false, app.TeamInfo.at(3));
  app.GameVariables[gv::UserTeamIndex] = 3;
  app.GameVariables[gv::SeasonLength] = 80;
  app.GameVariables[gv::SeasonYear] = 2016;
  app.GameVariables[gv::NextGameIndex] = 440;
  app.GameVariables[gv::ActiveSaveSlot] = 1;
}

struct LateSeasonGame {
  bench::BenchDir dir;
  std::string path = dir.file("QX27.sqlite");
  std::unique_ptr<FranchiseApp> app;
  LateSeasonGame() {
    Services s;
    s.store = store::openSqliteStore(path);
    s.seed = 1;
    app = std::make_unique<FranchiseApp>(std::move(s));
    FillLateSeason(*app);
  }
  double fileBytes() const { return bench::StoreFileBytes(path); }
};

// The save after one of the user's games: the slot keys whose bytes changed are written, the
// shared keys only when they changed.
void BM_SaveDataAfterAGame(benchmark::State& state) {
  LateSeasonGame game;
  FranchiseApp& app = *game.app;
  if (!app.saveData()) state.SkipWithError("the first save failed");
  int played = 0;
  for (auto _ : state) {
    app.players[0][209].push(++played);
    app.TeamInfo[3][model::TeamWins] = played;
    if (!app.saveData()) state.SkipWithError("the save failed");
  }
  state.counters["file bytes"] = game.fileBytes();
}
BENCHMARK(BM_SaveDataAfterAGame)->Unit(benchmark::kMillisecond);

// The save after a game day of the whole league: every rostered player took a step in each of
// his fourteen form histories; the free agents and the draft class did not play.
void BM_SaveDataAfterAGameDay(benchmark::State& state) {
  LateSeasonGame game;
  FranchiseApp& app = *game.app;
  if (!app.saveData()) state.SkipWithError("the first save failed");
  int day = 0;
  for (auto _ : state) {
    ++day;
    for (std::size_t i = 0; i < 390; ++i)
      for (std::size_t c = 209; c <= 222; ++c) app.players[i][c].push((day + i + c) % 97 / 3.0);
    app.TeamInfo[3][model::TeamWins] = day;
    if (!app.saveData()) state.SkipWithError("the save failed");
  }
  state.counters["file bytes"] = game.fileBytes();
}
BENCHMARK(BM_SaveDataAfterAGameDay)->Unit(benchmark::kMillisecond);

// A save whose every key is new to the store: the first save of a run on a fresh file.
void BM_SaveDataEveryKey(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      LateSeasonGame game;
      state.ResumeTiming();
      if (!game.app->saveData()) state.SkipWithError("the save failed");
      state.PauseTiming();
      state.counters["file bytes"] = game.fileBytes();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveDataEveryKey)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LoadDataOfASlot(benchmark::State& state) {
  LateSeasonGame game;
  FranchiseApp& app = *game.app;
  if (!app.saveData()) state.SkipWithError("the save failed");
  for (auto _ : state) {
    app.GameVariables[gv::ActiveSaveSlot] = 1;
    if (!app.loadData()) state.SkipWithError("the load failed");
  }
  state.counters["file bytes"] = game.fileBytes();
}
BENCHMARK(BM_LoadDataOfASlot)->Unit(benchmark::kMillisecond);

void BM_ReadSlotCard(benchmark::State& state) {
  LateSeasonGame game;
  FranchiseApp& app = *game.app;
  if (!app.saveData()) state.SkipWithError("the save failed");
  for (auto _ : state) {
    storage::SlotCard card = storage::ReadSlotCard(app, 1);
    if (!card.readable) state.SkipWithError("the slot is unreadable");
    benchmark::DoNotOptimize(card);
  }
}
BENCHMARK(BM_ReadSlotCard)->Unit(benchmark::kMillisecond);

// The check that the cards and the load share, on a slot already read and decoded: every cell
// the game reads as a number or a text against its kind, every record against its length.
void BM_CheckSlot(benchmark::State& state) {
  LateSeasonGame game;
  FranchiseApp& app = *game.app;
  if (!app.saveData()) state.SkipWithError("the save failed");
  model::League read;
  storage::SlotRead slot = storage::readSlot(app.QX27(), 1, read);
  if (!slot.readable()) state.SkipWithError(slot.status.message.c_str());
  for (auto _ : state) {
    store::Status checked = storage::checkSlot(read);
    if (!checked) state.SkipWithError(checked.message.c_str());
    benchmark::DoNotOptimize(checked);
  }
}
BENCHMARK(BM_CheckSlot)->Unit(benchmark::kMillisecond);

// The start of a run on a late-season store: the file read as it lies for damage, then opened
// for the game (both check every page).
void BM_OpenGameStore(benchmark::State& state) {
  LateSeasonGame game;
  if (!game.app->saveData()) state.SkipWithError("the save failed");
  game.app.reset();
  for (auto _ : state) {
    OpenedStore opened = OpenGameStore(game.path);
    if (!opened.store) state.SkipWithError(opened.failure.message.c_str());
    benchmark::DoNotOptimize(opened);
  }
  state.counters["file bytes"] = game.fileBytes();
}
BENCHMARK(BM_OpenGameStore)->Unit(benchmark::kMillisecond);

// The factory league's shared keys: a save finds each unchanged; the read is that of every
// start.
struct FactoryGame {
  bench::BenchDir dir;
  std::string path = dir.file("QX27.sqlite");
  std::unique_ptr<FranchiseApp> app;
  FactoryGame() {
    Services s;
    s.store = store::openSqliteStore(path);
    s.seed = 1;
    app = std::make_unique<FranchiseApp>(std::move(s));
    app->LoadFactoryData();
  }
};

void BM_SaveDataFactoryLeague(benchmark::State& state) {
  FactoryGame game;
  for (auto _ : state) {
    if (!game.app->saveData()) state.SkipWithError("the save failed");
  }
  state.counters["file bytes"] = bench::StoreFileBytes(game.path);
}
BENCHMARK(BM_SaveDataFactoryLeague)->Unit(benchmark::kMillisecond);

void BM_LoadDataFactoryLeague(benchmark::State& state) {
  FactoryGame game;
  for (auto _ : state)
    if (!game.app->loadData()) state.SkipWithError("the load failed");
  state.counters["file bytes"] = bench::StoreFileBytes(game.path);
}
BENCHMARK(BM_LoadDataFactoryLeague)->Unit(benchmark::kMillisecond);

}  // namespace

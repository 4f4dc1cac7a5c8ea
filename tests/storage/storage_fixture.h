// A small, sound game for the storage tests: thirty teams, a few players and coaches, rosters,
// a schedule with played rows, news and hype, name tables and a default league.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/record_fixtures.h"
#include "model/team_record.h"
#include "storage/keys.h"
#include "tables/tables.h"

namespace qx::storage::testing {

using model::testing::put;

inline constexpr int FixturePlayers = 40;
inline constexpr int FixtureCoaches = 4;

// Player i: on team i % 30 for the first 36, a free agent after that; with form histories of
// three games, a career list of two seasons and an odd list in a column nothing reads.
inline Value FixturePlayer(int i) {
  Value p = model::testing::PlainPlayer();
  p.resize(306);
  put(p, model::PlayerFirstName, "First" + std::to_string(i));
  put(p, model::PlayerID, i);
  put(p, model::PlayerTeam, i < 36 ? i % 30 : -1);
  put(p, model::PlayerOfferTeam, -1);
  // Every record the game makes has its statistic blocks filled with 0.
  for (int c = model::FactoryZeroFill.first; c <= model::FactoryZeroFill.last; ++c)
    if (p[static_cast<std::size_t>(c)].isUnset()) put(p, c, 0);
  for (int c : model::PlayerFormLists) put(p, c, Value{60, 61.5, 62.25});
  // A list that nothing reads: the store still gives back its unset cell and its text.
  put(p, model::PlayerUnused226, Value{60, Value(), 61.5, "62"});
  put(p, model::PlayerCareerTeam, Value{3, 3});
  return p;
}

inline Value FixtureCoach(int c) {
  Value row = Value::listOf(model::CoachColumnCount);
  for (int col = model::CoachAge; col < model::CoachColumnCount; ++col) put(row, col, 50);
  put(row, model::CoachLastName, "Staff" + std::to_string(c));
  put(row, model::CoachTeam, c < 2 ? c : -1);
  put(row, model::CoachFirstName, "Coach" + std::to_string(c));
  put(row, model::CoachPosition, c < 2 ? "HC" : "NA");
  put(row, model::CoachOfferTeam, -1);
  put(row, model::CoachIdent, c);
  return row;
}

inline Value Names(const std::string& stem, int count) {
  Value names = Value::emptyList();
  for (int i = 0; i < count; ++i) names.push(stem + std::to_string(i));
  return names;
}

// The live league of a running game in the given slot (0: no slot), in the regular season.
inline void FillGame(FranchiseApp& app, int slot) {
  app.TeamInfo = model::testing::League30();
  for (int t = 0; t < model::LeagueTeamCount; ++t) {
    Value& row = app.TeamInfo[static_cast<std::size_t>(t)];
    model::ResetPickLists(row, t);
    put(row, model::TeamHeadCoach, t < 2 ? t : -1);
    put(row, model::TeamAssistantCoach, -1);
    put(row, model::TeamScout, -1);
    put(row, model::TeamMapPoint, Value{700 + t, 300});
    put(row, model::TeamCountry, "USA");
    put(row, model::TeamCityState, row[model::TeamCity].str() + ", State");
    put(row, model::TeamArena, "Arena " + std::to_string(t));
    put(row, model::TeamCapacity, 18000);
    put(row, model::TeamPopulation, 500000);
    put(row, model::TeamHistory, Value{Value{2014, "Did not make the playoffs", 30, 50, Value()}});
  }
  put(app.TeamInfo[3], model::TeamWins, 10);
  put(app.TeamInfo[3], model::TeamLosses, 5);

  app.players = Value::emptyList();
  for (int i = 0; i < FixturePlayers; ++i) app.players.push(FixturePlayer(i));
  app.Roster = model::EmptyRosters();
  app.FreeAgents = Value::emptyList();
  for (int i = 0; i < FixturePlayers; ++i) {
    int team = static_cast<int>(app.players[static_cast<std::size_t>(i)][model::PlayerTeam].num());
    if (team >= 0)
      model::rosterAdd(app.Roster[static_cast<std::size_t>(team)], i);
    else
      app.FreeAgents.push(i);
  }
  app.Coaches = Value::emptyList();
  for (int c = 0; c < FixtureCoaches; ++c) app.Coaches.push(FixtureCoach(c));
  app.Unemployed = Value{2, 3};

  app.Rookies = Value::emptyList();
  for (int r = 0; r < 3; ++r) {
    Value rookie = model::testing::PlainPlayer();
    for (int c = model::FactoryZeroFill.first; c <= model::GeneratedZeroFill.last; ++c)
      if (rookie[static_cast<std::size_t>(c)].isUnset()) put(rookie, c, 0);
    put(rookie, model::PlayerTeam, model::PlayerOutOfLeague);
    app.Rookies.push(rookie);
  }
  app.Schedule = Value::emptyList();
  for (int g = 0; g < 30; ++g) app.Schedule.push(model::NewScheduleRow(g % 30, (g + 7) % 30));
  model::ScheduleWriteResult(app.Schedule[0], "101", "99", "17250");
  app.LeagueNews = Value{model::MatchNewsItem("City3 beat City10 101-99", 3)};
  app.TeamHype = Value{Value{"Win / Loss", "", 12}};

  // The slots every saved game holds since its new-game set-up.
  app.GameVariables = Value::listOf(gv::SlotCount);
  gv::WriteNewGameSlots(app.GameVariables, false, app.TeamInfo.at(3));
  app.GameVariables[gv::UserTeamIndex] = 3;
  app.GameVariables[gv::SeasonYear] = 2016;
  app.GameVariables[gv::SeasonLength] = 30;
  app.GameVariables[gv::NextGameIndex] = 1;
  app.GameVariables[gv::SeasonStage] = "Regular Season";
  app.GameVariables[gv::LeagueRecordPTS] = Value{41, "M. Hale", 2015, 0, "---"};
  app.GameVariables[gv::ActiveSaveSlot] = slot;
  app.playoffsStarted = "Nope";
}

// The shared keys' fields: the live league of FillGame as the default league, the name tables,
// the flag and a last champion.
inline void FillShared(FranchiseApp& app) {
  app.DefaultPlayers = app.players;
  app.DefaultTeam = app.TeamInfo;
  app.DefaultCoaches = app.Coaches;
  app.DefaultRoster = app.Roster;
  app.DefaultFreeAgents = app.FreeAgents;
  app.DefaultUnemployed = app.Unemployed;
  app.lastnames = Names("Last", tables::LastNameRows);
  app.FirstNames = Names("First", tables::FirstNameRows);
  app.DefaultLeagueChanged = true;
  app.FirstRunThrough = true;
  app.VornChampions = 7;
}

// The fields a slot stores, copied, for comparing the game before and after.
struct SlotSnapshot {
  explicit SlotSnapshot(const model::League& league) {
    for (const Field& f : SlotFields) values.push_back(league.*f.member);
    for (const Field& f : BracketFields) values.push_back(league.*f.member);
  }
  std::vector<Value> values;
};

inline ::testing::AssertionResult SameSlotFields(const SlotSnapshot& expected,
                                                 const model::League& league) {
  SlotSnapshot now(league);
  std::vector<std::string_view> names;
  for (const Field& f : SlotFields) names.push_back(f.name);
  for (const Field& f : BracketFields) names.push_back(f.name);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!sameAs(expected.values[i], now.values[i]))
      return ::testing::AssertionFailure() << names[i] << " differs";
  return ::testing::AssertionSuccess();
}

// The game's own handle on its memory store (failNextFlush is per handle).
inline store::MemoryStore& MemoryOf(FranchiseApp& app) {
  return dynamic_cast<store::MemoryStore&>(app.QX27());
}

// A started game on another handle of `disk`, as a program started on that store.
inline std::unique_ptr<HeadlessGame> StartOn(const store::MemoryStore& disk) {
  auto game = std::make_unique<HeadlessGame>(1, std::make_unique<store::MemoryStore>(disk));
  game->start();
  return game;
}

// A started game with a sound default league saved, playing the fixture game in `slot`.
inline std::unique_ptr<HeadlessGame> GameInSlot(const store::MemoryStore& disk, int slot) {
  auto game = StartOn(disk);
  FillGame(game->app(), slot);
  FillShared(game->app());
  return game;
}

inline std::vector<std::string> SharedKeyNames() {
  std::vector<std::string> out;
  for (const Field& f : SharedFields) out.emplace_back(f.name);
  return out;
}

}  // namespace qx::storage::testing

// The league records and lists: every array of the game state that the store keeps or that
// several subsystems share. Records refer to each other by index, never by pointer.
#pragma once
#include "core/value.h"

namespace qx::model {

struct League {
  // The global state vector (GameVariables slot constants live in model/game_variables.h).
  Value GameVariables = Value::emptyList();
  // Player records: every player of the game, the coming draft class, the prospects abroad.
  Value players = Value::emptyList();
  Value Rookies = Value::emptyList();
  Value Prospects = Value::emptyList();
  // Team records (one row per team, row 30 only for a founded team) and coach records.
  Value TeamInfo = Value::emptyList();
  Value Coaches = Value::emptyList();
  // Per team a list of player ids in slot order; players and coaches without a team.
  Value Roster = Value::emptyList();
  Value FreeAgents = Value::emptyList();
  Value Unemployed = Value::emptyList();
  // The games of the current phase, the news feed, the sources of the user's fan hype.
  Value Schedule = Value::emptyList();
  Value TeamHype = Value::emptyList();
  Value LeagueNews = Value::emptyList();
  // The default league every new game copies.
  Value DefaultCoaches = Value::emptyList();
  Value DefaultPlayers = Value::emptyList();
  Value DefaultTeam = Value::emptyList();
  Value DefaultRoster = Value::emptyList();
  Value DefaultFreeAgents = Value::emptyList();
  Value DefaultUnemployed = Value::emptyList();
  // Name and city tables.
  Value lastnames = Value::emptyList();
  Value FirstNames = Value::emptyList();
  // Whether the default league or the name lists may differ from what the store holds. They
  // change only outside a running game: every writer of them sets this (the factory build, the
  // editor, a load, emptying them), and only a save that stored them and reached the disk clears
  // it; while it is clear a save leaves them as the store holds them. When in doubt, set it.
  bool DefaultLeagueChanged = true;
  Value USCities = Value::emptyList();
  Value WorldCities = Value::emptyList();
  // The current match: lineups and teams.
  Value Home = Value::emptyList();
  Value Away = Value::emptyList();
  Value todaysGames = Value::emptyList();
  // The shared sort buffer of [key, index] rows and the draft order of the current draft.
  Value LeagueLeadersSort = Value::emptyList();
  Value TempLLS = Value::emptyList();
  // The bracket, the conference being ranked, the playoff state and the last champion.
  Value VornFinals = Value::emptyList();
  Value EastRoundPlayoffs = Value::emptyList();
  Value WestRoundPlayoffs = Value::emptyList();
  Value EastPlayoffs = Value::emptyList();
  Value WestPlayoffs = Value::emptyList();
  Value EastConfFinals = Value::emptyList();
  Value WestConfFinals = Value::emptyList();
  Value TeamThisConf = Value::emptyList();
  Value playoffsStarted = "Nope";
  Value VornChampions;
  // The default league has been built and stored.
  Value FirstRunThrough;

  // Empties the shared sort buffer in place.
  void ClearLLS() { LeagueLeadersSort.clear(); }
};

}  // namespace qx::model

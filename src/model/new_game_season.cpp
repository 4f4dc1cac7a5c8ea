// StartNewSeason: the live league of a new game, copied from the default league, with the new
// game's globals, relations, picks, schedule, draft class, form histories and contracts.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/schedule.h"
#include "model/team_record.h"
#include "tables/tables.h"

namespace qx {

namespace {

bool foundedTeamGame(const Value& GameVariables) {
  return GameVariables.at(gv::UserTeamIndex).num() == model::FoundedTeamIndex;
}

}  // namespace

void FranchiseApp::StartNewSeason() {
  using namespace model;
  // The city tables, rebuilt by index.
  tables::LoadUSACities(USCities);
  tables::LoadWorldCities(WorldCities);

  // The globals; an existing team's capacity and population come from its live row, the
  // copy of the default league the selection screen listed.
  const bool founded = foundedTeamGame(GameVariables);
  gv::WriteNewGameSlots(GameVariables, founded, TeamInfo.at(GameVariables.at(gv::UserTeamIndex)));

  // Nothing of an earlier game survives: every record is a copy of the default league and
  // keeps its index.
  LeagueNews = Value::emptyList();
  playoffsStarted = playoffs_started::Nope;
  players = DefaultPlayers;
  TeamInfo = DefaultTeam;
  Coaches = DefaultCoaches;

  // Relations drawn anew and every team's own picks again, whatever an earlier game traded.
  for (std::size_t t = 0; t < TeamInfo.size(); ++t) {
    Value& row = TeamInfo[t];
    row[TeamRelations] = random.R(90) + 10;
    ResetPickLists(row, static_cast<int>(t));
  }

  // Rosters, free agents and unemployed coaches. Every team id up to 30 has a list, the
  // founded team's empty one included, also when the default league stored fewer.
  Roster = DefaultRoster;
  while (Roster.size() < static_cast<std::size_t>(RosterListCount)) Roster.push(EmptyRoster());
  FreeAgents = DefaultFreeAgents;
  Unemployed = DefaultUnemployed;

  // A founded team's schedule waits until its team record exists.
  if (!founded) ScheduleCreate(*this, random);

  // The draft class is drawn against the default league's players, before their form
  // histories are seeded.
  draft.CreateRookieList();
  people.SetAllPlayersFormStats();

  // Every rostered player's contract runs one to five more years; the free agents keep
  // theirs.
  for (Value& player : players.items())
    if (player.at(PlayerTeam).num() >= 0) player[PlayerContractYears] = random.R(5) + 1;
}

}  // namespace qx

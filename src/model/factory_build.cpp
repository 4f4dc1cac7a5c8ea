// The factory build: the default league every new game starts from, made from the compiled
// factory rows on the first start and at a factory reset, then stored with the shared keys.
#include "app/franchise_app.h"
#include "model/factory_steps.h"
#include "model/league_lists.h"
#include "model/team_record.h"
#include "tables/tables.h"

namespace qx {

namespace model::factory {

void CopyDefaultLeague(League& league) {
  league.DefaultLeagueChanged = true;
  league.DefaultPlayers = clone(league.players);
  league.DefaultCoaches = clone(league.Coaches);
  league.DefaultTeam = clone(league.TeamInfo);
  league.DefaultRoster = clone(league.Roster);
  league.DefaultFreeAgents = clone(league.FreeAgents);
  league.DefaultUnemployed = clone(league.Unemployed);
}

}  // namespace model::factory

void FranchiseApp::LoadFactoryData() {
  using namespace model::factory;
  FirstRunThrough = true;

  // The live and the default league are emptied; the schedule, the hype rows, the bracket, the
  // playoff state and the last champion stay as they are.
  ClearAllGameData();
  ClearAllDefaults();

  tables::LoadUSACities(USCities);
  tables::LoadWorldCities(WorldCities);
  tables::Loadlastnames(lastnames);
  tables::FirstNamesList(FirstNames);

  BuildTeamRows(*this);
  Roster = model::EmptyRosters();
  BuildPlayers(*this, random);
  // Summed before the depth charts reorder the rosters, which changes no sum.
  OpenTeamBooks(*this);
  FillPlayerColumns(*this, random);

  AddCoachRows(*this);
  for (int k = 0; k < GeneratedFactoryCoaches; ++k) people.GenerateNewCoach();
  SignCoaches(*this, random);

  for (int t = 0; t < model::LeagueTeamCount; ++t) match.AutoReorderRostersPlaya(t);
  DrawTeamRelations(*this, random);

  // The copies come after the depth charts and the relations, so the default league has them.
  CopyDefaultLeague(*this);
  // No slot is active (GameVariables is empty), so only the shared keys are written.
  saveData();
}

}  // namespace qx

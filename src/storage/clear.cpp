// Preparing and emptying the live and the default league, and the store side of the factory
// reset.
#include "app/franchise_app.h"
#include "model/game_variables.h"

namespace qx {

void FranchiseApp::ClearAllGameData() {
  for (Value* list : {&FreeAgents, &players, &Coaches, &Unemployed, &Rookies, &TeamInfo,
                      &GameVariables, &LeagueNews})
    *list = Value::emptyList();
}

void FranchiseApp::ClearAllDefaults() {
  DefaultLeagueChanged = true;
  for (Value* list : {&DefaultPlayers, &DefaultTeam, &DefaultCoaches, &DefaultRoster,
                      &DefaultFreeAgents, &DefaultUnemployed})
    *list = Value::emptyList();
}

void FranchiseApp::LoadDefaults() {
  // Copies are deep: a new game never writes the default league.
  players = DefaultPlayers;
  TeamInfo = DefaultTeam;
  Coaches = DefaultCoaches;
  Unemployed = DefaultUnemployed;
  FreeAgents = DefaultFreeAgents;
  Roster = DefaultRoster;
  Rookies = Value::emptyList();
}

store::Status FranchiseApp::FactoryReset() {
  // Every shared and slot key goes; the factory build writes the shared keys again, with
  // VornChampions as the program holds it.
  store::Status cleared = QX27().clearAll();
  saveState.lastSave = store::Status::success();
  if (!cleared) trace("Factory reset: the store could not be cleared: " + cleared.message);
  FirstRunThrough = Value();
  if (!GameVariables.empty()) GameVariables[gv::UserTeamIndex] = Value();
  LoadFactoryData();
  menu.MainMenu();
  return cleared ? saveState.lastSave : cleared;
}

}  // namespace qx

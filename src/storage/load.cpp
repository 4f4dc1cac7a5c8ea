// loadData: the shared keys, then the active slot's keys. Everything is read and checked before
// the live game is touched, so a refused load leaves it as it was.
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "storage/keys.h"
#include "storage/read.h"
#include "tables/tables.h"

namespace qx {

store::Status FranchiseApp::loadData() {
  using namespace storage;
  // The slot digit is taken before anything empties the vector.
  const int slot = activeSlot(GameVariables);
  store::KeyValueStore& db = QX27();

  // The slot is read and checked first: an unreadable one is refused before anything changes.
  model::League saved;
  if (isSlot(slot)) {
    SlotRead slotRead = readSlot(db, slot, saved);
    if (!slotRead.readable()) {
      std::string why = slotRead.used ? slotRead.status.message : "the slot is empty";
      trace("Save slot " + std::to_string(slot) + " unreadable: " + why);
      // No slot is active, so no later save writes the game in memory over this slot.
      if (GameVariables.size() > gv::ActiveSaveSlot) GameVariables[gv::ActiveSaveSlot] = 0;
      return store::Status::failure(why);
    }
  }

  // 1. The city tables are built by code, never stored.
  tables::LoadUSACities(USCities);
  tables::LoadWorldCities(WorldCities);

  // 2. The shared keys. Unusable ones (missing, undecodable, unsound) vouch for nothing: the
  // factory league is built and stored again, and the slots stay as they are.
  model::League shared;
  DefaultLeagueChanged = true;
  if (store::Status sharedRead = readShared(db, shared); sharedRead) {
    for (const Field& f : SharedFields) this->*f.member = std::move(shared.*f.member);
    saveState.sharedFromStore = true;
    TeamInfo = clone(DefaultTeam);
  } else {
    trace("Shared keys unusable (" + sharedRead.message + "): rebuilding the factory league");
    saveState.sharedFromStore = false;
    LoadFactoryData();
  }
  if (!isSlot(slot)) return store::Status::success();

  // 3. The slot replaces the live game, in the order of its keys; the bracket only when the
  // slot was saved in the playoffs, otherwise the live bracket arrays stay.
  ClearAllGameData();
  Schedule = Value::emptyList();
  Roster = Value::emptyList();
  for (const Field& f : SlotFields) this->*f.member = std::move(saved.*f.member);
  if (bracketStored(playoffsStarted))
    for (const Field& f : BracketFields) this->*f.member = std::move(saved.*f.member);
  // The vector comes back with the slot's own digit.
  GameVariables[gv::ActiveSaveSlot] = slot;
  return store::Status::success();
}

}  // namespace qx

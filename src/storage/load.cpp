// loadData: the shared keys, then the active slot's keys. Everything is read and checked before
// the live game is touched, so a refused load leaves it as it was.
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "storage/keys.h"
#include "storage/read.h"

namespace qx {

store::Status FranchiseApp::loadData() {
  using namespace storage;
  // The slot digit is taken before anything empties the vector.
  const int slot = activeSlot(GameVariables);
  store::KeyValueStore& db = QX27();

  // 1. The city tables are built by code, never stored.
  // TODO(tables): LoadUSACities(USCities); LoadWorldCities(WorldCities); once tables/ has them.

  // 2. Read the shared keys and the slot's keys into a staging league and check them.
  model::League shared;
  std::map<std::string, Fingerprint, std::less<>> fingerprints;
  store::Status sharedRead = readShared(db, shared, fingerprints);
  model::League saved;
  SlotRead slotRead = readSlot(db, slot, saved);

  // Unusable shared keys: the factory league is built again and stored; the slots stay.
  if (!sharedRead) {
    trace("Shared keys unusable (" + sharedRead.message + "): rebuilding the factory league");
    saveState.forget();
    LoadFactoryData();
  }

  if (isSlot(slot) && !slotRead.readable()) {
    std::string why = slotRead.used ? slotRead.status.message : "the slot is empty";
    trace("Save slot " + std::to_string(slot) + " unreadable: " + why);
    // No slot is active, so no later save writes the game in memory over this slot.
    if (GameVariables.size() > gv::ActiveSaveSlot) GameVariables[gv::ActiveSaveSlot] = 0;
    return store::Status::failure(why);
  }

  if (sharedRead) {
    for (const Field& f : SharedFields) this->*f.member = std::move(shared.*f.member);
    saveState.shared = std::move(fingerprints);
    TeamInfo = clone(DefaultTeam);
  }
  if (!isSlot(slot)) return store::Status::success();

  // 3. The slot replaces the live game, in the order of its keys.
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

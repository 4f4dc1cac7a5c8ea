// saveData: the shared keys, the active slot's keys, then one commit. A save is one transaction,
// so a crash or a kill before the commit leaves the previous save whole, shared keys included.
#include <string>
#include <vector>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "storage/keys.h"

namespace qx {

int storage::activeSlot(const Value& GameVariables) {
  const Value& slot = GameVariables[gv::ActiveSaveSlot];
  if (!slot.isNumber()) return 0;
  for (int s = FirstSlot; s <= LastSlot; ++s)
    if (slot.num() == s) return s;
  return 0;
}

store::Status FranchiseApp::saveData() {
  using namespace storage;
  store::KeyValueStore& db = QX27();

  // 1. The shared keys. The default league and the name lists, unchanged since the last save
  // stored them, are kept as the store holds them; of the rest the store writes only what
  // differs from what it holds, and of the large lists only the records that differ.
  // The writes are handed over together, so the store can encode the keys side by side; a kept
  // key goes between them in its own place.
  std::vector<store::KeyValueStore::Write> writes;
  auto setWrites = [&] {
    if (!writes.empty()) db.setAll(writes);
    writes.clear();
  };
  const bool storeDefaults = DefaultLeagueChanged;
  for (const Field& f : SharedFields) {
    if (f.defaultLeague && !storeDefaults) {
      setWrites();
      db.keep(std::string(f.name), this->*f.member);
    } else {
      writes.push_back({std::string(f.name), &(this->*f.member)});
    }
  }

  // 2. The active slot: every list whole, unset positions included (a bracket array may hold a
  // winner behind an unset position 0). The store keeps its own encoded copy of each value, as
  // complete as the deep copy clone makes (TeamInfo's rows hold nested lists), so nothing of the
  // live game is shared with it.
  if (int slot = activeSlot(GameVariables); isSlot(slot)) {
    for (const Field& f : SlotFields) writes.push_back({slotKey(f.name, slot), &(this->*f.member)});
    if (bracketStored(playoffsStarted))
      for (const Field& f : BracketFields)
        writes.push_back({slotKey(f.name, slot), &(this->*f.member)});
  }
  setWrites();

  // 3. One commit. Its outcome is what the caller shows.
  store::Status status = db.flush();
  if (status)
    DefaultLeagueChanged = false;
  else
    trace("Save failed: " + status.message);
  saveState.lastSave = status;
  return status;
}

}  // namespace qx

// saveData: the shared keys, the active slot's keys, then one commit. A save is one transaction,
// so a crash or a kill before the commit leaves the previous save whole, shared keys included.
#include <string>
#include <utility>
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

  // 1. The shared keys. The default league rarely changes between saves, so only the keys
  // whose content differs from what the store holds are written again.
  std::vector<std::pair<std::string, Fingerprint>> written;
  for (const Field& f : SharedFields) {
    const Value& v = this->*f.member;
    Fingerprint fp = fingerprintOf(v);
    auto held = saveState.shared.find(f.name);
    if (held != saveState.shared.end() && held->second == fp) continue;
    db.set(std::string(f.name), v);
    written.emplace_back(f.name, fp);
  }

  // 2. The active slot: every list whole, unset positions included (a bracket array may hold a
  // winner behind an unset position 0). The store keeps its own encoded copy of each value, as
  // complete as the deep copy clone makes (TeamInfo's rows hold nested lists), so nothing of the
  // live game is shared with it.
  if (int slot = activeSlot(GameVariables); isSlot(slot)) {
    for (const Field& f : SlotFields) db.set(slotKey(f.name, slot), this->*f.member);
    if (bracketStored(playoffsStarted))
      for (const Field& f : BracketFields) db.set(slotKey(f.name, slot), this->*f.member);
  }

  // 3. One commit. Its outcome is what the caller shows.
  store::Status status = db.flush();
  if (status) {
    for (auto& [key, fp] : written) saveState.shared[key] = fp;
  } else {
    saveState.forget();
    trace("Save failed: " + status.message);
  }
  saveState.lastSave = status;
  return status;
}

}  // namespace qx

// What the program knows of its saves between them: whether the last save reached the disk, and
// where the default league came from. What the store holds is the store's own to know: a save
// hands it every key and it writes only what differs.
#pragma once
#include "platform/store/store.h"

namespace qx::storage {

struct SaveState {
  // The outcome of the last saveData: the header's Save button shows it, the automatic save
  // points alert the user when it failed.
  store::Status lastSave;
  // The last load took the default league from the store (not rebuilt from the factory rows).
  bool sharedFromStore = false;
};

}  // namespace qx::storage

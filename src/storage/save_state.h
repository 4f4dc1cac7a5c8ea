// What the program knows of the store between saves: which shared keys it holds unchanged, and
// whether the last save reached the disk.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/store/store.h"
#include "storage/fingerprint.h"

namespace qx::storage {

struct SaveState {
  // Fingerprints of the shared keys as the store holds them, from the last commit or read. A
  // key not listed here is written at the next save.
  std::map<std::string, Fingerprint, std::less<>> shared;
  // The outcome of the last saveData: the header's Save button shows it, the automatic save
  // points alert the user when it failed.
  store::Status lastSave;
  // The last load took the default league from the store (not rebuilt from the factory rows).
  bool sharedFromStore = false;

  // The store may hold anything now: the next save writes every shared key.
  void forget() { shared.clear(); }
};

}  // namespace qx::storage

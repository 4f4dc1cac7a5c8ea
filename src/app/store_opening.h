// Opening the game's store at the start of a run, whatever state the file is in: a damaged file
// is set aside and a new store begun, a file that cannot be written still lets the game start.
#pragma once
#include <ctime>
#include <memory>
#include <string>

#include "platform/store/store.h"

namespace qx {

struct OpenedStore {
  // The store to play on; null only when the game must not start on this file (one written by
  // a newer version of the game, which is left as it is).
  std::unique_ptr<store::KeyValueStore> store;
  store::Status failure;
  // What the player is told once at the start (empty: nothing to tell).
  std::string noticeTitle;
  std::string noticeText;
  // Where a damaged file was moved to (empty when none was).
  std::string keptAs;
};

// Opens the store file at path. A file SQLite finds malformed (cut short, random bytes, a
// dropped table) is moved aside under a name that says so, never deleted, and a new store is
// started in its place. A file or folder that cannot be written is read as it is, or, when even
// that fails, replaced by a store that keeps nothing: the game starts, and every save reports
// that it failed.
OpenedStore OpenGameStore(const std::string& path);

// The name a damaged store is kept under beside the original: QX27.damaged-20260101-120000.sqlite
// (the time in UTC), with -2, -3 ... added while that name is taken.
std::string DamagedStoreName(const std::string& path, std::time_t when);

}  // namespace qx

// Reading the store into a staging league, checked, before anything reaches the live game.
#pragma once
#include <string>

#include "model/league.h"
#include "platform/store/store.h"

namespace qx::storage {

// The ten shared keys read into `into`. Fails when a key is missing or undecodable or the
// default league is unsound; a VornChampions that is missing, undecodable or names no team reads
// as unset instead of failing the rest.
store::Status readShared(store::KeyValueStore& db, model::League& into);

// What a slot holds.
struct SlotRead {
  // Its GameVariables key is set.
  bool used = false;
  // Every key it needs is there, decodes and passes the checks; otherwise why not.
  store::Status status;
  bool readable() const { return used && status.ok; }
};

// Reads every key of a slot into `into` (the twelve, and the bracket outside "Nope") and checks
// them.
SlotRead readSlot(store::KeyValueStore& db, int slot, model::League& into);

}  // namespace qx::storage

// The kinds of the cells the game reads out of a slot: every cell read as a number holds a
// finite number, every cell read as a text a text, unset only where the record allows it, and
// no record longer than its layout. Part of the slot check (validate.h).
#pragma once
#include "model/league.h"
#include "platform/store/store.h"

namespace qx::storage {

store::Status checkSlotCells(const model::League& read);

}  // namespace qx::storage

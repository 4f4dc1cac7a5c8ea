// Large lists kept element by element, shared by both stores (inside the store only). A save
// compares each element with a copy of what the store holds for it, cell by cell, and encodes
// and writes only the elements that differ: most players do not change between two saves, and
// those out of the league never do.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/value.h"

namespace qx::store {

// The league's records: a list of at least 32 elements, each a list of at least 32 cells
// (players, coaches, a draft class). Anything else is kept whole under its key.
bool keptInParts(const Value& v);

// Makes copy the same as now, kind for kind and bit for bit, reusing copy's lists; true when
// anything differed. Equal values encode to equal bytes, so an element that matches the copy of
// the part the store holds needs neither encoding nor writing.
bool syncCopy(Value& copy, const Value& now);

// What a store handle knows of the elements of a key kept in parts: for each part, a copy of the
// element its bytes encode, or nothing (read from the store since, or not known to match). A copy
// is only ever set together with the bytes it matches, and the copies of a key are dropped
// whenever the store may hold other bytes (a failed save, another handle's commit).
using PartCopies = std::vector<std::optional<Value>>;

// The writes that bring a key kept in parts to a list.
struct PartWrites {
  std::string head;
  std::size_t count = 0;
  // The parts whose bytes change, in order: (index, bytes).
  std::vector<std::pair<std::size_t, std::string>> changed;
};

// The bytes the store holds for part i, when it cannot be told from a copy. nullopt when there
// is no such part or it cannot be read (then it is written).
using HeldPart = std::function<std::optional<std::string>(std::size_t)>;

// Plans the writes of `list` over `held` parts the store holds now (0 when the key is absent or
// whole), and brings `copies` up to the list. nullopt when an element nests too deep; the copies
// are then dropped.
std::optional<PartWrites> planParts(const Value& list, std::size_t held, PartCopies& copies,
                                    const HeldPart& heldPart);

}  // namespace qx::store

// Large lists kept element by element, shared by both stores (inside the store only). A save
// compares each element with a copy of what the store holds for it, cell by cell, and encodes
// and writes only the elements that differ: most players do not change between two saves, and
// those out of the league never do. Of an element that differs only the cells that differ are
// encoded again, and of a list that only grew at its end (a form history after a game) only its
// new entries.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/value.h"
#include "platform/store/codec.h"
#include "platform/store/store.h"
#include "platform/store/workers.h"

namespace qx::store {

// The league's records: a list of at least 32 elements, each a list of at least 32 cells
// (players, coaches, a draft class); and a long list of rows, at least 256 lists of any length
// (the schedule, the news), of which a save changes or adds only a few. Anything else is kept
// whole under its key.
bool keptInParts(const Value& v);

// Makes copy the same as now, kind for kind and bit for bit, reusing copy's lists; true when
// anything differed. Equal values encode to equal bytes, so an element that matches the copy of
// the part the store holds needs neither encoding nor writing.
bool syncCopy(Value& copy, const Value& now);

// What a store handle knows of one part: a copy of the element its bytes encode, and the bytes
// with where each cell's bytes end, so that a changed element re-encodes only its changed cells.
// A copy is only ever known together with the bytes it matches, and the copies of a key are
// dropped whenever the store may hold other bytes (a failed save, another handle's commit).
struct PartCopy {
  bool known = false;
  Value element;
  std::string bytes;
  // One a cell: where its bytes end in `bytes`, and how a list of numbers in the packed form is
  // packed. None when the element is encoded whole: a list of numbers only may take the packed
  // form, which does not hold its cells one after another.
  std::vector<std::size_t> ends;
  std::vector<Packing> packings;
};
using PartCopies = std::vector<PartCopy>;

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
// whole), and brings `copies` up to the list, its elements shared out over the workers; heldPart
// is called on the calling thread only. nullopt when an element nests too deep; the copies are
// then dropped.
std::optional<PartWrites> planParts(const Value& list, std::size_t held, PartCopies& copies,
                                    const HeldPart& heldPart, Workers& workers);

// One key's list among several planned at once, with what planParts takes for it.
struct PartPlan {
  const Value* list = nullptr;
  std::size_t held = 0;
  PartCopies* copies = nullptr;
  HeldPart heldPart;
};

// A key kept whole, encoded in the same job: its bytes, nullopt when it cannot be encoded.
struct WholePlan {
  const Value* value = nullptr;
  std::optional<std::string> bytes;
};

// Plans several keys' lists in one job, each as planParts plans it, and encodes the keys kept
// whole: a list too small to share out runs on one thread beside the others and beside the
// ranges of the large ones, so the save's small keys no longer wait on the caller alone. One
// result per plan, in order.
std::vector<std::optional<PartWrites>> planAllParts(const std::vector<PartPlan>& plans,
                                                    std::vector<WholePlan>& wholes,
                                                    Workers& workers);

// Whether no key stands twice among the writes: only distinct keys are planned together.
bool eachKeyOnce(const std::vector<KeyValueStore::Write>& writes);

}  // namespace qx::store

#include "platform/store/parts.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace qx::store {

namespace {

constexpr std::size_t kPartsFromElements = 32;
constexpr std::size_t kPartsFromCells = 32;
constexpr std::size_t kPartsFromRows = 256;
// An element stands one list deep in its key, its cells two.
constexpr std::size_t kElementDepth = 1;
constexpr std::size_t kCellDepth = 2;

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool same(const Value& a, const Value& b);

// The first position from i on, before end, where a and b are not both unset, nor the same
// number, nor the same text. Most cells of a record and every entry of a form history are such
// scalars, and the rows of the schedule and the news are mostly texts: the walk over them keeps
// to a loop of its own.
[[gnu::always_inline]] inline std::size_t skipSameScalars(const Value* a, const Value* b,
                                                          std::size_t i, std::size_t end) {
  const Value* const from = a;
  const Value* const stop = a + end;
  for (a += i, b += i; a != stop; ++a, ++b) {
    const Value::Kind k = a->kind();
    if (k != b->kind()) break;
    if (k == Value::Kind::Number) {
      if (!sameBits(a->num(), b->num())) break;
    } else if (k == Value::Kind::Text) {
      if (a->str() != b->str()) break;
    } else if (k != Value::Kind::Unset) {
      break;
    }
  }
  return static_cast<std::size_t>(a - from);
}

// Whether now, at least as long as was, begins with its entries kind for kind and bit for bit.
bool samePrefix(const List& was, const List& now) {
  const std::size_t size = was.size();
  for (std::size_t i = 0; (i = skipSameScalars(was.data(), now.data(), i, size)) < size; ++i)
    if (!same(was[i], now[i])) return false;
  return true;
}

// Kind for kind and bit for bit, what the encoder writes.
bool same(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Value::Kind::Unset:
      return true;
    case Value::Kind::Number:
      return sameBits(a.num(), b.num());
    case Value::Kind::Flag:
      return a.truthy() == b.truthy();
    case Value::Kind::Text:
      return a.str() == b.str();
    case Value::Kind::List:
      return a.size() == b.size() && samePrefix(a.items(), b.items());
  }
  return false;
}

// How a cell stands against its copy: the same, a list that only grew at its end, or else.
enum class Change { None, Grew, Other };

Change changeOf(const Value& was, const Value& now) {
  if (!was.isList() || !now.isList()) return same(was, now) ? Change::None : Change::Other;
  const List& w = was.items();
  const List& n = now.items();
  if (w.size() > n.size() || !samePrefix(w, n)) return Change::Other;
  return w.size() == n.size() ? Change::None : Change::Grew;
}

using Changes = std::vector<std::pair<std::size_t, Change>>;

// Encodes the copy's element into its bytes anew: cell by cell, unless every cell is a number.
bool encodeAfresh(PartCopy& copy, PieceWriter& writer) {
  copy.bytes.clear();
  copy.ends.clear();
  copy.packings.clear();
  const Value& e = copy.element;
  const List& cells = e.items();
  if (std::all_of(cells.begin(), cells.end(), [](const Value& c) { return c.isNumber(); }))
    return encodeInto(e, kElementDepth, copy.bytes);
  // Not a list of numbers only, so never packed: its head, then its cells one after another.
  std::string head;
  if (!encodeListHead(cells.size(), head)) return false;
  writer.carry(head);
  copy.ends.resize(cells.size());
  copy.packings.resize(cells.size());
  for (std::size_t j = 0; j < cells.size(); ++j) {
    if (!writer.cell(cells[j], kCellDepth, copy.packings[j])) return false;
    copy.ends[j] = writer.size();
  }
  writer.takeInto(copy.bytes);
  return true;
}

// Brings a known copy up to `theirs`, whose cells that differ from it are `changes`, in order:
// those cells are encoded again, and the old bytes between them carried over.
bool encodeChanges(PartCopy& copy, const List& theirs, const Changes& changes,
                   PieceWriter& writer) {
  List& mine = copy.element.items();
  std::vector<std::size_t>& ends = copy.ends;
  const std::string_view old = copy.bytes;
  const std::size_t first = changes.front().first;
  std::size_t lastOldEnd = 0;  // the old end of the cell before the next change
  if (first > 0) {
    lastOldEnd = ends[first - 1];
  } else {
    std::string head;
    encodeListHead(ends.size(), head);
    lastOldEnd = head.size();
  }
  std::size_t carriedTo = 0;  // the old bytes before this are written
  std::size_t moved = 0;      // how far the cells after the last change moved (modulo 2^64)
  std::size_t next = first;   // the first cell whose end is not brought up yet
  for (const auto& [j, how] : changes) {
    const std::size_t oldStart = next < j ? ends[j - 1] : lastOldEnd;
    if (moved != 0)
      for (; next < j; ++next) ends[next] += moved;
    const std::size_t oldEnd = ends[j];
    writer.carry(old.substr(carriedTo, oldStart - carriedTo));
    const bool grew = how == Change::Grew;
    Packing packing;
    if (!writer.cell(theirs[j], kCellDepth, packing, grew ? copy.packings[j] : Packing{},
                     old.substr(oldStart, oldEnd - oldStart)))
      return false;
    ends[j] = writer.size();
    copy.packings[j] = packing;
    if (grew) {
      List& was = mine[j].items();
      const List& is = theirs[j].items();
      was.insert(was.end(), is.begin() + static_cast<std::ptrdiff_t>(was.size()), is.end());
    } else if (theirs[j].isList()) {
      syncCopy(mine[j], theirs[j]);
    } else {
      mine[j] = theirs[j];
    }
    carriedTo = lastOldEnd = oldEnd;
    moved = writer.size() - oldEnd;
    next = j + 1;
  }
  if (moved != 0)
    for (; next < ends.size(); ++next) ends[next] += moved;
  writer.carry(old.substr(carriedTo));
  writer.takeInto(copy.bytes);
  return true;
}

// Brings a known copy up to now: true when its bytes changed, nullopt when now cannot be
// encoded. `changes` and `writer` are kept from one element to the next.
std::optional<bool> update(PartCopy& copy, const Value& now, Changes& changes,
                           PieceWriter& writer) {
  const List& theirs = now.items();
  const std::size_t count = theirs.size();
  if (copy.ends.empty() || count != copy.ends.size()) {
    if (!syncCopy(copy.element, now)) return false;
    if (!encodeAfresh(copy, writer)) return std::nullopt;
    return true;
  }
  const Value* was = copy.element.items().data();
  const Value* is = theirs.data();
  changes.clear();
  for (std::size_t j = 0; (j = skipSameScalars(was, is, j, count)) < count; ++j)
    if (const Change how = changeOf(was[j], is[j]); how != Change::None)
      changes.emplace_back(j, how);
  if (changes.empty()) return false;
  if (std::all_of(is, is + count, [](const Value& c) { return c.isNumber(); })) {
    syncCopy(copy.element, now);
    if (!encodeAfresh(copy, writer)) return std::nullopt;
    return true;
  }
  if (!encodeChanges(copy, theirs, changes, writer)) return std::nullopt;
  return true;
}

// What a save does with an element: leave its part, write it, or write it unless the store
// holds the same bytes (an element whose copy was not known, encoded afresh).
enum class Step : std::uint8_t { Keep, Write, Compare };

struct Scratch {
  Changes changes;
  PieceWriter writer;
};

// Below this many cells in its elements (their lists' entries not counted) a list is planned on
// one thread: waking the workers would cost more than they win. A range is a few players' worth
// of work, small enough to even out.
constexpr std::size_t kParallelFromCells = 16384;
constexpr std::size_t kElementsARange = 16;

bool worthTheWorkers(const List& elements) {
  std::size_t cells = 0;
  for (const Value& e : elements)
    if ((cells += e.size()) >= kParallelFromCells) return true;
  return false;
}

// Brings the copy up to the element; nullopt when the element cannot be encoded.
std::optional<Step> stepOf(PartCopy& copy, const Value& e, Scratch& scratch) {
  if (copy.known) {
    const std::optional<bool> changed = update(copy, e, scratch.changes, scratch.writer);
    if (!changed) return std::nullopt;
    return *changed ? Step::Write : Step::Keep;
  }
  syncCopy(copy.element, e);
  if (!encodeAfresh(copy, scratch.writer)) return std::nullopt;
  copy.known = true;
  return Step::Compare;
}

}  // namespace

bool keptInParts(const Value& v) {
  const List& elements = v.items();
  if (elements.size() >= kPartsFromRows)
    return std::all_of(elements.begin(), elements.end(), [](const Value& e) { return e.isList(); });
  if (elements.size() < kPartsFromElements) return false;
  for (const Value& e : elements)
    if (e.size() < kPartsFromCells) return false;
  return true;
}

bool syncCopy(Value& copy, const Value& now) {
  if (copy.kind() != now.kind()) {
    copy = now;
    return true;
  }
  if (!now.isList()) {
    if (same(copy, now)) return false;
    copy = now;
    return true;
  }
  List& mine = copy.items();
  const List& theirs = now.items();
  const std::size_t common = std::min(mine.size(), theirs.size());
  bool changed = mine.size() != theirs.size();
  Value* c = mine.data();
  const Value* n = theirs.data();
  for (std::size_t i = 0; i < common; ++i) {
    // Numbers are most of the cells: compared here without a call.
    if (c[i].isNumber() && n[i].isNumber()) {
      const double d = n[i].num();
      if (!sameBits(c[i].num(), d)) {
        c[i] = d;
        changed = true;
      }
    } else if (syncCopy(c[i], n[i])) {
      changed = true;
    }
  }
  if (mine.size() > common)
    mine.resize(common);
  else
    mine.insert(mine.end(), theirs.begin() + static_cast<std::ptrdiff_t>(common), theirs.end());
  return changed;
}

std::optional<PartWrites> planParts(const Value& list, std::size_t held, PartCopies& copies,
                                    const HeldPart& heldPart, Workers& workers) {
  std::vector<WholePlan> none;
  return std::move(planAllParts({{&list, held, &copies, heldPart}}, none, workers).front());
}

bool eachKeyOnce(const std::vector<KeyValueStore::Write>& writes) {
  std::unordered_set<std::string_view> seen;
  for (const KeyValueStore::Write& w : writes)
    if (!seen.insert(w.key).second) return false;
  return true;
}

std::vector<std::optional<PartWrites>> planAllParts(const std::vector<PartPlan>& plans,
                                                    std::vector<WholePlan>& wholes,
                                                    Workers& workers) {
  // Each element touches only its own copy: ranges of them run on the workers, each thread with
  // its own scratch, and what to write is gathered here in order. The store is read only here,
  // by the caller, since a file store's connection serves one thread.
  struct Range {
    std::size_t plan, begin, end;
  };
  std::vector<std::optional<PartWrites>> out(plans.size());
  std::vector<std::size_t> firstStep(plans.size() + 1, 0);
  std::vector<Range> alone, shared;
  for (std::size_t k = 0; k < plans.size(); ++k) {
    const PartPlan& plan = plans[k];
    const List& elements = plan.list->items();
    PartWrites writes;
    writes.count = elements.size();
    firstStep[k + 1] = firstStep[k];
    if (!encodeListHead(writes.count, writes.head)) continue;
    PartCopies& copies = *plan.copies;
    copies.resize(std::min(copies.size(), plan.held));
    copies.resize(writes.count);
    firstStep[k + 1] += writes.count;
    if (!worthTheWorkers(elements)) {
      if (writes.count > 0) alone.push_back({k, 0, writes.count});
    } else {
      for (std::size_t begin = 0; begin < writes.count; begin += kElementsARange)
        shared.push_back({k, begin, std::min(writes.count, begin + kElementsARange)});
    }
    out[k] = std::move(writes);
  }
  // The keys and lists taken whole go first, so that they run beside the shared ranges, not
  // after them; a range past the plans is the key kept whole of that number.
  std::vector<Range> ranges;
  for (std::size_t w = 0; w < wholes.size(); ++w) ranges.push_back({plans.size() + w, 0, 0});
  ranges.insert(ranges.end(), alone.begin(), alone.end());
  ranges.insert(ranges.end(), shared.begin(), shared.end());
  std::vector<Step> steps(firstStep.back());
  // The bytes of the elements to write, copied out where they were encoded.
  std::vector<std::string> written(firstStep.back());
  std::vector<Scratch> scratch(workers.threads());
  std::unique_ptr<std::atomic<bool>[]> failed(new std::atomic<bool>[plans.size()]());
  workers.forRanges(ranges.size(), 1, [&](std::size_t r, std::size_t, std::size_t thread) {
    const Range& range = ranges[r];
    if (range.plan >= plans.size()) {
      WholePlan& key = wholes[range.plan - plans.size()];
      key.bytes = encode(*key.value);
      return;
    }
    std::atomic<bool>& planFailed = failed[range.plan];
    const PartPlan& plan = plans[range.plan];
    const List& elements = plan.list->items();
    PartCopies& copies = *plan.copies;
    Step* planSteps = steps.data() + firstStep[range.plan];
    std::string* planWritten = written.data() + firstStep[range.plan];
    for (std::size_t i = range.begin; i < range.end && !planFailed.load(std::memory_order_relaxed);
         ++i) {
      const std::optional<Step> step = stepOf(copies[i], elements[i], scratch[thread]);
      if (!step) {
        planFailed.store(true, std::memory_order_relaxed);
        return;
      }
      planSteps[i] = *step;
      if (*step == Step::Write) planWritten[i] = copies[i].bytes;
    }
  });
  for (std::size_t k = 0; k < plans.size(); ++k) {
    if (!out[k]) continue;
    PartCopies& copies = *plans[k].copies;
    if (failed[k].load(std::memory_order_relaxed)) {
      copies.clear();
      out[k].reset();
      continue;
    }
    const Step* planSteps = steps.data() + firstStep[k];
    std::string* planWritten = written.data() + firstStep[k];
    PartWrites& writes = *out[k];
    for (std::size_t i = 0; i < writes.count; ++i) {
      if (planSteps[i] == Step::Keep) continue;
      if (planSteps[i] == Step::Write) {
        writes.changed.emplace_back(i, std::move(planWritten[i]));
        continue;
      }
      if (i < plans[k].held && plans[k].heldPart(i) == copies[i].bytes) continue;
      writes.changed.emplace_back(i, copies[i].bytes);
    }
  }
  return out;
}

}  // namespace qx::store

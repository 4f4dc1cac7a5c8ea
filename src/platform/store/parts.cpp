#include "platform/store/parts.h"

#include <bit>

#include "platform/store/codec.h"
#include "platform/store/store.h"

namespace qx::store {

namespace {

constexpr std::size_t kPartsFromElements = 32;
constexpr std::size_t kPartsFromCells = 32;

// Scalars the same in every bit the encoder writes.
bool sameScalar(const Value& a, const Value& b) {
  switch (a.kind()) {
    case Value::Kind::Unset:
      return true;
    case Value::Kind::Number:
      return std::bit_cast<std::uint64_t>(a.num()) == std::bit_cast<std::uint64_t>(b.num());
    case Value::Kind::Flag:
      return a.truthy() == b.truthy();
    case Value::Kind::Text:
      return a.str() == b.str();
    case Value::Kind::List:
      break;
  }
  return false;
}

}  // namespace

bool keptInParts(const Value& v) {
  if (v.size() < kPartsFromElements) return false;
  for (const Value& e : v.items())
    if (e.size() < kPartsFromCells) return false;
  return true;
}

bool syncCopy(Value& copy, const Value& now) {
  if (copy.kind() != now.kind()) {
    copy = now;
    return true;
  }
  if (!now.isList()) {
    if (sameScalar(copy, now)) return false;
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
      if (std::bit_cast<std::uint64_t>(c[i].num()) != std::bit_cast<std::uint64_t>(d)) {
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
                                    const HeldPart& heldPart) {
  PartWrites out;
  const List& elements = list.items();
  out.count = elements.size();
  if (!encodeListHead(out.count, out.head)) return std::nullopt;
  copies.resize(std::min(copies.size(), held));
  copies.resize(out.count);
  for (std::size_t i = 0; i < out.count; ++i) {
    const Value& e = elements[i];
    std::optional<Value>& copy = copies[i];
    if (copy && !syncCopy(*copy, e)) continue;
    std::string bytes;
    if (!encodeInto(e, 1, bytes)) {
      copies.clear();
      return std::nullopt;
    }
    if (!copy) {
      copy = e;
      if (i < held && heldPart(i) == bytes) continue;
    }
    out.changed.emplace_back(i, std::move(bytes));
  }
  return out;
}

}  // namespace qx::store

// The encoder both stores share (inside the store only): the bytes of a value appended to a
// string the caller keeps.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/value.h"

namespace qx::store {

// Appends the bytes of v, which stands `depth` lists deep, to out. False (out unchanged) when v
// nests deeper than kMaxDepth or holds a text or list too long for the format.
bool encodeInto(const Value& v, std::size_t depth, std::string& out);

// How the packed form of a list of numbers stood after its last whole pair of numbers. A list that
// then only grew at its end resumes from there: the pairs already written are copied from its
// earlier bytes, and only its new numbers are packed. numbers 0: the list is not packed.
struct Packing {
  std::uint32_t numbers = 0;     // in whole pairs
  std::uint32_t pairBytes = 0;   // the bytes of their pairs
  std::uint32_t plainBytes = 0;  // the bytes the same numbers take in the plain form
  std::int32_t worstLead = 0;    // the most the pairs ran ahead of the plain form after a pair
};

// A buffer encodings are written into: it grows without being filled first (a string fills
// every byte it grows by), and each encoding copies out only the bytes it wrote.
struct EncodeBuffer {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
};

// The bytes of a record written piece by piece into a buffer of the writer's own, kept from one
// record to the next: runs of its earlier bytes carried over between its cells encoded again.
class PieceWriter {
 public:
  void carry(std::string_view bytes);
  // Appends the bytes of v (`depth` lists deep) as encodeInto does, and sets `now` to how v is
  // packed. When `was` says how `before`, the bytes v had when it was shorter, packed it, and v
  // since only grew at its end (the caller's promise: its first was.numbers numbers are those
  // packed then), their pairs are copied from `before`. False, keeping nothing of v, when v
  // cannot be encoded.
  bool cell(const Value& v, std::size_t depth, Packing& now, const Packing& was = {},
            std::string_view before = {});
  std::size_t size() const { return at_; }
  // Gives out the bytes written (in place of what it held), and starts again.
  void takeInto(std::string& out);

 private:
  EncodeBuffer buffer_;
  std::size_t at_ = 0;
};

// The head of a list of n elements, appended; false when n is too long for the format.
bool encodeListHead(std::size_t n, std::string& out);

}  // namespace qx::store

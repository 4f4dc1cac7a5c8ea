// The encoder both stores share (inside the store only): the bytes of a value appended to a
// string the caller keeps.
#pragma once
#include <cstddef>
#include <string>

#include "core/value.h"

namespace qx::store {

// Appends the bytes of v, which stands `depth` lists deep, to out. False (out unchanged) when v
// nests deeper than kMaxDepth or holds a text or list too long for the format.
bool encodeInto(const Value& v, std::size_t depth, std::string& out);

// The head of a list of n elements, appended; false when n is too long for the format.
bool encodeListHead(std::size_t n, std::string& out);

}  // namespace qx::store

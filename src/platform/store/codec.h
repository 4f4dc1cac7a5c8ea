// The encoder both stores share (inside the store only): values appended to a buffer the caller
// keeps, so a save that encodes many parts reuses the buffers of the last one.
#pragma once
#include <cstddef>
#include <string>

#include "core/value.h"

namespace qx::store {

// Appends the bytes of v, which stands `depth` lists deep, to out. False (out then holds a
// partial value) when v nests deeper than kMaxDepth or holds a text or list too long for the
// format.
bool encodeInto(const Value& v, std::size_t depth, std::string& out);

// The head of a list of n elements, appended; false when n is too long for the format.
bool encodeListHead(std::size_t n, std::string& out);

}  // namespace qx::store

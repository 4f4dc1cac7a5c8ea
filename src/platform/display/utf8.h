// The few UTF-8 steps text input needs: characters, not bytes, count toward an input's limit.
#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

namespace qx::display::utf8 {

// The number of characters (lead bytes) in a text.
std::size_t length(std::string_view text);
// Calls each with every well-formed character in order; malformed bytes are skipped.
void forEachChar(std::string_view text, const std::function<void(std::string_view)>& each);
// The byte offset where the last character begins (0 for an empty text).
std::size_t lastCharStart(std::string_view text);

}  // namespace qx::display::utf8

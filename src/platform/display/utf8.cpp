/*
 * Splits UTF-8 text into characters for typed input; forEachChar validates every sequence, while
 * length and lastCharStart only tell continuation bytes from others, so they match it only on
 * well-formed text.
 */
#include "platform/display/utf8.h"

namespace qx::display::utf8 {
namespace {

bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The length of a well-formed character at the start of text, or 0.
std::size_t charLength(std::string_view text) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads the first byte unchecked, so text must not be empty; the loop in forEachChar ensures
  // that.
  unsigned char c = b(0);
  std::size_t n = c < 0x80           ? 1
                  : (c >> 5) == 0x6  ? 2
                  : (c >> 4) == 0xE  ? 3
                  : (c >> 3) == 0x1E ? 4
                                     : 0;
  if (n == 0 || n > text.size()) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if (!continuation(b(i))) return 0;
  // Overlong forms, surrogates and code points past U+10FFFF are not text.
  if (n == 2 && c < 0xC2) return 0;
  // ED A0 80 would decode to U+D800, the first surrogate, so A0 is refused after ED.
  if (n == 3 && ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) >= 0xA0))) return 0;
  if (n == 4 && ((c == 0xF0 && b(1) < 0x90) || c > 0xF4 || (c == 0xF4 && b(1) >= 0x90))) return 0;
  return n;
}

}  // namespace

std::size_t length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if (!continuation(static_cast<unsigned char>(c))) ++n;
  return n;
}

void forEachChar(std::string_view text, const std::function<void(std::string_view)>& each) {
  while (!text.empty()) {
    std::size_t n = charLength(text);
    if (n == 0) {
      // Dropping a single byte lets reading resume inside a broken sequence: E2 41 loses E2 but
      // still delivers 41.
      text.remove_prefix(1);
      continue;
    }
    each(text.substr(0, n));
    text.remove_prefix(n);
  }
}

std::size_t lastCharStart(std::string_view text) {
  if (text.empty()) return 0;
  // For 41 C3 A9 this starts at 2 and steps back over A9 to 1.
  std::size_t i = text.size() - 1;
  while (i > 0 && continuation(static_cast<unsigned char>(text[i]))) --i;
  return i;
}

}  // namespace qx::display::utf8

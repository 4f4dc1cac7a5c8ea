/*
 * Does the out-of-line work of a dynamic cell: copying and freeing its heap data, converting
 * between kinds, editing lists and comparing cells. The header answers the common cases inline and
 * falls back to these methods. A method that changes a cell's kind must keep tag and payload in
 * step, because the tag alone decides what is later freed. Numbers and texts convert both ways:
 * textToNumber feeds arithmetic and loose comparison, numberText writes the shortest form, and
 * fixed writes a set number of decimals.
 */
#include "core/value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

namespace qx {
namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reads a text as a number the way the game's loose comparisons do: surrounding blanks are
// ignored, the whole rest must be a decimal number (or "Infinity"); anything else is NaN.
double textToNumber(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  // A blank text is NaN, not 0, so it does not loosely equal 0.
  if (b == e) return kNaN;
  std::string_view t(s.data() + b, e - b);
  bool neg = false;
  std::string_view body = t;
  if (body[0] == '+' || body[0] == '-') {
    neg = body[0] == '-';
    body.remove_prefix(1);
  }
  if (body == "Infinity") return neg ? -INFINITY : INFINITY;
  // One sign is already taken off. Without this test "--5" would reach from_chars as "-5" and come
  // out as 5.
  if (body.empty() || body[0] == '+' || body[0] == '-') return kNaN;
  // Keeps out spellings such as "inf" and "nan", which the library parsers would accept as
  // numbers.
  for (char c : body)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' ||
          c == '+' || c == '-'))
      return kNaN;
  double out = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), out);
  if (ptr != body.data() + body.size()) {
    // from_chars does not take ".5" or "5."; strtod does and agrees elsewhere.
    std::string copy(body);
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return kNaN;
  } else if (ec == std::errc::result_out_of_range) {
    // from_chars leaves out untouched on overflow or underflow; strtod turns "1e999" into infinity
    // instead of 0.
    std::string copy(body);
    out = std::strtod(copy.c_str(), nullptr);
  }
  return neg ? -out : out;
}
}  // namespace

// For o of kind Text or List only. The copy constructor has already copied o's pointer into p_, so
// it is overwritten here, not freed. Copying a list copies its cells, which makes nested lists
// deep copies too.
void Value::copyHeap(const Value& o) {
  if (o.kind_ == Kind::Text)
    p_.text = new std::string(*o.p_.text);
  else
    p_.list = new List(*o.p_.list);
}

// Leaves kind_ and p_ as they were, now dangling: a caller that keeps the cell must set both
// before anything reads it.
void Value::dropHeap() {
  if (kind_ == Kind::Text)
    delete p_.text;
  else
    delete p_.list;
}

void Value::setText(std::string_view s) {
  if (kind_ == Kind::Text) {
    p_.text->assign(s.data(), s.size());
    return;
  }
  // Made before ours is dropped: s may lie within this cell's own list.
  auto* fresh = new std::string(s);
  if (ownsHeap()) dropHeap();
  kind_ = Kind::Text;
  p_.text = fresh;
}

void Value::setText(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  bool within = false;
  const std::string* own = kind_ == Kind::Text ? p_.text : nullptr;
  // std::less gives a total order even for pointers into unrelated strings, where a plain <
  // promises nothing.
  const std::less<const char*> before;
  for (std::string_view part : parts) {
    size += part.size();
    if (own && !part.empty() && !before(part.data(), own->data()) &&
        before(part.data(), own->data() + own->size() + 1))
      within = true;
  }
  // A part that lies in the text being replaced, or in this cell's own list, is read before
  // anything is written.
  if (!own || within) {
    std::string joined;
    joined.reserve(size);
    for (std::string_view part : parts) joined.append(part);
    *this = Value(std::move(joined));
    return;
  }
  std::string& text = *p_.text;
  // clear keeps the capacity, so reserve allocates only when the new text needs more room.
  text.clear();
  text.reserve(size);
  for (std::string_view part : parts) text.append(part);
}

void Value::swapText(std::string& text) {
  if (kind_ == Kind::Text) {
    p_.text->swap(text);
    return;
  }
  auto* fresh = new std::string(std::move(text));
  // A moved-from string has unspecified content; the caller is promised an empty one.
  text.clear();
  if (ownsHeap()) dropHeap();
  kind_ = Kind::Text;
  p_.text = fresh;
}

double Value::numOfOther() const {
  switch (kind_) {
    case Kind::Number:
      return p_.num;
    case Kind::Flag:
      return p_.flag ? 1 : 0;
    case Kind::Text:
      return textToNumber(*p_.text);
    default:
      return kNaN;
  }
}

// Accessors that return references hand these out for a missing cell, list or text, so the
// reference outlives the call.
const Value Value::unsetCell;
const List Value::noItems;
const std::string Value::noText;

long long Value::whole() const {
  double n = num();
  if (!std::isfinite(n)) return 0;
  // The limits lie just inside the range of long long, about 9.22e18, because casting a double
  // beyond it is undefined. Values between them are cut toward zero: -2.7 gives -2.
  if (n >= 9.2e18) return std::numeric_limits<long long>::max();
  if (n <= -9.2e18) return std::numeric_limits<long long>::min();
  return static_cast<long long>(n);
}

std::string Value::text() const {
  switch (kind_) {
    case Kind::Number:
      return numberText(p_.num);
    case Kind::Flag:
      return p_.flag ? "true" : "false";
    case Kind::Text:
      return *p_.text;
    case Kind::List: {
      // As the game joins a list into text: elements separated by commas, unset as empty.
      std::string out;
      for (std::size_t i = 0; i < p_.list->size(); ++i) {
        if (i) out += ',';
        const Value& e = (*p_.list)[i];
        // Nested lists join flat: 1, unset and the list 2, 3 give "1,,2,3". Only an unset cell
        // asked directly reads "undefined".
        if (!e.isUnset()) out += e.text();
      }
      return out;
    }
    default:
      return "undefined";
  }
}

bool Value::truthy() const {
  switch (kind_) {
    case Kind::Number:
      // NaN needs its own test, since NaN != 0 is true.
      return p_.num != 0 && !std::isnan(p_.num);
    case Kind::Flag:
      return p_.flag;
    case Kind::Text:
      return !p_.text->empty();
    case Kind::List:
      return true;
    default:
      return false;
  }
}

Value& Value::grownTo(std::size_t i) {
  List& l = items();
  // Growing may move the elements, so references to other cells of this list do not survive it.
  if (i >= l.size()) l.resize(i + 1);
  return l[i];
}

void Value::push(Value v) {
  items().push_back(std::move(v));
}

Value Value::removeAt(std::size_t i) {
  // Tested before any list access, so a cell that is not a list stays as it is instead of becoming
  // an empty one.
  if (kind_ != Kind::List || i >= p_.list->size()) return Value();
  Value out = std::move((*p_.list)[i]);
  p_.list->erase(p_.list->begin() + static_cast<std::ptrdiff_t>(i));
  return out;
}

void Value::insertAt(std::size_t i, Value v) {
  List& l = items();
  if (i >= l.size()) {
    // Fills the gap with unset cells: inserting at 3 into a list of one gives the old element, two
    // unset cells, then v.
    l.resize(i);
    l.push_back(std::move(v));
  } else {
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(i), std::move(v));
  }
}

void Value::resize(std::size_t n) {
  items().resize(n);
}

void Value::clear() {
  items().clear();
}

void Value::becomeList() {
  // Allocated first, so a failed allocation leaves the cell intact. The cell must not be a list
  // already, or its old list would leak.
  List* fresh = new List();
  if (kind_ == Kind::Text) delete p_.text;
  p_.list = fresh;
  kind_ = Kind::List;
}

bool detail::looseEqualsOther(const Value& a, const Value& b) {
  using K = Value::Kind;
  if (a.isUnset() || b.isUnset()) return a.isUnset() && b.isUnset();
  // Two texts compare by their characters, so "5" and "5.0" differ although the number 5 loosely
  // equals both.
  if (a.kind() == K::Text && b.kind() == K::Text) return a.str() == b.str();
  if (a.isList() || b.isList()) {
    if (!(a.isList() && b.isList()) || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!looseEquals(a[i], b[i])) return false;
    return true;
  }
  // Only numbers, flags and at most one text get here. A text that is no number becomes NaN and
  // equals nothing.
  return a.num() == b.num();
}

bool sameAs(const Value& a, const Value& b) {
  using K = Value::Kind;
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case K::Unset:
      return true;
    case K::Number: {
      double x = a.num(), y = b.num();
      if (std::isnan(x) && std::isnan(y)) return true;
      // The sign test tells 0 from -0, which == treats as equal.
      return x == y && std::signbit(x) == std::signbit(y);
    }
    case K::Flag:
      return a.truthy() == b.truthy();
    case K::Text:
      return a.str() == b.str();
    case K::List:
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameAs(a[i], b[i])) return false;
      return true;
  }
  return false;
}

std::optional<std::size_t> findIndexInArray(const Value& value, const Value& list) {
  // A value that is not a list reads as empty, so the result is nullopt. Searching for unset finds
  // the first unset element; searching for NaN finds nothing.
  const List& l = list.items();
  for (std::size_t i = 0; i < l.size(); ++i)
    if (looseEquals(l[i], value)) return i;
  return std::nullopt;
}

std::string numberText(double n) {
  if (std::isnan(n)) return "NaN";
  if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
  // Also catches -0, which prints without its sign.
  if (n == 0) return "0";
  // A whole number below 2^53 is its own shortest digits: counts, scores and ids, the most
  // common texts, need no digit search.
  if (std::fabs(n) < 0x1p53 && n == std::trunc(n)) {
    char whole[24];
    const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<long long>(n)).ptr;
    return std::string(whole, end);
  }
  // Shortest digits that read back as n, then laid out as the game prints numbers:
  // plain notation from 1e-7 up to 1e21, exponent notation outside.
  char buf[64];
  // Gives the digits and the exponent apart, as in "1.25e+01". The sign is left out here and put
  // back when out is begun.
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(n), std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  auto epos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, epos))
    if (c != '.') digits += c;
  int exp = std::atoi(sci.c_str() + epos + 1);
  int k = static_cast<int>(digits.size());
  int point = exp + 1;  // position of the decimal point relative to the digits
  std::string out = n < 0 ? "-" : "";
  // The digits end at or before the point, so zeros fill up to it; otherwise the point falls
  // inside them, and 12.5, with digits 125 and point 2, is split after the 12.
  if (k <= point && point <= 21) {
    out += digits + std::string(static_cast<std::size_t>(point - k), '0');
  } else if (0 < point && point <= 21) {
    out += digits.substr(0, static_cast<std::size_t>(point)) + "." +
           digits.substr(static_cast<std::size_t>(point));
  } else if (-6 < point && point <= 0) {
    // 1.5e-6 has point -5, so five zeros go before 15: "0.0000015". 1e-7 has point -6 and takes
    // the exponent form.
    out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else {
    out += digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    out += "e";
    out += (point - 1 >= 0) ? "+" : "-";
    out += std::to_string(std::abs(point - 1));
  }
  return out;
}

std::string fixed(double n, int decimals) {
  if (std::isnan(n)) return "NaN";
  if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
  if (decimals < 0) decimals = 0;
  // The exact decimal expansion of a double ends within 1074 fractional digits, so printing
  // that many loses nothing; the rounding to `decimals` is then done here, ties going up.
  static thread_local std::string buf(1500, '\0');
  // The longest result, 309 whole digits, the point and 1074 decimals, fits in the 1500
  // characters.
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(n),
                           std::chars_format::fixed, 1074);
  std::string exact(buf.data(), res.ptr);
  auto dot = exact.find('.');
  std::string intPart = exact.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : exact.substr(dot + 1);
  if (frac.size() < static_cast<std::size_t>(decimals) + 1)
    frac.append(static_cast<std::size_t>(decimals) + 1 - frac.size(), '0');
  // The expansion is exact, so the first dropped digit settles the rounding. 12.25 to one decimal
  // drops a 5 and gives 12.3; 1.005 to two is stored slightly below and gives 1.00.
  bool up = frac[static_cast<std::size_t>(decimals)] >= '5';
  std::string kept = intPart + frac.substr(0, static_cast<std::size_t>(decimals));
  if (up) {
    int i = static_cast<int>(kept.size()) - 1;
    // Carries through nines. 9.96 to one decimal keeps "99", which turns to "00" and gains a
    // leading 1: "100", laid out below as 10.0.
    while (i >= 0) {
      if (kept[static_cast<std::size_t>(i)] == '9') {
        kept[static_cast<std::size_t>(i)] = '0';
        --i;
      } else {
        ++kept[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  // Counted from the end, because a carry may have added a whole digit.
  std::size_t intLen = kept.size() - static_cast<std::size_t>(decimals);
  std::string out = kept.substr(0, intLen);
  if (decimals > 0) out += "." + kept.substr(intLen);
  if (n < 0) out = "-" + out;
  return out;
}

double cutToHundredths(double x) {
  // floor goes down, not toward zero: 1.239 gives 1.23, but -1.234 gives -1.24.
  return std::floor(100 * x) / 100;
}

}  // namespace qx

// The game's dynamic cell: every record column, global slot and stored list element is one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qx {

class Value;
using List = std::vector<Value>;

// unset | number (64-bit real) | text | flag | list. Unset is not 0: it is NaN in arithmetic,
// fails every ordering test and is stored and read back as unset. Copies are deep.
class Value {
 public:
  // Texts and lists, the kinds that own heap memory, come last.
  enum class Kind : std::uint8_t { Unset, Number, Flag, Text, List };

  Value() = default;
  Value(double n) : kind_(Kind::Number) { p_.num = n; }
  Value(int n) : Value(static_cast<double>(n)) {}
  Value(long n) : Value(static_cast<double>(n)) {}
  Value(long long n) : Value(static_cast<double>(n)) {}
  Value(unsigned n) : Value(static_cast<double>(n)) {}
  Value(unsigned long n) : Value(static_cast<double>(n)) {}
  Value(bool b) : kind_(Kind::Flag) { p_.flag = b; }
  Value(const char* s) : kind_(Kind::Text) { p_.text = new std::string(s); }
  Value(std::string_view s) : kind_(Kind::Text) { p_.text = new std::string(s); }
  Value(std::string s) : kind_(Kind::Text) { p_.text = new std::string(std::move(s)); }
  Value(List l) : kind_(Kind::List) { p_.list = new List(std::move(l)); }
  Value(std::initializer_list<Value> l) : Value(List(l)) {}

  // Unset cells, numbers and flags own nothing on the heap: their copies are plain.
  Value(const Value& o) : kind_(o.kind_), p_(o.p_) {
    if (o.ownsHeap()) copyHeap(o);
  }
  Value(Value&& o) noexcept : kind_(o.kind_), p_(o.p_) {  // leaves o unset
    o.kind_ = Kind::Unset;
  }
  Value& operator=(const Value& o) {
    if (!ownsHeap() && !o.ownsHeap()) {
      kind_ = o.kind_;
      p_ = o.p_;
    } else if (this != &o) {
      Value copy(o);
      *this = std::move(copy);
    }
    return *this;
  }
  Value& operator=(Value&& o) noexcept {
    if (this != &o) {
      // o may live inside this value's own list: take it out before dropping ours.
      const Kind k = o.kind_;
      const Payload p = o.p_;
      o.kind_ = Kind::Unset;
      if (ownsHeap()) dropHeap();
      kind_ = k;
      p_ = p;
    }
    return *this;
  }
  ~Value() {
    if (ownsHeap()) dropHeap();
  }
  // A text written into a cell that already holds one reuses its storage.
  template <class S>
  requires(std::is_convertible_v<const S&, std::string_view> &&
           !std::is_same_v<std::decay_t<S>, Value>) Value&
  operator=(const S& s) {
    setText(std::string_view(s));
    return *this;
  }
  // A number or flag written straight into the cell, as a cell of its own would hold it:
  // assignments of numbers are the game's most common write.
  template <class N>
  requires std::is_arithmetic_v<N> Value& operator=(N n) {
    if (ownsHeap()) dropHeap();
    p_ = Payload{0.0};
    if constexpr (std::is_same_v<N, bool>) {
      kind_ = Kind::Flag;
      p_.flag = n;
    } else {
      kind_ = Kind::Number;
      p_.num = static_cast<double>(n);
    }
    return *this;
  }
  // The parts one after another as the cell's text, in the storage the cell already holds.
  void setText(std::string_view s);
  void setText(std::initializer_list<std::string_view> parts);
  // The cell becomes a text holding what `text` held; `text` is left with the cell's old text,
  // or empty when it held none. A text built elsewhere so moves in without a copy, and both
  // keep their room.
  void swapText(std::string& text);

  // A new empty list (distinct from an unset cell).
  static Value emptyList() { return Value(List{}); }
  // A list of n unset cells.
  static Value listOf(std::size_t n) { return Value(List(n)); }

  Kind kind() const { return kind_; }
  bool isUnset() const { return kind_ == Kind::Unset; }
  bool isNumber() const { return kind_ == Kind::Number; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isFlag() const { return kind_ == Kind::Flag; }
  bool isList() const { return kind_ == Kind::List; }

  // The number the game would compute with: numbers as they are, flags 1 or 0, texts that
  // read as a number their number; unset, lists and other texts are NaN.
  double num() const {
    if (kind_ == Kind::Number) return p_.num;
    return numOfOther();
  }
  // The number cut to a whole number (NaN and infinities give 0): for counters and ids.
  long long whole() const;
  // The text the game would show when concatenating this cell ("2014", "0.625", "true").
  std::string text() const;
  // Truthiness as the game tests flags: false, 0, NaN, unset and "" are false.
  bool truthy() const;
  // The stored text itself; empty for other kinds.
  const std::string& str() const { return kind_ == Kind::Text ? *p_.text : noText; }

  // List access. Reading past the end (or reading a non-list) gives unset; writing past the
  // end grows the list with unset cells. Writing into an unset cell makes it a list.
  std::size_t size() const { return kind_ == Kind::List ? p_.list->size() : 0; }
  bool empty() const { return size() == 0; }
  const Value& operator[](std::size_t i) const {
    if (kind_ != Kind::List || i >= p_.list->size()) return unsetCell;
    return (*p_.list)[i];
  }
  Value& operator[](std::size_t i) {
    if (kind_ == Kind::List && i < p_.list->size()) return (*p_.list)[i];
    return grownTo(i);
  }
  // Read without growing, also through a non-const reference.
  const Value& at(std::size_t i) const { return (*this)[i]; }
  // Index from a cell that holds a number; unset for an invalid index.
  const Value& at(const Value& i) const {
    // Within the list the cast keeps the whole part, so a fraction fails the test back.
    const double n = i.num();
    if (!(n >= 0 && n < static_cast<double>(size()))) return unsetCell;
    const auto k = static_cast<std::size_t>(n);
    return static_cast<double>(k) == n ? (*p_.list)[k] : unsetCell;
  }
  void push(Value v);
  // Removes and returns the element at i (unset when out of range).
  Value removeAt(std::size_t i);
  void insertAt(std::size_t i, Value v);
  void resize(std::size_t n);
  void clear();
  // The underlying elements; a non-list cell is turned into an empty list first.
  List& items() {
    if (kind_ != Kind::List) becomeList();
    return *p_.list;
  }
  const List& items() const { return kind_ == Kind::List ? *p_.list : noItems; }

  bool operator==(const Value&) const = delete;  // say which equality: looseEquals or sameAs

 private:
  bool ownsHeap() const { return kind_ >= Kind::Text; }
  void copyHeap(const Value& o);
  void dropHeap();
  void becomeList();
  Value& grownTo(std::size_t i);
  double numOfOther() const;
  // What reads of a missing cell, list or text give.
  static const Value unsetCell;
  static const List noItems;
  static const std::string noText;

  // Texts and lists live on the heap, owned by the cell.
  union Payload {
    double num;
    bool flag;
    std::string* text;
    List* list;
  };
  Kind kind_ = Kind::Unset;
  Payload p_{0.0};
};

namespace detail {
bool looseEqualsOther(const Value& a, const Value& b);
}
// Loose equality as the game compares: 5 == "5", true == 1, unset only equals unset,
// NaN equals nothing, lists compare element by element. Two numbers, the common case of team
// and player ids, compare without a call.
inline bool looseEquals(const Value& a, const Value& b) {
  if (a.isNumber() && b.isNumber()) return a.num() == b.num();
  return detail::looseEqualsOther(a, b);
}
// Strict identity of kind and content (what the store must give back), NaN equal to NaN.
bool sameAs(const Value& a, const Value& b);

inline double num(const Value& v) {
  return v.num();
}
inline std::string text(const Value& v) {
  return v.text();
}
inline bool isUnset(const Value& v) {
  return v.isUnset();
}
inline const List& list(const Value& v) {
  return v.items();
}

// A deep copy that shares no list with the value copied.
inline Value clone(const Value& v) {
  return v;
}

// The first position whose element loosely equals value; std::nullopt when absent, so an
// absent value can never be used as an index.
std::optional<std::size_t> findIndexInArray(const Value& value, const Value& list);

// Whole or shortest form of a number as the game concatenates it ("2014", "0.625", "NaN").
std::string numberText(double n);
// Fixed decimals of the exact binary value, exact ties rounded away from zero ("12.25" -> 12.3).
std::string fixed(double n, int decimals);
// Rounded to the nearest whole number, halves up: floor(x + 0.5).
inline double roundHalfUp(double x);
// Cut to hundredths: floor(100x) / 100.
double cutToHundredths(double x);

}  // namespace qx

#include <cmath>
inline double qx::roundHalfUp(double x) {
  return std::floor(x + 0.5);
}

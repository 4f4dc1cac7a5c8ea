// MessagePack form of a value: nil for unset, a whole number as the shortest integer, any other
// number (fractions, -0, NaN, infinities, whole numbers beyond 64 bits) as float64, str, bool,
// array. Both number forms read back as the same 64-bit real, never as another kind. Encoding
// writes the bytes straight into one buffer and checks the nesting on the way; decoding builds
// values straight from the parser, so a damaged key costs no intermediate tree and cannot ask
// for more memory than its own size.
#include <cmath>
#include <cstring>
#include <msgpack.hpp>

#include "platform/store/store.h"

namespace qx::store {

namespace {

class Encoder {
 public:
  explicit Encoder(std::string& out) : out_(out) {}

  // False when the value nests deeper than kMaxDepth or holds a text or list too long for the
  // format.
  bool value(const Value& v, std::size_t depth) {
    if (v.kind() == Value::Kind::List) {
      if (depth >= kMaxDepth || !listHead(v.size())) return false;
      for (const Value& e : v.items())
        if (!value(e, depth + 1)) return false;
      return true;
    }
    return scalar(v);
  }

  // The head of a list of n elements; false when n is too long for the format.
  bool listHead(std::size_t n) {
    if (n < 16) {
      put(static_cast<char>(0x90 | n));
      return true;
    }
    return sized(0, 0xdc, 0xdd, n);
  }

 private:
  bool scalar(const Value& v) {
    switch (v.kind()) {
      case Value::Kind::Unset:
        put('\xc0');
        return true;
      case Value::Kind::Flag:
        put(v.truthy() ? '\xc3' : '\xc2');
        return true;
      case Value::Kind::Number:
        number(v.num());
        return true;
      case Value::Kind::Text: {
        const std::string& t = v.str();
        if (t.size() < 32)
          put(static_cast<char>(0xa0 | t.size()));
        else if (!sized(0xd9, 0xda, 0xdb, t.size()))
          return false;
        out_.append(t);
        return true;
      }
      case Value::Kind::List:
        return false;
    }
    return false;
  }

  void number(double d) {
    constexpr double k2to63 = 9223372036854775808.0;
    constexpr double k2to64 = 18446744073709551616.0;
    // Casts are exact tests of wholeness inside the integer ranges; -0 stays a float64.
    if (!(d == 0 && std::signbit(d))) {
      if (d >= 0 && d < k2to64 && static_cast<double>(static_cast<std::uint64_t>(d)) == d) {
        auto n = static_cast<std::uint64_t>(d);
        if (n < 128)
          put(static_cast<char>(n));
        else if (n <= 0xff)
          tagged(0xcc, n, 1);
        else if (n <= 0xffff)
          tagged(0xcd, n, 2);
        else if (n <= 0xffffffffu)
          tagged(0xce, n, 4);
        else
          tagged(0xcf, n, 8);
        return;
      }
      if (d < 0 && d >= -k2to63 && static_cast<double>(static_cast<std::int64_t>(d)) == d) {
        auto n = static_cast<std::int64_t>(d);
        if (n >= -32)
          put(static_cast<char>(n));
        else if (n >= -128)
          tagged(0xd0, static_cast<std::uint64_t>(n), 1);
        else if (n >= -32768)
          tagged(0xd1, static_cast<std::uint64_t>(n), 2);
        else if (n >= -2147483648LL)
          tagged(0xd2, static_cast<std::uint64_t>(n), 4);
        else
          tagged(0xd3, static_cast<std::uint64_t>(n), 8);
        return;
      }
    }
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    tagged(0xcb, bits, 8);
  }

  // A tag byte followed by the low `bytes` bytes of n, most significant first.
  void tagged(unsigned tag, std::uint64_t n, int bytes) {
    char buf[9];
    buf[0] = static_cast<char>(tag);
    for (int i = 0; i < bytes; ++i) buf[1 + i] = static_cast<char>(n >> (8 * (bytes - 1 - i)));
    out_.append(buf, static_cast<std::size_t>(bytes) + 1);
  }

  void put(char c) { out_.push_back(c); }

  // The 8-, 16- or 32-bit length form (tag8 0: the format has no 8-bit form for this kind).
  bool sized(unsigned tag8, unsigned tag16, unsigned tag32, std::size_t n) {
    if (tag8 && n <= 0xff)
      tagged(tag8, n, 1);
    else if (n <= 0xffff)
      tagged(tag16, n, 2);
    else if (n <= 0xffffffffu)
      tagged(tag32, n, 4);
    else
      return false;
    return true;
  }

  std::string& out_;
};

// Builds the value as the parser walks the bytes. Returning false stops the parse.
class Builder : public msgpack::null_visitor {
 public:
  explicit Builder(std::size_t size) : size_(size) {}

  bool visit_nil() { return put(); }
  bool visit_boolean(bool b) { return put(b); }
  bool visit_positive_integer(std::uint64_t n) { return put(static_cast<double>(n)); }
  bool visit_negative_integer(std::int64_t n) { return put(static_cast<double>(n)); }
  bool visit_float32(float n) { return put(static_cast<double>(n)); }
  bool visit_float64(double n) { return put(n); }
  bool visit_str(const char* s, std::uint32_t size) { return put(std::string(s, size)); }
  bool visit_bin(const char*, std::uint32_t) { return fail("holds binary data"); }
  bool visit_ext(const char*, std::uint32_t) { return fail("holds an extension type"); }
  bool start_map(std::uint32_t) { return fail("holds a map"); }

  bool start_array(std::uint32_t count) {
    if (open_.size() >= kMaxDepth) return fail("nests lists too deep");
    // Every element takes at least one byte: lists that together claim more elements than
    // there are bytes carry a damaged length, and would only reserve memory for nothing.
    declared_ += count;
    if (declared_ > size_) return fail("has a list longer than its bytes");
    open_.emplace_back().reserve(count);
    return true;
  }
  bool end_array() {
    List done = std::move(open_.back());
    open_.pop_back();
    return put(std::move(done));
  }

  void parse_error(std::size_t, std::size_t at) {
    if (error_.empty()) error_ = "is malformed at byte " + std::to_string(at);
  }
  void insufficient_bytes(std::size_t, std::size_t) {
    if (error_.empty()) error_ = "is cut short";
  }

  Value root;
  bool done = false;
  const std::string& error() const { return error_; }

 private:
  // Each cell is built in its place in the list being filled.
  template <class... Arg>
  bool put(Arg&&... arg) {
    if (open_.empty()) {
      root = Value(std::forward<Arg>(arg)...);
      done = true;
    } else {
      open_.back().emplace_back(std::forward<Arg>(arg)...);
    }
    return true;
  }
  bool fail(const char* why) {
    if (error_.empty()) error_ = why;
    return false;
  }

  std::size_t size_;
  std::size_t declared_ = 0;  // elements claimed by the lists opened so far
  std::vector<List> open_;    // the lists being filled, outermost first
  std::string error_;
};

bool setError(std::string* error, const std::string& message) {
  if (error) *error = "stored value " + message;
  return false;
}

}  // namespace

std::optional<std::string> encode(const Value& v) {
  std::string out;
  if (!Encoder(out).value(v, 0)) return std::nullopt;
  return out;
}

std::optional<EncodedList> encodeByElement(const Value& list) {
  EncodedList out;
  if (!Encoder(out.head).listHead(list.size())) return std::nullopt;
  out.elements.reserve(list.size());
  for (const Value& e : list.items()) {
    std::string& bytes = out.elements.emplace_back();
    if (!Encoder(bytes).value(e, 1)) return std::nullopt;
  }
  return out;
}

std::optional<Value> decode(std::string_view bytes, std::string* error) {
  if (error) error->clear();
  if (bytes.empty()) {
    setError(error, "is empty");
    return std::nullopt;
  }
  try {
    Builder b(bytes.size());
    std::size_t offset = 0;
    bool ok = msgpack::parse(bytes.data(), bytes.size(), offset, b);
    if (!ok || !b.done) {
      setError(error, b.error().empty() ? "is malformed" : b.error());
      return std::nullopt;
    }
    if (offset != bytes.size()) {
      setError(error, "has extra bytes after its end");
      return std::nullopt;
    }
    return std::move(b.root);
  } catch (const std::exception& e) {
    setError(error, std::string("is unreadable: ") + e.what());
  } catch (...) {
    setError(error, "is unreadable");
  }
  return std::nullopt;
}

}  // namespace qx::store

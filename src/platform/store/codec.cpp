// MessagePack form of a value: nil for unset, a whole number as the shortest integer, a real
// that a float32 holds exactly as float32, any other number (fractions, -0, NaN, whole numbers
// beyond 64 bits) as float64, str, bool, array. Both number forms read back as the same 64-bit
// real, never as another kind. A list of numbers that packs smaller (the form histories: reals
// that drift a little from game to game) is an extension of type 1: its element count, then each
// number as the bytes of its bits XOR the previous number's bits, leading zero bytes dropped,
// their counts two to a byte. Every form reads back bit for bit.
// Encoding writes the bytes straight into one buffer and checks the nesting on the way; decoding
// builds values straight from the parser, so a damaged key costs no intermediate tree and cannot
// ask for more memory than its own size. Bytes written before the packed form existed are plain
// MessagePack and read as they always did.
#include "platform/store/codec.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <msgpack.hpp>

#include "platform/store/store.h"

namespace qx::store {

namespace {

// The extension type of a packed list of numbers.
constexpr char kPackedNumbers = 1;
// Shorter lists of numbers gain too little from packing to be worth the test.
constexpr std::size_t kPackFrom = 4;
// A longer list is packed whole every time: its figures would not fit a Packing.
constexpr std::size_t kResumableNumbers = std::size_t{1} << 26;

std::uint64_t bitsOf(double d) {
  return std::bit_cast<std::uint64_t>(d);
}

// The low bytes that hold x: 0 for 0, up to 8.
int significantBytes(std::uint64_t x) {
  return 8 - std::countl_zero(x) / 8;
}

// Eight bytes of x, least significant first, at p.
void storeLittleEndian(char* p, std::uint64_t x) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &x, 8);
  } else {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<char>(x >> (8 * i));
  }
}

// The low `bytes` (1 to 8) bytes of n at p, most significant first; eight bytes are written.
void storeBigEndian(char* p, std::uint64_t n, int bytes) {
  const std::uint64_t top = n << (64 - 8 * bytes);
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint64_t swapped = __builtin_bswap64(top);
    std::memcpy(p, &swapped, 8);
  } else {
    std::memcpy(p, &top, 8);
  }
}

// The bytes of a packed list's element count.
int countBytes(std::size_t n) {
  int bytes = 1;
  for (; n >>= 7; ++bytes) {
  }
  return bytes;
}

// Where the pairs of a packed list start in its bytes, when `was` says how `before` packed the
// first numbers of a list of n; null when it packed none of them, or its bytes are not that.
const char* pairsOf(const Packing& was, std::string_view before, std::size_t n) {
  if (was.numbers == 0 || was.numbers % 2 || was.numbers > n || before.size() < 3) return nullptr;
  const auto tag = static_cast<unsigned char>(before[0]);
  const std::size_t lengthBytes = tag == 0xc7 ? 1 : tag == 0xc8 ? 2 : tag == 0xc9 ? 4 : 0;
  if (lengthBytes == 0 || before.size() < 2 + lengthBytes ||
      before[1 + lengthBytes] != kPackedNumbers)
    return nullptr;
  std::size_t at = 2 + lengthBytes;
  while (at < before.size() && (before[at] & 0x80)) ++at;
  ++at;
  if (at > before.size() || before.size() - at < was.pairBytes) return nullptr;
  return before.data() + at;
}

// The buffer of the encodings that do not say their own: kept from one to the next.
thread_local EncodeBuffer scratch;

// Writes into a buffer through a raw cursor, from `at` on.
class Encoder {
 public:
  explicit Encoder(EncodeBuffer& buffer = scratch, std::size_t at = 0)
      : buffer_(buffer), data_(buffer.data.get()), room_(buffer.size), at_(at) {}
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  std::size_t at() const { return at_; }
  void raw(std::string_view bytes) {
    std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    at_ += bytes.size();
  }
  void appendTo(std::string& out) const { out.append(data_, at_); }

  bool value(const Value& v, std::size_t depth) {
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
      case Value::Kind::Text:
        return text(v.str());
      case Value::Kind::List: {
        Packing unused;
        return list(v.items(), depth, unused);
      }
    }
    return false;
  }

  // `now`, `was` and `before` as encodeCellInto has them; only a list of numbers uses them.
  bool list(const List& items, std::size_t depth, Packing& now, const Packing& was = {},
            std::string_view before = {}) {
    now = {};
    if (depth >= kMaxDepth) return false;
    if (items.size() >= kPackFrom && packed(items, now, was, before)) return true;
    now = {};
    if (!listHead(items.size())) return false;
    Packing unused;
    for (const Value& e : items)
      if (!(e.isList() ? list(e.items(), depth + 1, unused) : value(e, depth + 1))) return false;
    return true;
  }

  bool listHead(std::size_t n) {
    if (n < 16) {
      put(static_cast<char>(0x90 | n));
      return true;
    }
    return sized(0, 0xdc, 0xdd, n);
  }

 private:
  char* room(std::size_t n) {
    if (room_ - at_ < n) [[unlikely]]
      grow(n);
    return data_ + at_;
  }
  [[gnu::noinline]] void grow(std::size_t n) {
    const std::size_t size = std::max(2 * room_, at_ + n + 4096);
    std::unique_ptr<char[]> bigger(new char[size]);  // left unfilled: only written bytes are read
    if (at_) std::memcpy(bigger.get(), data_, at_);
    buffer_.data = std::move(bigger);
    buffer_.size = size;
    data_ = buffer_.data.get();
    room_ = size;
  }
  void put(char c) {
    *room(1) = c;
    ++at_;
  }
  // A tag byte followed by the low `bytes` bytes of n, most significant first.
  void tagged(unsigned char tag, std::uint64_t n, int bytes) {
    char* p = room(9);
    p[0] = static_cast<char>(tag);
    storeBigEndian(p + 1, n, bytes);
    at_ += static_cast<std::size_t>(bytes) + 1;
  }

  void number(double d) {
    constexpr double k2to63 = 9223372036854775808.0;
    constexpr double k2to64 = 18446744073709551616.0;
    // Casts are exact tests of wholeness inside the integer ranges; -0 stays a real.
    if (d >= -k2to63 && d < k2to63) {
      const auto n = static_cast<std::int64_t>(d);
      if (static_cast<double>(n) == d && (n != 0 || !std::signbit(d))) return integer(n);
    } else if (d >= k2to63 && d < k2to64) {
      return tagged(0xcf, static_cast<std::uint64_t>(d), 8);  // whole at this size
    }
    // Within float32's range the round trip through float is exact exactly when float32 holds
    // the real; NaN fails both tests and keeps its own bits as float64.
    if (std::fabs(d) <= FLT_MAX || std::isinf(d)) {
      const auto f = static_cast<float>(d);
      if (static_cast<double>(f) == d) return tagged(0xca, std::bit_cast<std::uint32_t>(f), 4);
    }
    tagged(0xcb, bitsOf(d), 8);
  }

  // The shortest form; positive numbers in the unsigned forms.
  void integer(std::int64_t n) {
    const auto u = static_cast<std::uint64_t>(n);
    if (n >= 0) {
      if (n < 128) return put(static_cast<char>(n));
      if (n <= 0xff) return tagged(0xcc, u, 1);
      if (n <= 0xffff) return tagged(0xcd, u, 2);
      if (n <= 0xffffffffLL) return tagged(0xce, u, 4);
      return tagged(0xcf, u, 8);
    }
    if (n >= -32) return put(static_cast<char>(u));
    if (n >= -128) return tagged(0xd0, u, 1);
    if (n >= -32768) return tagged(0xd1, u, 2);
    if (n >= -2147483648LL) return tagged(0xd2, u, 4);
    tagged(0xd3, u, 8);
  }

  bool text(const std::string& t) {
    if (t.size() < 32)
      put(static_cast<char>(0xa0 | t.size()));
    else if (!sized(0xd9, 0xda, 0xdb, t.size()))
      return false;
    std::memcpy(room(t.size()), t.data(), t.size());
    at_ += t.size();
    return true;
  }

  // The 8-, 16- or 32-bit length form (tag8 0: the format has no 8-bit form for this kind).
  bool sized(unsigned char tag8, unsigned char tag16, unsigned char tag32, std::size_t n) {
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

  // The packed form of a list of numbers, when it is the shorter; false, having written
  // nothing, otherwise. It is written on the way while the plain length is judged from the bits
  // alone: a number whose low 29 bits are 0 (a whole number, or a real float32 holds) takes at
  // most five bytes, any other nine. The judgement only picks the form, and depends on the
  // numbers alone; a list that falls well behind it early (its pairs more than `allowed` bytes
  // ahead of the plain form's numbers after any pair) is left plain at once. The pairs of the
  // numbers `was` covers are copied from `before`; `now` is where the packing stands after the
  // last whole pair.
  bool packed(const List& items, Packing& now, const Packing& was, std::string_view before) {
    const std::size_t n = items.size();
    if (!items[0].isNumber()) return false;
    // The width of the extension's length is set by the longest payload n numbers can take.
    const std::size_t longest = static_cast<std::size_t>(countBytes(n)) + (n + 1) / 2 + 8 * n;
    if (longest > 0xffffffffu) return false;
    const int lengthBytes = longest <= 0xff ? 1 : longest <= 0xffff ? 2 : 4;
    char* const start = room(2 + static_cast<std::size_t>(lengthBytes) + longest + 8);
    char* const payload = start + 2 + lengthBytes;
    char* p = payload;
    for (std::size_t c = n;; c >>= 7) {
      *p++ = static_cast<char>((c & 0x7f) | (c >> 7 ? 0x80 : 0));
      if (!(c >> 7)) break;
    }
    char* const pairs = p;
    const std::size_t plainHead = n < 16 ? 1 : n <= 0xffff ? 3 : 5;
    const std::ptrdiff_t allowed =
        16 + static_cast<std::ptrdiff_t>(plainHead) - static_cast<std::ptrdiff_t>(pairs - payload);
    std::size_t plain = 0;  // of the numbers packed so far
    std::ptrdiff_t worst = std::numeric_limits<std::ptrdiff_t>::min();
    std::uint64_t previous = 0;
    std::size_t i = 0;
    if (const char* from = pairsOf(was, before, n)) {
      if (was.worstLead > allowed) return false;
      std::memcpy(pairs, from, was.pairBytes);
      p += was.pairBytes;
      plain = was.plainBytes;
      worst = was.worstLead;
      i = was.numbers;
      previous = bitsOf(items[i - 1].num());
    }
    char* wholeEnd = p;  // the end of the last whole pair, and the plain bytes of its numbers
    std::size_t wholePlain = plain;
    auto next = [&](const Value& e, std::uint64_t& x) {
      if (!e.isNumber()) return false;
      const std::uint64_t bits = bitsOf(e.num());
      plain += (bits & 0x1fffffff) == 0 ? 5 : 9;
      x = bits ^ previous;
      previous = bits;
      return true;
    };
    for (; i < n; i += 2) {
      std::uint64_t xa = 0, xb = 0;
      if (!next(items[i], xa) || (i + 1 < n && !next(items[i + 1], xb))) return false;
      const int la = significantBytes(xa), lb = significantBytes(xb);
      *p++ = static_cast<char>(la | (lb << 4));
      storeLittleEndian(p, xa);
      p += la;
      storeLittleEndian(p, xb);
      p += lb;
      const std::ptrdiff_t lead = (p - pairs) - static_cast<std::ptrdiff_t>(plain);
      if (lead > allowed) return false;
      if (i + 1 < n) {
        worst = std::max(worst, lead);
        wholeEnd = p;
        wholePlain = plain;
      }
    }
    const auto size = static_cast<std::size_t>(p - payload);
    if (2 + static_cast<std::size_t>(lengthBytes) + size >= plainHead + plain) return false;
    start[0] = static_cast<char>(lengthBytes == 1 ? 0xc7 : lengthBytes == 2 ? 0xc8 : 0xc9);
    for (int b = 0; b < lengthBytes; ++b)
      start[1 + b] = static_cast<char>(size >> (8 * (lengthBytes - 1 - b)));
    start[1 + lengthBytes] = kPackedNumbers;
    at_ = static_cast<std::size_t>(p - data_);
    if (n <= kResumableNumbers)
      now = {static_cast<std::uint32_t>(n - n % 2), static_cast<std::uint32_t>(wholeEnd - pairs),
             static_cast<std::uint32_t>(wholePlain), static_cast<std::int32_t>(worst)};
    return true;
  }

  EncodeBuffer& buffer_;
  char* data_;
  std::size_t room_;
  std::size_t at_;
};

// The numbers of a packed list, or nullopt when its bytes do not make one exactly.
std::optional<List> unpackNumbers(const unsigned char* p, std::size_t size) {
  const unsigned char* end = p + size;
  std::uint64_t count = 0;
  for (int shift = 0;; shift += 7) {
    if (p == end || shift > 28) return std::nullopt;
    const unsigned char b = *p++;
    count |= std::uint64_t{b & 0x7fu} << shift;
    if (!(b & 0x80)) break;
  }
  // Every two numbers take a byte at least: a longer count is damage, not a list to reserve.
  if (count > 2 * static_cast<std::uint64_t>(end - p)) return std::nullopt;
  List out;
  out.reserve(count);
  std::uint64_t previous = 0;
  auto read = [&](int bytes) {
    std::uint64_t x = 0;
    for (int i = 0; i < bytes; ++i) x |= std::uint64_t{p[i]} << (8 * i);
    p += bytes;
    previous ^= x;
    out.emplace_back(std::bit_cast<double>(previous));
  };
  for (std::uint64_t i = 0; i < count; i += 2) {
    if (p == end) return std::nullopt;
    const int a = *p & 0x0f, b = *p >> 4;
    ++p;
    const bool pair = i + 1 < count;
    if (a > 8 || b > 8 || (!pair && b != 0) || end - p < a + b) return std::nullopt;
    read(a);
    if (pair) read(b);
  }
  if (p != end) return std::nullopt;
  return out;
}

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
  bool visit_ext(const char* v, std::uint32_t size) {
    if (size == 0 || v[0] != kPackedNumbers) return fail("holds an extension type");
    if (open_.size() >= kMaxDepth) return fail("nests lists too deep");
    std::optional<List> numbers =
        unpackNumbers(reinterpret_cast<const unsigned char*>(v) + 1, size - 1);
    if (!numbers) return fail("has a damaged list of numbers");
    return put(std::move(*numbers));
  }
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

bool encodeInto(const Value& v, std::size_t depth, std::string& out) {
  Encoder e;
  if (!e.value(v, depth)) return false;
  e.appendTo(out);
  return true;
}

void PieceWriter::carry(std::string_view bytes) {
  if (bytes.empty()) return;  // between two cells next to each other
  Encoder e(buffer_, at_);
  e.raw(bytes);
  at_ = e.at();
}

bool PieceWriter::cell(const Value& v, std::size_t depth, Packing& now, const Packing& was,
                       std::string_view before) {
  now = {};
  Encoder e(buffer_, at_);
  if (!(v.isList() ? e.list(v.items(), depth, now, was, before) : e.value(v, depth))) return false;
  at_ = e.at();
  return true;
}

void PieceWriter::takeInto(std::string& out) {
  out.assign(buffer_.data.get(), at_);
  at_ = 0;
}

bool encodeListHead(std::size_t n, std::string& out) {
  Encoder e;
  if (!e.listHead(n)) return false;
  e.appendTo(out);
  return true;
}

std::optional<std::string> encode(const Value& v) {
  std::string out;
  if (!encodeInto(v, 0, out)) return std::nullopt;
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

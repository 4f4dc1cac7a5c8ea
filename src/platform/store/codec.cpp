// MessagePack form of a value: nil for unset, a number as the packer writes a double (whole
// values as the shortest integer, the rest as float64; both read back as the same number, never
// as another kind), str, bool, array. Decoding builds values straight from the parser, so
// a damaged key costs no intermediate tree and cannot ask for more memory than its own size.
#include <cmath>
#include <msgpack.hpp>

#include "platform/store/store.h"

namespace qx::store {

namespace {

struct Appender {
  std::string& out;
  void write(const char* data, std::size_t size) { out.append(data, size); }
};

void pack(msgpack::packer<Appender>& pk, std::string& out, const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Unset:
      pk.pack_nil();
      break;
    case Value::Kind::Number:
      if (v.num() == 0 && std::signbit(v.num()))
        // The packer would write -0 as the integer 0 and lose its sign.
        out.append("\xcb\x80\0\0\0\0\0\0\0", 9);
      else
        pk.pack_double(v.num());
      break;
    case Value::Kind::Text: {
      const std::string& s = v.str();
      pk.pack_str(static_cast<std::uint32_t>(s.size()));
      pk.pack_str_body(s.data(), static_cast<std::uint32_t>(s.size()));
      break;
    }
    case Value::Kind::Flag:
      if (v.truthy())
        pk.pack_true();
      else
        pk.pack_false();
      break;
    case Value::Kind::List: {
      const List& l = v.items();
      pk.pack_array(static_cast<std::uint32_t>(l.size()));
      for (const Value& e : l) pack(pk, out, e);
      break;
    }
  }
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

std::string encode(const Value& v) {
  std::string out;
  Appender app{out};
  msgpack::packer<Appender> pk(app);
  pack(pk, out, v);
  return out;
}

std::optional<Value> decode(const std::string& bytes, std::string* error) {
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

bool depthWithin(const Value& v, std::size_t maxDepth) {
  if (!v.isList()) return true;
  if (maxDepth == 0) return false;
  for (const Value& e : v.items())
    if (!depthWithin(e, maxDepth - 1)) return false;
  return true;
}

}  // namespace qx::store

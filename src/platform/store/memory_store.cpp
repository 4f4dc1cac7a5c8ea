// The store held in memory, kept encoded like the file store.
#include <algorithm>
#include <map>

#include "platform/store/store.h"

namespace qx::store {

struct MemoryStore::Impl {
  std::map<std::string, std::string> committed;
  // Writes of the open transaction; nullopt marks a removal.
  std::map<std::string, std::optional<std::string>> staged;
  std::string stagingError;

  // The bytes a read sees: staged first, then committed; null when absent.
  const std::string* find(const std::string& key) const {
    if (auto s = staged.find(key); s != staged.end()) return s->second ? &*s->second : nullptr;
    auto c = committed.find(key);
    return c == committed.end() ? nullptr : &c->second;
  }
  void drop() {
    staged.clear();
    stagingError.clear();
  }
};

MemoryStore::MemoryStore() : impl_(std::make_shared<Impl>()) {}

MemoryStore::Impl& MemoryStore::impl() {
  if (!impl_) impl_ = std::make_shared<Impl>();
  return *impl_;
}

bool MemoryStore::has(const std::string& key) { return impl().find(key) != nullptr; }

std::optional<Value> MemoryStore::get(const std::string& key, std::string* error) {
  if (error) error->clear();
  const std::string* bytes = impl().find(key);
  if (!bytes) return std::nullopt;
  std::string why;
  std::optional<Value> v = decode(*bytes, &why);
  if (!v && error) *error = "key " + key + ": " + why;
  return v;
}

void MemoryStore::set(const std::string& key, const Value& value) {
  Impl& s = impl();
  if (!depthWithin(value)) {
    if (s.stagingError.empty()) s.stagingError = "value under key " + key + " nests too deep";
    return;
  }
  s.staged[key] = encode(value);
}

void MemoryStore::remove(const std::string& key) { impl().staged[key] = std::nullopt; }

Status MemoryStore::flush() {
  Impl& s = impl();
  if (!s.stagingError.empty()) {
    Status st = Status::failure(s.stagingError);
    s.drop();
    return st;
  }
  if (failNextFlush) {
    failNextFlush = false;
    s.drop();
    return Status::failure("the write was refused");
  }
  for (auto& [key, bytes] : s.staged) {
    if (bytes)
      s.committed[key] = std::move(*bytes);
    else
      s.committed.erase(key);
  }
  s.drop();
  return Status::success();
}

Status MemoryStore::clearAll() {
  Impl& s = impl();
  s.drop();
  s.committed.clear();
  return Status::success();
}

std::vector<std::string> MemoryStore::keys() {
  Impl& s = impl();
  std::vector<std::string> out;
  for (const auto& [key, bytes] : s.committed)
    if (!s.staged.count(key)) out.push_back(key);
  for (const auto& [key, bytes] : s.staged)
    if (bytes) out.push_back(key);
  std::sort(out.begin(), out.end());
  return out;
}

void MemoryStore::setRaw(const std::string& key, std::string bytes) {
  Impl& s = impl();
  s.staged.erase(key);
  s.committed[key] = std::move(bytes);
}

}  // namespace qx::store

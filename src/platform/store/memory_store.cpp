// The store held in memory, kept encoded like the file store.
#include <algorithm>
#include <map>

#include "platform/store/store.h"

namespace qx::store {

// What a restarted program would find: the committed keys only.
struct MemoryStore::Disk {
  std::map<std::string, std::string> committed;
};

MemoryStore::MemoryStore() : disk_(std::make_shared<Disk>()) {}

MemoryStore::MemoryStore(const MemoryStore& other) : KeyValueStore(), disk_(other.disk_) {}

MemoryStore MemoryStore::copyOfContents() const {
  MemoryStore copy;
  copy.disk_->committed = disk_->committed;
  return copy;
}

const std::string* MemoryStore::find(const std::string& key) const {
  if (auto s = staged_.find(key); s != staged_.end()) return s->second ? &*s->second : nullptr;
  auto c = disk_->committed.find(key);
  return c == disk_->committed.end() ? nullptr : &c->second;
}

void MemoryStore::dropStaged() {
  staged_.clear();
  stagingError_.clear();
}

bool MemoryStore::has(const std::string& key) {
  return find(key) != nullptr;
}

std::optional<Value> MemoryStore::get(const std::string& key, std::string* error) {
  if (error) error->clear();
  const std::string* bytes = find(key);
  if (!bytes) return std::nullopt;
  std::string why;
  std::optional<Value> v = decode(*bytes, &why);
  if (!v && error) *error = "key " + key + ": " + why;
  return v;
}

void MemoryStore::set(const std::string& key, const Value& value) {
  std::optional<std::string> bytes = encode(value);
  if (!bytes) {
    if (stagingError_.empty()) stagingError_ = "value under key " + key + " nests too deep";
    return;
  }
  staged_[key] = std::move(*bytes);
}

void MemoryStore::remove(const std::string& key) {
  staged_[key] = std::nullopt;
}

Status MemoryStore::flush() {
  if (!stagingError_.empty()) {
    Status st = Status::failure(stagingError_);
    dropStaged();
    return st;
  }
  if (failNextFlush || refuseWrites) {
    failNextFlush = false;
    dropStaged();
    return Status::failure("the write was refused");
  }
  for (auto& [key, bytes] : staged_) {
    if (bytes)
      disk_->committed[key] = std::move(*bytes);
    else
      disk_->committed.erase(key);
  }
  dropStaged();
  return Status::success();
}

Status MemoryStore::clearAll() {
  dropStaged();
  if (refuseWrites) return Status::failure("the write was refused");
  disk_->committed.clear();
  return Status::success();
}

std::vector<std::string> MemoryStore::keys() {
  std::vector<std::string> out;
  for (const auto& [key, bytes] : disk_->committed)
    if (!staged_.count(key)) out.push_back(key);
  for (const auto& [key, bytes] : staged_)
    if (bytes) out.push_back(key);
  std::sort(out.begin(), out.end());
  return out;
}

void MemoryStore::setRaw(const std::string& key, std::string bytes) {
  staged_.erase(key);
  disk_->committed[key] = std::move(bytes);
}

}  // namespace qx::store

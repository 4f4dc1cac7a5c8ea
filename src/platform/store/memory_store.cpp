// The store held in memory, kept encoded like the file store, large lists in parts.
#include <algorithm>
#include <cassert>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/store/parts.h"
#include "platform/store/store.h"

namespace qx::store {

// What a restarted program would find: the committed keys only.
struct MemoryStore::Disk {
  // What a key holds: its value's bytes whole, or a large list's head and one part an element.
  struct Held {
    std::string bytes;
    bool inParts = false;
    std::vector<std::string> parts;
    // Commits of this key: parts staged over one commit are never laid over another.
    std::uint64_t commits = 0;
  };
  std::map<std::string, Held> committed;
  std::uint64_t commits = 0;  // by every handle
};

// A key as the open save writes it: removed, whole, or in parts over the parts it holds.
struct MemoryStore::Staged {
  bool removed = false;
  bool inParts = false;
  std::string bytes;                              // the value, or the list's head
  std::vector<std::optional<std::string>> parts;  // nullopt: the part held
  std::uint64_t base = 0;                         // the key's commits when first staged
};

// What one handle stages, and the copies it knows of the committed parts.
struct MemoryStore::Handle {
  std::map<std::string, Staged> staged;
  std::string stagingError;
  // Valid while the disk has seen copiesOf commits and the open save (if any) staged them.
  std::unordered_map<std::string, PartCopies> copies;
  // The keys whose committed bytes are those of this handle's last set of them: valid, as the
  // copies, while the disk has seen copiesOf commits.
  std::unordered_set<std::string> own;
  std::uint64_t copiesOf = 0;
  bool open = false;
  Workers workers;

  void forget() {
    copies.clear();
    own.clear();
  }
  void begin(std::uint64_t diskCommits) {
    if (open) return;
    if (diskCommits != copiesOf) forget();
    copiesOf = diskCommits;
    open = true;
  }
};

MemoryStore::MemoryStore() : disk_(std::make_shared<Disk>()), handle_(std::make_unique<Handle>()) {}

MemoryStore::MemoryStore(const MemoryStore& other)
    : KeyValueStore(), disk_(other.disk_), handle_(std::make_unique<Handle>()) {}

MemoryStore::~MemoryStore() = default;

MemoryStore MemoryStore::copyOfContents() const {
  MemoryStore copy;
  copy.disk_->committed = disk_->committed;
  return copy;
}

void MemoryStore::dropStaged() {
  handle_->staged.clear();
  handle_->stagingError.clear();
  handle_->open = false;
}

bool MemoryStore::has(const std::string& key) {
  if (auto s = handle_->staged.find(key); s != handle_->staged.end()) return !s->second.removed;
  return disk_->committed.count(key) > 0;
}

std::optional<Value> MemoryStore::get(const std::string& key, std::string* error) {
  if (error) error->clear();
  const auto s = handle_->staged.find(key);
  const Staged* staged = s == handle_->staged.end() ? nullptr : &s->second;
  const auto c = disk_->committed.find(key);
  const Disk::Held* held = c == disk_->committed.end() ? nullptr : &c->second;
  if (staged ? staged->removed : !held) return std::nullopt;
  std::string why;
  auto fail = [&]() -> std::optional<Value> {
    if (error) *error = "key " + key + ": " + why;
    return std::nullopt;
  };
  const bool inParts = staged ? staged->inParts : held->inParts;
  if (!inParts) {
    std::optional<Value> v = decode(staged ? staged->bytes : held->bytes, &why);
    return v ? v : fail();
  }
  const std::size_t count = staged ? staged->parts.size() : held->parts.size();
  Value list = Value::emptyList();
  List& items = list.items();
  items.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const bool own = staged && staged->parts[i];
    if (!own && !(held && held->inParts && i < held->parts.size())) {
      why = "stored value is missing a part";
      return fail();
    }
    std::optional<Value> element = decode(own ? *staged->parts[i] : held->parts[i], &why);
    if (!element) return fail();
    items.push_back(std::move(*element));
  }
  return list;
}

void MemoryStore::set(const std::string& key, const Value& value) {
  setAll({{key, &value}});
}

void MemoryStore::setAll(const std::vector<Write>& writes) {
  // Keys planned together must be distinct: a key set twice sees its own first write.
  if (writes.size() > 1 && !eachKeyOnce(writes)) {
    for (const Write& w : writes) setAll({w});
    return;
  }
  Handle& h = *handle_;
  h.begin(disk_->commits);
  // A key that cannot be encoded is staged not at all; the first of them in order is reported.
  const Write* firstFailed = nullptr;
  auto fail = [&](const Write& w) {
    if (!firstFailed || &w < firstFailed) firstFailed = &w;
  };
  auto reportFailure = [&] {
    if (firstFailed && h.stagingError.empty())
      h.stagingError = "value under key " + firstFailed->key + " nests too deep";
  };
  // The keys, planned together once every one is known.
  struct InParts {
    const Write* write;
    Staged next;
    Staged* prior;
    std::size_t heldCount;
  };
  std::vector<InParts> inParts;
  std::vector<PartPlan> plans;
  struct Whole {
    const Write* write;
    Staged next;
  };
  std::vector<Whole> wholes;
  std::vector<WholePlan> wholePlans;
  for (const Write& w : writes) {
    const auto c = disk_->committed.find(w.key);
    const Disk::Held* held = c == disk_->committed.end() ? nullptr : &c->second;
    auto s = h.staged.find(w.key);
    Staged* prior = s == h.staged.end() ? nullptr : &s->second;
    Staged next;
    next.base = prior ? prior->base : held ? held->commits : 0;
    if (!keptInParts(*w.value)) {
      h.copies.erase(w.key);
      wholes.push_back({&w, std::move(next)});
      wholePlans.push_back({w.value, std::nullopt});
      continue;
    }
    // The parts a read sees now: those this save staged, over those committed.
    std::size_t heldCount = 0;
    if (prior)
      heldCount = prior->removed || !prior->inParts ? 0 : prior->parts.size();
    else if (held && held->inParts)
      heldCount = held->parts.size();
    HeldPart heldPart = [prior, held](std::size_t i) -> std::optional<std::string> {
      if (prior && prior->parts[i]) return *prior->parts[i];
      if (held && held->inParts && i < held->parts.size()) return held->parts[i];
      return std::nullopt;
    };
    inParts.push_back({&w, std::move(next), prior, heldCount});
    plans.push_back({w.value, heldCount, &h.copies[w.key], std::move(heldPart)});
  }
  std::vector<std::optional<PartWrites>> planned = planAllParts(plans, wholePlans, h.workers);
  for (std::size_t k = 0; k < wholes.size(); ++k) {
    if (!wholePlans[k].bytes) {
      fail(*wholes[k].write);
      continue;
    }
    wholes[k].next.bytes = std::move(*wholePlans[k].bytes);
    h.staged[wholes[k].write->key] = std::move(wholes[k].next);
  }
  for (std::size_t k = 0; k < inParts.size(); ++k) {
    InParts& key = inParts[k];
    std::optional<PartWrites>& writes = planned[k];
    if (!writes) {
      fail(*key.write);
      continue;
    }
    Staged& next = key.next;
    next.inParts = true;
    next.bytes = std::move(writes->head);
    next.parts.resize(writes->count);
    if (key.heldCount > 0 && key.prior)
      for (std::size_t i = 0; i < std::min(key.heldCount, writes->count); ++i)
        next.parts[i] = std::move(key.prior->parts[i]);
    for (auto& [i, bytes] : writes->changed) next.parts[i] = std::move(bytes);
    h.staged[key.write->key] = std::move(next);
  }
  reportFailure();
}

void MemoryStore::keep(const std::string& key, const Value& value) {
  Handle& h = *handle_;
  h.begin(disk_->commits);
  const auto c = disk_->committed.find(key);
  if (!h.own.count(key) || h.staged.count(key) || c == disk_->committed.end())
    return set(key, value);
  assert(givesBack(*this, key, value) &&
         "a key kept as unchanged differs from what the store holds");
}

void MemoryStore::remove(const std::string& key) {
  handle_->begin(disk_->commits);
  Staged& s = handle_->staged[key];
  const auto c = disk_->committed.find(key);
  s = Staged();
  s.removed = true;
  s.base = c == disk_->committed.end() ? 0 : c->second.commits;
  handle_->copies.erase(key);
  handle_->own.erase(key);
}

Status MemoryStore::flush() {
  Handle& h = *handle_;
  auto failed = [&](std::string why) {
    dropStaged();
    // The copies may hold what this save staged.
    h.forget();
    return Status::failure(std::move(why));
  };
  if (!h.stagingError.empty()) return failed(h.stagingError);
  if (failNextFlush || refuseWrites) {
    failNextFlush = false;
    return failed("the write was refused");
  }
  // Parts left as they were are parts of the commit they were staged over.
  for (const auto& [key, s] : h.staged) {
    if (!s.inParts ||
        std::all_of(s.parts.begin(), s.parts.end(), [](const auto& p) { return p.has_value(); }))
      continue;
    const auto c = disk_->committed.find(key);
    if (c == disk_->committed.end() || !c->second.inParts || c->second.commits != s.base)
      return failed("key " + key + " was saved by another handle meanwhile");
  }
  partsWritten_ = 0;
  keysWritten_.clear();
  // Another handle's commit since the copies were known may have changed any key.
  if (disk_->commits != h.copiesOf) h.forget();
  for (auto& [key, s] : h.staged) {
    keysWritten_.push_back(key);
    if (s.removed) {
      disk_->committed.erase(key);
      h.own.erase(key);
      continue;
    }
    h.own.insert(key);
    Disk::Held& held = disk_->committed[key];
    if (!s.inParts || !held.inParts) held.parts.clear();
    held.parts.resize(s.parts.size());
    for (std::size_t i = 0; i < s.parts.size(); ++i)
      if (s.parts[i]) {
        held.parts[i] = std::move(*s.parts[i]);
        ++partsWritten_;
      }
    held.bytes = std::move(s.bytes);
    held.inParts = s.inParts;
    ++held.commits;
  }
  h.copiesOf = ++disk_->commits;
  dropStaged();
  return Status::success();
}

Status MemoryStore::clearAll() {
  dropStaged();
  handle_->forget();
  if (refuseWrites) return Status::failure("the write was refused");
  disk_->committed.clear();
  ++disk_->commits;
  return Status::success();
}

std::vector<std::string> MemoryStore::keys() {
  std::vector<std::string> out;
  for (const auto& [key, held] : disk_->committed)
    if (!handle_->staged.count(key)) out.push_back(key);
  for (const auto& [key, staged] : handle_->staged)
    if (!staged.removed) out.push_back(key);
  std::sort(out.begin(), out.end());
  return out;
}

void MemoryStore::setRaw(const std::string& key, std::string bytes) {
  handle_->staged.erase(key);
  handle_->copies.erase(key);
  handle_->own.erase(key);
  Disk::Held& held = disk_->committed[key];
  held.bytes = std::move(bytes);
  held.inParts = false;
  held.parts.clear();
  ++held.commits;
  ++disk_->commits;
}

}  // namespace qx::store

// The keys of the file store: reads, staged writes of one save, the commit, and the log and free
// pages given back afterwards.
#include "platform/store/sqlite_store.h"

#include <algorithm>
#include <cassert>

namespace qx::store {

namespace {

// The log is copied into the file and cut once a commit leaves it longer than this, so the file
// and its log together stay near the size of the saves they hold.
constexpr long long kLogBoundBytes = 512 * 1024;

// More records than the game's largest list holds.
constexpr std::size_t kPartsReservedAhead = 1 << 14;

// The element count a list's head announces: fixarray, array 16 or array 32.
std::optional<std::size_t> listHeadCount(const std::string& head) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(head[i]); };
  if (head.size() == 1 && (byte(0) & 0xf0) == 0x90) return byte(0) & 0x0f;
  if (head.size() == 3 && byte(0) == 0xdc) return (std::size_t{byte(1)} << 8) | byte(2);
  if (head.size() == 5 && byte(0) == 0xdd)
    return (std::size_t{byte(1)} << 24) | (std::size_t{byte(2)} << 16) |
           (std::size_t{byte(3)} << 8) | byte(4);
  return std::nullopt;
}

}  // namespace

SqliteStore::~SqliteStore() {
  // A save that was never flushed is dropped, as a crash would drop it.
  if (inTransaction_) rollback();
  compact();
}

Status SqliteStore::error(const std::string& doing) const {
  return Status::failure("SQLite: " + std::string(sqlite3_errmsg(db_.get())) + " (" + doing + ")");
}

Status SqliteStore::exec(const char* sql, const std::string& doing) {
  if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) return error(doing);
  return Status::success();
}

void SqliteStore::stagingFailed(const std::string& doing) {
  if (stagingError_.empty()) stagingError_ = error(doing).message;
}

bool SqliteStore::openTransaction() {
  if (inTransaction_) return true;
  sqlite::Use use(begin_);
  if (use.step() != SQLITE_DONE) {
    stagingFailed("starting a save");
    return false;
  }
  inTransaction_ = true;
  // Holding the write lock now, nobody else can commit until this save ends.
  forgetIfChangedElsewhere();
  return true;
}

void SqliteStore::rollback() {
  // A failed statement or commit may already have ended the transaction.
  if (!sqlite3_get_autocommit(db_.get())) {
    sqlite::Use use(rollback_);
    use.step();
  }
  inTransaction_ = false;
  staged_.clear();
  stagingError_.clear();
  // The copies may hold what the dropped save staged.
  copies_.clear();
  own_.clear();
  setNow_.clear();
}

const Stored* SqliteStore::known(const std::string& key) const {
  if (auto s = staged_.find(key); s != staged_.end()) return s->second ? &*s->second : nullptr;
  auto c = committed_.find(key);
  return c == committed_.end() ? nullptr : &c->second;
}

void SqliteStore::forgetIfChangedElsewhere() {
  sqlite::Use use(dataVersion_);
  long long version = use.step() == SQLITE_ROW ? use.columnInt(0) : -1;
  if (version == -1 || version != seenDataVersion_) {
    committed_.clear();
    copies_.clear();
    own_.clear();
  }
  seenDataVersion_ = version;
}

bool SqliteStore::has(const std::string& key) {
  sqlite::Use use(exists_);
  return use.text(1, key).step() == SQLITE_ROW;
}

std::optional<Value> SqliteStore::get(const std::string& key, std::string* err) {
  if (err) err->clear();
  if (!inTransaction_) forgetIfChangedElsewhere();
  auto fail = [&](const std::string& why) -> std::optional<Value> {
    if (err) *err = why;
    return std::nullopt;
  };
  Stored stored;
  long long partCount = 0;
  std::optional<Value> v;
  std::string why;
  {
    sqlite::Use use(select_);
    int rc = use.text(1, key).step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) return fail(error("reading key " + key).message);
    stored.bytes = use.columnBytes(0);
    stored.inParts = !use.columnIsNull(1);
    partCount = use.columnInt(1);
    stored.parts = stored.inParts && partCount > 0 ? static_cast<std::size_t>(partCount) : 0;
  }
  if (!stored.inParts) {
    v = decode(stored.bytes, &why);
  } else {
    // Each part is decoded where SQLite holds it, so the list is never copied whole.
    std::optional<std::size_t> count = listHeadCount(stored.bytes);
    if (!count || partCount < 0 || *count != static_cast<std::size_t>(partCount))
      return fail("key " + key + ": stored value has a head that does not match its parts");
    Value list = Value::emptyList();
    List& items = list.items();
    // The head and the count are outside input: a list longer than this grows as its parts are
    // read, so a damaged count claims no memory for parts the file does not hold.
    items.reserve(std::min(*count, kPartsReservedAhead));
    sqlite::Use use(selectParts_);
    int rc = use.text(1, key).step();
    for (; rc == SQLITE_ROW; rc = use.step()) {
      if (use.columnInt(0) != static_cast<long long>(items.size()) || items.size() == *count)
        return fail("key " + key + ": stored value is missing a part");
      const std::string_view bytes = use.columnView(1);
      std::optional<Value> element = decode(bytes, &why);
      if (!element) return fail("key " + key + ": " + why);
      items.push_back(std::move(*element));
    }
    if (rc != SQLITE_DONE) return fail(error("reading key " + key).message);
    if (items.size() != *count) return fail("key " + key + ": stored value is missing a part");
    v = std::move(list);
  }
  if (!v) return fail("key " + key + ": " + why);
  // Unless this save staged the key, the file holds what was just read.
  if (!staged_.count(key)) committed_[key] = std::move(stored);
  return v;
}

std::optional<std::string> SqliteStore::heldPart(const std::string& key, std::size_t i) {
  sqlite::Use use(selectPart_);
  if (use.text(1, key).integer(2, static_cast<long long>(i)).step() != SQLITE_ROW)
    return std::nullopt;
  return use.columnBytes(0);
}

bool SqliteStore::setWhole(const std::string& key, std::optional<std::string>& bytes,
                           const Stored* before) {
  copies_.erase(key);
  if (!bytes) {
    if (stagingError_.empty()) stagingError_ = "value under key " + key + " nests too deep";
    return true;
  }
  Stored now;
  now.bytes = std::move(*bytes);
  if (before && *before == now) return true;
  {
    sqlite::Use use(upsert_);
    if (use.text(1, key).blob(2, now.bytes).step() != SQLITE_DONE) return false;
  }
  // The parts of the list the key held, or of whatever an unknown key held.
  if (!before || before->inParts) {
    sqlite::Use use(erasePartsFrom_);
    if (use.text(1, key).integer(2, 0).step() != SQLITE_DONE) return false;
  }
  staged_[key] = std::move(now);
  return true;
}

bool SqliteStore::setInParts(const std::string& key, std::optional<PartWrites>& writes,
                             const Stored* before) {
  if (!writes) {
    if (stagingError_.empty()) stagingError_ = "value under key " + key + " nests too deep";
    return true;
  }
  const std::size_t held = before && before->inParts ? before->parts : 0;
  Stored now;
  now.inParts = true;
  now.bytes = std::move(writes->head);
  now.parts = writes->count;
  if (before && *before == now && writes->changed.empty()) return true;
  {
    sqlite::Use use(upsert_);
    use.text(1, key).blob(2, now.bytes).integer(3, static_cast<long long>(now.parts));
    if (use.step() != SQLITE_DONE) return false;
  }
  for (const auto& [i, bytes] : writes->changed) {
    sqlite::Use use(upsertPart_);
    if (use.text(1, key).integer(2, static_cast<long long>(i)).blob(3, bytes).step() != SQLITE_DONE)
      return false;
  }
  // Parts past the new end, or any part an unknown key left.
  if (!before || held > now.parts) {
    sqlite::Use use(erasePartsFrom_);
    if (use.text(1, key).integer(2, static_cast<long long>(now.parts)).step() != SQLITE_DONE)
      return false;
  }
  staged_[key] = std::move(now);
  return true;
}

void SqliteStore::set(const std::string& key, const Value& value) {
  setAll({{key, &value}});
}

void SqliteStore::setAll(const std::vector<Write>& writes) {
  // Keys planned together must be distinct: a key set twice sees its own first write.
  if (writes.size() > 1 && !eachKeyOnce(writes)) {
    for (const Write& w : writes) setAll({w});
    return;
  }
  if (!stagingError_.empty() || !openTransaction()) return;
  // Every key is encoded or planned before any is written: a plan reads only its own key's
  // parts, which the writes of the others leave as they are. Of a key whose form is not known
  // every part is written; of a known one, those that differ.
  std::vector<const Stored*> before(writes.size());
  std::vector<bool> inParts(writes.size());
  std::vector<PartPlan> plans;
  std::vector<WholePlan> wholes;
  for (std::size_t k = 0; k < writes.size(); ++k) {
    const std::string& key = writes[k].key;
    before[k] = known(key);
    inParts[k] = keptInParts(*writes[k].value);
    if (!inParts[k]) {
      wholes.push_back({writes[k].value, std::nullopt});
      continue;
    }
    const std::size_t held = before[k] && before[k]->inParts ? before[k]->parts : 0;
    plans.push_back({writes[k].value, held, &copies_[key],
                     [this, &key](std::size_t i) { return heldPart(key, i); }});
  }
  std::vector<std::optional<PartWrites>> planned = planAllParts(plans, wholes, workers_);
  std::size_t plan = 0, whole = 0;
  for (std::size_t k = 0; k < writes.size(); ++k) {
    // After a failure nothing more is staged: the flush reports it and keeps the last save.
    if (!stagingError_.empty()) return;
    const std::string& key = writes[k].key;
    const bool written = inParts[k] ? setInParts(key, planned[plan++], before[k])
                                    : setWhole(key, wholes[whole++].bytes, before[k]);
    if (!written) {
      copies_.erase(key);
      stagingFailed("writing key " + key);
      return;
    }
    setNow_.insert(key);
  }
}

void SqliteStore::keep(const std::string& key, const Value& value) {
  if (!stagingError_.empty() || !openTransaction()) return;
  if (!own_.count(key) || setNow_.count(key)) return set(key, value);
  assert(givesBack(*this, key, value) &&
         "a key kept as unchanged differs from what the store holds");
}

void SqliteStore::remove(const std::string& key) {
  if (!openTransaction()) return;
  sqlite::Use use(erase_);
  sqlite::Use parts(erasePartsFrom_);
  if (use.text(1, key).step() != SQLITE_DONE ||
      parts.text(1, key).integer(2, 0).step() != SQLITE_DONE) {
    stagingFailed("removing key " + key);
    return;
  }
  copies_.erase(key);
  own_.erase(key);
  setNow_.erase(key);
  staged_[key] = std::nullopt;
}

Status SqliteStore::flush() {
  if (!stagingError_.empty()) {
    Status st = Status::failure(stagingError_);
    rollback();
    return st;
  }
  if (!inTransaction_) return Status::success();
  {
    sqlite::Use use(commit_);
    if (use.step() != SQLITE_DONE) {
      Status st = error("committing the save");
      rollback();
      return st;
    }
  }
  inTransaction_ = false;
  for (auto& [key, stored] : staged_) {
    if (stored)
      committed_[key] = std::move(*stored);
    else
      committed_.erase(key);
  }
  staged_.clear();
  own_.merge(setNow_);
  setNow_.clear();
  checkpointIfLong();
  return Status::success();
}

void SqliteStore::checkpointIfLong() {
  // The save is committed already: a checkpoint that cannot run now (another copy of the game
  // reading) is tried again after the next save.
  if (static_cast<long long>(logFrames_) * pageSize_ < kLogBoundBytes) return;
  if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
      SQLITE_OK)
    logFrames_ = 0;
}

Status SqliteStore::compact() {
  if (readOnly_ || inTransaction_) return Status::success();
  if (Status st = exec("PRAGMA incremental_vacuum", "giving back free pages"); !st) return st;
  if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
      SQLITE_OK)
    return error("cutting the log");
  logFrames_ = 0;
  return Status::success();
}

Status SqliteStore::clearAll() {
  // Staged writes would be deleted with everything else.
  if (inTransaction_ || !stagingError_.empty()) rollback();
  if (!openTransaction()) {
    Status st = Status::failure(stagingError_);
    stagingError_.clear();
    return st;
  }
  for (const sqlite::Statement* s : {&eraseAll_, &eraseAllParts_}) {
    sqlite::Use use(*s);
    if (use.step() != SQLITE_DONE) {
      Status st = error("clearing the store");
      rollback();
      return st;
    }
  }
  Status st = flush();
  if (st) {
    committed_.clear();
    own_.clear();
  }
  return st;
}

std::vector<std::string> SqliteStore::keys() {
  std::vector<std::string> out;
  sqlite::Use use(listKeys_);
  while (use.step() == SQLITE_ROW) out.push_back(use.columnText(0));
  return out;
}

}  // namespace qx::store

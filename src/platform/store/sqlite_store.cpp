// The keys of the file store: reads, staged writes of one save, the commit, and the log and free
// pages given back afterwards.
#include "platform/store/sqlite_store.h"

#include <bit>
#include <cstring>
#include <numeric>

namespace qx::store {

namespace {

// A list this long and this large is kept element by element: a save after a game then writes
// the players who changed, not the whole league.
constexpr std::size_t kPartsFromElements = 32;
constexpr std::size_t kPartsFromBytes = 128 * 1024;
// The log is copied into the file and cut once a commit leaves it longer than this, so the file
// and its log together stay near the size of the saves they hold.
constexpr long long kLogBoundBytes = 512 * 1024;

std::optional<Staging> stagingOf(const Value& value) {
  Staging out;
  Stored& form = out.form;
  if (value.isList() && value.size() >= kPartsFromElements && !value[0].isNumber()) {
    std::optional<EncodedList> list = encodeByElement(value);
    if (!list) return std::nullopt;
    const std::size_t total =
        std::accumulate(list->elements.begin(), list->elements.end(), list->head.size(),
                        [](std::size_t n, const std::string& e) { return n + e.size(); });
    form.bytes = std::move(list->head);
    if (total >= kPartsFromBytes) {
      form.inParts = true;
      form.parts.reserve(list->elements.size());
      for (const std::string& e : list->elements) form.parts.push_back(printOf(e));
      out.parts = std::move(list->elements);
      return out;
    }
    form.bytes.reserve(total);
    for (const std::string& e : list->elements) form.bytes += e;
    return out;
  }
  std::optional<std::string> bytes = encode(value);
  if (!bytes) return std::nullopt;
  form.bytes = std::move(*bytes);
  return out;
}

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
}

const Stored* SqliteStore::known(const std::string& key) const {
  if (auto s = staged_.find(key); s != staged_.end()) return s->second ? &*s->second : nullptr;
  auto c = committed_.find(key);
  return c == committed_.end() ? nullptr : &c->second;
}

void SqliteStore::forgetIfChangedElsewhere() {
  sqlite::Use use(dataVersion_);
  long long version = use.step() == SQLITE_ROW ? use.columnInt(0) : -1;
  if (version == -1 || version != seenDataVersion_) committed_.clear();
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
    items.reserve(*count);
    stored.parts.reserve(*count);
    sqlite::Use use(selectParts_);
    int rc = use.text(1, key).step();
    for (; rc == SQLITE_ROW; rc = use.step()) {
      if (use.columnInt(0) != static_cast<long long>(items.size()) || items.size() == *count)
        return fail("key " + key + ": stored value is missing a part");
      const std::string_view bytes = use.columnView(1);
      std::optional<Value> element = decode(bytes, &why);
      if (!element) return fail("key " + key + ": " + why);
      items.push_back(std::move(*element));
      stored.parts.push_back(printOf(bytes));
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

bool SqliteStore::writeStored(const std::string& key, const Staging& now, const Stored* before) {
  const std::vector<PartPrint>& prints = now.form.parts;
  {
    sqlite::Use use(upsert_);
    use.text(1, key).blob(2, now.form.bytes);
    if (now.form.inParts) use.integer(3, static_cast<long long>(prints.size()));
    if (use.step() != SQLITE_DONE) return false;
  }
  for (std::size_t i = 0; i < prints.size(); ++i) {
    const bool same =
        before && before->inParts && i < before->parts.size() && before->parts[i] == prints[i];
    if (same) continue;
    sqlite::Use use(upsertPart_);
    if (use.text(1, key).integer(2, static_cast<long long>(i)).blob(3, now.parts[i]).step() !=
        SQLITE_DONE)
      return false;
  }
  // Parts past the new end, or every part when the key is kept whole now.
  const bool mayHoldMore = !before || (before->inParts && before->parts.size() > prints.size());
  if (mayHoldMore) {
    sqlite::Use use(erasePartsFrom_);
    if (use.text(1, key).integer(2, static_cast<long long>(prints.size())).step() != SQLITE_DONE)
      return false;
  }
  return true;
}

void SqliteStore::set(const std::string& key, const Value& value) {
  std::optional<Staging> now = stagingOf(value);
  if (!now) {
    if (stagingError_.empty()) stagingError_ = "value under key " + key + " nests too deep";
    return;
  }
  if (!openTransaction()) return;
  const Stored* before = known(key);
  if (before && *before == now->form) return;
  if (!writeStored(key, *now, before)) {
    stagingFailed("writing key " + key);
    return;
  }
  staged_[key] = std::move(now->form);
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
  if (st) committed_.clear();
  return st;
}

std::vector<std::string> SqliteStore::keys() {
  std::vector<std::string> out;
  sqlite::Use use(listKeys_);
  while (use.step() == SQLITE_ROW) out.push_back(use.columnText(0));
  return out;
}

PartPrint printOf(std::string_view bytes) {
  // Two lanes with unrelated mixing over the bytes eight at a time, then a final avalanche.
  std::uint64_t a = 0x243F6A8885A308D3ull ^ bytes.size();
  std::uint64_t b = 0x13198A2E03707344ull + bytes.size();
  auto mix = [&](std::uint64_t w) {
    a = (a ^ w) * 0x9E3779B97F4A7C15ull;
    a ^= a >> 29;
    b = std::rotl(b + w * 0xC2B2AE3D27D4EB4Full, 31) * 0x165667B19E3779F9ull;
  };
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, bytes.data() + i, 8);
    mix(w);
  }
  if (i < bytes.size()) {
    std::uint64_t w = 0;
    std::memcpy(&w, bytes.data() + i, bytes.size() - i);
    mix(w);
  }
  auto finish = [](std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
  };
  return {finish(a), finish(b)};
}

}  // namespace qx::store

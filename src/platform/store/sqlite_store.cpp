// The store in a SQLite file: table kv(key, value) of MessagePack bytes, one transaction a save.
#include <optional>
#include <unordered_map>

#include "platform/store/sqlite_statement.h"
#include "platform/store/store.h"

namespace qx::store {

namespace {

// The layout of the file. A newer file is refused rather than misread; older layouts would be
// upgraded here, one step a version.
constexpr long long kSchemaVersion = 1;

class SqliteStore final : public KeyValueStore {
 public:
  static std::unique_ptr<KeyValueStore> open(const std::string& path, Status* status);
  ~SqliteStore() override;

  bool has(const std::string& key) override;
  std::optional<Value> get(const std::string& key, std::string* error) override;
  void set(const std::string& key, const Value& value) override;
  void remove(const std::string& key) override;
  Status flush() override;
  Status clearAll() override;
  std::vector<std::string> keys() override;

 private:
  explicit SqliteStore(sqlite::Db db) : db_(std::move(db)) {}
  Status setUp();
  Status error(const std::string& doing) const {
    return Status::failure("SQLite: " + std::string(sqlite3_errmsg(db_.get())) + " (" + doing +
                           ")");
  }
  Status exec(const char* sql, const std::string& doing);
  void stagingFailed(const std::string& doing);
  bool openTransaction();
  void rollback();
  // The bytes known to be under key (staged ones first); null when not known.
  const std::string* known(const std::string& key) const;
  // Drops what is known of the file when another connection has committed to it since.
  void forgetIfChangedElsewhere();

  sqlite::Db db_;  // declared first: the statements are finalised before it closes
  sqlite::Statement begin_, commit_, rollback_, select_, exists_, upsert_, erase_, eraseAll_,
      listKeys_, dataVersion_;
  bool inTransaction_ = false;
  std::string stagingError_;
  // Saves rewrite only the keys whose bytes changed: most keys (the default league) rarely do.
  std::unordered_map<std::string, std::string> committed_;
  std::unordered_map<std::string, std::optional<std::string>> staged_;  // nullopt: removed
  // SQLite's count of commits by other connections when committed_ was last known right.
  long long seenDataVersion_ = -1;
};

std::unique_ptr<KeyValueStore> SqliteStore::open(const std::string& path, Status* status) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite::Db db(raw);
  if (rc != SQLITE_OK) {
    if (status)
      *status = Status::failure(
          "SQLite: " + std::string(db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)) +
          " (opening " + path + ")");
    return nullptr;
  }
  std::unique_ptr<SqliteStore> store(new SqliteStore(std::move(db)));
  Status st = store->setUp();
  if (status) *status = st;
  if (!st) return nullptr;
  return store;
}

Status SqliteStore::exec(const char* sql, const std::string& doing) {
  if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) return error(doing);
  return Status::success();
}

Status SqliteStore::setUp() {
  sqlite3* db = db_.get();
  sqlite3_extended_result_codes(db, 1);
  // Another copy of the game may hold the file for a moment.
  sqlite3_busy_timeout(db, 3000);
  // Large pages suit a few large values; it only takes effect before the file has any table.
  if (Status st = exec("PRAGMA page_size = 65536", "setting the page size"); !st) return st;
  {
    sqlite::Statement wal;
    if (wal.prepare(db, "PRAGMA journal_mode = WAL") != SQLITE_OK)
      return error("choosing the journal");
    sqlite::Use use(wal);
    int rc = use.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return error("choosing the journal");
  }
  // A committed save is on the disk before the commit returns.
  if (Status st = exec("PRAGMA synchronous = FULL", "setting durability"); !st) return st;
  // A save of a few megabytes goes to the log first; the log is copied into the file once it
  // holds about 16 MB and cut back afterwards, so it never grows without bound.
  // The page cache holds a whole save, so rewriting a key finds its old pages in memory.
  if (Status st = exec("PRAGMA wal_autocheckpoint = 256; PRAGMA journal_size_limit = 16777216; "
                       "PRAGMA cache_size = -16384",
                       "sizing the log");
      !st)
    return st;

  long long version = 0;
  {
    sqlite::Statement read;
    if (read.prepare(db, "PRAGMA user_version") != SQLITE_OK) return error("reading the version");
    sqlite::Use use(read);
    if (use.step() != SQLITE_ROW) return error("reading the version");
    version = use.columnInt(0);
  }
  if (version > kSchemaVersion)
    return Status::failure(
        "the saved games were written by a newer version of the game (store "
        "version " +
        std::to_string(version) + ", this version reads up to " + std::to_string(kSchemaVersion) +
        ")");
  if (version < kSchemaVersion) {
    if (Status st = exec("BEGIN IMMEDIATE", "creating the store"); !st) return st;
    Status st = exec(
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
        "PRAGMA user_version = 1;",
        "creating the store");
    if (st) st = exec("COMMIT", "creating the store");
    if (!st) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return st;
    }
  }

  struct {
    sqlite::Statement& s;
    const char* sql;
  } statements[] = {
      {begin_, "BEGIN IMMEDIATE"},
      {commit_, "COMMIT"},
      {rollback_, "ROLLBACK"},
      {select_, "SELECT value FROM kv WHERE key = ?1"},
      {exists_, "SELECT 1 FROM kv WHERE key = ?1"},
      {upsert_,
       "INSERT INTO kv (key, value) VALUES (?1, ?2) "
       "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
      {erase_, "DELETE FROM kv WHERE key = ?1"},
      {eraseAll_, "DELETE FROM kv"},
      {listKeys_, "SELECT key FROM kv ORDER BY key"},
      {dataVersion_, "PRAGMA data_version"},
  };
  for (auto& s : statements)
    if (s.s.prepare(db, s.sql) != SQLITE_OK) return error("preparing the store");
  forgetIfChangedElsewhere();
  return Status::success();
}

SqliteStore::~SqliteStore() {
  // A save that was never flushed is dropped, as a crash would drop it.
  if (inTransaction_) rollback();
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

const std::string* SqliteStore::known(const std::string& key) const {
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
  sqlite::Use use(select_);
  int rc = use.text(1, key).step();
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    if (err) *err = error("reading key " + key).message;
    return std::nullopt;
  }
  std::string bytes = use.columnBytes(0);
  std::string why;
  std::optional<Value> v = decode(bytes, &why);
  if (!v && err) *err = "key " + key + ": " + why;
  // Unless this save staged the key, the file holds what was just read.
  if (!staged_.count(key)) committed_[key] = std::move(bytes);
  return v;
}

void SqliteStore::set(const std::string& key, const Value& value) {
  std::optional<std::string> encoded = encode(value);
  if (!encoded) {
    if (stagingError_.empty()) stagingError_ = "value under key " + key + " nests too deep";
    return;
  }
  std::string& bytes = *encoded;
  if (!openTransaction()) return;
  if (const std::string* old = known(key); old && *old == bytes) return;
  sqlite::Use use(upsert_);
  if (use.text(1, key).blob(2, bytes).step() != SQLITE_DONE) {
    stagingFailed("writing key " + key);
    return;
  }
  staged_[key] = std::move(bytes);
}

void SqliteStore::remove(const std::string& key) {
  if (!openTransaction()) return;
  sqlite::Use use(erase_);
  if (use.text(1, key).step() != SQLITE_DONE) {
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
  for (auto& [key, bytes] : staged_) {
    if (bytes)
      committed_[key] = std::move(*bytes);
    else
      committed_.erase(key);
  }
  staged_.clear();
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
  {
    sqlite::Use use(eraseAll_);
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

}  // namespace

std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path, Status* status) {
  return SqliteStore::open(path, status);
}

}  // namespace qx::store

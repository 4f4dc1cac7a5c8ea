// Opening the file store: the layout of a new file, the upgrade of an older one, and the checks
// that tell a damaged file from one that only cannot be written.
#include <string>

#include "platform/store/sqlite_store.h"

namespace qx::store {

namespace {

// The layout of the file: 1 kept every value whole in kv; 2 keeps large lists element by
// element in kv_part; 3 writes numbers in the compact forms (float32, packed lists of numbers),
// which a reader of 2 would take for damage. A newer file is refused rather than misread; older
// layouts are upgraded here, one step a version.
constexpr long long kSchemaVersion = 3;

constexpr const char* kCreateParts =
    "CREATE TABLE IF NOT EXISTS kv_part (key TEXT NOT NULL, part INTEGER NOT NULL, "
    "value BLOB NOT NULL, PRIMARY KEY (key, part)) WITHOUT ROWID;";

// A path as an SQLite file name in URI form: nothing in it can add a query or a fragment.
std::string uriOf(const std::string& path) {
  std::string out = "file:";
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      static const char* hex = "0123456789ABCDEF";
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  // A file that cannot be locked either: read as it lies, nothing written next to it.
  return out + "?mode=ro&immutable=1";
}

}  // namespace

OpenFault faultOf(int resultCode) {
  switch (resultCode & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return OpenFault::Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_AUTH:
      return OpenFault::Unwritable;
    default:
      return OpenFault::Other;
  }
}

std::unique_ptr<KeyValueStore> SqliteStore::open(const std::string& path, bool readOnly,
                                                 Status* status, OpenFault* fault) {
  sqlite3* raw = nullptr;
  const std::string name = readOnly ? uriOf(path) : path;
  const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                             : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  sqlite::Db db(raw);
  OpenFault why = OpenFault::None;
  Status st;
  std::unique_ptr<SqliteStore> store;
  if (rc != SQLITE_OK) {
    why = faultOf(rc);
    st = Status::failure(
        "SQLite: " + std::string(db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)) +
        " (opening " + path + ")");
  } else {
    store.reset(new SqliteStore(std::move(db), readOnly));
    st = store->setUp(why);
    if (!st) store.reset();
  }
  if (status) *status = st;
  if (fault) *fault = st ? OpenFault::None : why;
  return store;
}

Status SqliteStore::setUp(OpenFault& fault) {
  sqlite3* db = db_.get();
  sqlite3_extended_result_codes(db, 1);
  // Another copy of the game may hold the file for a moment.
  sqlite3_busy_timeout(db, 3000);
  auto failed = [&](const std::string& doing) {
    fault = faultOf(sqlite3_extended_errcode(db));
    return error(doing);
  };
  if (!readOnly_) {
    // Large pages suit a few large values, and freed pages can be given back to the disk; both
    // take effect only before the file has any table (an older file is vacuumed below).
    if (sqlite3_exec(db, "PRAGMA page_size = 65536; PRAGMA auto_vacuum = INCREMENTAL", nullptr,
                     nullptr, nullptr) != SQLITE_OK)
      return failed("setting the layout");
    sqlite::Statement wal;
    if (wal.prepare(db, "PRAGMA journal_mode = WAL") != SQLITE_OK)
      return failed("choosing the journal");
    sqlite::Use use(wal);
    int rc = use.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failed("choosing the journal");
  }
  // A committed save is on the disk before the commit returns. The page cache holds a whole
  // save, so rewriting a key finds its old pages in memory.
  if (sqlite3_exec(db, "PRAGMA synchronous = FULL; PRAGMA cache_size = -16384", nullptr, nullptr,
                   nullptr) != SQLITE_OK)
    return failed("setting durability");

  long long version = 0;
  {
    sqlite::Statement read;
    if (read.prepare(db, "PRAGMA user_version") != SQLITE_OK) return failed("reading the version");
    sqlite::Use use(read);
    if (use.step() != SQLITE_ROW) return failed("reading the version");
    version = use.columnInt(0);
  }
  if (version > kSchemaVersion) {
    fault = OpenFault::Newer;
    return Status::failure(
        "the saved games were written by a newer version of the game (store "
        "version " +
        std::to_string(version) + ", this version reads up to " + std::to_string(kSchemaVersion) +
        ")");
  }
  if (Status st = createOrUpgrade(version, fault); !st) return st;
  if (Status st = checkSound(fault); !st) return st;
  if (Status st = prepareStatements(fault); !st) return st;

  {
    sqlite::Statement size;
    if (size.prepare(db, "PRAGMA page_size") == SQLITE_OK) {
      sqlite::Use use(size);
      if (use.step() == SQLITE_ROW) pageSize_ = use.columnInt(0);
    }
  }
  // The log is checkpointed by the store itself after the saves that made it long.
  sqlite3_wal_hook(
      db,
      [](void* self, sqlite3*, const char*, int frames) {
        static_cast<SqliteStore*>(self)->logFrames_ = frames;
        return SQLITE_OK;
      },
      this);
  forgetIfChangedElsewhere();
  return Status::success();
}

Status SqliteStore::createOrUpgrade(long long version, OpenFault& fault) {
  if (version == kSchemaVersion) return Status::success();
  if (readOnly_) {
    fault = OpenFault::Unwritable;
    return Status::failure("the saved games are of an older layout and the file cannot be written");
  }
  sqlite3* db = db_.get();
  std::string sql = "BEGIN IMMEDIATE;";
  if (version == 0) {
    sql +=
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL, "
        "parts INTEGER);";
    sql += kCreateParts;
  } else if (version == 1) {
    // Every value whole in kv.
    sql += "ALTER TABLE kv ADD COLUMN parts INTEGER;";
    sql += kCreateParts;
  }
  // From 2 nothing is rewritten: its bytes are plain MessagePack, which the compact encoding
  // reads as it always did. Each key takes the compact forms when it is next saved.
  sql += "PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    const int rc = sqlite3_extended_errcode(db);
    Status st = error(version == 0 ? "creating the store" : "upgrading the store");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // A file of ours without its table has lost its games.
    fault = version > 0 && faultOf(rc) == OpenFault::Other ? OpenFault::Damaged : faultOf(rc);
    return st;
  }
  return Status::success();
}

Status SqliteStore::checkSound(OpenFault& fault) {
  sqlite3* db = db_.get();
  {
    // Every page and record readable: a cut or overwritten file is found here, at the start,
    // not in the middle of a game.
    sqlite::Statement check;
    if (check.prepare(db, "PRAGMA quick_check(1)") != SQLITE_OK) {
      fault = faultOf(sqlite3_extended_errcode(db));
      if (fault == OpenFault::Other) fault = OpenFault::Damaged;
      return error("checking the file");
    }
    sqlite::Use use(check);
    int rc = use.step();
    if (rc != SQLITE_ROW || use.columnText(0) != "ok") {
      fault = rc == SQLITE_ROW ? OpenFault::Damaged : faultOf(rc);
      if (fault == OpenFault::Other) fault = OpenFault::Damaged;
      return Status::failure(
          "the file is damaged (" +
          (rc == SQLITE_ROW ? use.columnText(0) : std::string(sqlite3_errstr(rc))) + ")");
    }
  }
  if (readOnly_) return Status::success();
  // A file made before freed pages could be given back is rewritten once with them.
  sqlite::Statement mode;
  if (mode.prepare(db, "PRAGMA auto_vacuum") != SQLITE_OK) return error("reading the layout");
  long long autoVacuum = 0;
  {
    sqlite::Use use(mode);
    if (use.step() == SQLITE_ROW) autoVacuum = use.columnInt(0);
  }
  if (autoVacuum != 2 && sqlite3_exec(db, "PRAGMA auto_vacuum = INCREMENTAL; VACUUM", nullptr,
                                      nullptr, nullptr) != SQLITE_OK) {
    fault = faultOf(sqlite3_extended_errcode(db));
    return error("rewriting the file");
  }
  return Status::success();
}

Status SqliteStore::prepareStatements(OpenFault& fault) {
  struct {
    sqlite::Statement& s;
    const char* sql;
  } statements[] = {
      {begin_, "BEGIN IMMEDIATE"},
      {commit_, "COMMIT"},
      {rollback_, "ROLLBACK"},
      {select_, "SELECT value, parts FROM kv WHERE key = ?1"},
      {selectParts_, "SELECT part, value FROM kv_part WHERE key = ?1 ORDER BY part"},
      {selectPart_, "SELECT value FROM kv_part WHERE key = ?1 AND part = ?2"},
      {exists_, "SELECT 1 FROM kv WHERE key = ?1"},
      {upsert_,
       "INSERT INTO kv (key, value, parts) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key) DO UPDATE SET value = excluded.value, parts = excluded.parts"},
      {upsertPart_,
       "INSERT INTO kv_part (key, part, value) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key, part) DO UPDATE SET value = excluded.value"},
      {erase_, "DELETE FROM kv WHERE key = ?1"},
      {erasePartsFrom_, "DELETE FROM kv_part WHERE key = ?1 AND part >= ?2"},
      {eraseAll_, "DELETE FROM kv"},
      {eraseAllParts_, "DELETE FROM kv_part"},
      {listKeys_, "SELECT key FROM kv ORDER BY key"},
      {dataVersion_, "PRAGMA data_version"},
  };
  for (auto& s : statements)
    if (s.s.prepare(db_.get(), s.sql) != SQLITE_OK) {
      // The version says the tables are there: a file without them has lost its games.
      fault = faultOf(sqlite3_extended_errcode(db_.get()));
      if (fault == OpenFault::Other) fault = OpenFault::Damaged;
      return error("preparing the store");
    }
  return Status::success();
}

std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& path, Status* status,
                                               OpenFault* fault, bool readOnly) {
  return SqliteStore::open(path, readOnly, status, fault);
}

}  // namespace qx::store

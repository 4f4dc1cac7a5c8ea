// Small owners for the SQLite connection and its prepared statements (inside the store only).
#pragma once
#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace qx::store::sqlite {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

// A prepared statement, reused for the whole life of the connection. Values are always bound
// as parameters, never written into the SQL text.
class Statement {
 public:
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }

  int prepare(sqlite3* db, const char* sql) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// One use of a statement: binds, steps, and resets it when done, so the bound bytes (bound
// without a copy) are never referred to after the use ends.
class Use {
 public:
  explicit Use(const Statement& s) : stmt_(s.get()) {}
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  ~Use() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Use& text(int index, std::string_view s) {
    if (rc_ == SQLITE_OK)
      rc_ = sqlite3_bind_text64(stmt_, index, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    return *this;
  }
  Use& blob(int index, std::string_view b) {
    if (rc_ == SQLITE_OK)
      rc_ = sqlite3_bind_blob64(stmt_, index, b.data(), b.size(), SQLITE_STATIC);
    return *this;
  }
  Use& integer(int index, long long n) {
    if (rc_ == SQLITE_OK) rc_ = sqlite3_bind_int64(stmt_, index, n);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE, or the error of the bind or of the step.
  int step() {
    if (rc_ != SQLITE_OK && rc_ != SQLITE_ROW) return rc_;
    rc_ = sqlite3_step(stmt_);
    return rc_;
  }
  std::string columnBytes(int col) const {
    const void* p = sqlite3_column_blob(stmt_, col);
    int n = sqlite3_column_bytes(stmt_, col);
    return p && n > 0 ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n))
                      : std::string();
  }
  // The bytes where SQLite holds them, valid until the next step or the end of the use.
  std::string_view columnView(int col) const {
    const void* p = sqlite3_column_blob(stmt_, col);
    int n = sqlite3_column_bytes(stmt_, col);
    return p && n > 0 ? std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(n))
                      : std::string_view();
  }
  std::string columnText(int col) const {
    const unsigned char* p = sqlite3_column_text(stmt_, col);
    int n = sqlite3_column_bytes(stmt_, col);
    return p && n > 0 ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n))
                      : std::string();
  }
  long long columnInt(int col) const { return sqlite3_column_int64(stmt_, col); }
  bool columnIsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }

 private:
  sqlite3_stmt* stmt_;
  int rc_ = SQLITE_OK;
};

}  // namespace qx::store::sqlite

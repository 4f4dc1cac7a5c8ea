// What the store tests share: a folder of their own, the file store opened in it, SQLite run on
// the file directly, and values compared bit for bit.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <bit>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/store/store.h"

namespace qx {

// A folder of its own for each test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qx-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline std::unique_ptr<store::KeyValueStore> openFile(const std::string& path) {
  store::Status st;
  auto s = store::openSqliteStore(path, &st);
  if (!s) ADD_FAILURE() << "cannot open " << path << ": " << st.message;
  return s;
}

// Opens the file with SQLite directly, runs one statement.
inline void rawExec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  std::string message = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Kind for kind and bit for bit: -0 is not 0 and a NaN keeps its payload.
inline ::testing::AssertionResult SameBits(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return ::testing::AssertionFailure() << "kinds differ";
  switch (a.kind()) {
    case Value::Kind::Number:
      if (std::bit_cast<std::uint64_t>(a.num()) != std::bit_cast<std::uint64_t>(b.num()))
        return ::testing::AssertionFailure() << a.num() << " came back as " << b.num();
      break;
    case Value::Kind::Text:
      if (a.str() != b.str()) return ::testing::AssertionFailure() << "texts differ";
      break;
    case Value::Kind::Flag:
      if (a.truthy() != b.truthy()) return ::testing::AssertionFailure() << "flags differ";
      break;
    case Value::Kind::List:
      if (a.size() != b.size()) return ::testing::AssertionFailure() << "lengths differ";
      for (std::size_t i = 0; i < a.size(); ++i)
        if (auto r = SameBits(a[i], b[i]); !r) return r << " at " << i;
      break;
    case Value::Kind::Unset:
      break;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace qx

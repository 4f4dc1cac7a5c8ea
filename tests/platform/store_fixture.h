// What the store tests share: a folder of their own, the file store opened in it, SQLite run on
// the file directly, and values compared bit for bit.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <bit>
#include <cmath>
#include <cstddef>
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

// A league record of 48 cells: a name, a position, numbers, a flag, a career list, and `forms`
// form histories of `games` entries each from cell `firstForm`, one step of form a game.
inline Value FormRecord(int id, int games, std::size_t firstForm, std::size_t forms) {
  Value p = Value::listOf(48);
  p[0] = "First" + std::to_string(id);
  p[1] = "SF";
  p[2] = id;
  p[3] = 61.75 + id;
  p[4] = id % 2 == 0;
  p[5] = Value{Value{2014, 10.5}, Value{2015, 11.25}};
  for (std::size_t c = firstForm; c < firstForm + forms; ++c) {
    double rating = 50 + id % 40 + static_cast<double>(c) / 3;
    Value history = Value::emptyList();
    for (int g = 0; g < games; ++g) history.push(rating += std::sin(g * 1.3 + id) * 0.011);
    p[c] = history;
  }
  return p;
}

}  // namespace qx

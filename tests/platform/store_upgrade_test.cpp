// A file written before the compact encoding: its values load exactly as they were written, and
// the next save writes them compactly without changing one of them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "platform/store/store.h"
#include "store_fixture.h"

using namespace qx;

namespace {

// Appends the low bytes of n, highest first: 306 in two bytes gives 0x01 0x32. For a negative
// number cast to 64 bits, the low four bytes are its 32-bit two's complement form.
void bigEndian(std::string& out, std::uint64_t n, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(n >> (8 * i));
}

// The bytes of a file of the second layout: MessagePack with whole numbers in the shortest
// integer form and every other number as float64.
void Plain(const Value& v, std::string& out) {
  switch (v.kind()) {
    case Value::Kind::Unset:
      out += '\xc0';
      return;
    case Value::Kind::Flag:
      out += v.truthy() ? '\xc3' : '\xc2';
      return;
    case Value::Kind::Text: {
      const std::string& t = v.str();
      // Up to 31 bytes the length shares the marker byte, so 007 becomes 0xa3 and its three
      // characters. The longer form has a single length byte, so a text must stay below 256 bytes.
      if (t.size() < 32) {
        out += static_cast<char>(0xa0 | t.size());
      } else {
        out += '\xd9';
        bigEndian(out, t.size(), 1);
      }
      out += t;
      return;
    }
    case Value::Kind::List:
      if (v.size() < 16) {
        out += static_cast<char>(0x90 | v.size());
      } else {
        out += '\xdc';
        bigEndian(out, v.size(), 2);
      }
      for (const Value& e : v.items()) Plain(e, out);
      return;
    case Value::Kind::Number: {
      const double d = v.num();
      // NaN and infinity fail the first comparison and so go on to the float64 form, before
      // anything is cast to an integer.
      const bool whole = std::abs(d) < 2147483648.0 && std::trunc(d) == d;
      // -0.0 equals 0 and would lose its sign as an integer, so it is written as a float64 too.
      if (whole && !(d == 0 && std::signbit(d))) {
        const auto n = static_cast<std::int64_t>(d);
        // From 128 on, and below -32, the number takes a marker and four bytes: 300 is 0xce 0x00
        // 0x00 0x01 0x2c, and -33 is 0xd2 0xff 0xff 0xff 0xdf.
        if (n >= 0 && n < 128) {
          out += static_cast<char>(n);
        } else if (n < 0 && n >= -32) {
          out += static_cast<char>(n);
        } else if (n >= 0) {
          out += '\xce';
          bigEndian(out, static_cast<std::uint64_t>(n), 4);
        } else {
          out += '\xd2';
          bigEndian(out, static_cast<std::uint64_t>(n), 4);
        }
        return;
      }
      out += '\xcb';
      bigEndian(out, std::bit_cast<std::uint64_t>(d), 8);
      return;
    }
  }
}

std::string Plain(const Value& v) {
  std::string out;
  Plain(v, out);
  return out;
}

// A player record of a late season: ratings, texts, unset cells, careers and form histories.
Value Player(int id) {
  Value p = Value::listOf(306);
  p[0] = "First" + std::to_string(id);
  p[3] = "007";
  p[7] = -1;
  p[26] = id;
  p[28] = 61.75;
  p[29] = -0.0;
  p[30] = std::numeric_limits<double>::quiet_NaN();
  p[31] = std::numeric_limits<double>::infinity();
  p[32] = true;
  p[33] = 1e-310;
  // A subnormal number, which float32 would round to zero.
  for (std::size_t c = 209; c <= 222; ++c) {
    double rating = 40 + id + static_cast<double>(c) / 7;
    Value history = Value{rating};
    for (int g = 1; g < 76; ++g) history.push(rating += std::sin(g + id + c) * 0.013);
    p[c] = history;
  }
  p[300] = Value{Value{2014, "Boston", Value()}, Value::emptyList()};
  return p;
}

// The SQL refers to its arguments by number: ?1 is the key, ?2 the bytes, ?3 the number. A
// negative number means that the SQL has no ?3, so nothing is bound to it.
void insert(sqlite3* db, const char* sql, const std::string& key, const std::string& bytes,
            long long number) {
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK);
  sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_blob(st, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  if (number >= 0) sqlite3_bind_int64(st, 3, number);
  EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
  sqlite3_finalize(st);
}

// Returns the first column of the first row, or -1 if the query cannot be prepared or gives no
// row.
long long queryNumber(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* st = nullptr;
  long long n = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    n = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return n;
}

TEST(SqliteStore, AFileOfTheSecondLayoutLoadsIntoTheSameValues) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  rawExec(path,
          "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL, parts INTEGER);"
          "CREATE TABLE kv_part (key TEXT NOT NULL, part INTEGER NOT NULL, value BLOB NOT NULL, "
          "PRIMARY KEY (key, part)) WITHOUT ROWID;"
          "PRAGMA user_version = 2;");
  Value players = Value::emptyList();
  for (int i = 0; i < 40; ++i) players.push(Player(i));
  const Value vars = Value{3, Value(), 2016, "Nope", 0.1, -0.0, Value{0.5, 0.25, 0.125, 1.5}};
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    insert(db, "INSERT INTO kv VALUES (?1, ?2, NULL)", "GameVariables1", Plain(vars), -1);
    // A long list is stored as a head and parts: the head holds just the list's marker and length,
    // 0xdc 0x00 0x28 for 40, and each player goes into a kv_part row numbered from 0.
    std::string head("\xdc", 1);
    bigEndian(head, players.size(), 2);
    insert(db, "INSERT INTO kv VALUES (?1, ?2, ?3)", "players1", head,
           static_cast<long long>(players.size()));
    for (std::size_t i = 0; i < players.size(); ++i)
      insert(db, "INSERT INTO kv_part VALUES (?1, ?3, ?2)", "players1", Plain(players[i]),
             static_cast<long long>(i));
    sqlite3_close(db);
  }
  const char* partBytes = "SELECT sum(length(value)) FROM kv_part WHERE key = 'players1'";
  // Measured before the store opens the file, as the comparison below needs the size of the old
  // encoding.
  const long long plainBytes = queryNumber(path, partBytes);
  {
    auto s = openFile(path);
    ASSERT_TRUE(s);
    EXPECT_TRUE(SameBits(*s->get("GameVariables1"), vars));
    EXPECT_TRUE(SameBits(*s->get("players1"), players));
    // The next save writes the same values in the compact forms.
    s->set("GameVariables1", vars);
    // These equal the values just loaded, yet the save must not skip them as unchanged, since the
    // file has to end up with their compact bytes.
    s->set("players1", players);
    ASSERT_TRUE(s->flush());
  }
  EXPECT_EQ(queryNumber(path, "PRAGMA user_version"), 3);
  EXPECT_LT(queryNumber(path, partBytes), plainBytes * 4 / 5);
  auto s = openFile(path);
  EXPECT_TRUE(SameBits(*s->get("GameVariables1"), vars));
  EXPECT_TRUE(SameBits(*s->get("players1"), players));
}

}  // namespace

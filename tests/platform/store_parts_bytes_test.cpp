// The bytes a save writes for a record kept in parts, re-encoding only its changed cells, are
// always the bytes a whole encoding of the record gives; in a store the saves build on one
// another, and after a failed save or another handle's commit too.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/store/parts.h"
#include "platform/store/store.h"
#include "store_fixture.h"

using namespace qx;

namespace {

constexpr std::size_t kForm = 40;  // the first of four form histories

Value Record(int id, int games) {
  return FormRecord(id, games, kForm, 4);
}

Value League(int games) {
  Value league = Value::emptyList();
  for (int i = 0; i < 34; ++i) league.push(Record(i, games));
  return league;
}

// Each part the bytes of a whole encoding of its record.
::testing::AssertionResult HoldsWhole(const std::vector<std::string>& parts, const Value& league) {
  if (parts.size() != league.size()) return ::testing::AssertionFailure() << "part count";
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i] != *store::encode(league[i]))
      return ::testing::AssertionFailure() << "part " << i << " differs";
  return ::testing::AssertionSuccess();
}

// What a store holds of a key in parts, kept up by the plans of a save after another.
struct Held {
  std::vector<std::string> parts;
  store::PartCopies copies;
  store::Workers workers;

  bool save(const Value& league) {
    auto writes = store::planParts(
        league, parts.size(), copies,
        [&](std::size_t i) {
          return i < parts.size() ? std::optional<std::string>(parts[i]) : std::nullopt;
        },
        workers);
    if (!writes) return false;
    parts.resize(writes->count);
    for (auto& [i, bytes] : writes->changed) parts[i] = std::move(bytes);
    return true;
  }
  ::testing::AssertionResult holdsWhole(const Value& league) const {
    return HoldsWhole(parts, league);
  }
};

void Grow(Value& history, int games) {
  for (int g = 0; g < games; ++g)
    history.push(history.empty() ? 55.5 : history[history.size() - 1].num() + 0.0125);
}

TEST(StorePartsBytes, EveryEditWritesTheBytesOfAWholeEncoding) {
  const struct {
    const char* what;
    void (*edit)(Value& league);
  } edits[] = {
      {"a game of form for everyone",
       [](Value& l) {
         for (Value& r : l.items())
           for (std::size_t c = kForm; c < kForm + 4; ++c) Grow(r[c], 1);
       }},
      {"a rating and a game of form",
       [](Value& l) {
         l[1][3] = 2.5;
         Grow(l[1][kForm], 1);
       }},
      {"across the 16th and 128th entries",
       [](Value& l) {
         for (int g = 0; g < 130; ++g) {
           Grow(l[2][kForm + 1], 1);
           Grow(l[3][kForm], 3);
         }
       }},
      {"a history edited in its middle", [](Value& l) { l[4][kForm + 2][3] = 99.0; }},
      {"a history shortened", [](Value& l) { l[5][kForm].resize(2); }},
      {"a history emptied and grown again",
       [](Value& l) {
         l[6][kForm] = Value::emptyList();
         l[6][kForm].push(1.5);
       }},
      {"a history grown by a text", [](Value& l) { l[7][kForm].push("out"); }},
      {"a history become a number", [](Value& l) { l[8][kForm] = 3.0; }},
      {"a history become unset", [](Value& l) { l[8][kForm + 1] = Value(); }},
      {"a history become empty", [](Value& l) { l[8][kForm + 2] = Value::emptyList(); }},
      {"a history become a text", [](Value& l) { l[8][kForm + 3] = "none"; }},
      {"unset become a history",
       [](Value& l) {
         l[8][kForm + 1] = Value{1.5, 1.75, 2.5, 3.25};
       }},
      {"a number become a history",
       [](Value& l) {
         l[8][3] = Value{1.5, 1.75, 2.0, 2.25};
       }},
      {"a text become a number", [](Value& l) { l[9][1] = 7; }},
      {"the first cell", [](Value& l) { l[10][0] = "Renamed"; }},
      {"the last cell",
       [](Value& l) {
         l[10][47] = Value{1, 2};
       }},
      {"a career season more",
       [](Value& l) {
         l[11][5].push(Value{2016, 9.0});
       }},
      {"a career season edited", [](Value& l) { l[11][5][0][1] = -0.0; }},
      {"a NaN for another",
       [](Value& l) {
         l[12][3] = std::nan("");
         l[13][3] = -std::nan("");
       }},
      {"-0 for 0", [](Value& l) { l[12][2] = -0.0; }},
      {"a record of numbers only",
       [](Value& l) {
         for (std::size_t c = 0; c < 48; ++c) l[14][c] = static_cast<double>(c);
       }},
      {"a number of it changed", [](Value& l) { l[14][20] = 0.5; }},
      {"a text back in it", [](Value& l) { l[14][20] = "x"; }},
      {"a cell more", [](Value& l) { l[15].push(1); }},
      {"a cell fewer", [](Value& l) { l[16].resize(47); }},
      {"a record more", [](Value& l) { l.push(Record(50, 3)); }},
      {"a record fewer", [](Value& l) { l.resize(l.size() - 2); }},
      {"nothing", [](Value&) {}},
  };
  Value league = League(10);
  Held held;
  ASSERT_TRUE(held.save(league));
  for (const auto& e : edits) {
    e.edit(league);
    ASSERT_TRUE(held.save(league)) << e.what;
    EXPECT_TRUE(held.holdsWhole(league)) << e.what;
  }
}

// Game after game, past the counts where a packed list's count and the plain head widen.
// The compare walks numbers four at a time: a change at any place of a history or a record, in
// a block or in the tail after the last whole block, of any kind, is found.
TEST(StorePartsBytes, AChangeAtAnyPlaceIsFound) {
  const Value kinds[] = {Value(62.5), Value(-0.0), Value(), Value("62"), Value(true), Value{1, 2}};
  Value league = League(23);
  Held held;
  ASSERT_TRUE(held.save(league));
  for (std::size_t at = 0; at < 23; ++at)
    for (const Value& kind : kinds) {
      Value& entry = league[7][kForm + 1][at];
      const Value was = entry;
      entry = kind;
      ASSERT_TRUE(held.save(league));
      ASSERT_TRUE(held.holdsWhole(league)) << "history entry " << at;
      entry = was;
      ASSERT_TRUE(held.save(league));
      ASSERT_TRUE(held.holdsWhole(league)) << "history entry " << at << " back";
    }
  for (std::size_t cell = 0; cell < league[9].size(); ++cell) {
    Value& c = league[9][cell];
    const Value was = c;
    c = c.isNumber() ? Value(c.num() + 1) : Value(7);
    ASSERT_TRUE(held.save(league));
    ASSERT_TRUE(held.holdsWhole(league)) << "cell " << cell;
    c = was;
    ASSERT_TRUE(held.save(league));
    ASSERT_TRUE(held.holdsWhole(league)) << "cell " << cell << " back";
  }
}

TEST(StorePartsBytes, ASeasonOfGamesWritesTheBytesOfAWholeEncoding) {
  Value league = League(0);
  Held held;
  for (int game = 0; game < 140; ++game) {
    for (std::size_t r = 0; r < league.size(); r += 3) Grow(league[r][kForm + r % 4], 1 + r % 2);
    league[7][3] = game;
    ASSERT_TRUE(held.save(league));
    ASSERT_TRUE(held.holdsWhole(league)) << "after game " << game;
  }
}

TEST(StorePartsBytes, AFailedPlanLeavesNoCopyBehind) {
  Value league = League(10);
  Held held;
  ASSERT_TRUE(held.save(league));
  const std::vector<std::string> before = held.parts;
  Value deep = 0;
  for (std::size_t i = 0; i <= store::kMaxDepth; ++i) deep = Value{deep};
  Value broken = league;
  Grow(broken[2][kForm], 1);
  broken[20][30] = deep;
  EXPECT_FALSE(held.save(broken));
  EXPECT_TRUE(held.copies.empty());
  EXPECT_EQ(held.parts, before);
  Grow(league[2][kForm], 2);
  ASSERT_TRUE(held.save(league));
  EXPECT_TRUE(held.holdsWhole(league));
}

// The parts as the file holds them, read with SQLite directly.
std::vector<std::string> FileParts(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  std::vector<std::string> parts;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM kv_part WHERE key = ?1 ORDER BY part", -1, &st,
                     nullptr);
  sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(st) == SQLITE_ROW)
    parts.emplace_back(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                       static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return parts;
}

::testing::AssertionResult FileHoldsWhole(const std::string& path, const Value& league) {
  return HoldsWhole(FileParts(path, "players1"), league);
}

// Saves of the file store after a game, a refused save and another handle's save in between.
TEST(StorePartsBytes, TheFileHoldsTheBytesOfAWholeEncodingAfterEverySave) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  auto mine = openFile(path);
  Value league = League(10);
  mine->set("players1", league);
  ASSERT_TRUE(mine->flush());
  auto game = [&](Value& l) {
    for (Value& r : l.items()) Grow(r[kForm + 3], 1);
  };
  game(league);
  mine->set("players1", league);
  ASSERT_TRUE(mine->flush());
  EXPECT_TRUE(FileHoldsWhole(path, league));

  // A trigger refuses one record's write after others were written.
  rawExec(path,
          "CREATE TRIGGER full_disk BEFORE UPDATE ON kv_part WHEN NEW.part = 20 "
          "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END;");
  Value refused = league;
  game(refused);
  mine->set("players1", refused);
  EXPECT_FALSE(mine->flush());
  rawExec(path, "DROP TRIGGER full_disk");
  EXPECT_TRUE(FileHoldsWhole(path, league));
  game(league);
  game(league);
  mine->set("players1", league);
  ASSERT_TRUE(mine->flush());
  EXPECT_TRUE(FileHoldsWhole(path, league));

  Value theirs = league;
  theirs[3][kForm][2] = 0.25;
  Grow(theirs[4][kForm], 1);
  auto other = openFile(path);
  other->set("players1", theirs);
  ASSERT_TRUE(other->flush());
  EXPECT_TRUE(FileHoldsWhole(path, theirs));
  game(league);
  mine->set("players1", league);
  ASSERT_TRUE(mine->flush());
  EXPECT_TRUE(FileHoldsWhole(path, league));
}

}  // namespace

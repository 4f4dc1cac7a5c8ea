// Large lists kept in parts: a save writes only the records that changed, never misses a changed
// cell, and a save that fails, whenever it fails, leaves the previous one whole.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/store/store.h"
#include "store_fixture.h"

using namespace qx;
using store::KeyValueStore;

namespace {

// A league record: numbers, texts, a flag, unset cells, a career list and form histories.
Value Record(int id) {
  Value p = Value::listOf(60);
  p[0] = "First" + std::to_string(id);
  p[1] = "PG";
  p[2] = id;
  p[3] = 61.75 + id;
  p[4] = true;
  p[5] = Value{2014, 2015};
  for (std::size_t c = 40; c < 44; ++c) {
    double rating = 50 + id + static_cast<double>(c) / 3;
    Value history = Value{rating};
    for (int g = 1; g < 30; ++g) history.push(rating += std::sin(g * 1.3 + id) * 0.011);
    p[c] = history;
  }
  return p;
}

Value League(int records) {
  Value league = Value::emptyList();
  for (int i = 0; i < records; ++i) league.push(Record(i));
  return league;
}

class StoreInParts : public ::testing::TestWithParam<const char*> {
 protected:
  bool memory() const { return std::string(GetParam()) == "Memory"; }
  // A handle of its own on the same contents, as a program started again would have.
  std::unique_ptr<KeyValueStore> open() {
    if (memory()) return std::make_unique<store::MemoryStore>(disk);
    return openFile(dir.file("QX27.sqlite"));
  }
  ::testing::AssertionResult Holds(const std::string& key, const Value& expected) {
    std::string error;
    std::optional<Value> back = open()->get(key, &error);
    if (!back) return ::testing::AssertionFailure() << "unreadable: " << error;
    return SameBits(expected, *back);
  }
  TempDir dir;
  store::MemoryStore disk;
};

INSTANTIATE_TEST_SUITE_P(Stores, StoreInParts, ::testing::Values("Memory", "Sqlite"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(StoreInParts, AChangedCellIsNeverMissed) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    void (*edit)(Value& league);
  } edits[] = {
      {"a rating by the least step",
       [](Value& l) { l[7][3] = std::nextafter(l[7][3].num(), 1e9); }},
      {"a form entry by the least step",
       [](Value& l) { l[8][41][12] = std::nextafter(l[8][41][12].num(), -1e9); }},
      {"0 to -0", [](Value& l) { l[9][10] = -0.0; }},
      {"-0 back to 0", [](Value& l) { l[9][10] = 0.0; }},
      {"a NaN", [](Value& l) { l[10][11] = std::numeric_limits<double>::quiet_NaN(); }},
      {"another NaN", [](Value& l) { l[10][11] = -std::numeric_limits<double>::quiet_NaN(); }},
      {"a number to the same text", [](Value& l) { l[11][2] = "11"; }},
      {"a letter of a name", [](Value& l) { l[12][0] = "First13"; }},
      {"a flag", [](Value& l) { l[13][4] = false; }},
      {"a cell unset", [](Value& l) { l[14][2] = Value(); }},
      {"an empty list for an unset cell", [](Value& l) { l[15][20] = Value::emptyList(); }},
      {"a game more of form", [](Value& l) { l[16][40].push(12.5); }},
      {"a game less of form", [](Value& l) { l[16][41].resize(3); }},
      {"a season more of career", [](Value& l) { l[17][5].push(2016); }},
      {"two records swapped",
       [](Value& l) {
         Value a = l[18];
         l[18] = l[19];
         l[19] = a;
       }},
      {"a record more", [](Value& l) { l.push(Record(99)); }},
      {"two records fewer", [](Value& l) { l.resize(l.size() - 2); }},
      {"the last record changed", [](Value& l) { l[l.size() - 1][3] = 1.0; }},
  };
  Value league = League(40);
  league[10][11] = nan;
  auto s = open();
  s->set("players1", league);
  ASSERT_TRUE(s->flush());
  for (const auto& e : edits) {
    e.edit(league);
    s->set("players1", league);
    ASSERT_TRUE(s->flush()) << e.what;
    EXPECT_TRUE(Holds("players1", league)) << e.what;
    EXPECT_TRUE(SameBits(*s->get("players1"), league)) << e.what;
  }
}

TEST(MemoryStoreInParts, ASaveWritesOnlyTheRecordsThatChanged) {
  store::MemoryStore s;
  Value league = League(40);
  s.set("players1", league);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(s.partsWrittenByLastFlush(), 40u);
  s.set("players1", league);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(s.partsWrittenByLastFlush(), 0u);
  league[3][42].push(1.25);
  league[30][0] = "Renamed";
  s.set("players1", league);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(s.partsWrittenByLastFlush(), 2u);
  league.push(Record(40));
  s.set("players1", league);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(s.partsWrittenByLastFlush(), 1u);
  // A handle that knows no copies compares the bytes and still writes nothing unchanged.
  store::MemoryStore again(s);
  again.set("players1", league);
  ASSERT_TRUE(again.flush());
  EXPECT_EQ(again.partsWrittenByLastFlush(), 0u);
}

// A record nested too deep fails the save while the records before it are already staged: the
// previous save stays whole, and the next save writes every record that differs from it.
TEST_P(StoreInParts, ASaveThatFailsAmongTheRecordsKeepsThePreviousOne) {
  const Value before = League(40);
  auto s = open();
  s->set("players1", before);
  s->set("GameVariables1", Value{1});
  ASSERT_TRUE(s->flush());
  Value after = before;
  after[3][3] = 1.5;
  after[35][41].push(7.0);
  Value deep = 0;
  for (std::size_t i = 0; i <= store::kMaxDepth; ++i) deep = Value{deep};
  Value broken = after;
  broken[20][50] = deep;
  s->set("GameVariables1", Value{2});
  s->set("players1", broken);
  EXPECT_FALSE(s->flush());
  EXPECT_TRUE(Holds("players1", before));
  EXPECT_TRUE(Holds("GameVariables1", Value{1}));
  s->set("players1", after);
  ASSERT_TRUE(s->flush());
  EXPECT_TRUE(Holds("players1", after));
}

TEST(MemoryStoreInParts, ARefusedSaveIsWrittenWholeByTheNext) {
  store::MemoryStore s;
  const Value before = League(40);
  s.set("players1", before);
  ASSERT_TRUE(s.flush());
  Value after = before;
  after[5][40].push(3.0);
  s.set("players1", after);
  s.failNextFlush = true;
  EXPECT_FALSE(s.flush());
  EXPECT_TRUE(SameBits(*s.get("players1"), before));
  s.set("players1", after);
  ASSERT_TRUE(s.flush());
  EXPECT_TRUE(SameBits(*store::MemoryStore(s).get("players1"), after));
}

// The disk refuses the write of one record in the middle of a save, after others were written.
TEST(SqliteStoreInParts, ADiskThatFailsAmongTheRecordsKeepsThePreviousSave) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  const Value before = League(40);
  auto s = openFile(path);
  s->set("players1", before);
  ASSERT_TRUE(s->flush());
  rawExec(path,
          "CREATE TRIGGER full_disk BEFORE UPDATE ON kv_part WHEN NEW.part = 20 "
          "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END;");
  Value after = before;
  for (std::size_t i : {3, 20, 35}) after[i][3] = 0.5;
  s->set("players1", after);
  store::Status st = s->flush();
  EXPECT_FALSE(st);
  EXPECT_NE(st.message.find("disk is full"), std::string::npos) << st.message;
  EXPECT_TRUE(SameBits(*openFile(path)->get("players1"), before));
  rawExec(path, "DROP TRIGGER full_disk");
  s->set("players1", after);
  ASSERT_TRUE(s->flush());
  EXPECT_TRUE(SameBits(*openFile(path)->get("players1"), after));
}

// The head and the count of parts are both stored: damaged alike, they must not make a read
// claim memory for records the file never held.
TEST(SqliteStoreInParts, AHeadAndPartCountClaimingMoreRecordsThanStoredAreRefused) {
  const struct {
    const char* head;
    const char* parts;
  } cases[] = {{"ddffffffff", "4294967295"}, {"dd10000000", "268435456"}, {"dcffff", "65535"}};
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = dir.file("QX27.sqlite");
    {
      auto s = openFile(path);
      s->set("players1", League(40));
      ASSERT_TRUE(s->flush());
    }
    rawExec(path, std::string("UPDATE kv SET value = x'") + c.head + "', parts = " + c.parts +
                      " WHERE key = 'players1'");
    std::string error;
    EXPECT_FALSE(openFile(path)->get("players1", &error)) << c.parts;
    EXPECT_NE(error.find("missing a part"), std::string::npos) << error;
  }
}

// Two handles on one store, each saving in turn: neither takes a part of the other's save for
// one of its own.
TEST_P(StoreInParts, SavesOfAnotherHandleAreNeverMixedIn) {
  auto a = open();
  auto b = open();
  Value mine = League(40);
  a->set("players1", mine);
  ASSERT_TRUE(a->flush());
  Value theirs = mine;
  theirs[1][3] = 2.0;
  b->set("players1", theirs);
  ASSERT_TRUE(b->flush());
  mine[2][3] = 3.0;
  a->set("players1", mine);
  ASSERT_TRUE(a->flush());
  EXPECT_TRUE(Holds("players1", mine));
}

TEST(MemoryStoreInParts, ASaveStagedOverAnotherHandlesSaveIsRefused) {
  store::MemoryStore a;
  store::MemoryStore b(a);
  Value mine = League(40);
  a.set("players1", mine);
  ASSERT_TRUE(a.flush());
  mine[2][3] = 3.0;
  a.set("players1", mine);
  Value theirs = League(40);
  theirs[1][3] = 2.0;
  b.set("players1", theirs);
  ASSERT_TRUE(b.flush());
  EXPECT_FALSE(a.flush());
  EXPECT_TRUE(SameBits(*b.get("players1"), theirs));
  a.set("players1", mine);
  ASSERT_TRUE(a.flush());
  EXPECT_TRUE(SameBits(*b.get("players1"), mine));
}

}  // namespace

/*
 * Exercises the key-value stores through their shared interface: set and remove stage changes,
 * flush commits them, and get, has and keys read them back. The EveryStore tests run on both the
 * memory store and an SQLite file, so the two must keep the same contract. The StoreCodec tests
 * pin the bytes of encoded values, while the SqliteStore tests cover reopening, damage, upgrades,
 * file growth and a process killed during a save. PlayerLike and ManyPlayers build the large
 * records these tests store. A test that damages a file closes its store first.
 */
#include "platform/store/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "store_fixture.h"

using namespace qx;
using qx::store::KeyValueStore;

namespace {

::testing::AssertionResult Same(const Value& a, const Value& b) {
  if (sameAs(a, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "stored " << a.text() << " came back as " << b.text();
}

// A record like the game's player rows: numbers, texts, unset cells and history lists.
Value PlayerLike() {
  Value p = Value::listOf(306);
  p[0] = "Marcus";
  p[3] = "PG";
  p[7] = -1;
  p[26] = 12;
  p[28] = 61.75;
  // Columns 209 to 222 give 14 histories of 100 numbers, 0 to 49.5 in steps of 0.5. Whole numbers
  // and halves alternate, so one list mixes integer and real encodings.
  for (int c = 209; c <= 222; ++c) {
    Value history = Value::emptyList();
    for (int g = 0; g < 100; ++g) history.push(g * 0.5);
    p[static_cast<std::size_t>(c)] = history;
  }
  p[300] = Value{Value{2014, "Boston", Value()}, Value::emptyList()};
  return p;
}

// One store implementation to run the suite on. The name becomes part of the test's name, and open
// takes the test's directory so that a file-backed store can place its file there.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<KeyValueStore>(const TempDir&)> open;
};

void PrintTo(const StoreKind& k, std::ostream* os) {
  *os << k.name;
}

// The directory is a member of the fixture and the store a local of the test body, so the store is
// closed before its directory goes away.
class EveryStore : public ::testing::TestWithParam<StoreKind> {
 protected:
  std::unique_ptr<KeyValueStore> open() { return GetParam().open(dir); }
  TempDir dir;
};

INSTANTIATE_TEST_SUITE_P(
    Stores, EveryStore,
    ::testing::Values(StoreKind{"Memory",
                                [](const TempDir&) -> std::unique_ptr<KeyValueStore> {
                                  return std::make_unique<store::MemoryStore>();
                                }},
                      StoreKind{"Sqlite",
                                [](const TempDir& d) -> std::unique_ptr<KeyValueStore> {
                                  return openFile(d.file("QX27.sqlite"));
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(EveryStore, GivesBackExactlyWhatWasWritten) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Values that are easy to confuse matter here: 0 and -0.0, 12 and "12", an unset cell and an
  // empty text or list. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the literal
  // is already 9007199254740992 before it is stored.
  const Value cases[] = {
      Value(),
      0,
      -0.0,
      2014,
      0.1,
      -12.25,
      1e300,
      nan,
      std::numeric_limits<double>::infinity(),
      9007199254740993.0,
      "",
      "5",
      "007",
      "1e3",
      "true",
      "Nope",
      "Kraków – ünïcode",
      true,
      false,
      Value::emptyList(),
      Value::listOf(5),
      Value{Value(), Value(), 3},
      Value{1, Value(), Value(), Value()},
      Value{"12", 12, Value{"12"}, Value{Value{Value{}}}},
      Value{Value::emptyList(), Value::emptyList()},
      PlayerLike(),
  };
  auto s = open();
  for (std::size_t i = 0; i < std::size(cases); ++i) s->set("k" + std::to_string(i), cases[i]);
  ASSERT_TRUE(s->flush());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    std::string error;
    std::optional<Value> back = s->get("k" + std::to_string(i), &error);
    ASSERT_TRUE(back) << "case " << i << ": " << error;
    EXPECT_TRUE(Same(cases[i], *back)) << "case " << i;
    // The size is checked on its own so that trailing unset cells count: a list of 1 and three
    // unset cells must come back with 4, not 1.
    EXPECT_EQ(back->size(), cases[i].size()) << "case " << i;
  }
}

TEST_P(EveryStore, StoredValuesShareNothingWithTheProgram) {
  auto s = open();
  Value teams = Value{Value{"Boston", Value{0}}, Value{"Denver", Value{1}}};
  s->set("TeamInfo", teams);
  ASSERT_TRUE(s->flush());
  teams[0][1][0] = 7;  // a pick traded after the save
  Value first = *s->get("TeamInfo");
  first[1][1].push(9);
  EXPECT_EQ(s->get("TeamInfo")->at(0).at(1).at(0).num(), 0);
  EXPECT_EQ(s->get("TeamInfo")->at(1).at(1).size(), 1u);
}

TEST_P(EveryStore, AShorterListReplacesALongerOne) {
  auto s = open();
  s->set("Schedule", Value::listOf(450));
  ASSERT_TRUE(s->flush());
  // A store that keeps a list in pieces must drop the old tail: after 450 rows are replaced by 56,
  // none of the other 394 may survive.
  s->set("Schedule", Value::listOf(56));
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(s->get("Schedule")->size(), 56u);
}

TEST_P(EveryStore, ReadsSeeTheOpenSaveAndAFlushCommitsAllOfIt) {
  auto s = open();
  EXPECT_FALSE(s->has("players1"));
  EXPECT_FALSE(s->get("players1"));
  // Nothing is flushed yet, so the reads that follow must be answered from the staged changes.
  s->set("players1", 1);
  s->set("Coaches1", 2);
  EXPECT_TRUE(s->has("players1"));
  EXPECT_EQ(s->get("Coaches1")->num(), 2);
  ASSERT_TRUE(s->flush());
  s->remove("players1");
  EXPECT_FALSE(s->has("players1"));
  ASSERT_TRUE(s->flush());
  EXPECT_EQ(s->keys(), std::vector<std::string>{"Coaches1"});
  ASSERT_TRUE(s->clearAll());
  EXPECT_TRUE(s->keys().empty());
}

TEST_P(EveryStore, AValueNestedTooDeepFailsTheWholeSave) {
  auto s = open();
  s->set("GameVariables1", 1);
  ASSERT_TRUE(s->flush());
  Value deep = 0;
  // Wraps the number in kMaxDepth + 1 lists, which the flush must refuse.
  for (std::size_t i = 0; i <= store::kMaxDepth; ++i) deep = Value{deep};
  // A good value staged in the same save as the bad one. It must be dropped with it, so the read
  // after the failure gives 1 and not 2.
  s->set("GameVariables1", 2);
  s->set("players1", deep);
  store::Status st = s->flush();
  EXPECT_FALSE(st);
  EXPECT_NE(st.message.find("players1"), std::string::npos) << st.message;
  EXPECT_EQ(s->get("GameVariables1")->num(), 1);
  EXPECT_FALSE(s->has("players1"));
}

TEST(MemoryStore, ARefusedFlushKeepsThePreviousContents) {
  store::MemoryStore s;
  s.set("GameVariables1", Value{3});
  ASSERT_TRUE(s.flush());
  s.set("GameVariables1", Value{4});
  s.set("players1", Value::emptyList());
  s.failNextFlush = true;
  EXPECT_FALSE(s.flush());
  EXPECT_EQ(s.get("GameVariables1")->at(0).num(), 3);
  EXPECT_FALSE(s.has("players1"));
  // The refused flush threw away what was staged, so the value has to be set again before a retry.
  s.set("players1", Value::emptyList());
  EXPECT_TRUE(s.flush());
  EXPECT_TRUE(s.has("players1"));
}

TEST(MemoryStore, ACopyIsTheSameStoreOpenedAgain) {
  store::MemoryStore s;
  s.set("FirstRunThrough", true);
  ASSERT_TRUE(s.flush());
  s.set("DefaultPlayers", Value::emptyList());  // staged, never flushed
  // A copy takes over the committed contents but not the staged ones, like a program that starts
  // again after closing without a save.
  store::MemoryStore reopened(s);
  EXPECT_TRUE(reopened.has("FirstRunThrough"));
  EXPECT_FALSE(reopened.has("DefaultPlayers"));
  reopened.set("VornChampions", 4);
  ASSERT_TRUE(reopened.flush());
  // Both objects share the committed contents: what the copy flushes is readable through the
  // original.
  EXPECT_EQ(s.get("VornChampions")->num(), 4);
}

TEST(StoreCodec, DamagedBytesAreRefusedWithAReason) {
  std::string good = *store::encode(PlayerLike());
  std::string deep;
  // Each 0x91 opens a list of one element, so the loop nests kMaxDepth + 2 lists. The closing 0xc0
  // completes the innermost one, which leaves depth as the only reason to refuse the bytes.
  for (std::size_t i = 0; i <= store::kMaxDepth + 1; ++i) deep += '\x91';  // [[[[...
  deep += '\xc0';
  // Maps, binary data and extensions are valid MessagePack, but a Value has no kind for them, so
  // they are refused like broken bytes. The huge list announces 4294967295 elements and holds one,
  // so its length cannot be believed before the bytes are there.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"extra bytes", good + '\xc0'},
      {"a map", std::string("\x81\xa1k\x01", 4)},
      {"binary", std::string("\xc4\x01z", 3)},
      {"an extension", std::string("\xd4\x01\x02", 3)},
      {"a huge list length", std::string("\xdd\xff\xff\xff\xff\xc0", 6)},
      {"lists nested too deep", deep},
      {"a reserved byte", std::string("\xc1", 1)},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(store::decode(c.bytes, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // Integers written by another encoder read as the same numbers.
  EXPECT_EQ(store::decode(std::string("\x93\x05\xff\xcd\x01\x00", 6))->at(2).num(), 256);
  // The bytes are 0x93 for a list of three, 0x05 for 5, 0xff for -1 and 0xcd 0x01 0x00 for 256.
  // The length 6 is passed because a plain C string would end before the last byte, which is zero.
  EXPECT_EQ(store::decode(std::string("\x93\x05\xff\xcd\x01\x00", 6))->at(1).num(), -1);
}

TEST(StoreCodec, NumbersKeepTheirValueAcrossEveryIntegerWidth) {
  // The values sit on both sides of the integer widths' limits, such as 255 and 256.
  // 18446744073709549568 is the largest double below 2^64 and still fits an unsigned 64-bit
  // integer; 2^64 itself does not and needs a real form. Likewise -9223372036854777856 is the
  // first double below the signed 64-bit range.
  const double numbers[] = {0,
                            127,
                            128,
                            255,
                            256,
                            65535,
                            65536,
                            4294967295.0,
                            4294967296.0,
                            9007199254740992.0,
                            9223372036854775808.0,
                            18446744073709549568.0,
                            18446744073709551616.0,
                            -1,
                            -32,
                            -33,
                            -128,
                            -129,
                            -32768,
                            -32769,
                            -2147483648.0,
                            -2147483649.0,
                            -9223372036854775808.0,
                            -9223372036854777856.0,
                            0.5,
                            -0.25,
                            1e-300,
                            -1e300};
  for (double n : numbers) {
    std::optional<Value> back = store::decode(*store::encode(n));
    ASSERT_TRUE(back) << n;
    EXPECT_TRUE(back->isNumber()) << n;
    EXPECT_EQ(back->num(), n) << n;
  }
  // The shortest standard forms: a small whole number is one byte, a real that float32 holds
  // five, any other fraction nine.
  EXPECT_EQ(*store::encode(5), "\x05");
  EXPECT_EQ(*store::encode(-1), "\xff");
  EXPECT_EQ(*store::encode(300), std::string("\xcd\x01\x2c", 3));
  EXPECT_EQ(*store::encode(0.5), std::string("\xca\x3f\x00\x00\x00", 5));
  EXPECT_EQ(store::encode(0.1)->size(), 9u);
  // A list of three (0x93): unset (0xc0), a text of two bytes (0xa2) and true (0xc3). The literal
  // is split before ab because those letters are hex digits and would be taken into the escape.
  EXPECT_EQ(*store::encode(Value{Value(), "ab", true}),
            "\x93\xc0\xa2"
            "ab\xc3");
}

TEST(MemoryStore, ADamagedKeyReadsAsUnreadable) {
  store::MemoryStore s;
  // 0x92 announces two elements and only one follows. The key must still be reported by has, so
  // that a damaged value can be told from one that was never saved.
  s.setRaw("Roster2", "\x92\x01");
  std::string error;
  EXPECT_TRUE(s.has("Roster2"));
  EXPECT_FALSE(s.get("Roster2", &error));
  EXPECT_NE(error.find("Roster2"), std::string::npos) << error;
}

TEST(SqliteStore, ReopensWithWhatWasCommittedOnly) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  {
    auto s = openFile(path);
    s->set("FirstRunThrough", true);
    s->set("DefaultTeam", Value{Value{"Boston", Value(), 3}});
    ASSERT_TRUE(s->flush());
    s->set("players1", PlayerLike());  // the program closes before this save is flushed
  }
  auto s = openFile(path);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->keys(), (std::vector<std::string>{"DefaultTeam", "FirstRunThrough"}));
  EXPECT_TRUE(Same(*s->get("DefaultTeam"), Value{Value{"Boston", Value(), 3}}));
}

TEST(SqliteStore, SeesWhatAnotherConnectionCommitted) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  auto a = openFile(path);
  a->set("VornChampions", 3);
  ASSERT_TRUE(a->flush());
  auto b = openFile(path);
  b->set("VornChampions", 5);
  ASSERT_TRUE(b->flush());
  // a believes the file holds 3 and must not skip writing 3 again.
  a->set("VornChampions", 3);
  ASSERT_TRUE(a->flush());
  // The last value b wrote itself was 5, so this read also shows that it notices the commit made
  // through a.
  EXPECT_EQ(b->get("VornChampions")->num(), 3);
}

TEST(SqliteStore, ErrorsAreReturned) {
  TempDir dir;
  std::string notAFolder = dir.file("plain-file");
  ASSERT_TRUE(openFile(notAFolder));  // a file where a folder should be
  store::Status st;
  EXPECT_FALSE(store::openSqliteStore(notAFolder + "/QX27.sqlite", &st));
  EXPECT_FALSE(st.ok);
  EXPECT_NE(st.message.find("SQLite"), std::string::npos) << st.message;

  std::string garbage = dir.file("garbage.sqlite");
  {
    FILE* f = std::fopen(garbage.c_str(), "wb");
    ASSERT_TRUE(f);
    std::string junk(8192, 'x');
    std::fwrite(junk.data(), 1, junk.size(), f);
    std::fclose(f);
  }
  // Cleared so that the message of the first failure cannot satisfy the checks for the second.
  st = {};
  EXPECT_FALSE(store::openSqliteStore(garbage, &st));
  EXPECT_FALSE(st.ok);
  EXPECT_FALSE(st.message.empty());
}

TEST(SqliteStore, AFileOfANewerGameIsRefused) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  ASSERT_TRUE(openFile(path));
  // The unnamed store above is closed at the end of its statement, so the version is changed on a
  // closed file. 99 is above the 3 that the upgrade test expects of a current file.
  rawExec(path, "PRAGMA user_version = 99");
  store::Status st;
  EXPECT_FALSE(store::openSqliteStore(path, &st));
  EXPECT_NE(st.message.find("newer version"), std::string::npos) << st.message;
}

TEST(SqliteStore, DamagedBytesInTheFileReadAsUnreadable) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  ASSERT_TRUE(openFile(path));
  // 0xdc 0x00 0xff announces a list of 255 elements and none follows. The damage must surface when
  // the key is read, not when the file is opened.
  rawExec(path, "INSERT INTO kv (key, value) VALUES ('players2', x'dc00ff')");
  auto s = openFile(path);
  std::string error;
  EXPECT_TRUE(s->has("players2"));
  EXPECT_FALSE(s->get("players2", &error));
  EXPECT_NE(error.find("players2"), std::string::npos) << error;
}

// A save in a child process that is killed with SIGKILL before its commit: the file keeps the
// previous save whole.
TEST(SqliteStore, AKillInsideTheSaveLeavesThePreviousSaveWhole) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  {
    // This store must be closed before the fork: an SQLite connection may not be carried into a
    // child process.
    auto s = openFile(path);
    s->set("GameVariables1", Value{3, Value(), 2014});
    s->set("players1", Value{PlayerLike()});
    ASSERT_TRUE(s->flush());
  }
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto s = store::openSqliteStore(path);
    // _exit leaves at once, without running the destructors that would remove the directory the
    // parent still needs. The codes differ by the step that was reached.
    if (!s) _exit(3);
    Value many = Value::emptyList();
    for (int i = 0; i < 450; ++i) many.push(PlayerLike());
    s->set("GameVariables1", Value{7, Value(), 2019});
    s->set("players1", many);
    s->set("Coaches1", Value{1, 2, 3});
    char c = 'x';
    if (write(ready[1], &c, 1) != 1) _exit(4);
    pause();  // inside the transaction, waiting for the kill
    _exit(5);
  }
  // The parent gives up its write end so that a child that dies early closes the pipe: read then
  // returns 0 and the assertion fails, where it would otherwise wait forever.
  close(ready[1]);
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  // Waiting until the child is gone ensures that its locks on the file are released before the
  // reopening.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto s = openFile(path);
  EXPECT_TRUE(Same(*s->get("GameVariables1"), Value{3, Value(), 2014}));
  EXPECT_TRUE(Same(*s->get("players1"), Value{PlayerLike()}));
  EXPECT_FALSE(s->has("Coaches1"));
  // The file takes the next save as usual.
  s->set("Coaches1", Value{4});
  EXPECT_TRUE(s->flush());
}

// Saves one after another, killed at some moment of one of them: whatever the moment, every
// key holds the same save.
TEST(SqliteStore, AKillAtAnyMomentLeavesOneWholeSave) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  ASSERT_TRUE(openFile(path));
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto s = store::openSqliteStore(path);
    if (!s) _exit(3);
    Value players = Value::emptyList();
    for (int i = 0; i < 100; ++i) players.push(PlayerLike());
    for (int save = 1;; ++save) {
      // The number of the save goes into three places: the first cell of the first player,
      // GameVariables1 and the length of Schedule1. Save 9 leaves 9, 9 and a list of 9, so a
      // mixture of two saves shows as unequal numbers.
      players[0][0] = save;
      s->set("players1", players);
      s->set("GameVariables1", Value{save});
      s->set("Schedule1", Value::listOf(static_cast<std::size_t>(save)));
      if (!s->flush()) _exit(4);
      // Reported after the third commit, which is why the parent may expect at least 3 below.
      if (save == 3) {
        char c = 'x';
        if (write(ready[1], &c, 1) != 1) _exit(4);
      }
    }
  }
  close(ready[1]);
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  usleep(20000);  // let it get well into later saves
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto s = openFile(path);
  double save = s->get("GameVariables1")->at(0).num();
  EXPECT_GE(save, 3);
  EXPECT_EQ(s->get("players1")->at(0).at(0).num(), save);
  EXPECT_EQ(static_cast<double>(s->get("Schedule1")->size()), save);
}

}  // namespace

namespace {

// Adds up the database and its write-ahead log. An absent file counts as 0 and throws nothing,
// because SQLite normally removes the log when the last connection closes.
double fileBytes(const std::string& path) {
  double total = 0;
  for (const std::string& f : {path, path + "-wal"}) {
    std::error_code ec;
    auto size = std::filesystem::file_size(f, ec);
    if (!ec) total += static_cast<double>(size);
  }
  return total;
}

Value ManyPlayers(int count) {
  Value players = Value::emptyList();
  for (int i = 0; i < count; ++i) {
    Value p = PlayerLike();
    p[26] = i;
    players.push(p);
  }
  return players;
}

TEST(SqliteStore, LargeListsComeBackWholeWhateverTheirShapeBecomes) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  auto s = openFile(path);
  Value players = ManyPlayers(120);
  s->set("players1", players);
  ASSERT_TRUE(s->flush());
  // One player changes, the list shrinks, grows again, then becomes small enough to keep whole.
  players[7][28] = 99.5;
  s->set("players1", players);
  ASSERT_TRUE(s->flush());
  EXPECT_TRUE(Same(*s->get("players1"), players));
  for (int size : {40, 130, 3}) {
    // Growing from 40 to 130 adds rows that get only cell 26 in the loop below, so full records
    // and nearly empty ones stand in one list.
    players.resize(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) players[static_cast<std::size_t>(i)][26] = i;
    s->set("players1", players);
    ASSERT_TRUE(s->flush());
    EXPECT_TRUE(Same(*s->get("players1"), players)) << size;
    auto again = openFile(path);
    EXPECT_TRUE(Same(*again->get("players1"), players)) << size;
  }
  s->remove("players1");
  ASSERT_TRUE(s->flush());
  EXPECT_FALSE(s->has("players1"));
}

TEST(SqliteStore, AFileOfTheFirstLayoutIsUpgradedWithItsValues) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  // The value is in the current encoding; what is old here is the table, which has no parts column
  // and no kv_part beside it.
  const std::string bytes = *store::encode(Value{3, "Boston", Value()});
  rawExec(path,
          "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL);"
          "PRAGMA user_version = 1;");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO kv VALUES ('GameVariables2', ?1)", -1, &st, nullptr);
    sqlite3_bind_blob(st, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  auto s = openFile(path);
  ASSERT_TRUE(s);
  EXPECT_TRUE(Same(*s->get("GameVariables2"), Value{3, "Boston", Value()}));
  // A list this long is kept in parts, so the save also needs the table that the upgrade added.
  s->set("players2", ManyPlayers(64));
  ASSERT_TRUE(s->flush());
  EXPECT_TRUE(Same(*openFile(path)->get("players2"), ManyPlayers(64)));
}

// A hundred saves of one slot, as a season of games leaves them: the file and its log stay
// near the size of what they hold, during the run and once the program has closed.
TEST(SqliteStore, TheFileStaysNearItsContentsOverAHundredSaves) {
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  Value players = ManyPlayers(100);
  const double contents = static_cast<double>(store::encode(players)->size());
  double largestFile = 0, largestLog = 0;
  {
    auto s = openFile(path);
    for (int save = 0; save < 100; ++save) {
      // Every player takes a game into his histories; every tenth save the list changes length.
      for (std::size_t i = 0; i < players.size(); ++i)
        for (std::size_t c = 209; c <= 222; ++c)
          players[i][c][static_cast<std::size_t>(save % 100)] = save;
      if (save % 10 == 9) {
        // Save 9 cuts the list to 80, save 19 brings it back to 100, save 29 cuts it again. The
        // last one, save 99, leaves 100, so the final size can be held against contents.
        players.resize(save % 20 == 9 ? 80 : 100);
        for (std::size_t i = 0; i < players.size(); ++i)
          if (players[i].isUnset()) players[i] = PlayerLike();
      }
      s->set("players1", players);
      s->set("GameVariables1", Value{save});
      ASSERT_TRUE(s->flush());
      std::error_code ec;
      largestFile = std::max(largestFile, static_cast<double>(std::filesystem::file_size(path)));
      // fileBytes counts file and log together, so subtracting the file leaves the log.
      largestLog = std::max(
          largestLog, fileBytes(path) - static_cast<double>(std::filesystem::file_size(path)));
      if (save % 25 == 24) {
        ASSERT_TRUE(s->compact());
      }
    }
  }
  EXPECT_LT(largestFile, 2 * contents + 256 * 1024) << "the file during the run";
  // The log is cut after the save that takes it past its bound of 512 KB.
  EXPECT_LT(largestLog, 512.0 * 1024 + 2 * contents) << "the log during the run";
  EXPECT_LT(fileBytes(path), 1.3 * contents + 256 * 1024) << "after the close";
}

void writeBytes(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A good store with a slot in it, then damaged the way a disk or a hand can damage it.
TEST(SqliteStore, ADamagedFileIsToldFromOneThatCannotBeWritten) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> damage;
    store::OpenFault expected;
  };
  // The cut needs a file longer than 70000 bytes, since resize_file would pad a shorter one with
  // zeros, so enough has to be stored before the damage.
  const Case cases[] = {
      {"random bytes", [](const std::string& p) { writeBytes(p, std::string(100000, '\x5a')); },
       store::OpenFault::Damaged},
      {"cut short", [](const std::string& p) { std::filesystem::resize_file(p, 70000); },
       store::OpenFault::Damaged},
      {"table dropped", [](const std::string& p) { rawExec(p, "DROP TABLE kv"); },
       store::OpenFault::Damaged},
      {"newer game", [](const std::string& p) { rawExec(p, "PRAGMA user_version = 99"); },
       store::OpenFault::Newer},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.file("QX27.sqlite");
    {
      auto s = openFile(path);
      s->set("players1", ManyPlayers(100));
      ASSERT_TRUE(s->flush());
    }
    c.damage(path);
    store::Status st;
    // Starts as None, which no case expects, so a fault that was not reported fails the
    // comparison.
    store::OpenFault fault = store::OpenFault::None;
    EXPECT_FALSE(store::openSqliteStore(path, &st, &fault)) << c.what;
    EXPECT_EQ(fault, c.expected) << c.what << ": " << st.message;
  }
  TempDir dir;
  store::Status st;
  store::OpenFault fault = store::OpenFault::None;
  EXPECT_FALSE(store::openSqliteStore(dir.file("no-folder/QX27.sqlite"), &st, &fault));
  EXPECT_EQ(fault, store::OpenFault::Unwritable) << st.message;
}

}  // namespace

namespace {

TEST(SqliteStore, AListWithAMissingOrDamagedPartReadsAsUnreadable) {
  // In turn: a gap among the parts, a count one above the rows present, a part whose bytes
  // announce 255 elements and hold none, and a head that says unset (0xc0) where a list is
  // expected.
  const char* damages[] = {
      "DELETE FROM kv_part WHERE key = 'players1' AND part = 5",
      "UPDATE kv SET parts = parts + 1 WHERE key = 'players1'",
      "UPDATE kv_part SET value = x'dc00ff' WHERE key = 'players1' AND part = 2",
      "UPDATE kv SET value = x'c0' WHERE key = 'players1'",
  };
  for (const char* damage : damages) {
    TempDir dir;
    const std::string path = dir.file("QX27.sqlite");
    {
      auto s = openFile(path);
      s->set("players1", ManyPlayers(60));
      ASSERT_TRUE(s->flush());
    }
    rawExec(path, damage);
    // Opening must succeed, because the damage concerns one key and not the file.
    auto s = openFile(path);
    std::string error;
    EXPECT_TRUE(s->has("players1"));
    EXPECT_FALSE(s->get("players1", &error)) << damage;
    EXPECT_NE(error.find("players1"), std::string::npos) << error;
  }
}

}  // namespace

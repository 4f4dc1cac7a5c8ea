// A key kept as unchanged: the store stages nothing only while it knows it still holds what the
// handle's last set of the key committed; every other time the keep writes the value.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "platform/store/store.h"
#include "store_fixture.h"

namespace qx {
namespace {

// A list the store keeps in parts (40 records of 40 cells), record r's cell 0 holding `mark`.
Value League(double mark) {
  Value list = Value::emptyList();
  for (int r = 0; r < 40; ++r) {
    Value record = Value::listOf(40);
    for (std::size_t c = 0; c < 40; ++c) record[c] = static_cast<double>(r + c);
    // The only cell that depends on `mark`: League(0) and League(1) differ in every record, but in
    // this one number alone.
    record[0] = mark;
    record[1] = "Player" + std::to_string(r);
    record[2] = Value{60.5, 61.25, 62};
    list.push(record);
  }
  return list;
}

bool wrote(const store::MemoryStore& s, const std::string& key) {
  // Covers the latest flush only, so ask before the store is flushed again.
  const std::vector<std::string>& keys = s.keysWrittenByLastFlush();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

TEST(StoreKeep, AKeyThisHandleStoredIsNotWrittenAgain) {
  store::MemoryStore s;
  s.set("DefaultPlayers", League(1));
  s.set("lastnames", Value{"Hale", "Okafor"});
  ASSERT_TRUE(s.flush());
  // The caller hands over the full value even when it believes nothing changed, since the store
  // may have to write it after all.
  s.keep("DefaultPlayers", League(1));
  s.keep("lastnames", Value{"Hale", "Okafor"});
  // A real change in the same save, so the flush has one key to write and the kept ones would show
  // up beside it.
  s.set("GameVariables1", Value{3});
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(s.keysWrittenByLastFlush(), std::vector<std::string>{"GameVariables1"});
  // The league is stored in parts, so the key list alone would not show whether some of them were
  // written again.
  EXPECT_EQ(s.partsWrittenByLastFlush(), 0u);
  // A store built from another is a second handle on the same committed data, not a separate copy:
  // further down, one handle reads what the other has flushed.
  store::MemoryStore reopened(s);
  EXPECT_TRUE(SameBits(*reopened.get("DefaultPlayers"), League(1)));
  EXPECT_TRUE(SameBits(*reopened.get("lastnames"), Value{"Hale", "Okafor"}));
}

// Each case leaves the store holding something else than `League(1)` under the key, or not
// knowing what it holds, and then keeps League(1): the keep must write it.
struct Doubt {
  // Also becomes part of the test's name, so it must be unique and made of letters and digits
  // without spaces.
  const char* name;
  std::function<void(store::MemoryStore&)> apply;
};

// GoogleTest finds this by the type's namespace and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Doubt& d, std::ostream* os) {
  *os << d.name;
}

TEST(StoreKeep, AHandleThatNeverSetTheKeyWritesIt) {
  store::MemoryStore s;
  s.set("DefaultPlayers", League(0));
  ASSERT_TRUE(s.flush());
  store::MemoryStore reopened(s);
  // This handle can read the key but never set it, so it has no earlier commit of its own to rely
  // on.
  reopened.keep("DefaultPlayers", League(1));
  ASSERT_TRUE(reopened.flush());
  EXPECT_TRUE(wrote(reopened, "DefaultPlayers"));
  EXPECT_TRUE(SameBits(*s.get("DefaultPlayers"), League(1)));
}

class KeepInDoubt : public ::testing::TestWithParam<Doubt> {};

TEST_P(KeepInDoubt, WritesTheValue) {
  store::MemoryStore s;
  for (const char* key : {"DefaultPlayers", "FirstNames"}) s.set(key, League(0));
  ASSERT_TRUE(s.flush());
  // An ASSERT that fails inside `apply` leaves only that function; the steps below still run.
  GetParam().apply(s);
  for (const char* key : {"DefaultPlayers", "FirstNames"}) s.keep(key, League(1));
  ASSERT_TRUE(s.flush());
  // Reading the value back would not tell who wrote it, so the written keys are checked as well.
  EXPECT_TRUE(wrote(s, "DefaultPlayers"));
  store::MemoryStore reopened(s);
  for (const char* key : {"DefaultPlayers", "FirstNames"})
    EXPECT_TRUE(SameBits(*reopened.get(key), League(1))) << key;
}

INSTANTIATE_TEST_SUITE_P(Doubts, KeepInDoubt,
                         ::testing::Values(Doubt{"TheSaveOfTheLastSetFailed",
                                                 [](store::MemoryStore& s) {
                                                   s.set("DefaultPlayers", League(1));
                                                   s.set("FirstNames", League(1));
                                                   // The failed save leaves League(0) committed
                                                   // although the handle's last set was League(1). A
                                                   // keep that compared only with that set would skip
                                                   // the write and lose the value.
                                                   s.failNextFlush = true;
                                                   ASSERT_FALSE(s.flush());
                                                 }},
                                           Doubt{"AnotherHandleCommittedSince",
                                                 [](store::MemoryStore& s) {
                                                   store::MemoryStore other(s);
                                                   other.set("DefaultPlayers", League(2));
                                                   other.set("FirstNames", League(2));
                                                   ASSERT_TRUE(other.flush());
                                                 }},
                                           Doubt{"AnotherHandleCommittedAnotherKey",
                                                 [](store::MemoryStore& s) {
                                                   store::MemoryStore other(s);
                                                   // Neither kept key is touched here, yet a commit by
                                                   // another handle is enough: the keep must still
                                                   // write.
                                                   other.set("VornChampions", 4);
                                                   ASSERT_TRUE(other.flush());
                                                 }},
                                           Doubt{"RemovedSince",
                                                 [](store::MemoryStore& s) {
                                                   s.remove("DefaultPlayers");
                                                   s.remove("FirstNames");
                                                   // The removal is committed, so a skipped keep would
                                                   // leave the keys absent.
                                                   ASSERT_TRUE(s.flush());
                                                 }},
                                           Doubt{"ClearedSince",
                                                 [](store::MemoryStore& s) {
                                                   ASSERT_TRUE(s.clearAll());
                                                 }},
                                           Doubt{"SetAgainInTheSameSave",
                                                 [](store::MemoryStore& s) {
                                                   // Not flushed: the new value is still waiting when
                                                   // the keep for the same key arrives, and the one
                                                   // save that follows must store it.
                                                   s.set("DefaultPlayers", League(1));
                                                   s.set("FirstNames", League(1));
                                                 }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file store: kept keys read back as they were, and a keep after another connection's
// commit writes the value.
TEST(StoreKeep, TheFileStoreWritesAKeptKeyWhenInDoubt) {
  // Declared before the stores, so it is destroyed last and the folder goes only after both
  // connections are gone.
  TempDir dir;
  const std::string path = dir.file("QX27.sqlite");
  auto a = openFile(path);
  a->set("DefaultPlayers", League(1));
  a->set("lastnames", Value{"Hale"});
  ASSERT_TRUE(a->flush());
  a->keep("DefaultPlayers", League(1));
  a->keep("lastnames", Value{"Hale"});
  a->set("GameVariables1", Value{3});
  ASSERT_TRUE(a->flush());
  // Read through a new connection, so the value has to come from the file and not from anything
  // `a` remembers.
  EXPECT_TRUE(SameBits(*openFile(path)->get("DefaultPlayers"), League(1)));

  auto b = openFile(path);
  // From here on the file holds League(2), while the last value `a` set itself is still League(1).
  b->set("DefaultPlayers", League(2));
  b->set("lastnames", Value{"Okafor"});
  ASSERT_TRUE(b->flush());
  // Equal to what `a` last set but not to what the file holds; skipping the write would leave the
  // other connection's values in place.
  a->keep("DefaultPlayers", League(1));
  a->keep("lastnames", Value{"Hale"});
  ASSERT_TRUE(a->flush());
  // Read through `b`, which committed League(2) itself and now has to see the newer commit by `a`.
  EXPECT_TRUE(SameBits(*b->get("DefaultPlayers"), League(1)));
  EXPECT_TRUE(SameBits(*b->get("lastnames"), Value{"Hale"}));
}

}  // namespace
}  // namespace qx

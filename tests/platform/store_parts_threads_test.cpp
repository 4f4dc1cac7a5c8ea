// A save of a league-sized list plans its parts on several threads: the writes are exactly
// those one thread plans (the same parts, in the same order, with the same bytes), the store is
// read on the calling thread only, and what is saved comes back whole.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/parts.h"
#include "platform/store/store.h"
#include "store_fixture.h"

using namespace qx;

namespace {

constexpr std::size_t kForm = 20;  // the first of fourteen form histories
constexpr std::size_t kForms = 14;
constexpr int kLeague = 460;

Value Record(int id, int games) {
  return FormRecord(id, games, kForm, kForms);
}

Value League() {
  Value league = Value::emptyList();
  for (int i = 0; i < kLeague; ++i) league.push(Record(i, 30 + i % 50));
  return league;
}

// A game day: most records take a step of form, some change a rating or a text, a few none.
void PlayADay(Value& league, int day) {
  for (std::size_t i = 0; i < league.size(); ++i) {
    Value& r = league[i];
    if (i % 5 == 4) continue;
    for (std::size_t c = kForm; c < kForm + kForms; ++c)
      r[c].push(r[c][r[c].size() - 1].num() + 0.0125 * day);
    if (i % 7 == 0) r[3] = r[3].num() + 0.5;
    if (i % 11 == 0) r[0] = "Renamed" + std::to_string(i + day);
    if (i % 13 == 0) r[kForm + 2][3] = 1.0 / (day + 3);  // a history edited in its middle
  }
  for (int n = 0; n < 3; ++n) league.push(Record(1000 + day * 3 + n, day));
}

Value NestedTooDeep() {
  Value v = 1;
  for (std::size_t d = 0; d < store::kMaxDepth + 2; ++d) v = Value{v};
  return v;
}

// The parts a store holds of one key, kept up by the plans of one save after another.
struct Held {
  explicit Held(std::size_t threads) : workers(threads) {}
  std::vector<std::string> parts;
  store::PartCopies copies;
  store::Workers workers;
  std::thread::id caller = std::this_thread::get_id();
  bool readElsewhere = false;

  std::optional<store::PartWrites> save(const Value& league) {
    auto writes = store::planParts(
        league, parts.size(), copies,
        [&](std::size_t i) -> std::optional<std::string> {
          if (std::this_thread::get_id() != caller) readElsewhere = true;
          if (i < parts.size()) return parts[i];
          return std::nullopt;
        },
        workers);
    if (writes) {
      parts.resize(writes->count);
      for (const auto& [i, bytes] : writes->changed) parts[i] = bytes;
    }
    return writes;
  }
};

::testing::AssertionResult SameWrites(const std::optional<store::PartWrites>& one,
                                      const std::optional<store::PartWrites>& many) {
  if (one.has_value() != many.has_value())
    return ::testing::AssertionFailure() << "only one of the plans failed";
  if (!one) return ::testing::AssertionSuccess();
  if (one->head != many->head || one->count != many->count)
    return ::testing::AssertionFailure() << "the heads differ";
  if (one->changed.size() != many->changed.size())
    return ::testing::AssertionFailure()
           << one->changed.size() << " parts written, not " << many->changed.size();
  for (std::size_t k = 0; k < one->changed.size(); ++k)
    if (one->changed[k] != many->changed[k])
      return ::testing::AssertionFailure() << "write " << k << " differs";
  return ::testing::AssertionSuccess();
}

TEST(PlanOnWorkers, WritesExactlyWhatOneThreadWrites) {
  Held one(1), many(4);
  Value league = League();
  auto first = one.save(league);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->changed.size(), league.size());
  EXPECT_TRUE(SameWrites(first, many.save(league)));

  for (int day = 1; day <= 3; ++day) {
    PlayADay(league, day);
    auto writes = one.save(league);
    ASSERT_TRUE(writes);
    EXPECT_GT(writes->changed.size(), 0u);
    EXPECT_LT(writes->changed.size(), league.size());
    EXPECT_TRUE(SameWrites(writes, many.save(league))) << "day " << day;
  }

  // Copies not known (a handle opened again): every element is encoded afresh and written
  // unless the store holds its bytes, which it does for all but the records changed since.
  one.copies.clear();
  many.copies.clear();
  PlayADay(league, 4);
  auto fresh = one.save(league);
  ASSERT_TRUE(fresh);
  EXPECT_LT(fresh->changed.size(), league.size());
  EXPECT_TRUE(SameWrites(fresh, many.save(league)));

  // An element that cannot be encoded fails the plan, wherever it stands, and drops the copies.
  Value broken = league;
  broken[300][kForm + 5] = NestedTooDeep();
  EXPECT_FALSE(one.save(broken));
  EXPECT_FALSE(many.save(broken));
  EXPECT_TRUE(one.copies.empty());
  EXPECT_TRUE(many.copies.empty());
  PlayADay(league, 5);
  EXPECT_TRUE(SameWrites(one.save(league), many.save(league)));
  EXPECT_EQ(one.parts, many.parts);

  EXPECT_FALSE(one.readElsewhere);
  EXPECT_FALSE(many.readElsewhere);
}

class StoreOnWorkers : public ::testing::TestWithParam<const char*> {
 protected:
  bool memory() const { return std::string(GetParam()) == "Memory"; }
  std::unique_ptr<store::KeyValueStore> open() {
    if (memory()) return std::make_unique<store::MemoryStore>(disk);
    return openFile(dir.file("QX27.sqlite"));
  }
  // A second store of the same kind, with contents of its own.
  std::unique_ptr<store::KeyValueStore> openOther() {
    if (memory()) return std::make_unique<store::MemoryStore>(otherDisk);
    return openFile(dir.file("other.sqlite"));
  }
  TempDir dir;
  store::MemoryStore disk, otherDisk;
};

INSTANTIATE_TEST_SUITE_P(Stores, StoreOnWorkers, ::testing::Values("Memory", "Sqlite"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(StoreOnWorkers, AStoreOpenedAgainGivesBackEverySave) {
  Value league = League();
  Value coaches = Value::emptyList();
  for (int i = 0; i < 200; ++i) coaches.push(Record(i, 2));
  {
    auto s = open();
    for (int day = 1; day <= 4; ++day) {
      PlayADay(league, day);
      coaches[day][3] = day;
      s->set("players1", league);
      s->set("Coaches1", coaches);
      ASSERT_TRUE(s->flush()) << "day " << day;
      if (day == 2) {
        // A save that cannot be encoded keeps the previous one whole; the next saves build on it.
        Value broken = league;
        broken[kLeague / 2][kForm] = NestedTooDeep();
        s->set("players1", broken);
        EXPECT_FALSE(s->flush());
      }
    }
  }
  auto s = open();
  std::optional<Value> players = s->get("players1");
  std::optional<Value> back = s->get("Coaches1");
  ASSERT_TRUE(players && back);
  EXPECT_TRUE(SameBits(league, *players));
  EXPECT_TRUE(SameBits(coaches, *back));
}

// A save handed over in one go stores what the same sets one after another store: the large
// list, lists too small to share out, rows, whole keys and a key set twice; and a value that
// cannot be encoded fails the save naming the first such key, whichever way it was handed over.
TEST_P(StoreOnWorkers, KeysSetTogetherStoreWhatKeysSetOneByOneStore) {
  Value league = League();
  Value coaches = Value::emptyList();
  for (int i = 0; i < 40; ++i) coaches.push(Record(i, 2));
  Value rows = Value::emptyList();
  for (int i = 0; i < 300; ++i) rows.push(Value{i % 30, (i + 7) % 30, "", i % 3 == 0});
  Value globals = Value{"Regular Season", 3, Value{1, 2}};
  auto one = open();
  auto together = openOther();
  const std::vector<std::string> keys = {"players1", "Coaches1", "Schedule1", "GameVariables1"};
  auto compare = [&](const std::string& when) {
    for (const std::string& key : keys) {
      std::optional<Value> a = one->get(key), b = together->get(key);
      ASSERT_TRUE(a && b) << key << " " << when;
      EXPECT_TRUE(SameBits(*a, *b)) << key << " " << when;
    }
  };
  for (int day = 1; day <= 3; ++day) {
    PlayADay(league, day);
    coaches[day][3] = day;
    rows[day * 10][2] = std::to_string(90 + day);
    globals[1] = day;
    one->set("players1", league);
    one->set("Coaches1", coaches);
    one->set("Schedule1", rows);
    one->set("GameVariables1", globals);
    together->setAll({{"players1", &league},
                      {"Coaches1", &coaches},
                      {"Schedule1", &rows},
                      {"GameVariables1", &globals}});
    ASSERT_TRUE(one->flush()) << "day " << day;
    ASSERT_TRUE(together->flush()) << "day " << day;
    if (memory()) {
      EXPECT_EQ(static_cast<store::MemoryStore&>(*one).partsWrittenByLastFlush(),
                static_cast<store::MemoryStore&>(*together).partsWrittenByLastFlush());
    }
    compare("day " + std::to_string(day));
  }

  // A key set twice in one go ends as its second value.
  Value first = Value{1, 2, 3};
  together->setAll(
      {{"GameVariables1", &first}, {"Coaches1", &coaches}, {"GameVariables1", &globals}});
  one->set("GameVariables1", globals);
  ASSERT_TRUE(one->flush());
  ASSERT_TRUE(together->flush());
  compare("after a key set twice");

  Value broken = league;
  broken[kLeague / 2][kForm] = NestedTooDeep();
  Value brokenRows = rows;
  brokenRows[5] = Value{NestedTooDeep()};
  one->set("Coaches1", coaches);
  one->set("Schedule1", brokenRows);
  one->set("players1", broken);
  together->setAll({{"Coaches1", &coaches}, {"Schedule1", &brokenRows}, {"players1", &broken}});
  const store::Status a = one->flush(), b = together->flush();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(a.message, b.message);
  EXPECT_NE(a.message.find("Schedule1"), std::string::npos) << a.message;
  compare("after a failed save");
}

}  // namespace

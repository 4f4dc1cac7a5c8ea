// Long lists of short rows (the schedule, the news) are kept row by row once they are long: a
// save writes only the rows that changed or came, and a list that crosses the bound, either
// way, comes back exact, from stores that held it whole too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/store/store.h"
#include "store_fixture.h"

using namespace qx;

namespace {

Value NewsItem(int n) {
  return Value{"Player" + std::to_string(n) + " happy with 34 mins played", n % 30};
}

Value News(int items) {
  Value news = Value::emptyList();
  for (int n = 0; n < items; ++n) news.push(NewsItem(n));
  return news;
}

Value Schedule() {
  Value schedule = Value::emptyList();
  for (int g = 0; g < 1200; ++g) schedule.push(Value{g % 30, (g + 7) % 30, Value(), Value(), 0});
  return schedule;
}

TEST(StoreRows, AGameWritesOnlyItsRowAndItsNews) {
  store::MemoryStore s;
  Value news = News(300), schedule = Schedule();
  s.set("LeagueNews1", news);
  s.set("Schedule1", schedule);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(s.partsWrittenByLastFlush(), 1500u);

  news.push(NewsItem(300));
  schedule[40][2] = "101";
  schedule[40][3] = 99;
  s.set("LeagueNews1", news);
  s.set("Schedule1", schedule);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(s.partsWrittenByLastFlush(), 2u);

  store::MemoryStore reopened(s);
  EXPECT_TRUE(SameBits(*reopened.get("LeagueNews1"), news));
  EXPECT_TRUE(SameBits(*reopened.get("Schedule1"), schedule));
}

class StoreRowsAcrossTheBound : public ::testing::TestWithParam<const char*> {
 protected:
  std::unique_ptr<store::KeyValueStore> open() {
    if (std::string(GetParam()) == "Memory") return std::make_unique<store::MemoryStore>(disk);
    return openFile(dir.file("QX27.sqlite"));
  }
  TempDir dir;
  store::MemoryStore disk;
};

INSTANTIATE_TEST_SUITE_P(Stores, StoreRowsAcrossTheBound, ::testing::Values("Memory", "Sqlite"),
                         [](const auto& info) { return std::string(info.param); });

// The news grows from whole (as older saves hold it) into rows, is cut at its front, emptied,
// and grows again; every save is read back by a handle opened afresh.
TEST_P(StoreRowsAcrossTheBound, EverySaveComesBackExact) {
  Value news = News(200);
  const auto saveAndReadBack = [&](const char* what) {
    {
      auto s = open();
      s->set("LeagueNews1", news);
      ASSERT_TRUE(s->flush()) << what;
    }
    std::optional<Value> back = open()->get("LeagueNews1");
    ASSERT_TRUE(back) << what;
    EXPECT_TRUE(SameBits(*back, news)) << what;
  };
  saveAndReadBack("whole");
  for (int n = 200; n < 300; ++n) news.push(NewsItem(n));
  saveAndReadBack("grown into rows");
  news.push(NewsItem(300));
  saveAndReadBack("a row more");
  news.items().erase(news.items().begin(), news.items().begin() + 10);
  saveAndReadBack("cut at its front");
  news.items().resize(250);
  saveAndReadBack("cut back to whole");
  news = Value::emptyList();
  saveAndReadBack("emptied");
  news = News(400);
  saveAndReadBack("grown again");
}

}  // namespace

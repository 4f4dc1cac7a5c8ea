// The records view and the news view of the statistics screen, over the record book and the news
// feed as a new game and a few hand-set entries leave them, stored rows of the wrong shape
// among them.
#include "season/stats/stats_fixture.h"

namespace qx::statstest {
namespace {

using namespace model;

class RecordsView : public StatsTest {
 protected:
  // Each test writes its record entries before calling this, so the fields are checked as the view
  // draws them on opening.
  void openRecords() {
    openStats();
    tap("StatisticsMC/Records");
  }
  // The two halves of the book use separate fields with the same number: k = 0 reads field0r for
  // the regular season and field0 for the playoffs. Points sit at 0 and free-throw attempts at 11.
  std::string field(int k, bool playoffs) {
    return text("StatsRecords/field" + std::to_string(k) + (playoffs ? "" : "r"));
  }
};

// Twelve categories with a regular-season and a playoff half each make the twenty-four entries. A
// high of 0 with the dashes as holder is how an entry that was never set reads, and no year
// follows it.
TEST_F(RecordsView, ANewGamesBookShowsTwentyFourEmptyEntries) {
  openRecords();
  EXPECT_EQ(app().MGImage->symbol, "StatsRecords");
  EXPECT_EQ(text("StatisticsMC/Heading"), "League Records");
  EXPECT_TRUE(glows("StatisticsMC/Records"));
  // The view number stays at the 1 that opening the screen gave it, since Records does not store a
  // number of its own.
  EXPECT_EQ(statsView(), 1);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(field(k, false), "0  ---") << k;
    EXPECT_EQ(field(k, true), "0  ---") << k;
  }
  for (std::string_view hidden : {"RegularStats", "PlayoffStats", "Switch", "LeadersDisplay",
                                  "Display", "RightArrow", "LeftArrow"})
    EXPECT_FALSE(panelShows(hidden)) << hidden;
  for (std::string_view button : {"Leaders", "Players", "Records", "News", "Close"})
    EXPECT_TRUE(panelShows(button)) << button;
  // Records are written into the fields of StatsRecords, so the row list that the team and news
  // views fill has to be empty here.
  EXPECT_EQ(rows(), 0u);
}

TEST_F(RecordsView, ARecordShowsItsHighHolderAndYearInItsHalf) {
  // This is a reference into the game's variables, so the entry is changed in place and the screen
  // opened below reads it. The 28 is taken because it beats the fresh entry's 0.
  Value& points = app().GameVariables[gv::LeagueRecordPTS];
  ASSERT_TRUE(gv::CheckRecordEntry(points, false, 28, "A. Name", 2014));
  // The second argument picks the half, here the playoffs. Using the last category beside the
  // first catches a shifted field number as well as swapped halves.
  ASSERT_TRUE(
      gv::CheckRecordEntry(app().GameVariables[gv::LeagueRecordFTA], true, 17, "B. Other", 2015));
  openRecords();
  EXPECT_EQ(field(0, false), "28  A. Name - 2014");
  EXPECT_EQ(field(0, true), "0  ---");
  EXPECT_EQ(field(11, true), "17  B. Other - 2015");
  EXPECT_EQ(field(11, false), "0  ---");
  EXPECT_EQ(field(1, false), "0  ---");
}

// The cases cover a bare number, an empty value, an empty list, a list with a list where the high
// belongs, and a text. Each must fall back to the unset text in both halves without stopping the
// fields after it.
TEST_F(RecordsView, EntriesOfTheWrongShapeReadAsNeverSet) {
  app().GameVariables[gv::LeagueRecordPTS] = 5;
  app().GameVariables[gv::LeagueRecordREB] = Value();
  app().GameVariables[gv::LeagueRecordAST] = Value::emptyList();
  app().GameVariables[gv::LeagueRecordSTL] = Value{Value{1}, "x"};
  app().GameVariables[gv::LeagueRecordBLK] = "record";
  // The loop relies on the slots from three-pointers made to free-throw attempts being
  // consecutive.
  for (int slot = gv::LeagueRecordTPM; slot <= gv::LeagueRecordFTA; ++slot)
    app().GameVariables[static_cast<std::size_t>(slot)] = Value();
  openRecords();
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(field(k, false), "0  ---") << k;
    EXPECT_EQ(field(k, true), "0  ---") << k;
  }
}

// RegularStats turns the choice away from the playoffs, and Records must leave it there. Leaders
// then sets it from the phase again, which shows that the earlier false was the kept choice.
TEST_F(RecordsView, TheRecordsViewKeepsTheChoiceOfTotals) {
  setPhase("ConfFinals");
  openStats();
  tap("StatisticsMC/RegularStats");
  tap("StatisticsMC/Records");
  EXPECT_FALSE(showsPlayoffs());
  tap("StatisticsMC/Leaders");
  EXPECT_TRUE(showsPlayoffs());
}

class NewsView : public StatsTest {
 protected:
  // Items are pushed at the end of the feed, so the highest number is the newest.
  void addNews(int count) {
    for (int k = 0; k < count; ++k)
      app().LeagueNews.push(MatchNewsItem("Item " + std::to_string(k), "Injured"));
  }
  void openNews() {
    openStats();
    tap("StatisticsMC/News");
  }
};

TEST_F(NewsView, TenItemsShowNewestFirst) {
  addNews(10);
  // Taken before the screen opens, for the check at the end that showing the newest first does not
  // reorder or shorten the feed itself.
  const Value before = app().LeagueNews;
  openNews();
  ASSERT_EQ(rows(), 10u);
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_EQ(rowSymbol(k), "NewsMC");
    // Row k shows feed position 9 - k: row 0 is Item 9 and row 9 is Item 0.
    EXPECT_EQ(row(k, "Name"), "Item " + std::to_string(9 - k));
    EXPECT_EQ(row(k, "Rating"), "Injured");
  }
  EXPECT_TRUE(sameAs(app().LeagueNews, before));
}

// Sixteen rows counted back from Item 39 end at 39 - 15 = 24. The limit applies to the rows only,
// and the feed keeps all 40 items.
TEST_F(NewsView, FortyItemsShowTheLastSixteen) {
  addNews(40);
  openNews();
  ASSERT_EQ(rows(), 16u);
  EXPECT_EQ(row(0, "Name"), "Item 39");
  EXPECT_EQ(row(15, "Name"), "Item 24");
  EXPECT_EQ(app().LeagueNews.size(), 40u);
}

TEST_F(NewsView, ThePanelOfTheNewsView) {
  setPhase("1st Round");
  openStats();
  tap("StatisticsMC/RegularStats");
  tap("StatisticsMC/News");
  // The choice follows the phase again, though no toggle is up.
  EXPECT_TRUE(showsPlayoffs());
  for (std::string_view hidden :
       {"RightArrow", "LeftArrow", "Switch", "RegularStats", "PlayoffStats", "LeadersDisplay"})
    EXPECT_FALSE(panelShows(hidden)) << hidden;
  // News belongs to no team, so the place of the city name is blank.
  EXPECT_EQ(text("StatisticsMC/Display"), "");
  EXPECT_EQ(text("StatisticsMC/Heading"), "League News");
  EXPECT_TRUE(glows("StatisticsMC/News"));
  EXPECT_EQ(statsView(), 1);
  EXPECT_EQ(rows(), 0u);
}

// Rows run from the last push to the first, so the expectations below read the pushes backwards:
// row 0 is the item pushed last and row 4 the signing.
TEST_F(NewsView, TagsAreShownAsTextAndOddRowsShowWhatTheyHold) {
  app().LeagueNews.push(FreeAgencyNewsItem("A. Name signs with Boston", 3, 3));
  // The braces make a list with one cell, so its text fills Name and the missing second cell
  // leaves Rating blank. The 7 below is a bare number with no cells, and its row still takes a
  // place.
  app().LeagueNews.push(Value{"Only a text"});
  app().LeagueNews.push(Value::emptyList());
  app().LeagueNews.push(Value(7));
  app().LeagueNews.push(Value{Value{1, 2}, 2.5});
  openNews();
  ASSERT_EQ(rows(), 5u);
  EXPECT_EQ(row(0, "Name"), "");
  EXPECT_EQ(row(0, "Rating"), "2.5");
  EXPECT_EQ(row(1, "Name"), "");
  EXPECT_EQ(row(2, "Name"), "");
  EXPECT_EQ(row(3, "Name"), "Only a text");
  EXPECT_EQ(row(3, "Rating"), "");
  EXPECT_EQ(row(4, "Name"), "A. Name signs with Boston");
  EXPECT_EQ(row(4, "Rating"), "3");
}

// A new user's walk: a game started from the main menu, the hub's Statistics, every view by the
// game's names, and Close back to the hub.
TEST_F(NewsView, EveryViewFromAGameStartedInTheMainMenu) {
  newExistingTeamGame(2);
  // Row 6 of the team list is the team taken over, which is why the statistics open on city 6 and
  // the right arrow leads to city 7.
  tap("ArrayDisp1[6]");
  tap("CitySelection/Accept");
  ASSERT_TRUE(game->runUntilIdle());
  ASSERT_TRUE(shown("MainTeamMenu"));
  tap("MainTeamMenu/Btn7");
  EXPECT_EQ(text("StatisticsMC/Display"), cityOf(6));
  EXPECT_EQ(rows(), roster(6).size());
  tap("StatisticsMC/Switch");
  EXPECT_EQ(rowSymbol(0), "PlayerShootingStatsMC");
  tap("StatisticsMC/RightArrow");
  EXPECT_EQ(text("StatisticsMC/Display"), cityOf(7));
  tap("StatisticsMC/Leaders");
  EXPECT_EQ(rows(), 0u);
  tap("StatisticsMC/Records");
  EXPECT_EQ(text("StatsRecords/field0r"), "0  ---");
  tap("StatisticsMC/News");
  EXPECT_TRUE(shown("StatisticsMC"));
  tap("StatisticsMC/Close");
  EXPECT_TRUE(shown("MainTeamMenu"));
  // The hub's header shows the TeamCityState text, while the statistics screen shows TeamCity.
  EXPECT_EQ(text("HeaderDisplay/City"), app().TeamInfo.at(6).at(TeamCityState).text());
}

}  // namespace
}  // namespace qx::statstest

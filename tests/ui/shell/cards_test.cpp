/*
 * Checks the two cards that are laid over a screen: the alert with a title and a text, and the
 * news card that pages through LeagueNews. SplashAlert names the card opened last, even after it
 * has closed, and the lines of the news page are in ArrayDisp2. The alert closes when its Done is
 * released. The news card acts on the press, showing the next page until the news is used up, and
 * then goes away with its lines.
 */
#include "model/league_lists.h"
#include "platform/display/catalogue.h"
#include "ui/shell/shell_fixture.h"

namespace qx::testing {
namespace {

using Cards = ShellTest;

// n news rows "News 0" ... of other clubs.
void fillNews(FranchiseApp& app, int n) {
  app.LeagueNews = Value::emptyList();
  for (int k = 0; k < n; ++k) app.LeagueNews.push(Value{"News " + std::to_string(k), 8, 8});
}

// Reads the current page in the order of ArrayDisp2 and fails the test for a line that is listed
// but not on the stage.
std::vector<std::string> shownLines(FranchiseApp& app) {
  std::vector<std::string> lines;
  for (const display::ElementPtr& line : app.ArrayDisp2) {
    EXPECT_TRUE(line->onStage());
    lines.push_back(line->child("TextHere").text());
  }
  return lines;
}

TEST_F(Cards, AnAlertShowsItsTextsAndClosesOnTheReleaseOfDone) {
  app.shell.AddAlertPage("Need more players", 9);
  ASSERT_TRUE(app.SplashAlert);
  EXPECT_EQ(app.SplashAlert->symbol, "AlertPage");
  // The last child of the root is the topmost one, so the alert covers whatever was shown before
  // it.
  EXPECT_EQ(app.stage.root().children().back(), app.SplashAlert);
  EXPECT_EQ(game.textOf("SplashAlert/Title"), "Need more players");
  EXPECT_EQ(game.textOf("SplashAlert/Alert"), "9");
  // Press and release are sent apart to show that the press alone leaves the card open.
  game.press("SplashAlert/Done");
  EXPECT_TRUE(app.SplashAlert->onStage());
  game.release("SplashAlert/Done");
  EXPECT_FALSE(app.SplashAlert->onStage());
  EXPECT_EQ(app.stage.count(), 0u);
}

TEST_F(Cards, EachDoneClosesItsOwnCard) {
  app.shell.AddAlertPage("First", "one");
  // Kept here because the second alert overwrites SplashAlert, which would leave no way to ask
  // about the first card.
  display::ElementPtr lower = app.SplashAlert;
  app.shell.AddAlertPage("Second", "two");
  display::ElementPtr upper = app.SplashAlert;
  game.tap("SplashAlert/Done");
  EXPECT_FALSE(upper->onStage());
  EXPECT_TRUE(lower->onStage());
  // The lower card still answers, although SplashAlert names the closed one.
  game.tap("AlertPage/Done");
  EXPECT_EQ(app.stage.count(), 0u);
}

TEST_F(Cards, TheAlertKeepsTheScreenBelowFromBeingTouched) {
  rosterList(3);
  app.shell.AddAlertPage("Title", "Text");
  game.tapAt(100, 100);  // over row 0, under the card's dimmed edge
  EXPECT_TRUE(app.TappedRow.isUnset());
}

TEST_F(Cards, NewsIsPagedThirteenLinesAtATime) {
  struct Case {
    int rows;
    std::vector<std::size_t> pages;
  };
  // The cases lie around the page limit: 13 rows fill one page with no empty page after it, 14
  // need a second page for a single line, and 30 split into 13 + 13 + 4.
  const Case cases[] = {{14, {13, 1}}, {13, {13}}, {30, {13, 13, 4}}, {1, {1}}};
  for (const Case& c : cases) {
    fillNews(app, c.rows);
    app.shell.AddAlertList();
    std::size_t first = 0;
    for (std::size_t page = 0; page < c.pages.size(); ++page) {
      ASSERT_TRUE(app.SplashAlert->onStage()) << c.rows << " page " << page;
      EXPECT_EQ(game.textOf("SplashAlert/Title"), "Alert");
      const std::vector<std::string> lines = shownLines(app);
      ASSERT_EQ(lines.size(), c.pages[page]) << c.rows << " page " << page;
      // The variable first counts the lines of the earlier pages. With 30 rows the pages start at
      // News 0, News 13 and News 26.
      EXPECT_EQ(lines.front(), "News " + std::to_string(first));
      for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(app.ArrayDisp2[k]->x, 10);
        EXPECT_EQ(app.ArrayDisp2[k]->y, 40 + 40.0 * static_cast<double>(k));
      }
      first += lines.size();
      game.press("SplashAlert/Done");  // the news card pages on the press
    }
    EXPECT_TRUE(app.LeagueNews.empty()) << c.rows;
    EXPECT_TRUE(app.ArrayDisp2.empty()) << c.rows;
    EXPECT_EQ(app.stage.count(), 0u) << c.rows;
  }
}

TEST_F(Cards, TheUsersSigningsAreBlueAndItsLostOffersRed) {
  app.LeagueNews = Value::emptyList();
  // A row is a text and two tags. Equal tags of 3 give blue, 3 with -1 gives red, and 8 with 8
  // keeps the drawn colour. The text "3" counts as the number, while "++ Fame" does not, so that
  // line stays as drawn although its second tag is 3.
  app.LeagueNews.push(Value{"signed by you", 3, 3});
  app.LeagueNews.push(Value{"your offer was beaten", 3, -1});
  app.LeagueNews.push(Value{"signed elsewhere", 8, 8});
  app.LeagueNews.push(Value{"a tag as text", "3", 3});
  app.LeagueNews.push(Value{"match news", "++ Fame", 3});
  app.shell.AddAlertList();
  // The default colour is read from a new line, so the test follows the catalogue if the drawing
  // changes.
  const std::uint32_t drawn = display::create("TextLineMC")->child("TextHere").textColour();
  const std::uint32_t expected[] = {0x0099FF, 0xFF0000, drawn, 0x0099FF, drawn};
  ASSERT_EQ(app.ArrayDisp2.size(), std::size(expected));
  for (std::size_t k = 0; k < std::size(expected); ++k)
    EXPECT_EQ(app.ArrayDisp2[k]->child("TextHere").textColour(), expected[k]) << k;
  // If the drawn colour were the blue or the red, the rows above could not tell a coloured line
  // from an untouched one.
  EXPECT_NE(drawn, 0x0099FFu);
  EXPECT_NE(drawn, 0xFF0000u);
}

TEST_F(Cards, AnAlertOverTheNewsCardClosesOnItsOwn) {
  fillNews(app, 20);
  app.shell.AddAlertList();
  display::ElementPtr news = app.SplashAlert;
  app.shell.AddAlertPage("Title", "Text");
  game.tap("SplashAlert/Done");
  EXPECT_TRUE(news->onStage());
  EXPECT_EQ(shownLines(app).size(), 13u);
  EXPECT_EQ(app.LeagueNews.size(), 20u);
  // The news card is reached by its symbol, since SplashAlert still names the closed alert. Its
  // Done moves from the first 13 of 20 lines to the remaining 7.
  game.tap("AlertList/Done");
  EXPECT_EQ(shownLines(app).size(), 7u);
}

TEST_F(Cards, NewsThatAClearedCardDidNotPageThroughStays) {
  fillNews(app, 20);
  app.shell.AddAlertList();
  app.shell.ClearScreen();
  // Showing a page does not use its rows up: even the 13 that were on the card are still in the
  // list, because Done was never pressed.
  EXPECT_EQ(app.LeagueNews.size(), 20u);
  EXPECT_TRUE(app.ArrayDisp2.empty());
  EXPECT_EQ(app.stage.count(), 0u);
}

// Thirteen lines laid at y 40 + 40 k stay on the card, between its title and its Done.
TEST_F(Cards, ThirteenLinesFitTheNewsCard) {
  display::ElementPtr card = display::create("AlertList");
  display::ElementPtr line = display::create("TextLineMC");
  const display::Element& title = card->child("Title");
  const display::Element& done = card->child("Done");
  EXPECT_LE(title.y + title.height, 40);
  // The last line starts at 40 + 40 * 12 = 520, and its lower edge may not pass the top of Done.
  EXPECT_LE(40 + 40 * 12 + line->height, done.y);
  EXPECT_LE(10 + line->width, card->width);
  // Lines are 40 apart, so a taller one would overlap the next.
  EXPECT_LE(line->height, 40);
}

}  // namespace
}  // namespace qx::testing

// The club screen: facility levels bought and refused, the hype rows as shown, and the history
// of the last 15 seasons.
#include "office/money/money_fixture.h"

namespace qx::moneytest {
namespace {

// Opens the club screen on a user team whose three facilities stand at level 5 and reads texts,
// bar widths and visibility back from the stage. The helpers write the hype and history lists the
// screen draws from, so a test fills them before it opens a tab with ViewTeam or FncTeamStats.
// Purchases are made by pressing buttons and checked in the game variables and the team record.
class ClubScreen : public MoneyTest {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    for (int slot : {gv::ArenaRating, gv::PreventRecoverRating, gv::StaminaMoraleRating})
      var(slot) = 5;
    userTeam()[model::TeamCapacity] = 23000;
    userTeam()[model::TeamHypePercent] = 45;
    app.TeamHype = Value::emptyList();
  }
  std::string club(std::string_view child) { return text("FacilitiesMC/" + std::string(child)); }
  double width(std::string_view child) {
    return game.element("FacilitiesMC/" + std::string(child)).width;
  }
  // The push order is the column order. Points stay a double so that a test can hand over a
  // fraction.
  void hypeRow(std::string trait, std::string name, double points) {
    Value row = Value::emptyList();
    row.push(trait);
    row.push(name);
    row.push(points);
    app.TeamHype.push(row);
  }
  // Season s gets the year 2000 + s and the attendance 17000 + s, so a displayed row can be traced
  // to its season. Only the newest season is a title, which marks the end of the list.
  void historyOf(int seasons) {
    Value history = Value::emptyList();
    for (int s = 1; s <= seasons; ++s) {
      Value entry = Value::emptyList();
      entry.push(2000 + s);
      entry.push(s == seasons ? "Champions 4-2" : "Did not make the playoffs");
      entry.push(40);
      entry.push(40);
      entry.push(17000 + s);
      history.push(entry);
    }
    userTeam()[model::TeamHistory] = history;
  }
};

// At level 5 the fees are 5 x 4, 5 x 1.5 and 5 x 3 million, and a level bar grows by 30 a level,
// here to 150. The hype bar has its own scale of 4.75 per percent.
TEST_F(ClubScreen, TheFacilitiesTabShowsLevelsFeesAndTheHype) {
  app.office.ViewTeam();
  EXPECT_FALSE(shown("FacilitiesMC/TopLevel"));
  EXPECT_EQ(club("Rating1"), "5");
  EXPECT_EQ(club("Stats1"), "23000 Capacity");
  EXPECT_EQ(club("Stats2"), "+5 Prevent & Recover");
  EXPECT_EQ(club("Stats3"), "+5 Stamina & Morale");
  EXPECT_EQ(club("Fee1"), "20.0mil");
  EXPECT_EQ(club("Fee2"), "7.5mil");
  EXPECT_EQ(club("Fee3"), "15.0mil");
  EXPECT_EQ(width("Bar1"), 150);
  EXPECT_EQ(club("Rating4"), "45%");
  EXPECT_DOUBLE_EQ(width("Bar4"), 45 * 4.75);
  EXPECT_FALSE(game.exists("HeaderDisplay"));
}

struct Purchase {
  const char* name;
  const char* button;
  int slot;
  double level, funds;
  bool bought;
  double seats;  // the capacity afterwards
};

class FacilityPurchase : public ClubScreen, public ::testing::WithParamInterface<Purchase> {};

TEST_P(FacilityPurchase, TakesTheFeeOfTheLevelBefore) {
  const Purchase& c = GetParam();
  var(c.slot) = c.level;
  var(gv::AvailableFunds) = c.funds;
  // The rate depends on the slot and is multiplied by the level held before the purchase, not the
  // one being bought: the arena's step from 1 to 2 costs 4, not 8.
  const double fee = c.level * (c.slot == gv::ArenaRating            ? 4
                                : c.slot == gv::PreventRecoverRating ? 1.5
                                                                     : 3);
  app.office.ViewTeam();
  game.press("FacilitiesMC/" + std::string(c.button));
  EXPECT_EQ(num(var(c.slot)), c.bought ? c.level + 1 : c.level);
  EXPECT_DOUBLE_EQ(funds(), c.bought ? c.funds - fee : c.funds);
  // Only the arena adds seats, 1000 for a level; the medical purchase leaves the 23000 as they
  // were.
  EXPECT_EQ(num(userTeam().at(model::TeamCapacity)), c.seats);
  EXPECT_EQ(shown("SplashAlert"), !c.bought);
  if (!c.bought) {
    EXPECT_EQ(text("SplashAlert/Title"), "Need more Funds");
    EXPECT_EQ(text("SplashAlert/Alert"), "You do not have the funds needed to make this upgrade");
  }
}

// Funds equal to the fee are enough (1 x 4 = 4 and 3 x 1.5 = 4.5), while a tenth too little is
// refused (19.9 against 5 x 4 = 20, 26.9 against 9 x 3 = 27).
INSTANTIATE_TEST_SUITE_P(
    Cases, FacilityPurchase,
    ::testing::Values(
        Purchase{"ArenaAtExactlyTheFee", "Btn1", gv::ArenaRating, 1, 4, true, 24000},
        Purchase{"ArenaShortOfTheFee", "Btn1", gv::ArenaRating, 5, 19.9, false, 23000},
        Purchase{"MedicalAtExactlyTheFee", "Btn2", gv::PreventRecoverRating, 3, 4.5, true, 23000},
        Purchase{"TrainingShortOfTheFee", "Btn3", gv::StaminaMoraleRating, 9, 26.9, false, 23000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClubScreen, TheTopLevelOfTheArenaIsMaxAndCannotBeBoughtAgain) {
  var(gv::ArenaRating) = 9;
  var(gv::AvailableFunds) = 36;
  app.office.ViewTeam();
  game.press("FacilitiesMC/Btn1");
  EXPECT_EQ(num(var(gv::ArenaRating)), 10);
  EXPECT_DOUBLE_EQ(funds(), 0);
  EXPECT_EQ(club("Fee1"), "Max");
  EXPECT_EQ(width("Bar1"), 300);
  EXPECT_EQ(club("Stats1"), "24000 Capacity");
  // With 100 in hand, only the level itself can stop the next press, not a lack of funds.
  var(gv::AvailableFunds) = 100;
  game.press("FacilitiesMC/Btn1");
  EXPECT_EQ(num(var(gv::ArenaRating)), 10);
  // Neither tab offers an eleventh level.
  for (bool history : {false, true}) {
    if (history)
      app.office.FncTeamStats();
    else
      app.office.ViewTeam();
    game.press("FacilitiesMC/Btn1");
    EXPECT_EQ(num(var(gv::ArenaRating)), 10);
    EXPECT_DOUBLE_EQ(funds(), 100);
  }
}

TEST_F(ClubScreen, HypeRowsShowWholeSignedPointsAndOnlyTheFirstThirteen) {
  hypeRow("Win / Loss", "", -8);
  hypeRow("Star", "A. Stone", 5);
  hypeRow("Rebs", "A. Stone", 2.4);
  hypeRow("Assist", "A. Stone", 0);
  // Together with the four rows above this makes 16, three more than are shown.
  for (int k = 0; k < 12; ++k) hypeRow("Exciting", "B. Reed", 2);
  app.office.ViewTeam();
  EXPECT_EQ(rowsOf("PlayerHypeMC"), 13);
  EXPECT_EQ(row(0, "Trait"), "Win / Loss");
  EXPECT_EQ(row(0, "Name"), "");
  EXPECT_EQ(row(0, "Rating"), "-8");
  EXPECT_EQ(row(1, "Rating"), "+5");
  // The fraction of 2.4 is dropped from the text but the plus sign stays; zero gets no sign.
  EXPECT_EQ(row(2, "Rating"), "+2");
  EXPECT_EQ(row(3, "Rating"), "0");
  EXPECT_EQ(row(1, "Name"), "A. Stone");
}

TEST_F(ClubScreen, TheHistoryTabShowsTheLastFifteenSeasonsOldestFirst) {
  // The years run from 2001 to 2020, so the last fifteen begin with season 6, whose attendance is
  // 17006.
  historyOf(20);
  app.office.ViewTeam();
  game.press("FacilitiesMC/TeamStats");
  EXPECT_TRUE(shown("FacilitiesMC/TopLevel"));
  ASSERT_EQ(rowsOf("TeamStatsMC"), 15);
  EXPECT_EQ(row(0, "Year"), "2006");
  EXPECT_EQ(row(14, "Year"), "2020");
  EXPECT_EQ(row(14, "Playoffs"), "Champions 4-2");
  EXPECT_EQ(row(0, "Win"), "40");
  EXPECT_EQ(row(0, "Loss"), "40");
  EXPECT_EQ(row(0, "WinP"), "0.500");
  EXPECT_EQ(row(0, "AvgAtt"), "17006");
  // Hype and history rows are both reached through ArrayDisp1, so the old rows must be gone before
  // row 0 can mean a season.
  EXPECT_EQ(rowsOf("PlayerHypeMC"), 0);

  game.press("FacilitiesMC/Facilities");
  EXPECT_FALSE(shown("FacilitiesMC/TopLevel"));
  EXPECT_EQ(rowsOf("TeamStatsMC"), 0);
}

TEST_F(ClubScreen, NoHistoryYetGivesNoRows) {
  // Here the history is the number 0 and not a list, and the tab still has to open.
  userTeam()[model::TeamHistory] = 0;
  app.office.FncTeamStats();
  EXPECT_TRUE(shown("FacilitiesMC/TopLevel"));
  EXPECT_EQ(rowsOf("TeamStatsMC"), 0);
}

TEST_F(ClubScreen, CloseReturnsToTheHub) {
  for (bool history : {false, true}) {
    if (history)
      app.office.FncTeamStats();
    else
      app.office.ViewTeam();
    game.tap("FacilitiesMC/Btn5");
    EXPECT_FALSE(game.exists("FacilitiesMC"));
    EXPECT_TRUE(game.exists("MainTeamMenu"));
  }
}

}  // namespace
}  // namespace qx::moneytest

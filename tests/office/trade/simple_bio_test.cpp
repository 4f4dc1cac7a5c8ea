// The player card of the trade rows, opened from a row's Bio button over the trade page.
#include "office/trade/trade_fixture.h"

namespace qx::tradetest {
namespace {

// Row k of the partner's column is slot k of the roster plainRosters() fills, so row 0 is player
// 10 and row 1 is player 11. The tests change records after SetUp() has opened the page and still
// expect the new figures, because the card reads the record when it opens.
class TradeCard : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    plainRosters();
    // TradeTest::SetUp() has set the stage to RegularSeason, so this must follow it or be
    // overwritten.
    var(gv::SeasonStage) = gv::season_stage::StaffSigning;
    using namespace model;
    Value& p = player(10);
    p[PlayerStatlineGames] = 80;
    p[PlayerStatlineMinutes] = 30;
    p[PlayerStatlineAST] = 6;
    p[PlayerStatlineTO] = 2;
    // Both ends of the block are cleared, so a test starts without a season game unless it writes
    // one itself.
    for (int c = PlayerSeasonBlock.first; c <= PlayerSeasonBlock.last; ++c)
      p[static_cast<std::size_t>(c)] = 0;
    openPage();
  }
  void openCard(std::size_t row) { game.tap("ArrayDisp3[" + std::to_string(row) + "]/Bio"); }
  // A tap on the backdrop, outside the card.
  void closeCard() { game.tapAt(5, 5); }
  std::string card(std::string_view child) { return text("PlayerSimpleBio/" + std::string(child)); }
  double width(std::string_view child) {
    return game.element("PlayerSimpleBio/" + std::string(child)).width;
  }
};

TEST_F(TradeCard, OpensOverThePageFromTheRowsBioButton) {
  openCard(0);
  ASSERT_TRUE(shown("PlayerSimpleBio"));
  // PID holds the player's id, not the row tapped.
  EXPECT_EQ(num(app.PID), 10);
  EXPECT_EQ(card("Name"), "Test Player10");
  EXPECT_EQ(card("Team"), team(kPartner).at(model::TeamCity).text() + " " +
                              team(kPartner).at(model::TeamNickname).text());
  // Both figures come from plainPlayer(10, kPartner, 70, 2): the last 2 is the salary, and the
  // years keep their default of 2.
  EXPECT_EQ(card("Contract"), "2 Years, 2.00mil");
  EXPECT_EQ(card("ValueDisp"), "70");
  // The value bar is two units wide per point: 70 gives 140.
  EXPECT_EQ(width("Value"), 140);
  EXPECT_TRUE(game.element("PlayerSimpleBio/StatsBtn").glow);
  // A press on Bio opens the card only: the row is not chosen.
  EXPECT_TRUE(app.ThemToTrade.empty());
}

TEST_F(TradeCard, WithoutAGameEverySeasonTextShowsDashes) {
  openCard(0);
  // With no games played even plain totals such as FGM show dashes instead of 0.
  for (const char* t : {"PPG", "REB", "AST", "STL", "BLK", "TO", "FGM", "FGA", "TPTM", "TPTA",
                        "FTM", "FTA", "FGP", "TPP", "FTP"})
    EXPECT_EQ(card(std::string("Stats/") + t), "--") << t;
  EXPECT_EQ(card("Stats/Injury"), "");
}

TEST_F(TradeCard, TheSeasonLineAndTheInjury) {
  using namespace model;
  Value& p = player(10);
  // Points are averaged, 50 / 4 = 12.5, while field goals made stay a total: the card shows 20,
  // not 5 a game.
  p[PlayerSeasonGP] = 4;
  p[PlayerSeasonPTS] = 50;
  p[PlayerSeasonFGM] = 20;
  p[PlayerSeasonFGA] = 40;
  p[PlayerSeasonTPA] = 0;
  p[PlayerInjury] = "Sprained Ankle";
  p[PlayerInjuryGames] = 3;
  openCard(0);
  EXPECT_EQ(card("Stats/PPG"), "12.5");
  EXPECT_EQ(card("Stats/FGM"), "20");
  EXPECT_EQ(card("Stats/FGP"), "0.500");
  // A rate without an attempt has no value.
  EXPECT_EQ(card("Stats/TPP"), "--");
  EXPECT_EQ(card("Stats/Injury"), "Sprained Ankle, 3 Games");
}

TEST_F(TradeCard, ContractTexts) {
  struct Case {
    double years, salary;
    const char* text;
  };
  // 6.125 is exact in binary and so a true tie between two hundredths; the card must round it up
  // to 6.13. With 0 years left the salary is dropped from the text altogether.
  for (Case c : {Case{1, 1.5, "1 Year, 1.50mil"}, Case{3, 6.125, "3 Years, 6.13mil"},
                 Case{0, 2, "Contract Expired"}}) {
    player(10)[model::PlayerContractYears] = c.years;
    player(10)[model::PlayerSalary] = c.salary;
    openCard(0);
    EXPECT_EQ(card("Contract"), c.text);
    // The card lies over the rows, so it has to go before the next pass can tap Bio again.
    closeCard();
  }
}

TEST_F(TradeCard, RatingsAreShownUncappedAndPassingReadsTheMinutes) {
  using namespace model;
  // Bars grow past 100 as well: 112 x 2 = 224 for the value, and at three units a point 104 x 3 =
  // 312 for defence.
  player(10)[PlayerValue] = 112;
  player(10)[PlayerDefence] = 104;
  // Two passers with the same assists a game: the one with fewer minutes rates higher.
  plainPlayer(11, kPartner, 30);
  player(11)[PlayerStatlineMinutes] = 20;
  player(11)[PlayerStatlineAST] = 6;
  player(11)[PlayerStatlineTO] = 2;
  openCard(0);
  EXPECT_EQ(card("ValueDisp"), "112");
  EXPECT_EQ(width("Value"), 224);
  EXPECT_EQ(card("DefenceDisp"), "104");
  EXPECT_EQ(width("Defence"), 312);
  EXPECT_EQ(card("PassingDisp"), "65");  // 6 / 30 x 327 = 65.4
  EXPECT_EQ(card("BallSecurityDisp"), "57");
  closeCard();
  openCard(1);
  EXPECT_EQ(card("PassingDisp"), "98");  // 6 / 20 x 327 = 98.1
}

TEST_F(TradeCard, ANumberThatIsNoNumberShowsDashes) {
  using namespace model;
  // Passing divides assists by minutes, so 6 / 0 yields no finite figure to print or to size a bar
  // with.
  player(10)[PlayerStatlineMinutes] = 0;
  player(10)[PlayerStatlineTO] = 0;
  openCard(0);
  for (const char* r :
       {"Passing", "Rebounding", "Steals", "Blocks", "ShootingTendency", "BallSecurity"}) {
    EXPECT_EQ(card(std::string(r) + "Disp"), "--") << r;
    // The bar falls back to a width of 1, not 0.
    EXPECT_EQ(width(r), 1) << r;
  }
}

TEST_F(TradeCard, ClosingLeavesThePageAsItWas) {
  tapRow(false, 0);
  tapRow(true, 1);
  const double desire = pageDesire();
  // A row other than the chosen one is used, so a selection made by mistake would show up in
  // ThemToTrade below.
  openCard(2);
  // A release on the card itself keeps it open; one on the backdrop closes it.
  game.release("PlayerSimpleBio/Name");
  EXPECT_TRUE(shown("PlayerSimpleBio"));
  game.tapAt(5, 5);
  EXPECT_FALSE(shown("PlayerSimpleBio"));
  EXPECT_TRUE(sameAs(app.ThemToTrade, Value{0}));
  EXPECT_TRUE(sameAs(app.UsToTrade, Value{1}));
  EXPECT_TRUE(app.ArrayDisp3[0]->glow);
  EXPECT_EQ(pageDesire(), desire);
}

}  // namespace
}  // namespace qx::tradetest

// The trade page: its opening, the partner and cash steppers, the figures and bars, the choice
// rule on the rows and the scrolling of the two columns.
#include "office/trade/trade_fixture.h"

namespace qx::tradetest {
namespace {

// Checks the trade page through its figures, its two columns of rows and the choices held in
// UsToTrade and ThemToTrade. SetUp gives both clubs plain rosters in an off-season stage; a test
// then opens the page, steps, taps or drags, and reads back panel texts, bar widths and row
// positions. The office's o is the partner club and p the cash in millions, positive when the user
// gives. Changing partner clears both the cash and the choices, while choosing a row only
// refreshes the figures.
class TradePage : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    plainRosters();
    var(gv::SeasonStage) = gv::season_stage::StaffSigning;
  }
  std::string panelText(std::string_view child) {
    return text("FASortOptionsMC/Trade/" + std::string(child));
  }
  double panelWidth(std::string_view child) {
    return game.element("FASortOptionsMC/Trade/" + std::string(child)).width;
  }
};

TEST_F(TradePage, TheOffSeasonPageOpensAloneOnTheFirstClub) {
  team(0)[model::TeamRelations] = 40;
  app.office.FncOffSeasonTrades();
  EXPECT_EQ(app.office.o, 0);
  EXPECT_EQ(app.office.p, 0);
  EXPECT_EQ(num(var(gv::CPUTradeBonus)), 0);
  EXPECT_FALSE(shown("MainMenuPreseason"));
  EXPECT_FALSE(shown("OffSeasonTasks"));
  EXPECT_EQ(app.SplashPage2->x, 0);
  EXPECT_EQ(app.SplashPage2->y, 45);
  EXPECT_EQ(panelText("Team"), team(0).at(model::TeamCity).text());
  EXPECT_EQ(panelText("GiveFunds"), "Give 0.0mil");
  EXPECT_EQ(panelText("Sal"), "8.0mil");
  EXPECT_EQ(panelText("Cap"), "54.5mil");
  EXPECT_EQ(panelText("Funds"), "12.0mil");
  // The relations bar is three wide per point, so relations of 40 give 120.
  EXPECT_EQ(panelWidth("Bar1"), 120);
  // The rows: the user's three players and four picks at x 10, the partner's at 495, 60 apart.
  ASSERT_EQ(app.ArrayDisp2.size(), 7u);
  EXPECT_EQ(app.ArrayDisp2[1]->x, 10);
  EXPECT_EQ(app.ArrayDisp2[1]->y, 150);
  EXPECT_EQ(app.ArrayDisp3[0]->x, 495);
  EXPECT_EQ(text("ArrayDisp2[0]/Name"), "T. Player0");
  EXPECT_EQ(game.element("ArrayDisp2[0]/Value").width, 120);
  EXPECT_FALSE(game.element("ArrayDisp2[0]/Injured").visible);
  EXPECT_EQ(text("ArrayDisp2[3]/Name"), "1st Round Draft Pick");
  EXPECT_EQ(text("ArrayDisp2[3]/Year"), "2014");
  EXPECT_EQ(text("ArrayDisp2[5]/Name"), "1st Round Draft Pick");
  EXPECT_EQ(text("ArrayDisp2[5]/Year"), "2015");
  EXPECT_EQ(text("ArrayDisp2[6]/Name"), "2nd Round Draft Pick");
  EXPECT_EQ(text("ArrayDisp2[3]/Team"), team(kUser).at(model::TeamCity).text() + " " +
                                            team(kUser).at(model::TeamNickname).text());
  // A pick row carries its round as text in Ident, where a player row carries a number.
  EXPECT_TRUE(looseEquals(app.ArrayDisp2[4]->get("Ident"), "2ndRound"));
  EXPECT_TRUE(looseEquals(app.ArrayDisp2[0]->get("Ident"), 0));
  // The panel lies above the rows and their touch areas.
  EXPECT_EQ(app.stage.root().children().back(), app.SplashPage2);
  // Back leads to the current off-season task.
  game.tap("FASortOptionsMC/Btn5");
  EXPECT_TRUE(shown("MainMenuPreseason"));
}

TEST_F(TradePage, ThePartnerStepperSkipsTheUserAndWraps) {
  // The user's own club is stepped over even when the wrap lands on it: for user 0, going up from
  // 29 reaches 0 and moves on to 1. For user 4 the same step stops at 0.
  struct Case {
    int user, from;
    bool up;
    int to;
  };
  for (Case c : {Case{4, 3, true, 5}, Case{4, 5, false, 3}, Case{0, 29, true, 1},
                 Case{0, 1, false, 29}, Case{29, 28, true, 0}, Case{29, 0, false, 28},
                 Case{4, 29, true, 0}, Case{4, 0, false, 29}}) {
    var(gv::UserTeamIndex) = c.user;
    app.office.FncOffSeasonTrades();
    app.office.o = c.from;
    // Cash and a choice are planted first, so the checks below prove that the step itself clears
    // them.
    app.office.p = 2;
    app.UsToTrade.push(0);
    c.up ? app.office.FncTradeplus1() : app.office.FncTrademinus1();
    EXPECT_EQ(app.office.o, c.to) << c.user << " " << c.from;
    EXPECT_EQ(app.office.p, 0);
    EXPECT_TRUE(app.UsToTrade.empty());
    EXPECT_EQ(panelText("Team"), team(c.to).at(model::TeamCity).text());
  }
  // Opening follows the same skip: the first club is the user's, so the page starts on club 1.
  var(gv::UserTeamIndex) = 0;
  app.office.FncOffSeasonTrades();
  EXPECT_EQ(app.office.o, 1);
}

TEST_F(TradePage, TheCashStopsAtTenEitherWay) {
  openPage();
  // A step is half a million, so 25 steps would reach 12.5 if nothing stopped them at 10.
  for (int k = 0; k < 25; ++k) app.office.FncTradeplus2();
  EXPECT_EQ(app.office.p, 10);
  EXPECT_EQ(panelText("GiveFunds"), "Give 10.0mil");
  EXPECT_EQ(panelText("Funds"), "2.0mil");
  // From 10, 24 steps down take off 12 and leave -2, which the panel words as "Take" with the sign
  // dropped.
  for (int k = 0; k < 24; ++k) app.office.FncTrademinus2();
  EXPECT_EQ(panelText("GiveFunds"), "Take 2.0mil");
  for (int k = 0; k < 25; ++k) app.office.FncTrademinus2();
  EXPECT_EQ(app.office.p, -10);
  EXPECT_EQ(panelText("GiveFunds"), "Take 10.0mil");
  // Taking adds to the funds shown: 12 + 10 = 22, against 12 - 10 = 2 when giving.
  EXPECT_EQ(panelText("Funds"), "22.0mil");
}

TEST_F(TradePage, TheDesireBarStaysWithinOneAndThreeHundred) {
  struct Case {
    // Only a negative desire is raised to width 1: relations of 80 give -40 and show 1, while a
    // desire of exactly 0 keeps width 0. At the top, 400 + 150 - 200 = 350 is cut to 300.
    double relations, bonus, width;
  };
  // Page desire = bonus + 2 x relations - 200.
  for (Case c : {Case{80, 0, 1}, Case{100, 0, 0}, Case{50, 200, 100}, Case{75, 400, 300},
                 Case{30, 250, 110}}) {
    team(kPartner)[model::TeamRelations] = c.relations;
    openPage();
    // Opening the off-season page leaves the bonus at 0, so it is set afterwards and the bars are
    // refreshed by hand.
    var(gv::CPUTradeBonus) = c.bonus;
    app.office.UpdateTradePage();
    EXPECT_EQ(panelWidth("Bar2"), c.width) << c.relations << " " << c.bonus;
    EXPECT_EQ(panelWidth("Bar1"), 3 * c.relations);
  }
}

TEST_F(TradePage, AtMostFourItemsASideAndOnlyPlayersUnderContract) {
  // With no contract years left, player 1 can be neither added nor lit.
  player(1)[model::PlayerContractYears] = 0;
  openPage();
  tapRow(true, 1);
  EXPECT_TRUE(app.UsToTrade.empty());
  EXPECT_FALSE(app.ArrayDisp2[1]->glow);
  // Players and picks share the limit of four: rows 0 and 2 are players, 3 and 4 this year's
  // picks.
  for (std::size_t k : {0u, 2u, 3u, 4u}) tapRow(true, k);
  EXPECT_TRUE(sameAs(app.UsToTrade, Value{0, 2, 3, 4}));
  EXPECT_TRUE(app.ArrayDisp2[4]->glow);
  EXPECT_TRUE(app.ArrayDisp2[4]->get("Selected").truthy());
  tapRow(true, 5);
  EXPECT_EQ(app.UsToTrade.size(), 4u);
  EXPECT_FALSE(app.ArrayDisp2[5]->glow);
  // Taking one back frees a place; the other side counts apart.
  tapRow(true, 2);
  EXPECT_TRUE(sameAs(app.UsToTrade, Value{0, 3, 4}));
  EXPECT_FALSE(app.ArrayDisp2[2]->glow);
  tapRow(true, 5);
  // A new choice goes to the end, so the list keeps the order of choosing, not a slot freed in the
  // middle.
  EXPECT_TRUE(sameAs(app.UsToTrade, Value{0, 3, 4, 5}));
  tapRow(false, 0);
  // The lists hold row positions, not player ids: the partner's first row is player 10, yet 0 is
  // stored.
  EXPECT_TRUE(sameAs(app.ThemToTrade, Value{0}));
}

TEST_F(TradePage, AChoiceRefreshesTheFiguresWithoutRebuildingTheRows) {
  openPage();
  // A copy of the row list: comparing it after the tap shows that the same row objects are still
  // in place.
  const auto rows = app.ArrayDisp2;
  tapRow(true, 0);
  EXPECT_EQ(app.ArrayDisp2, rows);
  // Player 0 earns 5 of the 8 million payroll, so choosing him leaves 3; the partner's player then
  // adds 2.
  EXPECT_EQ(panelText("Sal"), "3.0mil");
  EXPECT_DOUBLE_EQ(pageDesire(), 6400 + 100 - 200);
  EXPECT_EQ(panelWidth("Bar2"), 300);
  tapRow(false, 0);
  EXPECT_EQ(panelText("Sal"), "5.0mil");
  // A touch begin keeps the chosen rows lit.
  game.drag(100, 300, 100, 310, 100);
  EXPECT_TRUE(app.ArrayDisp2[0]->glow);
}

TEST_F(TradePage, EightRowsStandStillAndNineScroll) {
  // Five players and four picks on the partner's side, eight on the user's.
  rosterOf(kUser, {0, 1, 2, plainPlayer(3, kUser, 50)});
  rosterOf(kPartner, {10, 11, 12, 13, 14});
  openPage();
  ASSERT_EQ(app.ArrayDisp2.size(), 8u);
  ASSERT_EQ(app.ArrayDisp3.size(), 9u);
  // The finger lifts at y 250, and (250 - 90) / 60 falls in row 2, the row found chosen below.
  game.drag(100, 400, 100, 250, 200);
  game.runUntilIdle();
  EXPECT_EQ(app.ArrayDisp2[0]->y, 90);
  // A column that cannot scroll takes the lifted finger for a tap on the row beneath it.
  EXPECT_TRUE(sameAs(app.UsToTrade, Value{2}));
  // Nine rows end at 90 + 8 x 60 = 570, below the resting place of a last row at 505, so this
  // column has room to move.
  game.drag(600, 400, 600, 370, 200);
  game.runUntilIdle();
  // The partner's column moved up, its first row above the top.
  EXPECT_LT(app.ArrayDisp3[0]->y, 90);
  EXPECT_DOUBLE_EQ(app.ArrayDisp3[1]->y - app.ArrayDisp3[0]->y, 60);
  EXPECT_TRUE(app.ThemToTrade.empty());
}

TEST_F(TradePage, AFlickPastTheEndSnapsTheColumnThere) {
  openPage();
  ASSERT_EQ(app.ArrayDisp3.size(), 16u);
  game.drag(600, 500, 600, 100, 100);
  game.runUntilIdle();
  EXPECT_EQ(app.ArrayDisp3.back()->y, 505);
  // Sixteen rows span 15 gaps of 60, so with the last at 505 the first rests at -395.
  EXPECT_EQ(app.ArrayDisp3.front()->y, 505 - 15 * 60);
  EXPECT_FALSE(app.GlideTimerTradeThem->running());
  EXPECT_FALSE(app.DragTimerTradeThem->running());
  // The rows scrolled past the top lie under the title band, those past the bottom under the
  // band below the strip.
  for (double y : {20.0, 80.0, 620.0}) {
    // The walk climbs from the touched element to its ancestors. It ends at null if a row was hit,
    // and the comparison then fails.
    const display::Element* e = app.stage.hitTest(600, y);
    while (e && e != app.SplashPage2.get()) e = e->parent();
    EXPECT_EQ(e, app.SplashPage2.get()) << "at y " << y;
  }
  game.drag(600, 100, 600, 600, 100);
  game.runUntilIdle();
  EXPECT_EQ(app.ArrayDisp3.front()->y, 90);
  // The other column never moved.
  EXPECT_EQ(app.ArrayDisp2.front()->y, 90);
}

TEST_F(TradePage, AFingerLiftedOffTheColumnEndsItsDrag) {
  openPage();
  game.drag(600, 400, 600, 380, 100);
  game.runUntilIdle();
  EXPECT_FALSE(app.DragTimerTradeThem->running());
  // Lifted over the user's column: no tap there.
  game.drag(600, 300, 100, 300, 100);
  game.runUntilIdle();
  EXPECT_TRUE(app.UsToTrade.empty());
  // This covers both gestures: neither the short scroll nor the drag that left the column chose a
  // partner row.
  EXPECT_TRUE(app.ThemToTrade.empty());
  EXPECT_FALSE(app.DragTimerTradeThem->running());
}

TEST_F(TradePage, TheTradeTabIsRefusedPastTheDeadline) {
  struct Case {
    // The last game allowed is at seven tenths of the season: 0.7 x 80 = 56 still opens the page,
    // 57 is refused.
    int seasonLength, played;
    bool refused;
  };
  for (Case c : {Case{80, 56, false}, Case{80, 57, true}, Case{60, 42, false}, Case{60, 43, true},
                 Case{30, 21, false}, Case{30, 22, true}}) {
    // An alert left by a refused case would otherwise be mistaken for one raised by the next.
    app.shell.ClearScreen();
    var(gv::SeasonLength) = c.seasonLength;
    // Games played are counted as wins plus losses, here 47 + 10 for 57.
    team(kUser)[model::TeamWins] = c.played - 10;
    team(kUser)[model::TeamLosses] = 10;
    // The bonus and the choice are markers: an opened page resets both, while a refusal must leave
    // the bonus at 350.
    var(gv::CPUTradeBonus) = 350;
    app.UsToTrade = Value{1};
    app.office.FncFASortBtn2();
    EXPECT_EQ(shown("AlertPage"), c.refused) << c.seasonLength << " " << c.played;
    if (c.refused) {
      EXPECT_EQ(text("AlertPage/Title"), "Trade Deadline Passed");
      EXPECT_EQ(text("AlertPage/Alert"),
                "You have passed the trade deadline. You can trade again in the off season.");
      EXPECT_EQ(num(var(gv::CPUTradeBonus)), 350);
    } else {
      EXPECT_EQ(num(var(gv::CPUTradeBonus)), 0);
      EXPECT_TRUE(app.UsToTrade.empty());
      EXPECT_FALSE(app.ArrayDisp2.empty());
    }
  }
}

}  // namespace
}  // namespace qx::tradetest

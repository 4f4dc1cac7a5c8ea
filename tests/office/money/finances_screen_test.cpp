// The finances screen: the financials page's texts, the jersey page's cursor and printing, and
// the sales rows.
#include "office/money/money_fixture.h"

namespace qx::moneytest {
namespace {

// Checks the three pages of the finances screen, starting from 12 million and no staff. A test
// first sets up contracts, roster and revenues, calls CalculateTeamSal where the payroll matters,
// and then opens the screen with ViewFinancials; Btn1, Btn2 and Btn3 switch between the
// financials, jersey and sales pages. Funds and salaries are held in millions, revenues in single
// units, and the page texts show both in millions.
class FinancesScreen : public MoneyTest {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    noStaff();
    var(gv::AvailableFunds) = 12;
  }
  std::string page(std::string_view child) {
    return text("FinancialsMCHeader/FinancialsDisp/" + std::string(child));
  }
  std::string merch(std::string_view child) {
    return text("FinancialsMCHeader/MerchandiseDisp/" + std::string(child));
  }
  void openJerseys() {
    app.office.ViewFinancials();
    game.press("FinancialsMCHeader/Btn2");
  }
  // Ids and slots are the same here, 0 to 12, so the name under the cursor also tells its slot.
  void thirteenPlayers() {
    Value list = Value::emptyList();
    for (int id = 0; id < 13; ++id) {
      plainPlayer(id, 1, 2);
      list.push(id);
    }
    app.Roster[kUser] = list;
  }
};

TEST_F(FinancesScreen, TheFinancialsPageShowsEachFigureWithItsDecimals) {
  staffPost(model::TeamHeadCoach, 10, 2.0, 1);
  staffPost(model::TeamScout, 11, 1.25, 2);
  plainPlayer(0, 5, 1);
  plainPlayer(1, 4.5, 3);
  rosterOf({0, 1});
  // The payroll is worked out only after the contracts and the roster are in place. It comes to 5
  // + 4.5 = 9.5, and the average over two players is 4.75.
  app.office.CalculateTeamSal(kUser);
  revenue(2350000, 0, 21582, 10791);
  app.office.ViewFinancials();
  EXPECT_TRUE(shown("FinancialsMCHeader/FinancialsDisp"));
  EXPECT_FALSE(shown("FinancialsMCHeader/MerchandiseDisp"));
  EXPECT_FALSE(shown("FinancialsMCHeader/SalesDisp"));
  EXPECT_FALSE(game.exists("HeaderDisplay")) << "no header bar";
  EXPECT_FALSE(game.exists("MainTeamMenu")) << "no menu";
  EXPECT_EQ(page("Ticket"), "2.4mil");
  EXPECT_EQ(page("Playoff"), "0.0mil");
  EXPECT_EQ(page("Merchandise"), "0.02mil");
  EXPECT_EQ(page("International"), "0.01mil");
  EXPECT_EQ(page("Player"), "9.5mil");
  EXPECT_EQ(page("Staff"), "3.3mil");  // 3.25, the tie rounded up
  // Contracts in their last year: the head coach's 2.0 and the first player's 5. The scout and the
  // second player have more than one year left and are not counted.
  EXPECT_EQ(page("Contracts"), "7.0mil");
  EXPECT_EQ(page("CapRoom"), "53.0mil");
  EXPECT_EQ(page("Average"), "4.8mil");  // 4.75
  EXPECT_EQ(page("Current"), "12.0mil");
  // 12 + 2.382164 - 3.25 - (9.5 - 7)
  EXPECT_EQ(page("Projected"), "8.6mil");
}

// With nobody on the roster the payroll is just the 3 million of released salary. The average
// shows that sum instead of dividing by zero players, and no contract is left to expire.
TEST_F(FinancesScreen, BothFormsOfAnEmptyRosterShowTheSameAverage) {
  var(gv::DroppedPlayerSalary) = 3;
  for (const Value& empty : {model::EmptyRoster(), Value::emptyList()}) {
    app.Roster[kUser] = empty;
    app.office.CalculateTeamSal(kUser);
    app.office.ViewFinancials();
    EXPECT_EQ(page("Average"), "3.0mil");
    EXPECT_EQ(page("Contracts"), "0.0mil");
  }
}

TEST_F(FinancesScreen, TheCursorWrapsOverTheRoster) {
  thirteenPlayers();
  openJerseys();
  EXPECT_TRUE(shown("FinancialsMCHeader/MerchandiseDisp"));
  EXPECT_FALSE(shown("FinancialsMCHeader/FinancialsDisp"));
  EXPECT_EQ(merch("Jerseys"), "T. Player0");
  // One step back from slot 0 lands on slot 12, and one step forward from there returns to 0.
  game.press("FinancialsMCHeader/MerchandiseDisp/minus2");
  EXPECT_EQ(merch("Jerseys"), "T. Player12");
  game.press("FinancialsMCHeader/MerchandiseDisp/plus2");
  EXPECT_EQ(merch("Jerseys"), "T. Player0");
  game.press("FinancialsMCHeader/MerchandiseDisp/plus2");
  EXPECT_EQ(merch("Jerseys"), "T. Player1");
  // Opening the page again starts at the first slot.
  game.press("FinancialsMCHeader/Btn1");
  game.press("FinancialsMCHeader/Btn2");
  EXPECT_EQ(merch("Jerseys"), "T. Player0");
}

TEST_F(FinancesScreen, PrintingAtFundsOfExactlyOneLeavesNothing) {
  thirteenPlayers();
  // A print run of 50000 jerseys costs 1 million, so these funds pay for exactly one.
  var(gv::AvailableFunds) = 1.0;
  openJerseys();
  // The cursor moves to slot 1 first, which is why the stock is looked up on player 1.
  game.press("FinancialsMCHeader/MerchandiseDisp/plus2");
  game.tap("FinancialsMCHeader/MerchandiseDisp/PrintBtn");
  EXPECT_EQ(num(player(1).at(model::PlayerJerseyUnits)), 50000);
  EXPECT_EQ(merch("Units"), "50000");
  EXPECT_EQ(merch("Funds"), "0.0mil");
  EXPECT_FALSE(shown("SplashAlert"));

  game.tap("FinancialsMCHeader/MerchandiseDisp/PrintBtn");
  EXPECT_EQ(text("SplashAlert/Title"), "Need more Funds");
  EXPECT_EQ(text("SplashAlert/Alert"), "You do not have the funds needed to make these Jerseys");
  // A refused run changes neither the stock nor the funds.
  EXPECT_EQ(num(player(1).at(model::PlayerJerseyUnits)), 50000);
  EXPECT_DOUBLE_EQ(funds(), 0);
}

TEST_F(FinancesScreen, AnEmptyRosterHasNothingToPrint) {
  app.Roster[kUser] = model::EmptyRoster();
  openJerseys();
  EXPECT_EQ(merch("Jerseys"), "--");
  EXPECT_EQ(merch("Units"), "--");
  EXPECT_EQ(merch("Funds"), "12.0mil");
  // The funds of 12 would cover a run, so it is the lack of a player that stops it, and that
  // happens without an alert. Moving the cursor must also cope with having no slots.
  game.press("FinancialsMCHeader/MerchandiseDisp/plus2");
  game.tap("FinancialsMCHeader/MerchandiseDisp/PrintBtn");
  EXPECT_DOUBLE_EQ(funds(), 12);
  EXPECT_FALSE(shown("SplashAlert"));
}

TEST_F(FinancesScreen, TheSalesPageListsOnlyPlayersWithJerseys) {
  plainPlayer(0, 1, 2);                                  // nothing: no row
  plainPlayer(1, 1, 2)[model::PlayerJerseyUnits] = 100;  // stock, nothing sold
  Value& seller = plainPlayer(2, 1, 2);
  seller[model::PlayerPosition] = "SG";
  seller[model::PlayerJerseysSold] = 654;
  // The 654 sold and these 49346 make up one full run of 50000. At a price of 33 the sales bring
  // 21582, shown as 0.02mil.
  seller[model::PlayerJerseyUnits] = 49346;
  rosterOf({0, 1, 2});
  app.office.ViewFinancials();
  game.press("FinancialsMCHeader/Btn3");
  EXPECT_TRUE(shown("FinancialsMCHeader/SalesDisp"));
  ASSERT_EQ(rowsOf("PlayerSoldMC"), 2);
  // Rows are numbered without gaps: player 0 is left out, so player 1 takes row 0.
  EXPECT_EQ(row(0, "Player"), "T. Player1");
  EXPECT_EQ(row(0, "Sold"), "0");
  EXPECT_EQ(row(0, "Units"), "100");
  EXPECT_EQ(row(0, "Revenue"), "0.00mil");
  EXPECT_EQ(row(1, "Position"), "SG");
  EXPECT_EQ(row(1, "Sold"), "654");
  EXPECT_EQ(row(1, "Units"), "49346");
  EXPECT_EQ(row(1, "Revenue"), "0.02mil");
  // A larger y is further down the stage, so the rows follow the roster order from the top.
  EXPECT_GT(app.ArrayDisp1[1]->y, app.ArrayDisp1[0]->y);

  // Each tab takes the rows away; the sales tab lays them once.
  game.press("FinancialsMCHeader/Btn3");
  // Still two and not four: pressing the tab that is already open must not add a second set.
  EXPECT_EQ(rowsOf("PlayerSoldMC"), 2);
  game.press("FinancialsMCHeader/Btn2");
  EXPECT_EQ(rowsOf("PlayerSoldMC"), 0);
  game.press("FinancialsMCHeader/Btn3");
  game.press("FinancialsMCHeader/Btn1");
  EXPECT_EQ(rowsOf("PlayerSoldMC"), 0);
  EXPECT_TRUE(shown("FinancialsMCHeader/FinancialsDisp"));
}

TEST_F(FinancesScreen, CloseReturnsToTheHubInTheRegularSeason) {
  app.office.ViewFinancials();
  game.tap("FinancialsMCHeader/Btn5");
  EXPECT_TRUE(game.exists("HeaderDisplay"));
  EXPECT_TRUE(game.exists("MainTeamMenu"));
  EXPECT_FALSE(game.exists("FinancialsMCHeader"));
}

}  // namespace
}  // namespace qx::moneytest

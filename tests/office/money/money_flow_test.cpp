// The club's money as a new user meets it: from the main menu to the hub's Finances and Team
// buttons, jerseys printed and sold at the next game, a facility level bought and a dearer one
// refused, and the founded club's off-season Finances.
#include <string>

#include "model/league_lists.h"
#include "model/player_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::menutest {
namespace {

class MoneyFlow : public MenuTest {
 protected:
  void accept() {
    tap("CitySelection/Accept");
    ASSERT_TRUE(game->runUntilIdle());
  }
  void takeOverTeam(int row) {
    newExistingTeamGame(1);
    tap("ArrayDisp1[" + std::to_string(row) + "]");
    accept();
    ASSERT_TRUE(shown("MainTeamMenu"));
  }
  std::string fin(std::string_view child) {
    return text("FinancialsMCHeader/FinancialsDisp/" + std::string(child));
  }
  int user() { return static_cast<int>(num(var(gv::UserTeamIndex))); }
  int firstPlayer() { return model::rosterIds(app().Roster.at(user())).at(0); }
};

TEST_F(MoneyFlow, AClubTakenOverPrintsJerseysThatSellAtItsNextGame) {
  takeOverTeam(6);
  tap("MainTeamMenu/Btn8");
  ASSERT_TRUE(shown("FinancialsMCHeader/FinancialsDisp"));
  EXPECT_FALSE(game->exists("HeaderDisplay"));
  EXPECT_EQ(fin("Current"), "12.0mil");
  EXPECT_EQ(fin("Ticket"), "0.0mil");
  EXPECT_EQ(fin("Merchandise"), "0.00mil");
  EXPECT_EQ(fin("Player"), fixed(num(userTeam().at(model::TeamSalary)), 1) + "mil");

  game->press("FinancialsMCHeader/Btn2");
  tap("FinancialsMCHeader/MerchandiseDisp/PrintBtn");
  EXPECT_EQ(text("FinancialsMCHeader/MerchandiseDisp/Units"), "50000");
  EXPECT_EQ(text("FinancialsMCHeader/MerchandiseDisp/Funds"), "11.0mil");
  game->press("FinancialsMCHeader/Btn3");
  EXPECT_EQ(text("ArrayDisp1[0]/Units"), "50000");
  EXPECT_EQ(text("ArrayDisp1[0]/Revenue"), "0.00mil");
  tap("FinancialsMCHeader/Btn5");
  ASSERT_TRUE(shown("MainTeamMenu"));
  EXPECT_FALSE(game->exists("FinancialsMCHeader"));

  // The next game sells some of the stock, at home or abroad.
  tap("MainTeamMenu/Btn10");
  game->runUntilIdle();
  tap("InGameStats/NextGame");
  game->runUntilIdle();
  tap("InGameStats/NextGameBtnToday");
  game->runUntilIdle();
  const Value& p = app().players.at(static_cast<std::size_t>(firstPlayer()));
  const double sold = num(p.at(model::PlayerJerseysSold));
  EXPECT_GT(sold, 0);
  EXPECT_EQ(num(p.at(model::PlayerJerseyUnits)), 50000 - sold);
  EXPECT_EQ(num(var(gv::MerchandiseRevenue)) + num(var(gv::InternationalRevenue)), sold * 33);
}

TEST_F(MoneyFlow, TheClubScreenBuysALevelRefusesADearerOneAndShowsHypeAndHistory) {
  takeOverTeam(6);
  tap("MainTeamMenu/Btn9");
  ASSERT_TRUE(shown("FacilitiesMC"));
  EXPECT_FALSE(shown("FacilitiesMC/TopLevel"));
  EXPECT_EQ(text("FacilitiesMC/Rating2"), "5");
  // The hub rebuilt the hype on its visit: the record row first, at 0-0.
  EXPECT_EQ(text("ArrayDisp1[0]/Trait"), "Win / Loss");
  EXPECT_EQ(text("ArrayDisp1[0]/Rating"), "0");
  EXPECT_EQ(text("FacilitiesMC/Rating4"),
            fixed(num(userTeam().at(model::TeamHypePercent)), 0) + "%");

  game->press("FacilitiesMC/Btn2");  // medical: 7.5 of the 12.0
  EXPECT_EQ(text("FacilitiesMC/Rating2"), "6");
  EXPECT_EQ(text("FacilitiesMC/Stats2"), "+6 Prevent & Recover");
  EXPECT_EQ(text("FacilitiesMC/Fee2"), "9.0mil");
  EXPECT_NEAR(num(var(gv::AvailableFunds)), 4.5, 1e-9);
  game->press("FacilitiesMC/Btn1");  // the arena's 20.0 is out of reach
  EXPECT_EQ(text("SplashAlert/Title"), "Need more Funds");
  EXPECT_EQ(text("FacilitiesMC/Rating1"), "5");
  tap("SplashAlert/Done");

  game->press("FacilitiesMC/TeamStats");
  EXPECT_TRUE(shown("FacilitiesMC/TopLevel"));
  game->press("FacilitiesMC/Facilities");
  EXPECT_FALSE(shown("FacilitiesMC/TopLevel"));
  tap("FacilitiesMC/Btn5");
  EXPECT_TRUE(shown("MainTeamMenu"));
  EXPECT_EQ(text("HeaderDisplay/Funds"), "4.5mil");
}

TEST_F(MoneyFlow, AFoundedClubSeesItsFundsInTheOffSeason) {
  choose("Btn2");
  tap("MainMenuImg/Slot2");
  accept();
  ASSERT_TRUE(shown("MainMenuPreseason"));
  tap("MainMenuPreseason/Btn8");
  EXPECT_EQ(fin("Current"), "44.0mil");
  EXPECT_EQ(fin("Projected"), "44.0mil");
  EXPECT_EQ(fin("Average"), "0.0mil");
  EXPECT_EQ(fin("Player"), "0.0mil");
  game->press("FinancialsMCHeader/Btn2");
  EXPECT_EQ(text("FinancialsMCHeader/MerchandiseDisp/Jerseys"), "--");
  tap("FinancialsMCHeader/Btn5");
  EXPECT_FALSE(game->exists("FinancialsMCHeader"));
  EXPECT_TRUE(shown("OffSeasonTasks"));
}

}  // namespace
}  // namespace qx::menutest

// Buying perks on the profile and their countdown after the user's games.
#include <gtest/gtest.h>

#include "people/profile/profile_fixture.h"

namespace qx::profiletest {
namespace {

using namespace model;

class ProfilePerks : public ProfileTest {
 protected:
  void SetUp() override {
    // Thirty games make a tenth of the season 3, the length of one purchase in these tests.
    app.GameVariables[gv::SeasonLength] = 30;
    openRow(0);
    game.tap("PlayerBio/Btn2");
  }
  Value& funds() { return app.GameVariables[gv::AvailableFunds]; }
  void buy(int k) { game.tap("PlayerBio/Perks/Btn" + std::to_string(k)); }
  // The alert must exist and also be on the stage; the pointer is tested first, before its element
  // is looked up.
  bool alertUp() { return app.SplashAlert && app.stage.contains(app.SplashAlert.get()); }
  void closeAlert() { game.tap("SplashAlert/Done"); }
};

TEST_F(ProfilePerks, FundsEqualToTheCostBuyATenthOfTheSeason) {
  // Exactly the price of this perk: the purchase is allowed when nothing is left over, and refused
  // only below the cost, as with 0.019 further down.
  funds() = 0.02;
  buy(1);
  EXPECT_EQ(num(funds()), 0);
  EXPECT_EQ(num(shownPlayer().at(PlayerPerkMoraleAndRest)), 3);
  EXPECT_EQ(text("Perks/Games1"), "3 games");
  EXPECT_EQ(bio("Perks/Games1").textColour(), 0x339900u);
  EXPECT_EQ(bio("Perks/Games2").textColour(), 0x000033u);
  EXPECT_FALSE(alertUp());
}

TEST_F(ProfilePerks, ASecondPurchaseLengthensARunningPerk) {
  funds() = 1;
  buy(3);
  buy(3);
  // The second purchase adds its 3 games to the 3 still to run and is paid for again at 0.005.
  EXPECT_EQ(num(shownPlayer().at(PlayerPerkPersonalityAndFame)), 6);
  EXPECT_DOUBLE_EQ(num(funds()), 1 - 0.005 - 0.005);
}

TEST_F(ProfilePerks, ACounterThatRanOutOrWasNeverBoughtRestartsAtATenth) {
  funds() = 1;
  shownPlayer()[PlayerPerkExtraRest] = 0;
  // Both 0 and -1 count as not running. Adding to the old counter would give 2 games here instead
  // of 3.
  shownPlayer()[PlayerPerkExtraDevelopment] = -1;
  buy(6);
  buy(7);
  EXPECT_EQ(num(shownPlayer().at(PlayerPerkExtraRest)), 3);
  EXPECT_EQ(num(shownPlayer().at(PlayerPerkExtraDevelopment)), 3);
}

TEST_F(ProfilePerks, TooFewFundsRefuseWithAnAlertAndChangeNothing) {
  funds() = 0.019;
  shownPlayer()[PlayerPerkMoraleAndRest] = Value();  // a drafted rookie's counter
  buy(1);
  ASSERT_TRUE(alertUp());
  EXPECT_EQ(game.textOf("SplashAlert/Title"), "Not Enough Funds");
  EXPECT_EQ(game.textOf("SplashAlert/Alert"),
            "You do not have the Funds needed to purchase this Perk.");
  EXPECT_DOUBLE_EQ(num(funds()), 0.019);
  // The refused purchase adds no games, but the unset counter has become -1, the value for a perk
  // never bought.
  EXPECT_TRUE(sameAs(shownPlayer().at(PlayerPerkMoraleAndRest), Value(-1)));
  closeAlert();
  // Dismissing the alert must leave the profile underneath open.
  EXPECT_TRUE(open());
}

TEST_F(ProfilePerks, ARunningPerkActsInEachOfItsGamesAndTheMetersStayWithin100) {
  Value& p = shownPlayer();
  p[PlayerPerkMoraleAndRest] = 2;
  p[PlayerMorale] = 99;
  p[PlayerFatigue] = 50;
  p[PlayerExpectation] = 40;
  app.people.ProgressYourPlayersPerks();
  // Morale stops at 100. Fatigue gains 3 a game, and expectation gains 10 spread over the 30 games
  // of the season.
  EXPECT_EQ(num(p.at(PlayerMorale)), 100);
  EXPECT_EQ(num(p.at(PlayerFatigue)), 53);
  EXPECT_DOUBLE_EQ(num(p.at(PlayerExpectation)), 40 + 10.0 / 30);
  EXPECT_EQ(num(p.at(PlayerPerkMoraleAndRest)), 1);
  // The last game still gets the effect.
  app.people.ProgressYourPlayersPerks();
  EXPECT_EQ(num(p.at(PlayerFatigue)), 56);
  EXPECT_EQ(num(p.at(PlayerPerkMoraleAndRest)), 0);
  app.people.ProgressYourPlayersPerks();
  EXPECT_EQ(num(p.at(PlayerFatigue)), 56);
}

TEST_F(ProfilePerks, EveryRosterPlayerIsBroughtBackWithinRangeButOthersAreNot) {
  Value& own = player(rowPlayer(1));
  // Neither value comes from a purchase here: the limits of 0 and 100 are applied to the user's
  // roster even for a player whose perks are not running.
  own[PlayerFlashiness] = 130;
  own[PlayerPersonality] = -4;
  Value& stranger = player(freeAgent());
  stranger[PlayerFlashiness] = 130;
  stranger[PlayerPerkExtraRest] = 3;
  app.people.ProgressYourPlayersPerks();
  EXPECT_EQ(num(own.at(PlayerFlashiness)), 100);
  EXPECT_EQ(num(own.at(PlayerPersonality)), 0);
  EXPECT_EQ(num(stranger.at(PlayerFlashiness)), 130);
  EXPECT_EQ(num(stranger.at(PlayerPerkExtraRest)), 3);  // stands still off the user's roster
}

TEST_F(ProfilePerks, APerkBoughtOnTheProfileCountsDownWithTheBookingOfTheUsersGame) {
  funds() = 1;
  // The id is taken while the profile is still open, because shownPlayer serves the open page and
  // the checks below run after it has closed.
  const int id = static_cast<int>(num(app.PID));
  buy(7);
  closeOnBackdrop();
  ASSERT_EQ(num(player(id).at(PlayerPerkExtraDevelopment)), 3);
  // The remainder keeps the neighbouring team within 0 to 29 when the user's team is the last one.
  const int other = (userTeam() + 1) % 30;
  app.todaysGames = Value{userTeam(), other};
  app.Home = app.Roster.at(userTeam());
  app.Away = app.Roster.at(other);
  // Booking the game is enough to count the perk down from 3 to 2; the test does not call
  // ProgressYourPlayersPerks itself.
  app.match.UpdatePlayerStats();
  EXPECT_EQ(num(player(id).at(PlayerPerkExtraDevelopment)), 2);
  // Two other clubs' game counts nothing down.
  app.todaysGames = Value{other, (userTeam() + 2) % 30};
  app.Home = app.Roster.at(other);
  app.Away = app.Roster.at((userTeam() + 2) % 30);
  app.match.UpdatePlayerStats();
  EXPECT_EQ(num(player(id).at(PlayerPerkExtraDevelopment)), 2);
}

}  // namespace
}  // namespace qx::profiletest

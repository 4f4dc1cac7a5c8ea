// Trades as a new user meets them from the main menu: the off-season page of a founded club,
// and a computer club's proposal at the hub after a game.
#include "match/day/day_fixture.h"
#include "model/league_lists.h"
#include "model/player_record.h"

namespace qx::daytest {
namespace {

using namespace model;

class TradeFlow : public MatchDay {
 protected:
  std::string alertTitle() { return shown("AlertPage") ? text("AlertPage/Title") : ""; }
  void submit() {
    tap("FASortOptionsMC/Trade/Submit");
    tap("AlertPageTrade/Done");
  }
  void tapRow(bool mine, std::size_t k) {
    const auto& rows = mine ? app().ArrayDisp2 : app().ArrayDisp3;
    ASSERT_LT(k, rows.size());
    game->tapAt(rows[k]->x + 100, rows[k]->y + 28);
  }
};

TEST_F(TradeFlow, AFoundedClubTradesItsPicksInTheOffSeason) {
  restart();
  choose("Btn2");
  tap("MainMenuImg/Slot2");
  tap("CitySelection/Accept");
  ASSERT_TRUE(game->runUntilIdle());
  ASSERT_TRUE(shown("MainMenuPreseason"));
  tap("MainMenuPreseason/Btn5");
  ASSERT_TRUE(shown("FASortOptionsMC"));
  // The new club holds only its four picks; the partner is club 0.
  ASSERT_EQ(app().ArrayDisp2.size(), 4u);
  EXPECT_EQ(app().office.o, 0);
  const std::size_t partnerPlayers = rosterIds(app().Roster.at(0)).size();
  ASSERT_GE(partnerPlayers, 10u);
  const int wanted = rosterIds(app().Roster.at(0)).front();
  app().TeamInfo[0][TeamRelations] = 50;

  // Four of the partner's players for nothing: the partner would drop below ten.
  for (std::size_t k = 0; k < 4; ++k) tapRow(false, k);
  submit();
  EXPECT_EQ(alertTitle(), partnerPlayers - 4 < 10 ? "Not enough players" : "Offer Rejected");
  tap("AlertPage/Done");
  for (std::size_t k = 1; k < 4; ++k) tapRow(false, k);
  ASSERT_EQ(app().ThemToTrade.size(), 1u);

  // One player for nothing is rejected; with both of this year's picks he comes.
  submit();
  EXPECT_EQ(alertTitle(), "Offer Rejected");
  EXPECT_EQ(num(app().TeamInfo.at(0).at(TeamRelations)), 40);
  tap("AlertPage/Done");
  tapRow(true, 0);
  tapRow(true, 1);
  ASSERT_GT(num(var(gv::TradeDesire)), 260);
  submit();
  EXPECT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_EQ(rosterIds(app().Roster.at(30)), (std::vector<int>{wanted}));
  EXPECT_EQ(num(app().players.at(wanted).at(PlayerTeam)), 30);
  tap("AlertPage/Done");
  // His row comes first on the rebuilt page; a tap on Bio shows his card, Back the task.
  EXPECT_EQ(app().ArrayDisp2.size(), 3u);
  tap("ArrayDisp2[0]/Bio");
  EXPECT_TRUE(shown("PlayerSimpleBio"));
  game->tapAt(5, 5);
  tap("FASortOptionsMC/Btn5");
  EXPECT_TRUE(shown("MainMenuPreseason"));
}

TEST_F(TradeFlow, TheInSeasonTradeTabOfTheFreeAgentScreen) {
  app().menu.MainGame();
  tap("MainTeamMenu/Btn5");
  tap("SplashPage2/Btn2");
  ASSERT_TRUE(shown("SplashPage2/Trade"));
  EXPECT_FALSE(shown("SplashPage2/FreeAgents"));
  EXPECT_FALSE(shown("MainTeamMenu"));
  EXPECT_EQ(app().office.o, 0);
  EXPECT_EQ(text("SplashPage2/Trade/Team"), team(0).at(TeamCity).text());
  const std::size_t mine = rosterIds(app().Roster.at(kUser)).size() + 4;
  ASSERT_EQ(app().ArrayDisp2.size(), mine);
  tap("SplashPage2/Trade/plus1");
  EXPECT_EQ(app().office.o, 1);
  ASSERT_EQ(app().ArrayDisp3.size(), rosterIds(app().Roster.at(1)).size() + 4);

  // A player of theirs for nothing is rejected; the page stays.
  team(1)[TeamRelations] = 50;
  tapRow(false, 0);
  tap("SplashPage2/Trade/Submit");
  tap("AlertPageTrade/Done");
  EXPECT_EQ(alertTitle(), "Offer Rejected");
  tap("AlertPage/Done");
  // Taken back, and their pick of next year's second round for one of his: accepted, and the
  // tab is rebuilt.
  tapRow(false, 0);
  app().office.updateSelectionTradeThem(static_cast<int>(app().ArrayDisp3.size()) - 1);
  tapRow(true, 0);
  const int given = rosterIds(app().Roster.at(kUser)).front();
  ASSERT_GT(num(var(gv::TradeDesire)), 260);
  tap("SplashPage2/Trade/Submit");
  tap("AlertPageTrade/Done");
  EXPECT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_EQ(num(player(Value(given)).at(PlayerTeam)), 1);
  EXPECT_TRUE(sameAs(team(kUser).at(TeamNextYearDraftRd2), Value{kUser, 1}));
  EXPECT_TRUE(shown("SplashPage2/Trade"));
  EXPECT_FALSE(shown("MainTeamMenu"));
  EXPECT_EQ(app().ArrayDisp2.size(), mine);
  tap("AlertPage/Done");
  tap("SplashPage2/Btn5");
  EXPECT_TRUE(shown("HeaderDisplay"));
}

TEST_F(TradeFlow, AProposalComesToTheHubAfterAGame) {
  app().people.SetAllPlayersFormStats();
  app().menu.MainGame();
  tap("MainTeamMenu/Btn10");
  game->runUntilIdle();
  tap("InGameStats/NextGame");
  game->runUntilIdle();
  ASSERT_TRUE(app().TradesPossible);
  // Club 7 asks for one player of worth 1600 and offers one of 1369: with relations 50 and the
  // bonus of 350 the page desire is 481, which lands.
  for (int id : rosterIds(app().Roster.at(kUser))) player(Value(id))[PlayerValue] = 40;
  for (int id : rosterIds(app().Roster.at(7))) player(Value(id))[PlayerValue] = 37;
  team(7)[TeamRelations] = 50;
  app().random.script({0.0, 7.5 / 30, 0.1, 0.1, 0.1, 0.1});
  tap("InGameStats/NextGameBtnToday");
  game->runUntilIdle();
  ASSERT_TRUE(shown("FASortOptionsMC"));
  EXPECT_EQ(text("FASortOptionsMC/Title"), "Trade Proposal");
  EXPECT_EQ(text("FASortOptionsMC/Trade/Team"), team(7).at(TeamCity).text());
  EXPECT_DOUBLE_EQ(num(var(gv::TradeDesire)), 481);
  ASSERT_EQ(app().UsToTrade.size(), 1u);
  ASSERT_EQ(app().ThemToTrade.size(), 1u);
  const int asked = rosterIds(app().Roster.at(kUser)).at(app().UsToTrade.at(0).whole());
  const int offered = rosterIds(app().Roster.at(7)).at(app().ThemToTrade.at(0).whole());
  submit();
  EXPECT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_TRUE(shown("HeaderDisplay"));
  EXPECT_FALSE(app().TradesPossible);
  EXPECT_EQ(num(player(Value(asked)).at(PlayerTeam)), 7);
  EXPECT_EQ(num(player(Value(offered)).at(PlayerTeam)), kUser);
  // No second proposal before the next run of games.
  app().random.script(0.0);
  app().menu.MainGame();
  EXPECT_EQ(app().random.scriptedLeft(), 1u);
}

}  // namespace
}  // namespace qx::daytest

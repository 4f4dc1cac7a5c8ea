// Submitting a trade on the page: the partner accepts, rejects, or a check refuses it, and what
// each outcome leaves in the rosters, the pick lists, the relations, the funds and the page.
#include "office/trade/trade_fixture.h"

namespace qx::tradetest {
namespace {

class TradeExecution : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    plainRosters();
    var(gv::SeasonStage) = gv::season_stage::FreeAgencyWeek1;
  }
};

TEST_F(TradeExecution, EightyForSeventyIsAcceptedAndThePlayersChangeClubs) {
  openPage();
  tapRow(true, 0);
  tapRow(false, 0);
  EXPECT_DOUBLE_EQ(pageDesire(), 6400 - 4900 + 100 - 200);
  submit();
  EXPECT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_EQ(alertText(),
            "Offer Accepted. Relations increase with " + team(kPartner).at(model::TeamCity).text());
  EXPECT_EQ(roster(kUser), (std::vector<int>{1, 2, 10}));
  EXPECT_EQ(roster(kPartner).back(), 0);
  EXPECT_EQ(roster(kPartner).front(), 11);
  EXPECT_EQ(num(player(10).at(model::PlayerTeam)), kUser);
  EXPECT_EQ(num(player(0).at(model::PlayerTeam)), kPartner);
  EXPECT_EQ(num(team(kPartner).at(model::TeamRelations)), 60);
  // Payrolls follow the players: 5 out, 2 in.
  EXPECT_DOUBLE_EQ(num(team(kUser).at(model::TeamSalary)), 2 + 1 + 2);
  // The page is rebuilt for the same partner, nothing chosen.
  EXPECT_EQ(app.office.o, kPartner);
  EXPECT_TRUE(app.UsToTrade.empty());
  EXPECT_TRUE(app.ThemToTrade.empty());
  EXPECT_EQ(app.ArrayDisp2.size(), 3u + 4u);
  EXPECT_EQ(app.ArrayDisp3.size(), 12u + 4u);
}

TEST_F(TradeExecution, PicksLandInTheirKindInTheOrderChosen) {
  // The user holds a second first-round pick of this year, club 9's.
  team(kUser)[model::TeamThisYearDraftRd1].push(9);
  openPage();
  // Rows: players 0-2, this year's first round (4, 9), second round, next year's two.
  tapRow(true, 4);  // club 9's first-rounder
  tapRow(true, 3);  // his own first-rounder
  // The partner's next-year picks lie below the column's window.
  app.office.updateSelectionTradeThem(12 + 2);
  app.office.updateSelectionTradeThem(12 + 3);
  ASSERT_GT(pageDesire(), 260);
  submit();
  ASSERT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_TRUE(sameAs(team(kUser).at(model::TeamThisYearDraftRd1), Value::emptyList()));
  EXPECT_TRUE(sameAs(team(kPartner).at(model::TeamThisYearDraftRd1), Value{kPartner, 9, kUser}));
  EXPECT_TRUE(sameAs(team(kUser).at(model::TeamNextYearDraftRd1), Value{kUser, kPartner}));
  EXPECT_TRUE(sameAs(team(kUser).at(model::TeamNextYearDraftRd2), Value{kUser, kPartner}));
  EXPECT_TRUE(sameAs(team(kPartner).at(model::TeamNextYearDraftRd2), Value::emptyList()));
}

TEST_F(TradeExecution, ARejectionCostsTenAndKeepsThePage) {
  struct Case {
    double before, after;
  };
  for (Case c : {Case{50, 40}, Case{10, 0}, Case{5, 1}, Case{0, 1}}) {
    team(kPartner)[model::TeamRelations] = c.before;
    openPage();
    tapRow(false, 0);
    const auto chosenRow = app.ArrayDisp3[0];
    submit();
    EXPECT_EQ(alertTitle(), "Offer Rejected");
    EXPECT_EQ(alertText(),
              "Offer Rejected. Relations worsen with " + team(kPartner).at(model::TeamCity).text());
    EXPECT_EQ(num(team(kPartner).at(model::TeamRelations)), c.after) << c.before;
    // The rows stay as they are, the choice too; the desire falls with the relations.
    EXPECT_EQ(app.ArrayDisp3[0], chosenRow);
    EXPECT_TRUE(chosenRow->glow);
    EXPECT_EQ(app.ThemToTrade.size(), 1u);
    EXPECT_DOUBLE_EQ(pageDesire(), -4900 + 2 * c.after - 200);
    EXPECT_EQ(roster(kPartner).front(), 10);
    game.tap("AlertPage/Done");
  }
}

TEST_F(TradeExecution, AnEmptyOwnTradeIsRejected) {
  openPage();
  submit();
  EXPECT_EQ(alertTitle(), "Offer Rejected");
  EXPECT_EQ(num(team(kPartner).at(model::TeamRelations)), 40);
}

TEST_F(TradeExecution, RelationsOfAHundredStayAHundred) {
  team(kPartner)[model::TeamRelations] = 100;
  openPage();
  tapRow(true, 0);
  submit();
  ASSERT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_EQ(num(team(kPartner).at(model::TeamRelations)), 100);
}

TEST_F(TradeExecution, ARefusalChangesNothing) {
  // Twelve players on the partner: taking two of them for one leaves 11, but a partner of 15
  // cannot take two for one.
  Value full = Value::emptyList();
  for (int id = 10; id < 25; ++id) full.push(plainPlayer(id, kPartner, 30, 1));
  app.Roster[kPartner] = full;
  openPage();
  tapRow(true, 0);
  tapRow(true, 1);
  tapRow(false, 0);
  const Value rostersBefore = app.Roster;
  const Value teamsBefore = app.TeamInfo;
  const double funds = num(var(gv::AvailableFunds));
  submit();
  EXPECT_EQ(alertTitle(), "Too many Players");
  EXPECT_EQ(alertText(), "Other Teams cannot have more than 15 players");
  EXPECT_TRUE(sameAs(app.Roster, rostersBefore));
  EXPECT_TRUE(sameAs(app.TeamInfo, teamsBefore));
  EXPECT_EQ(num(var(gv::AvailableFunds)), funds);
  EXPECT_EQ(app.UsToTrade.size(), 2u);
  EXPECT_EQ(app.ThemToTrade.size(), 1u);
}

TEST_F(TradeExecution, CancelChangesNothing) {
  openPage();
  tapRow(true, 0);
  game.tap("FASortOptionsMC/Trade/Submit");
  game.tap("AlertPageTrade/Cancel");
  EXPECT_FALSE(shown("AlertPageTrade"));
  EXPECT_FALSE(shown("AlertPage"));
  EXPECT_EQ(roster(kUser).front(), 0);
  EXPECT_EQ(app.UsToTrade.size(), 1u);
}

TEST_F(TradeExecution, CashSettlesTheFunds) {
  openPage();
  tapRow(true, 0);
  for (int k = 0; k < 4; ++k) app.office.FncTradeplus2();
  EXPECT_EQ(text("FASortOptionsMC/Trade/GiveFunds"), "Give 2.0mil");
  EXPECT_EQ(text("FASortOptionsMC/Trade/Funds"), "10.0mil");
  submit();
  ASSERT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_DOUBLE_EQ(num(var(gv::AvailableFunds)), 10);
  EXPECT_EQ(text("FASortOptionsMC/Trade/GiveFunds"), "Give 0.0mil");
}

TEST_F(TradeExecution, GivingEveryPlayerLeavesAnEmptyRosterAndTheNextArrivalTakesSlotZero) {
  openPage();
  for (std::size_t k = 0; k < 3; ++k) tapRow(true, k);
  submit();
  ASSERT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_TRUE(sameAs(app.Roster.at(kUser), Value::emptyList()));
  game.tap("AlertPage/Done");
  // Only the picks are left on his side, from row 0.
  ASSERT_EQ(app.ArrayDisp2.size(), 4u);
  EXPECT_EQ(app.ArrayDisp2[0]->symbol, "TradePlayerScrollDraftpicks");
  EXPECT_EQ(app.ArrayDisp2[0]->y, 90);
  tapRow(true, 0);
  tapRow(false, 5);
  submit();
  ASSERT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_EQ(roster(kUser), (std::vector<int>{15}));
}

TEST_F(TradeExecution, OffSeasonOrdersAreKeptAndTheRegularSeasonReordersThePartner) {
  for (bool regularSeason : {false, true}) {
    SetUp();
    if (regularSeason) var(gv::SeasonStage) = gv::season_stage::RegularSeason;
    openPage();
    tapRow(true, 0);
    tapRow(false, 3);
    submit();
    ASSERT_EQ(alertTitle(), "Offer Accepted");
    const std::vector<int> partner = roster(kPartner);
    ASSERT_EQ(partner.size(), 12u);
    EXPECT_EQ(roster(kUser), (std::vector<int>{1, 2, 13}));
    if (regularSeason) {
      // The depth chart puts the best player among the starters.
      EXPECT_NE(partner.back(), 0);
      EXPECT_NE(std::find(partner.begin(), partner.begin() + 5, 0), partner.begin() + 5);
    } else {
      EXPECT_EQ(partner.back(), 0);
      EXPECT_EQ(partner.front(), 10);
    }
  }
}

TEST_F(TradeExecution, WhileAProposalMayComeAnAcceptedTradeGoesToTheHub) {
  var(gv::SeasonStage) = gv::season_stage::RegularSeason;
  app.TradesPossible = true;
  openPage();
  tapRow(true, 0);
  submit();
  ASSERT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_FALSE(app.TradesPossible);
  EXPECT_TRUE(shown("HeaderDisplay"));
  EXPECT_TRUE(shown("MainTeamMenu"));
  EXPECT_FALSE(shown("FASortOptionsMC"));
}

}  // namespace
}  // namespace qx::tradetest

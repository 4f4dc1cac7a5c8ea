// The computer clubs' proposals: drawn at a hub visit so that the partner would accept them,
// shown on the trade page with the items chosen, submitted, declined, or never drawn.
#include "office/trade/trade_fixture.h"

namespace qx::tradetest {
namespace {

class TradeProposal : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    plainRosters();
    app.TradesPossible = true;
  }
  // The partner drawn is club 7 (real 7.5 / 30), the user gives c players at the slots given.
  void scriptPartnerAndUsersSide(std::initializer_list<int> slots) {
    app.random.script((kPartner + 0.5) / 30);
    app.random.script((static_cast<double>(slots.size()) - 1 + 0.5) / 3);
    for (int slot : slots) app.random.script((slot + 0.5) / 3);
  }
  // One draw of the partner's side: the count, then the slots of its 12 players.
  void scriptPartnerDraw(std::initializer_list<int> slots) {
    app.random.script((static_cast<double>(slots.size()) - 1 + 0.5) / 3);
    for (int slot : slots) app.random.script((slot + 0.5) / 12);
  }
};

TEST_F(TradeProposal, ADrawnProposalIsShownChosenAndAcceptedAsDrawn) {
  // The user's 40 (worth 1600) against the partner's 70 (4900), then against a 37 (1369):
  // 350 + 1600 - 4900 + 100 - 200 = -3050 misses, 350 + 1600 - 1369 + 100 - 200 = 481 lands.
  player(15)[model::PlayerValue] = 37;
  scriptPartnerAndUsersSide({2});
  scriptPartnerDraw({0});
  scriptPartnerDraw({5});
  app.office.CPUTradeSetup();
  EXPECT_EQ(app.random.scriptedLeft(), 0u);
  ASSERT_TRUE(shown("FASortOptionsMC"));
  EXPECT_EQ(app.office.o, kPartner);
  EXPECT_EQ(num(var(gv::CPUTradeBonus)), 350);
  EXPECT_DOUBLE_EQ(pageDesire(), 481);
  EXPECT_TRUE(sameAs(app.UsToTrade, Value{2}));
  EXPECT_TRUE(sameAs(app.ThemToTrade, Value{5}));
  EXPECT_TRUE(app.ArrayDisp2[2]->glow);
  EXPECT_TRUE(app.ArrayDisp3[5]->glow);
  EXPECT_TRUE(app.ArrayDisp3[5]->get("Selected").truthy());
  EXPECT_FALSE(app.ArrayDisp3[0]->glow);

  submit();
  EXPECT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_EQ(roster(kUser), (std::vector<int>{0, 1, 15}));
  EXPECT_FALSE(app.TradesPossible);
  EXPECT_EQ(num(var(gv::CPUTradeBonus)), 0);
  EXPECT_TRUE(shown("HeaderDisplay"));
}

TEST_F(TradeProposal, NoDrawInAHundredClearsTheFlagAndShowsTheHub) {
  // Relations 0 and a partner of plain 30s: the user's 80 outweighs anything the partner draws
  // by far, so no draw lands within 261..500.
  team(kPartner)[model::TeamRelations] = 0;
  scriptPartnerAndUsersSide({0});
  app.office.CPUTradeSetup();
  EXPECT_FALSE(app.TradesPossible);
  EXPECT_EQ(num(var(gv::CPUTradeBonus)), 0);
  EXPECT_TRUE(shown("HeaderDisplay"));
  EXPECT_FALSE(shown("FASortOptionsMC"));
}

TEST_F(TradeProposal, DecliningKeepsTheRelationsAndTheBonusUntilTheNextPage) {
  player(15)[model::PlayerValue] = 37;
  scriptPartnerAndUsersSide({2});
  scriptPartnerDraw({5});
  app.office.CPUTradeSetup();
  ASSERT_TRUE(shown("FASortOptionsMC"));
  game.tap("FASortOptionsMC/Btn5");
  EXPECT_FALSE(app.TradesPossible);
  EXPECT_EQ(num(team(kPartner).at(model::TeamRelations)), 50);
  EXPECT_EQ(num(var(gv::CPUTradeBonus)), 350);
  EXPECT_TRUE(shown("HeaderDisplay"));
  EXPECT_EQ(roster(kUser), (std::vector<int>{0, 1, 2}));
  app.office.FncOffSeasonTrades();
  EXPECT_EQ(num(var(gv::CPUTradeBonus)), 0);
}

TEST_F(TradeProposal, TheBonusStaysWhileTheProposalIsChanged) {
  player(15)[model::PlayerValue] = 37;
  scriptPartnerAndUsersSide({2});
  scriptPartnerDraw({5});
  app.office.CPUTradeSetup();
  // Taking everything back leaves the bonus and the relations: 350 + 100 - 200 = 250.
  tapRow(true, 2);
  tapRow(false, 5);
  EXPECT_DOUBLE_EQ(pageDesire(), 250);
  submit();
  EXPECT_EQ(alertTitle(), "Offer Rejected");
  EXPECT_TRUE(shown("FASortOptionsMC"));
  EXPECT_TRUE(app.TradesPossible);
}

TEST_F(TradeProposal, SmallRostersNeverHangTheHub) {
  struct Case {
    const char* what;
    Value user;
    Value partner;
    bool page;
  };
  player(15)[model::PlayerValue] = 37;
  for (const Case& c : {Case{"a user of one player", Value{2}, Value{15}, true},
                        Case{"an empty user", Value{-1}, Value{15}, false},
                        Case{"a user of no entry", Value::emptyList(), Value{15}, false},
                        Case{"an empty partner", Value{2}, Value{-1}, false}}) {
    app.Roster[kUser] = c.user;
    app.Roster[kPartner] = c.partner;
    app.TradesPossible = true;
    app.random = Random(3);
    app.random.script((kPartner + 0.5) / 30);
    // Three asked for, from one player: one is drawn.
    app.random.script(0.9);
    app.office.CPUTradeSetup();
    EXPECT_EQ(shown("FASortOptionsMC"), c.page) << c.what;
    EXPECT_EQ(app.TradesPossible, c.page) << c.what;
    if (c.page) {
      EXPECT_TRUE(sameAs(app.UsToTrade, Value{0})) << c.what;
      EXPECT_TRUE(sameAs(app.ThemToTrade, Value{0})) << c.what;
    }
  }
}

}  // namespace
}  // namespace qx::tradetest

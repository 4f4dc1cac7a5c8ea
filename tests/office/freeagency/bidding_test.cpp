// A bidding pass with one club bidding: the others are held at the smallest budget, for which no
// free agent here qualifies, and the test scripts the draws of the one club.
#include "office/offseason_fixture.h"

namespace qx::offseasontest {
namespace {
using namespace model;

constexpr int kClub = 7;
constexpr int kOther = 9;

class BiddingPass : public OffSeasonTest {
 protected:
  void SetUp() override {
    setStage("Free Agency, Week 1");
    for (Value& team : app().TeamInfo.items()) {
      team[TeamSalary] = 100;
      team[TeamFAOffer] = -1;
    }
    // Club 7 has no point guard: it needs one.
    Value list = Value::emptyList();
    const char* positions[] = {"C", "PF", "SF", "SG", "C", "PF", "SF", "SG", "C", "PF"};
    for (int k = 0; k < 10; ++k) {
      const int id = 200 + k;
      list.push(id);
      player(id)[PlayerTeam] = kClub;
      player(id)[PlayerPosition] = positions[k];
      player(id)[PlayerValue] = 50;
    }
    roster(kClub) = list;
    budget(2.0);
    app().FreeAgents = Value::emptyList();
    var(gv::PendingOfferTotal) = 0;
  }
  // Club 7's budget with its 10 entries: cap room less 3.
  void budget(double b) { app().TeamInfo[kClub][TeamSalary] = num(var(gv::SalaryCap)) - 3 - b; }
  Value& agent(int id, std::string_view position, double value, double salary) {
    Value& p = player(id);
    p[PlayerTeam] = -1;
    p[PlayerPosition] = position;
    p[PlayerValue] = value;
    p[PlayerSalary] = salary;
    p[PlayerOfferSalary] = 0;
    p[PlayerOfferYears] = 0;
    p[PlayerOfferTeam] = -1;
    p[PlayerOfferWeeks] = -1;
    app().FreeAgents.push(id);
    return p;
  }
  void standingOffer(int id, double wage, double years, int team, double weeks) {
    Value& p = player(id);
    p[PlayerOfferSalary] = wage;
    p[PlayerOfferYears] = years;
    p[PlayerOfferTeam] = team;
    p[PlayerOfferWeeks] = weeks;
  }
  double col(int id, int column) { return num(player(id).at(static_cast<std::size_t>(column))); }
  double faOffer(int team) { return num(app().TeamInfo.at(team).at(TeamFAOffer)); }
  std::string city(int team) { return app().TeamInfo.at(team).at(TeamCity).text(); }
};

TEST_F(BiddingPass, ABudgetOfTwoBidsAboveValueSixAndBelowALastWageOf2_6) {
  agent(300, "PG", 6, 1);     // value not above 6
  agent(301, "PG", 7, 2.59);  // the one candidate
  agent(302, "PG", 7, 2.6);   // last wage not below 2.6
  agent(303, "SG", 50, 1);    // not the need
  app().TeamInfo[kOther][TeamFAOffer] = 301;
  app().random.script({0.99, 0.4, 0.25});  // candidate, years 3, step 10
  app().office.UpdateContractOffers();
  EXPECT_EQ(app().TeamInfo.at(kClub).at(TeamNeedPosition).text(), "PG");
  EXPECT_EQ(app().random.scriptedLeft(), 0u);
  EXPECT_EQ(col(301, PlayerOfferTeam), kClub);
  EXPECT_EQ(col(301, PlayerOfferYears), 3);
  EXPECT_DOUBLE_EQ(col(301, PlayerOfferSalary), 0.08 - 0.08 / 5 + 0.08 * 10 / 100);
  EXPECT_EQ(col(301, PlayerOfferWeeks), 0);
  EXPECT_EQ(faOffer(kClub), 301);
  EXPECT_EQ(faOffer(kOther), -1);
  for (int id : {300, 302, 303}) EXPECT_EQ(col(id, PlayerOfferTeam), -1) << id;
  // A fresh offer is no news.
  EXPECT_TRUE(app().LeagueNews.empty());
}

TEST_F(BiddingPass, BeatingTheUsersOfferLowersHisPendingTotalAndTellsHim) {
  agent(310, "PG", 40, 1);
  standingOffer(310, 1.50, 3, kUser, 1);
  var(gv::PendingOfferTotal) = 2.25;
  app().random.script({0.0, 0.0, 0.0});  // 2.72 - 0.544 for one year beats 1.50 for three
  app().office.UpdateContractOffers();
  EXPECT_EQ(col(310, PlayerOfferTeam), kClub);
  EXPECT_EQ(col(310, PlayerOfferYears), 1);
  EXPECT_EQ(col(310, PlayerOfferWeeks), 0);
  EXPECT_DOUBLE_EQ(num(var(gv::PendingOfferTotal)), 0.75);
  ASSERT_EQ(app().LeagueNews.size(), 1u);
  const Value& row = app().LeagueNews.at(0);
  const Value& p = player(310);
  EXPECT_EQ(row.at(LeagueNewsText).text(), city(kClub) + " increases offer for " +
                                               p.at(PlayerFirstName).text().substr(0, 1) + ". " +
                                               p.at(PlayerLastName).text());
  EXPECT_EQ(num(row.at(LeagueNewsTag)), kUser);
  EXPECT_EQ(num(row.at(LeagueNewsPlayerTeam)), -1);
}

TEST_F(BiddingPass, AClubHoldingTheBidForAPlayerOfItsNeedWaits) {
  agent(310, "PG", 40, 1);
  agent(311, "PG", 30, 1);
  // Its bid for 311 has since been taken over by the user; the club still waits.
  app().TeamInfo[kClub][TeamFAOffer] = 311;
  standingOffer(311, 5, 5, kUser, 0);
  app().random.script({0.0});  // the candidate is drawn before the club looks at its bid
  app().office.UpdateContractOffers();
  EXPECT_EQ(app().random.scriptedLeft(), 0u);
  EXPECT_EQ(col(310, PlayerOfferTeam), -1);
  EXPECT_EQ(col(311, PlayerOfferTeam), kUser);
}

TEST_F(BiddingPass, ABidForAPlayerOfAnotherPositionDoesNotHoldTheClubBack) {
  agent(310, "PG", 40, 1);
  agent(312, "SG", 30, 1);
  app().TeamInfo[kClub][TeamFAOffer] = 312;
  app().random.script({0.0, 0.0, 0.0});
  app().office.UpdateContractOffers();
  EXPECT_EQ(col(310, PlayerOfferTeam), kClub);
  EXPECT_EQ(faOffer(kClub), 310);
}

TEST_F(BiddingPass, AClubOutbiddingItsOwnOfferTellsItselfAndCountsAgain) {
  agent(310, "PG", 40, 1);
  standingOffer(310, 1.0, 1, kClub, 1);  // its re-sign offer: no bid of its own named
  app().random.script({0.0, 0.99, 0.99});
  app().office.UpdateContractOffers();
  EXPECT_EQ(col(310, PlayerOfferYears), 5);
  EXPECT_EQ(col(310, PlayerOfferWeeks), 0);
  ASSERT_EQ(app().LeagueNews.size(), 1u);
  EXPECT_EQ(num(app().LeagueNews.at(0).at(LeagueNewsTag)), kClub);
}

TEST_F(BiddingPass, AFailedTryRedrawsAndAWinOverAnEmptyRecordIsTaggedWithNobody) {
  agent(330, "PG", 40, 1);
  standingOffer(330, 20, 5, kOther, 1);  // out of reach
  agent(331, "PG", 40, 1);               // no offer: his columns hold 0 and 0
  app().random.script({0.0, 0.0, 0.0, 0.6, 0.0, 0.0});
  app().office.UpdateContractOffers();
  EXPECT_EQ(app().random.scriptedLeft(), 0u);
  EXPECT_EQ(col(330, PlayerOfferTeam), kOther);
  EXPECT_EQ(col(331, PlayerOfferTeam), kClub);
  ASSERT_EQ(app().LeagueNews.size(), 1u);
  EXPECT_EQ(num(app().LeagueNews.at(0).at(LeagueNewsTag)), -1);
  EXPECT_EQ(faOffer(kClub), 331);
}

TEST_F(BiddingPass, EightFailedTriesEndTheClubsTurn) {
  agent(330, "PG", 40, 1);
  standingOffer(330, 20, 5, kOther, 1);
  for (int k = 0; k < 8; ++k) app().random.script({0.0, 0.0, 0.0});
  app().random.script(0.5);  // the next draw is nobody's
  app().office.UpdateContractOffers();
  EXPECT_EQ(app().random.scriptedLeft(), 1u);
  EXPECT_EQ(col(330, PlayerOfferTeam), kOther);
  EXPECT_TRUE(app().LeagueNews.empty());
}

TEST_F(BiddingPass, FewerThanThreeWithinABudgetAboveTenBidForTheBestFive) {
  budget(20);
  const double values[] = {10, 70, 20, 60, 30, 50, 40};
  for (int k = 0; k < 7; ++k) agent(340 + k, "PG", values[k], 30);
  player(341)[PlayerSalary] = 1;  // the one player within the budget
  app().StatSorter = "Blocks";
  app().LLSVar = PlayerStatlineBLK;
  // The fifth best: 70, 60, 50, 40, 30.
  app().random.script({0.99, 0.0, 0.0});
  app().office.UpdateContractOffers();
  EXPECT_EQ(col(344, PlayerOfferTeam), kClub);
  EXPECT_EQ(app().StatSorter.text(), "Value");
  EXPECT_EQ(app().LLSVar, PlayerValue);
}

TEST_F(BiddingPass, AClubWithoutCandidatesDrawsNothing) {
  agent(300, "SG", 50, 1);
  app().random.script(0.5);
  app().office.UpdateContractOffers();
  EXPECT_EQ(app().random.scriptedLeft(), 1u);
  EXPECT_EQ(col(300, PlayerOfferTeam), -1);
}

TEST_F(BiddingPass, ALaterClubTakesOverAnEarlierClubsOfferOfThePass) {
  // Club 9 bids first for 310 and club 7 takes the offer over in the same pass.
  Value list = roster(kClub);
  roster(kOther) = clone(list);
  app().TeamInfo[kOther][TeamSalary] = app().TeamInfo.at(kClub).at(TeamSalary);
  agent(310, "PG", 40, 1);
  // kClub (7) acts before kOther (9): 7 makes a fresh offer, 9 outbids it.
  app().random.script({0.0, 0.0, 0.0, 0.0, 0.99, 0.99});
  app().office.UpdateContractOffers();
  EXPECT_EQ(col(310, PlayerOfferTeam), kOther);
  EXPECT_EQ(faOffer(kOther), 310);
  EXPECT_EQ(faOffer(kClub), -1);
  ASSERT_EQ(app().LeagueNews.size(), 1u);
  EXPECT_EQ(num(app().LeagueNews.at(0).at(LeagueNewsTag)), kClub);
}

}  // namespace
}  // namespace qx::offseasontest

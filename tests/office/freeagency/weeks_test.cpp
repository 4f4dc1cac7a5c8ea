// The week ends of free agency: the ageing of the standing offers, the signings after two week
// ends and at the final week, and the bookkeeping cleared as the off-season starts.
#include "office/offseason_fixture.h"

namespace qx::offseasontest {
namespace {
using namespace model;

// Runs the week-end steps of free agency on a market that starts empty. The helpers move chosen
// players into the pool and write offers straight into their records; the office calls then sign,
// age or clear them, and the tests read back the player columns, rosters, funds and news. The week
// count in the record links the steps: ageing raises it and the weekly signing waits for it to
// reach 2, while the final signing ignores it.
constexpr int kClub = 7;

class FreeAgencyWeekEnds : public OffSeasonTest {
 protected:
  void SetUp() override {
    app().FreeAgents = Value::emptyList();
    var(gv::PendingOfferTotal) = 0;
    var(gv::AvailableFunds) = 20;
  }
  // Takes the player off every roster before listing him, so that he is never both a free agent
  // and under contract. The returned reference is the player's own record, which lets a test set
  // further columns on it.
  Value& agent(int id) {
    Value& p = player(id);
    p[PlayerTeam] = -1;
    p[PlayerOfferTeam] = -1;
    p[PlayerOfferWeeks] = -1;
    for (std::size_t t = 0; t < app().Roster.size(); ++t)
      rosterRemove(roster(static_cast<int>(t)), id);
    app().FreeAgents.push(id);
    return p;
  }
  // The weeks come as a Value so that a test can also write an empty one, a count that was never
  // set. PendingOfferTotal is not touched: a test with an offer from the user's club sets the
  // total itself.
  void offer(int id, double wage, double years, int team, const Value& weeks) {
    Value& p = player(id);
    p[PlayerOfferSalary] = wage;
    p[PlayerOfferYears] = years;
    p[PlayerOfferTeam] = team;
    p[PlayerOfferWeeks] = weeks;
  }
  bool freeAgent(int id) { return rosterContains(app().FreeAgents, id); }
  double col(int id, int column) { return num(player(id).at(static_cast<std::size_t>(column))); }
  // Next at the end of a week: the signings, then the ageing.
  void weekEnd() {
    // Signing must come before ageing. An offer whose count rises to 2 at this week end is
    // therefore signed at the next one, not at once.
    app().office.FASignPlayers();
    app().office.FAIncrementWeek();
  }
};

// Player 300 goes from 0 to 1 at the draft's end and to 2 after week 1, so the signing of week 2
// takes him. Player 301 starts at 0 one ageing later and signs one week later. Players 302 and 303
// have no started count, so only the final signing reaches them.
TEST_F(FreeAgencyWeekEnds, TheCalendarOfAnOffer) {
  agent(300);
  agent(301);
  agent(302);
  agent(303);
  offer(300, 2, 2, kClub, 0);        // made during the draft scouting
  offer(302, 2, 2, kClub, -1);       // a re-sign offer that never counts
  offer(303, 2, 2, kClub, Value());  // nor one whose count was never written
  // The draft's end ages the offers once.
  app().office.FAIncrementWeek();
  offer(301, 2, 2, kClub, 0);  // taken over during week 1
  weekEnd();                   // week 1
  EXPECT_TRUE(freeAgent(300));
  weekEnd();  // week 2
  EXPECT_FALSE(freeAgent(300));
  EXPECT_TRUE(freeAgent(301));
  weekEnd();  // week 3
  EXPECT_FALSE(freeAgent(301));
  weekEnd();  // week 4
  EXPECT_TRUE(freeAgent(302));
  EXPECT_TRUE(freeAgent(303));
  EXPECT_EQ(col(302, PlayerOfferWeeks), -1);
  app().office.FASignPlayersFinal();
  EXPECT_FALSE(freeAgent(302));
  EXPECT_FALSE(freeAgent(303));
  for (int id : {300, 301, 302, 303}) EXPECT_TRUE(rosterContains(roster(kClub), id)) << id;
}

// Player 300 is at 1 for the first signing and is passed over. That week end lifts him to 2 and
// the extra ageing to 3, and he still signs: 2 is a minimum, not an exact match.
TEST_F(FreeAgencyWeekEnds, AReSignOfferCountingFromAnEarlierOfferAgesOn) {
  agent(300);
  agent(301);
  offer(300, 2, 2, kClub, 1);
  offer(301, 2, 2, kClub, 0);
  weekEnd();
  EXPECT_TRUE(freeAgent(300));
  app().office.FAIncrementWeek();  // the draft's end, for 300's count of 1 -> 2
  weekEnd();
  EXPECT_FALSE(freeAgent(300));
}

TEST_F(FreeAgencyWeekEnds, TheSigningStepsOfAComputerClub) {
  Value& p = agent(300);
  p[PlayerValue] = 64;
  p[PlayerExpectation] = 10;
  p[PlayerSalary] = 1;
  p[PlayerContractYears] = 0;
  offer(300, 3.5, 4, kClub, 2);
  app().TeamInfo[kClub][TeamFAOffer] = 300;
  // Club 9 points at the same player without being the one that signs him, and club 10 points at
  // another. The signing must clear each pointer to 300, whichever club holds it, and leave the
  // pointer to 301 alone.
  app().TeamInfo[9][TeamFAOffer] = 300;
  app().TeamInfo[10][TeamFAOffer] = 301;
  const Value before = clone(roster(kClub));
  app().office.FASignPlayers();
  EXPECT_FALSE(freeAgent(300));
  EXPECT_EQ(col(300, PlayerTeam), kClub);
  EXPECT_EQ(rosterIds(roster(kClub)).back(), 300);
  EXPECT_EQ(rosterCount(roster(kClub)), rosterCount(before) + 1);
  // Signing overwrites the old expectation of 10 with the player's value, 64.
  EXPECT_EQ(col(300, PlayerExpectation), 64);
  EXPECT_EQ(col(300, PlayerSalary), 3.5);
  EXPECT_EQ(col(300, PlayerContractYears), 4);
  EXPECT_EQ(col(300, PlayerOfferTeam), -1);
  // The offer columns keep their last values.
  EXPECT_EQ(col(300, PlayerOfferSalary), 3.5);
  EXPECT_EQ(num(app().TeamInfo.at(kClub).at(TeamFAOffer)), -1);
  EXPECT_EQ(num(app().TeamInfo.at(9).at(TeamFAOffer)), -1);
  EXPECT_EQ(num(app().TeamInfo.at(10).at(TeamFAOffer)), 301);
  // Only a signing by the user's club costs funds, so the 20 from SetUp is still there.
  EXPECT_EQ(num(var(gv::AvailableFunds)), 20);
  ASSERT_EQ(app().LeagueNews.size(), 1u);
  const Value& row = app().LeagueNews.at(0);
  EXPECT_EQ(row.at(LeagueNewsText).text(),
            p.at(PlayerFirstName).text().substr(0, 1) + ". " + p.at(PlayerLastName).text() +
                " accepted a contract with " + app().TeamInfo.at(kClub).at(TeamCity).text());
  EXPECT_EQ(num(row.at(LeagueNewsTag)), kClub);
  EXPECT_EQ(num(row.at(LeagueNewsPlayerTeam)), kClub);
}

TEST_F(FreeAgencyWeekEnds, TheUsersWeekEndSigningChargesFundsAndPendingOnAnEmptyRoster) {
  roster(kUser) = EmptyRoster();
  agent(300);
  agent(301);
  offer(300, 1.5, 3, kUser, 2);
  // One week short of the minimum, so this offer stays pending: funds go from 20 to 18.5 and the
  // pending total from 3.5 to 2.0, both by the 1.5 of player 300 alone.
  offer(301, 2.0, 3, kUser, 1);
  var(gv::PendingOfferTotal) = 3.5;
  app().office.FASignPlayers();
  EXPECT_EQ(rosterIds(roster(kUser)), (std::vector<int>{300}));
  EXPECT_DOUBLE_EQ(num(var(gv::AvailableFunds)), 18.5);
  EXPECT_DOUBLE_EQ(num(var(gv::PendingOfferTotal)), 2.0);
  ASSERT_EQ(app().LeagueNews.size(), 1u);
  EXPECT_EQ(num(app().LeagueNews.at(0).at(LeagueNewsTag)), kUser);
  EXPECT_EQ(num(app().LeagueNews.at(0).at(LeagueNewsPlayerTeam)), kUser);
}

TEST_F(FreeAgencyWeekEnds, TheFinalWeekSignsEveryOfferChargesFundsAndRecomputesPayrolls) {
  agent(300);
  agent(301);
  agent(302);
  offer(300, 1.5, 3, kUser, -1);
  offer(301, 2.0, 1, kClub, 0);
  // The offering club decides here, not the count: -1 as the club keeps him a free agent despite 3
  // weeks, while the counts of -1 and 0 above do not hold back a real offer.
  offer(302, 2.0, 1, -1, 3);  // no offer
  var(gv::PendingOfferTotal) = 1.5;
  // A marker above the payrolls expected here: a club still at 999 afterwards was not recomputed,
  // even if it signed nobody.
  for (Value& team : app().TeamInfo.items()) team[TeamSalary] = 999;
  app().office.FASignPlayersFinal();
  EXPECT_EQ(rosterIds(app().FreeAgents), (std::vector<int>{302}));
  EXPECT_DOUBLE_EQ(num(var(gv::AvailableFunds)), 18.5);
  // The end of the off-season empties the pending total.
  EXPECT_DOUBLE_EQ(num(var(gv::PendingOfferTotal)), 1.5);
  for (std::size_t t = 0; t < app().TeamInfo.size(); ++t)
    EXPECT_LT(num(app().TeamInfo.at(t).at(TeamSalary)), 999) << t;
  EXPECT_EQ(app().LeagueNews.size(), 2u);
}

TEST_F(FreeAgencyWeekEnds, AnOfferingClubThatNamesNoClubSignsNobody) {
  agent(300);
  agent(301);
  // Club 57 lies outside the league's clubs, and the id pushed below lies past the end of the
  // player list. Both must be stepped over without stopping the pass, which still has to sign
  // player 301.
  offer(300, 2, 2, 57, 5);
  offer(301, 2, 2, kClub, 5);
  app().FreeAgents.push(static_cast<double>(app().players.size() + 3));
  app().office.FASignPlayersFinal();
  EXPECT_TRUE(freeAgent(300));
  EXPECT_FALSE(freeAgent(301));
}

TEST_F(FreeAgencyWeekEnds, TheAgeingCountsOnlyStartedCounts) {
  agent(300);
  agent(301);
  agent(302);
  offer(300, 2, 2, kClub, 0);
  offer(301, 0, 0, -1, 1);  // no offer, a count left over: it ages all the same
  offer(302, 2, 2, kClub, -1);
  app().office.FAIncrementWeek();
  EXPECT_EQ(col(300, PlayerOfferWeeks), 1);
  EXPECT_EQ(col(301, PlayerOfferWeeks), 2);
  EXPECT_EQ(col(302, PlayerOfferWeeks), -1);
}

// The reset walks the free agents, not all players, so the count of 301 survives. It clears only
// the count: the offering club of 300 stays in his record. The clubs' own offer pointers are all
// set back to -1.
TEST_F(FreeAgencyWeekEnds, TheOffSeasonStartClearsTheBookkeeping) {
  agent(300);
  offer(300, 2, 2, kClub, 3);
  player(301)[PlayerOfferWeeks] = 4;  // under contract: left as it is
  for (Value& team : app().TeamInfo.items()) team[TeamFAOffer] = 300;
  app().office.ResetOffersMadeLimit();
  EXPECT_EQ(col(300, PlayerOfferWeeks), -1);
  EXPECT_EQ(col(300, PlayerOfferTeam), kClub);
  EXPECT_EQ(col(301, PlayerOfferWeeks), 4);
  for (const Value& team : app().TeamInfo.items()) EXPECT_EQ(num(team.at(TeamFAOffer)), -1);
}

}  // namespace
}  // namespace qx::offseasontest

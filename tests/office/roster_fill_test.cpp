// The computer clubs' rosters at the end of the off-season: cut to 13, filled by a falling value
// bar, one signing a club and pass at most; the user's roster is left as it is.
#include <algorithm>

#include "office/offseason_fixture.h"

namespace qx::offseasontest {
namespace {

// A league of the user's club 0 and one computer club 1; players 0 to 39 of the default
// league, free agents as each case names them.
class RosterFill : public OffSeasonTest {
 protected:
  RosterFill() {
    app().TeamInfo.items().resize(2);
    var(gv::UserTeamIndex) = 0;
    for (Value& r : app().Roster.items()) r = model::EmptyRoster();
    app().FreeAgents = Value::emptyList();
    for (int id = 0; id < 40; ++id) {
      player(id)[model::PlayerValue] = 50;
      player(id)[model::PlayerTeam] = -1;
      player(id)[model::PlayerContractYears] = 2;
      player(id)[model::PlayerOfferTeam] = 5;
    }
  }
  // Club `team` holds players first .. first + n - 1.
  void club(int team, int first, int n) {
    roster(team) = Value::emptyList();
    for (int id = first; id < first + n; ++id) {
      roster(team).push(id);
      player(id)[model::PlayerTeam] = team;
    }
  }
  void freeAgents(std::initializer_list<std::pair<int, double>> agents) {
    for (auto [id, value] : agents) {
      app().FreeAgents.push(id);
      player(id)[model::PlayerValue] = value;
    }
  }
  std::vector<int> ids(const Value& list) { return model::rosterIds(list); }
};

TEST_F(RosterFill, FifteenLoseTheirLastTwoWithoutAContract) {
  club(1, 0, 15);
  player(13)[model::PlayerValue] = 2;
  player(14)[model::PlayerValue] = 1;
  app().office.AddNDropRosters();
  EXPECT_EQ(roster(1).size(), 13u);
  // Of value 2 and 1, the two cannot be signed again by the fill.
  EXPECT_EQ(ids(app().FreeAgents), (std::vector<int>{13, 14}));
  for (int id : {13, 14}) {
    EXPECT_EQ(num(player(id).at(model::PlayerTeam)), -1);
    EXPECT_EQ(num(player(id).at(model::PlayerContractYears)), 0);
    EXPECT_EQ(num(player(id).at(model::PlayerOfferTeam)), -1);
  }
}

TEST_F(RosterFill, OneSigningAClubAndPass) {
  struct Case {
    int size, agents, after;
  };
  for (Case c :
       {Case{13, 5, 14}, Case{10, 5, 13}, Case{10, 2, 12}, Case{14, 5, 14}, Case{0, 5, 3}}) {
    SCOPED_TRACE(std::to_string(c.size) + " with " + std::to_string(c.agents));
    app().FreeAgents = Value::emptyList();
    if (c.size > 0)
      club(1, 0, c.size);
    else
      roster(1) = model::EmptyRoster();
    for (int k = 0; k < c.agents; ++k) freeAgents({{20 + k, 80}});
    app().office.AddNDropRosters();
    EXPECT_EQ(roster(1).size(), static_cast<std::size_t>(c.after));
    EXPECT_EQ(app().FreeAgents.size(), static_cast<std::size_t>(c.agents - (c.after - c.size)));
    for (int id : ids(roster(1))) {
      if (id < 20) continue;
      EXPECT_EQ(num(player(id).at(model::PlayerTeam)), 1);
      EXPECT_EQ(num(player(id).at(model::PlayerOfferTeam)), -1);
      const double years = num(player(id).at(model::PlayerContractYears));
      EXPECT_GE(years, 1);
      EXPECT_LE(years, 4);
    }
  }
}

TEST_F(RosterFill, AValueMustBeAboveTheBar) {
  struct Case {
    std::vector<double> draws;  // the fill's reals in order; 0 draws free agent 30, 0.5 agent 31
    int signs;                  // -1: nobody in the first pass
  };
  // Agent 30 is worth 100, agent 31 nothing; 0.75 gives a contract of R(4) + 1 = 4 years.
  const Case cases[] = {
      {{0.0, 0.0, 0.75}, 30},       // at bar 100 no, at bar 99 yes
      {{0.5, 0.5, 0.0, 0.75}, 30},  // two misses, then agent 30 at bar 98
  };
  for (const Case& c : cases) {
    app().FreeAgents = Value::emptyList();
    club(1, 0, 13);
    freeAgents({{30, 100}, {31, 0}});
    for (double d : c.draws) app().random.script(d);
    app().office.AddNDropRosters();
    EXPECT_TRUE(model::rosterContains(roster(1), c.signs));
    EXPECT_EQ(num(player(c.signs).at(model::PlayerContractYears)), 4);
    EXPECT_EQ(app().random.scriptedLeft(), 0u);
  }
}

TEST_F(RosterFill, APoolOfValuesTwoOrLessOrNoPoolSignsNobody) {
  for (bool pool : {true, false}) {
    app().FreeAgents = Value::emptyList();
    club(1, 0, 9);
    if (pool) freeAgents({{30, 2}, {31, 1.5}, {32, -3}});
    app().office.AddNDropRosters();
    EXPECT_EQ(roster(1).size(), 9u);
    EXPECT_EQ(app().FreeAgents.size(), pool ? 3u : 0u);
  }
}

TEST_F(RosterFill, TheUsersRosterIsNeitherCutNorFilled) {
  for (int size : {15, 5}) {
    app().FreeAgents = Value::emptyList();
    club(0, 0, size);
    club(1, 20, 13);
    freeAgents({{35, 90}, {36, 90}});
    std::vector<int> before = ids(roster(0));
    app().office.AddNDropRosters();
    // Its depth chart is rebuilt with the others: the same players, in a new order.
    std::vector<int> after = ids(roster(0));
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
  }
}

TEST_F(RosterFill, ARosterEntryNamingNoPlayerIsDroppedUnsigned) {
  club(1, 0, 13);
  roster(1).push(99999);
  app().office.AddNDropRosters();
  EXPECT_FALSE(model::rosterContains(roster(1), 99999));
  EXPECT_FALSE(model::rosterContains(app().FreeAgents, 99999));
}

// The whole default league: no computer roster above 14 afterwards, none cut below 13.
TEST(RosterFillLeague, NoComputerRosterEndsAboveFourteen) {
  HeadlessGame game(3);
  game.start();
  FranchiseApp& app = game.app();
  app.LoadDefaults();
  app.GameVariables[gv::UserTeamIndex] = 4;
  // Two clubs of 15 and 16, from the free agents.
  for (int team : {0, 1, 1}) {
    const int id = model::rosterIds(app.FreeAgents).front();
    model::idListRemove(app.FreeAgents, id);
    model::rosterAdd(app.Roster[static_cast<std::size_t>(team)], id);
    app.players[static_cast<std::size_t>(id)][model::PlayerTeam] = team;
  }
  const int userCount = model::rosterCount(app.Roster.at(4));
  app.office.AddNDropRosters();
  EXPECT_EQ(model::rosterCount(app.Roster.at(4)), userCount);
  for (int t = 0; t < 30; ++t) {
    if (t == 4) continue;
    EXPECT_LE(app.Roster.at(static_cast<std::size_t>(t)).size(), 14u) << t;
    for (int id : model::rosterIds(app.Roster.at(static_cast<std::size_t>(t))))
      EXPECT_EQ(num(app.players.at(static_cast<std::size_t>(id)).at(model::PlayerTeam)), t);
  }
  for (int id : model::rosterIds(app.FreeAgents))
    EXPECT_EQ(num(app.players.at(static_cast<std::size_t>(id)).at(model::PlayerTeam)), -1);
}

}  // namespace
}  // namespace qx::offseasontest

/*
 * Checks how a club's payroll is worked out and stored, and the cap room that follows from it. The
 * fixture swaps the league for three clubs with empty rosters; tests sign players into it, have
 * the office recompute a club's figure, and read that figure back from the club's row. Signing
 * alone leaves the stored figure as it was, so a test must recompute before it expects a new
 * total. The last test leaves the small league aside and checks the payrolls of the default league
 * against its own rosters.
 */
#include "model/payroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/record_fixtures.h"
#include "model/team_record.h"

using namespace qx;
using namespace qx::model;

namespace {

constexpr int kComputerTeam = 0;
constexpr int kUserTeam = 1;

// Three clubs, the user's the second, every roster empty, no dead money.
class Payroll : public ::testing::Test {
 protected:
  HeadlessGame game{3};
  // Bound to the game above, so it must stay declared after it: members are initialised in
  // declaration order.
  FranchiseApp& app = game.app();

  // Also called by hand inside the table loops, to start each case from empty lists. It resets
  // just these three lists and three variables; anything else a test changes carries over to the
  // next case.
  void SetUp() override {
    app.players = Value::emptyList();
    app.TeamInfo = Value::emptyList();
    app.Roster = Value::emptyList();
    for (int t = 0; t < 3; ++t) {
      app.TeamInfo.push(model::testing::TeamRow(t, "City", "Nick", "Atlantic"));
      app.Roster.push(EmptyRoster());
    }
    app.GameVariables[gv::UserTeamIndex] = kUserTeam;
    app.GameVariables[gv::SalaryCap] = gv::SalaryCapMillions;
    app.GameVariables[gv::DroppedPlayerSalary] = 0;
  }
  // A player of the team with this wage and these contract years left.
  int sign(int team, double salary, double years) {
    // The id is the player's index in the list, so players may only be appended here; the tests
    // index app.players with the returned id.
    const int id = static_cast<int>(app.players.size());
    Value p = model::testing::PlainPlayer();
    model::testing::put(p, PlayerID, id);
    model::testing::put(p, PlayerTeam, team);
    model::testing::put(p, PlayerSalary, salary);
    model::testing::put(p, PlayerContractYears, years);
    app.players.push(std::move(p));
    rosterAdd(app.Roster[static_cast<std::size_t>(team)], id);
    return id;
  }
  // Reads the stored figure without recomputing it, which lets a test see a stale one.
  double payroll(int team) {
    return app.TeamInfo.at(static_cast<std::size_t>(team)).at(TeamSalary).num();
  }
  double recomputed(int team) {
    app.office.CalculateTeamSal(team);
    return payroll(team);
  }
};

TEST_F(Payroll, CountsTheRunningContractsPlusTheUsersDeadMoney) {
  struct Contract {
    double salary, years;
  };
  struct Case {
    const char* what;
    int team;
    bool emptiedList;  // the roster as a list of length 0 in place of [-1]
    std::vector<Contract> roster;
    double deadMoney, expected;
  };
  // Dead money of 2.5 is set for the computer club too, to show that it counts for the user's club
  // alone. In the last row 3 and 1.5 count, 9 is skipped at 0 years, and 0.75 of dead money makes
  // 5.25.
  const Case cases[] = {
      {"computer club, [-1]", kComputerTeam, false, {}, 2.5, 0},
      {"user's club, [-1]", kUserTeam, false, {}, 2.5, 2.5},
      {"computer club, no entries", kComputerTeam, true, {}, 2.5, 0},
      {"user's club, no entries", kUserTeam, true, {}, 2.5, 2.5},
      {"a contract run out adds nothing", kComputerTeam, false, {{4, 0}}, 0, 0},
      {"nor one gone below 0", kUserTeam, false, {{4, -1}}, 0, 0},
      {"a last year adds the whole wage", kComputerTeam, false, {{4.25, 1}}, 0, 4.25},
      {"roster order, expired skipped", kUserTeam, false, {{3, 2}, {9, 0}, {1.5, 5}}, 0.75, 5.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (const Contract& k : c.roster) sign(c.team, k.salary, k.years);
    if (c.emptiedList) app.Roster[static_cast<std::size_t>(c.team)] = Value::emptyList();
    app.GameVariables[gv::DroppedPlayerSalary] = c.deadMoney;
    EXPECT_DOUBLE_EQ(recomputed(c.team), c.expected);
  }
}

TEST_F(Payroll, AReleasedWageStaysOnTheBooksUntilTheDeadMoneyIsZeroed) {
  const int released = sign(kUserTeam, 3.5, 2);
  sign(kUserTeam, 20, 3);
  EXPECT_DOUBLE_EQ(recomputed(kUserTeam), 23.5);

  // The release takes him off the roster and ends his contract; his wage becomes dead money.
  rosterRemove(app.Roster[kUserTeam], released);
  app.players[static_cast<std::size_t>(released)][PlayerContractYears] = 0;
  app.GameVariables[gv::DroppedPlayerSalary] = 3.5;
  EXPECT_DOUBLE_EQ(payroll(kUserTeam), 23.5);
  // Now 20 from the roster plus 3.5 of dead money, the same total as 20 + 3.5 before the release.
  EXPECT_DOUBLE_EQ(recomputed(kUserTeam), 23.5);

  app.GameVariables[gv::DroppedPlayerSalary] = 0;
  EXPECT_DOUBLE_EQ(recomputed(kUserTeam), 20);
}

TEST_F(Payroll, ChecksReadTheFigureLastComputed) {
  sign(kComputerTeam, 10, 2);
  EXPECT_DOUBLE_EQ(recomputed(kComputerTeam), 10);
  sign(kComputerTeam, 5, 2);
  EXPECT_DOUBLE_EQ(payroll(kComputerTeam), 10);
  EXPECT_DOUBLE_EQ(recomputed(kComputerTeam), 15);
}

TEST_F(Payroll, CapRoomIsTheCapLessTheUsersPayrollAndGoesBelowZero) {
  // With a cap of 62.5, a wage of 55.25 leaves 7.25, 62.5 leaves nothing and 66 gives -3.5, not
  // clamped to 0.
  for (const auto& [salary, room] :
       {std::pair{55.25, 7.25}, std::pair{62.5, 0.0}, std::pair{66.0, -3.5}}) {
    SetUp();
    sign(kComputerTeam, 70, 3);  // another club's payroll is not the user's
    app.office.CalculateTeamSal(kComputerTeam);
    sign(kUserTeam, salary, 1);
    app.office.CalculateTeamSal(kUserTeam);
    EXPECT_DOUBLE_EQ(app.office.CapRoom(), room) << salary;
  }
}

TEST_F(Payroll, StoredIdsNamingNoPlayerAddNothing) {
  // One player means id 0 is the sole valid one: 99 is past the end, -7 is negative and the text
  // is no number, so the total stays 2.
  sign(kComputerTeam, 2, 1);
  app.Roster[kComputerTeam].push(99);
  app.Roster[kComputerTeam].push(-7);
  app.Roster[kComputerTeam].push("text");
  EXPECT_DOUBLE_EQ(recomputed(kComputerTeam), 2);
  // A team index outside the league changes nothing.
  app.office.CalculateTeamSal(3);
  app.office.CalculateTeamSal(-1);
  EXPECT_EQ(app.TeamInfo.size(), 3u);
}

TEST(FactoryPayroll, EveryClubStartsWithItsRostersWages) {
  HeadlessGame game{5};
  game.start();
  FranchiseApp& app = game.app();
  for (int t = 0; t < LeagueTeamCount; ++t) {
    SCOPED_TRACE(t);
    const Value& roster = app.DefaultRoster.at(static_cast<std::size_t>(t));
    double sum = 0;
    for (int id : rosterIds(roster)) {
      const Value& player = app.DefaultPlayers.at(static_cast<std::size_t>(id));
      // The plain sum below skips nobody, while the payroll leaves out expired contracts; the two
      // can agree because every contract here is still running.
      EXPECT_GT(player.at(PlayerContractYears).num(), 0);
      sum += player.at(PlayerSalary).num();
    }
    const double payroll = app.DefaultTeam.at(static_cast<std::size_t>(t)).at(TeamSalary).num();
    EXPECT_NEAR(payroll, sum, 1e-9);
    EXPECT_NEAR(payroll, RosterPayroll(app.DefaultPlayers, roster), 1e-9);
  }
}

}  // namespace

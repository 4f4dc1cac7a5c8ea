// The payroll and the cap room as a new user meets them: in the hub's header of a club taken
// over, and in the off-season menu of a founded club or of a club entering its off-season.
#include <string>

#include "model/league_lists.h"
#include "model/payroll.h"
#include "model/player_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::menutest {
namespace {

class PayrollFlow : public MenuTest {
 protected:
  void accept() {
    tap("CitySelection/Accept");
    ASSERT_TRUE(game->runUntilIdle());
  }
  static std::string mil(double x) { return fixed(x, 1) + "mil"; }
};

TEST_F(PayrollFlow, TheHubOfAClubTakenOverShowsItsPayrollAndCapRoom) {
  newExistingTeamGame(1);
  tap("ArrayDisp1[6]");
  accept();
  const double payroll = model::RosterPayroll(app().players, app().Roster.at(6));
  ASSERT_GT(payroll, 0);
  EXPECT_NEAR(num(app().TeamInfo.at(6).at(model::TeamSalary)), payroll, 1e-9);
  EXPECT_DOUBLE_EQ(app().office.CapRoom(), 62.5 - num(app().TeamInfo.at(6).at(model::TeamSalary)));
  EXPECT_EQ(text("HeaderDisplay/Salary"), mil(payroll));
  EXPECT_EQ(text("HeaderDisplay/Cap"), mil(62.5 - payroll));
}

TEST_F(PayrollFlow, AFoundedClubOpensItsOffSeasonWithTheWholeCapFree) {
  choose("Btn2");
  tap("MainMenuImg/Slot2");
  accept();
  ASSERT_TRUE(shown("MainMenuPreseason"));
  EXPECT_EQ(num(app().TeamInfo.at(30).at(model::TeamSalary)), 0);
  EXPECT_EQ(text("MainMenuPreseason/Player"), "0.0mil");
  EXPECT_EQ(text("MainMenuPreseason/CapRoom"), "62.5mil");
}

TEST_F(PayrollFlow, TheOffSeasonShedsTheDeadMoneyAndTheContractsThatRanOut) {
  hubState(4, 1);
  const Value& roster = app().Roster.at(4);
  const std::vector<int> ids = model::rosterIds(roster);
  ASSERT_GE(ids.size(), 2u);
  // His last season: the ageing at the start of the off-season ends his contract.
  Value& leaving = app().players[static_cast<std::size_t>(ids[0])];
  leaving[model::PlayerContractYears] = 1;
  for (std::size_t k = 1; k < ids.size(); ++k)
    app().players[static_cast<std::size_t>(ids[k])][model::PlayerContractYears] = 3;
  // Nobody of the club is old enough to retire.
  for (int id : ids) app().players[static_cast<std::size_t>(id)][model::PlayerAge] = 25;
  app().GameVariables[gv::DroppedPlayerSalary] = 3.5;
  app().office.CalculateTeamSal(4);
  const double withDeadMoney = num(userTeam().at(model::TeamSalary));
  const double staying = withDeadMoney - 3.5 - num(leaving.at(model::PlayerSalary));

  app().office.StartPreSeason();
  EXPECT_EQ(num(var(gv::DroppedPlayerSalary)), 0);
  EXPECT_NEAR(num(userTeam().at(model::TeamSalary)), staying, 1e-9);
  // The first task screen was drawn before the recomputation: its menu shows the season's end.
  ASSERT_EQ(var(gv::SeasonStage).text(), "Retired");
  EXPECT_EQ(text("MainMenuPreseason/Player"), mil(withDeadMoney));
  EXPECT_EQ(text("MainMenuPreseason/CapRoom"), mil(62.5 - withDeadMoney));
  tap("OffSeasonTasks/CurrentTask");
  EXPECT_EQ(text("MainMenuPreseason/Player"), mil(staying));
  EXPECT_EQ(text("MainMenuPreseason/CapRoom"), mil(62.5 - staying));
}

}  // namespace
}  // namespace qx::menutest

// The way into the off-season: where it opens, which bookkeeping the empty lists pass through,
// and the payroll recomputed after the first task screen was drawn.
#include <cmath>

#include "model/coach_record.h"
#include "model/payroll.h"
#include "office/offseason_fixture.h"

namespace qx::offseasontest {
namespace {

using Steps = std::vector<std::string>;

class StartPreSeason : public OffSeasonTest {
 protected:
  // Every contract of the user's club runs on after the ageing, except `expiring` players.
  void userContracts(int expiring) {
    int k = 0;
    for (int id : model::rosterIds(roster(kUser)))
      player(id)[model::PlayerContractYears] = k++ < expiring ? 1 : 3;
  }
  // The retirements are stood in for: `retiree` (when 0 or more) retired this year.
  void retirements(int retiree) {
    record([this, retiree](std::string_view step) {
      if (step == "TestRetiredPlayers") {
        if (retiree >= 0) player(retiree)[model::PlayerTeam] = -2;
        return true;
      }
      return step == "ResetOffersMadeLimit" || step == "RemovePlayersNotOnTeams" ||
             step == "MakeOffersToCoaches";
    });
  }
};

TEST_F(StartPreSeason, NobodyRetiredAndNoContractRanOutOpensOnTheStaffSigning) {
  userContracts(0);
  retirements(-1);
  app().office.StartPreSeason();
  EXPECT_EQ(steps, (Steps{"> Retired", "TestRetiredPlayers", "RetiredPlayers",
                          "ResetOffersMadeLimit", "> Expired player contracts", "ExpiredPlayers",
                          "RemovePlayersNotOnTeams", "MakeOffersToCoaches", "> Staff Signing",
                          "StaffSigning", "ViewUnemployedList"}));
  EXPECT_EQ(stage(), "Staff Signing");
  // The hire list by coach value under the task bar.
  EXPECT_EQ(app().LLSVar, model::CoachValue);
  EXPECT_EQ(app().StatSorter.text(), "Value");
  EXPECT_EQ(var(gv::ScreenMode).text(), "Unemployed");
  EXPECT_EQ(game->textOf("FGImage/Task"), "Staff Signing");
  EXPECT_TRUE(onStage("MainMenuPreseason"));
}

TEST_F(StartPreSeason, OpensOnTheFirstStageWithSomebodyToList) {
  struct Case {
    bool retiree, expired;
    std::string_view opensOn;
  };
  for (Case c :
       {Case{true, true, "Retired"}, Case{true, false, "Retired"},
        Case{false, true, "Expired player contracts"}, Case{false, false, "Staff Signing"}}) {
    SCOPED_TRACE(std::string(c.opensOn));
    app().LoadDefaults();
    var(gv::SeasonStage) = "Regular Season";
    userContracts(c.expired ? 1 : 0);
    retirements(c.retiree ? 0 : -1);
    app().office.StartPreSeason();
    EXPECT_EQ(stage(), c.opensOn);
    EXPECT_EQ(game->textOf("FGImage/Task"), c.opensOn);
    EXPECT_TRUE(onStage("MainMenuPreseason"));
  }
}

TEST_F(StartPreSeason, TheLeagueAgesAYearBeforeAnything) {
  const Value before = app().players;
  const Value coaches = app().Coaches;
  const Value rookies = app().Rookies;
  standInFor({"TestRetiredPlayers", "RetiredPlayers"});
  app().office.StartPreSeason();
  for (std::size_t k = 0; k < before.size(); ++k) {
    EXPECT_EQ(num(app().players.at(k).at(model::PlayerAge)),
              num(before.at(k).at(model::PlayerAge)) + 1);
    EXPECT_EQ(num(app().players.at(k).at(model::PlayerContractYears)),
              num(before.at(k).at(model::PlayerContractYears)) - 1);
  }
  for (std::size_t k = 0; k < coaches.size(); ++k)
    EXPECT_EQ(num(app().Coaches.at(k).at(model::CoachAge)),
              num(coaches.at(k).at(model::CoachAge)) + 1);
  EXPECT_TRUE(sameAs(app().Rookies, rookies));
}

TEST_F(StartPreSeason, TheFirstMenuShowsThePayrollTheSeasonEndedWith) {
  userContracts(0);
  var(gv::DroppedPlayerSalary) = 4.25;
  app().office.CalculateTeamSal(kUser);
  const double ended = num(app().TeamInfo.at(kUser).at(model::TeamSalary));
  retirements(-1);
  app().office.StartPreSeason();
  EXPECT_EQ(game->textOf("MainMenuPreseason/Player"), fixed(ended, 1) + "mil");
  EXPECT_EQ(num(var(gv::DroppedPlayerSalary)), 0);
  EXPECT_NEAR(num(app().TeamInfo.at(kUser).at(model::TeamSalary)), ended - 4.25, 1e-9);
  // Nothing is saved on the way in.
  EXPECT_EQ(store->flushes, 0);
}

}  // namespace
}  // namespace qx::offseasontest

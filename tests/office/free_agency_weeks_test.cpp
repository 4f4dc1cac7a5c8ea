// The free-agency weeks: the bidding passes fall on the first five free-agency screens of an
// off-season, however they are opened, while the week ends go on at every Next.
#include "office/offseason_fixture.h"

namespace qx::offseasontest {
namespace {

class FreeAgencyWeeks : public OffSeasonTest {
 protected:
  // The work of free agency and the end of the off-season are stood in for; the screens run.
  void standInForTheWork() {
    standInFor({"UpdateContractOffers", "FASignPlayers", "FAIncrementWeek", "FASignPlayersFinal",
                "EndOfOffSeason"});
  }
  // As the end of the draft opens free agency.
  void draftEnds() {
    setStage("Free Agency, Week 1");
    app().FreeAgencyCounter = 0;
    app().office.FreeAgency();
  }
};

TEST_F(FreeAgencyWeeks, FiveBiddingPassesOneAWeekWithoutReopenings) {
  standInForTheWork();
  draftEnds();
  for (int k = 0; k < 5; ++k) app().office.FncPreSeasonNext();
  EXPECT_EQ(stage(), "Regular Season");
  EXPECT_EQ(count("UpdateContractOffers"), 5);
  EXPECT_EQ(count("FreeAgency"), 4);
  EXPECT_EQ(count("FASignPlayers"), 4);
  EXPECT_EQ(count("FAIncrementWeek"), 4);
  EXPECT_EQ(count("FASignPlayersFinal"), 1);
  EXPECT_EQ(count("EndOfOffSeason"), 1);
}

TEST_F(FreeAgencyWeeks, AReopeningSpendsAPassEarlier) {
  standInForTheWork();
  draftEnds();
  // Current Task in week 1 runs a second pass at once.
  game->tap("OffSeasonTasks/CurrentTask");
  EXPECT_EQ(count("UpdateContractOffers"), 2);
  EXPECT_EQ(num(app().FreeAgencyCounter), 2);
  // Weeks 2, 3 and 4 spend the other three; the final week runs none, its week end goes on.
  for (int k = 0; k < 4; ++k) game->tap("OffSeasonTasks/Next");
  EXPECT_EQ(stage(), "Free Agency, Final Week");
  EXPECT_EQ(count("UpdateContractOffers"), 5);
  EXPECT_EQ(count("FASignPlayers"), 4);
  EXPECT_EQ(count("FAIncrementWeek"), 4);
  game->tap("OffSeasonTasks/CurrentTask");
  EXPECT_EQ(count("UpdateContractOffers"), 5);
  EXPECT_EQ(num(app().FreeAgencyCounter), 7);
  game->tap("MainMenuPreseason/Btn11");
  EXPECT_EQ(count("FASignPlayersFinal"), 1);
  EXPECT_EQ(stage(), "Regular Season");
}

TEST_F(FreeAgencyWeeks, ACountNeverStartedCountsFromNothing) {
  standInForTheWork();
  setStage("Free Agency, Week 2");
  app().FreeAgencyCounter = Value();
  app().office.FncCurrentTask();
  EXPECT_EQ(num(app().FreeAgencyCounter), 1);
  EXPECT_EQ(count("UpdateContractOffers"), 1);
}

TEST_F(FreeAgencyWeeks, TheScreenRecomputesEveryPayrollAndListsPointGuardsByValue) {
  standInForTheWork();
  for (Value& team : app().TeamInfo.items()) team[model::TeamSalary] = 999;
  app().PositionSorter = "C";
  app().LLSVar = 3;
  app().StatSorter = "Age";
  draftEnds();
  for (std::size_t t = 0; t < app().TeamInfo.size(); ++t)
    EXPECT_LT(num(app().TeamInfo.at(t).at(model::TeamSalary)), 999) << t;
  EXPECT_EQ(app().PositionSorter.text(), "PG");
  EXPECT_EQ(app().LLSVar, model::PlayerValue);
  EXPECT_EQ(app().StatSorter.text(), "Value");
  EXPECT_EQ(var(gv::ScreenMode).text(), "FA List");
  EXPECT_EQ(game->textOf("FGImage/Task"), "Free Agency, Week 1");
  EXPECT_TRUE(onStage("MainMenuPreseason"));
}

}  // namespace
}  // namespace qx::offseasontest

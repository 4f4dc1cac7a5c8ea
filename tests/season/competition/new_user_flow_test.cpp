// A new user's first games: from the main menu into an existing team's season, through the
// schedule card, the play commands and the standings.
#include "model/league_lists.h"
#include "model/team_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::competitiontest {
namespace {

using namespace model;

class NewUser : public menutest::MenuTest {
 protected:
  static constexpr int kTeam = 3;

  void launch() {
    newExistingTeamGame(1, "Short");
    tap("ArrayDisp1[" + std::to_string(kTeam) + "]");
    tap("CitySelection/Accept");
    game->runUntilIdle();
  }
  double played() { return num(userTeam().at(TeamWins)) + num(userTeam().at(TeamLosses)); }
  // Goes on through the run as a player would: every waiting game of his simulated, every
  // shown result continued, until the run is back at the hub.
  void playOutTheRun() {
    for (int step = 0; step < 400 && app().NowInGame; ++step) {
      game->runUntilIdle();
      if (shown("InGameStats/NextGameBtnToday"))
        tap("InGameStats/NextGameBtnToday");
      else if (shown("InGameStats/NextGame"))
        tap("InGameStats/NextGame");
    }
    game->runUntilIdle();
    ASSERT_FALSE(app().NowInGame);
    declineAnyProposal();
  }
  int ordinalShown() { return app().season.ScheduleShownOrdinal; }
};

TEST_F(NewUser, PlaysHisFirstGamesFromTheScheduleAndFindsThemInTheStandings) {
  launch();
  ASSERT_TRUE(shown("MainTeamMenu/Btn3"));
  tap("MainTeamMenu/Btn3");
  EXPECT_EQ(text("ScheduleMC/GameNumber"), "Game 1");
  EXPECT_EQ(text("ScheduleMC/HomeScore"), "");
  EXPECT_EQ(app().ArrayDisp2.size(), 10u);

  // Page on to Game 3 and simulate up to it: the first two of his games play by themselves,
  // the third waits for him.
  tap("ScheduleMC/NextGame");
  tap("ScheduleMC/NextGame");
  EXPECT_EQ(text("ScheduleMC/GameNumber"), "Game 3");
  const int target = app().season.ScheduleShownRow;
  tap("ScheduleMC/Simulate");
  EXPECT_EQ(app().FGImage->symbol, "InGameStats");
  playOutTheRun();
  EXPECT_EQ(played(), 3);
  EXPECT_EQ(num(var(gv::NextGameIndex)), target + 1);
  EXPECT_EQ(text("HeaderDisplay/Win"), userTeam().at(TeamWins).text());
  EXPECT_EQ(num(text("HeaderDisplay/Win")) + num(text("HeaderDisplay/Loss")), 3);

  // Watch on the next game shows the computer games' results one by one.
  tap("MainTeamMenu/Btn3");
  EXPECT_EQ(text("ScheduleMC/GameNumber"), "Game 4");
  tap("ScheduleMC/PrevGame");
  EXPECT_NE(text("ScheduleMC/HomeScore"), "");
  EXPECT_EQ(text("ScheduleMC/Attendance").substr(0, 5), "Att. ");
  tap("ScheduleMC/NextGame");
  tap("ScheduleMC/Watch");
  EXPECT_EQ(var(gv::SimulationMode).text(), "SimulateCPU");
  playOutTheRun();
  EXPECT_EQ(played(), 4);

  // Next Game from the hub: one more.
  tap("MainTeamMenu/Btn10");
  playOutTheRun();
  EXPECT_EQ(played(), 5);

  // Every club of the East has played; the user's row is lit.
  tap("MainTeamMenu/Btn6");
  const bool east = ConferenceOfTeam(app().TeamInfo, kTeam) == Conference::East;
  if (!east) tap("Background3/Next");
  ASSERT_GE(app().ArrayDisp1.size(), 14u);
  int lit = 0;
  for (const display::ElementPtr& r : app().ArrayDisp1) {
    const bool users = num(r->get("Ident")) == kTeam;
    EXPECT_EQ(r->child("TeamName").textColour(), users ? 0x00CCFFu : 0xFFFFFFu);
    lit += users;
  }
  EXPECT_EQ(lit, 1);
  // Ranked best first.
  for (std::size_t k = 1; k < app().ArrayDisp1.size(); ++k)
    EXPECT_GE(num(app().ArrayDisp1[k - 1]->child("perc").text()),
              num(app().ArrayDisp1[k]->child("perc").text()));
  tap("Background3/Next");
  EXPECT_GE(app().ArrayDisp1.size(), 14u);
}

}  // namespace
}  // namespace qx::competitiontest

// Whole seasons played headless from a seed through the real screens, with the league's
// invariants checked when the awards open, after the finals and after the season end.
#include "app/season_driver.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/schedule.h"
#include "model/team_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::seasontest {
namespace {

using namespace model;

class WholeSeason : public menutest::MenuTest {
 protected:
  static constexpr int kTeam = 3;

  // A new existing-team game of the short season, at the hub.
  void launchExistingTeam() {
    newExistingTeamGame(1, "Short");
    tap("ArrayDisp1[" + std::to_string(kTeam) + "]");
    tap("CitySelection/Accept");
    game->runUntilIdle();
  }
  void expectReached(SeasonDriver& driver, SeasonMark mark) {
    const SeasonRun run = driver.playUntil(mark);
    EXPECT_TRUE(run.reached) << run.stoppedBy;
  }
};

TEST_F(WholeSeason, AShortSeasonOfAnExistingTeamRunsIntoTheOffSeason) {
  launchExistingTeam();
  SeasonDriver driver(*game);
  expectReached(driver, SeasonMark::Awards);
  EXPECT_EQ(num(userTeam().at(TeamWins)) + num(userTeam().at(TeamLosses)), 30);

  expectReached(driver, SeasonMark::Champions);
  const std::optional<int> champion = ChampionTeam(app().VornChampions, app().TeamInfo);
  ASSERT_TRUE(champion);
  const Value& row = app().TeamInfo.at(static_cast<std::size_t>(*champion));
  EXPECT_EQ(text("VornChampionsDisply/DisplayText"), "2014 Champions");
  EXPECT_EQ(text("VornChampionsDisply/DisplayText2"),
            row.at(TeamCity).text() + " " + row.at(TeamNickname).text());
  EXPECT_NE(text("VornChampionsDisply/player0"), "");
  EXPECT_EQ(text("VornChampionsDisply/ppg0").substr(text("VornChampionsDisply/ppg0").size() - 3),
            "ppg");
  EXPECT_EQ(userTeam().at(TeamHistory).size(), 1u);

  expectReached(driver, SeasonMark::Progression);
  EXPECT_EQ(text("ProgressionMC/Team"), userTeam().at(TeamCity).text());
  EXPECT_EQ(app().ArrayDisp2.size(), static_cast<std::size_t>(rosterCount(app().Roster.at(kTeam))));

  // A game continued from the season-end save opens the progression screen and settles
  // nothing a second time.
  const Value players = app().players;
  Value teams = app().TeamInfo;
  restart();
  choose("Btn4");
  tap("MainMenuImg/Slot1");
  game->runUntilIdle();
  EXPECT_TRUE(shown("ProgressionMC/Advance"));
  EXPECT_TRUE(sameAs(app().players, players));
  // The hub reckons the fan hype before it hands over to the season end, this time over the
  // cleared statistics; nothing else of the records moves.
  Value teamsNow = app().TeamInfo;
  for (Value* info : {&teams, &teamsNow}) (*info)[kTeam][TeamHypePercent] = Value();
  EXPECT_TRUE(sameAs(teamsNow, teams));

  SeasonDriver resumed(*game);
  expectReached(resumed, SeasonMark::OffSeason);
  EXPECT_FALSE(holdsText(var(gv::SeasonStage), gv::season_stage::RegularSeason));
}

// A founded club in a 31-team league: twelve free agents of the founding league make its
// roster, and its first season starts at the hub, since its first off-season belongs to the
// front office.
TEST_F(WholeSeason, AFoundedClubPlaysItsSeasonInA31TeamLeague) {
  tap("MainMenuImg/Btn2");
  tap("MainMenuImg/MMInfo/Btn0");
  tap("MainMenuImg/Slot2");
  game->type("Comets");
  tap("CitySelection/Accept");
  game->runUntilIdle();
  ASSERT_EQ(app().TeamInfo.size(), 31u);
  ASSERT_TRUE(ConferenceOfTeam(app().TeamInfo, FoundedTeamIndex));

  Value& roster = app().Roster[FoundedTeamIndex];
  for (int k = 0; k < 12; ++k) {
    const std::vector<int> free = rosterIds(app().FreeAgents);
    ASSERT_FALSE(free.empty());
    idListRemove(app().FreeAgents, free.front());
    rosterAdd(roster, free.front());
    app().players[static_cast<std::size_t>(free.front())][PlayerTeam] = FoundedTeamIndex;
  }
  app().GameVariables[gv::SeasonStage] = gv::season_stage::RegularSeason;
  ScheduleCreate(app(), app().random);
  app().GameVariables[gv::NextGameIndex] = 0;
  app().GameVariables[gv::SimulationTarget] = 0;
  app().menu.MainGame();
  ASSERT_TRUE(shown("MainTeamMenu"));

  SeasonDriver driver(*game);
  expectReached(driver, SeasonMark::Progression);
  EXPECT_EQ(num(userTeam().at(TeamWins)) + num(userTeam().at(TeamLosses)), 30);
  EXPECT_EQ(app().Schedule.size(), static_cast<std::size_t>(RegularSeasonRowCount(30, 31)));
  // The paging wraps over the founded club's row.
  EXPECT_EQ(app().season.ProgressionTeamShown, FoundedTeamIndex);
  tap("ProgressionMC/NextTeam");
  EXPECT_EQ(app().season.ProgressionTeamShown, 0);
  tap("ProgressionMC/PrevTeam");
  EXPECT_EQ(app().season.ProgressionTeamShown, FoundedTeamIndex);
}

}  // namespace
}  // namespace qx::seasontest

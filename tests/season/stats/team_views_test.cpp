// The team views of the statistics screen, opened from the hub: the shown team's averages and
// shooting from regular-season or playoff totals, the toggles of the playoffs, the arrows and
// the close.
#include "season/stats/stats_fixture.h"

namespace qx::statstest {
namespace {

using namespace model;

class TeamViews : public StatsTest {
 protected:
  // The first two players of the user's roster: regular-season totals for the first, playoff
  // totals different from them for both.
  void SetUp() override {
    // The base set-up has to come first, because it prepares the league whose roster is read and
    // whose totals are overwritten below.
    StatsTest::SetUp();
    const std::vector<int> ids = roster(kUser);
    // The two ids are read by position right after this. A fatal failure in SetUp also keeps the
    // test body from running.
    ASSERT_GE(ids.size(), 2u);
    first = ids[0];
    second = ids[1];
    // 1830 seconds over one game are 30.5 minutes, so a wrong unit or divisor shows in the text.
    setTotals(first, false, {{StatSeconds, 1830}, {StatPTS, 7}, {StatGP, 1}});
    setTotals(first, true, {{StatPTS, 30}, {StatGP, 2}});
    // Only the playoff block gets a game count, so this player has no regular-season average and
    // his row must show dashes.
    setTotals(second, true, {{StatPTS, 9}, {StatGP, 3}});
  }
  // What the first row shows in PTS: "7.0" from regular-season totals, "15.0" from the playoffs.
  std::string firstPoints() { return row(0, "PTS"); }
  // These are player ids that index the league's player list, not positions in the roster.
  int first = 0, second = 0;
};

TEST_F(TeamViews, TheRegularSeasonOpensOnTheUsersAveragesWithoutToggles) {
  openStats();
  ASSERT_TRUE(shown("StatisticsMC"));
  EXPECT_EQ(app().SplashPage->symbol, "StatisticsMC");
  EXPECT_EQ(statsView(), 1);
  EXPECT_FALSE(showsPlayoffs());
  EXPECT_EQ(text("StatisticsMC/Display"), cityOf(kUser));
  // The user's own team is named in this colour; the arrows test expects white for another team.
  EXPECT_EQ(game->element("StatisticsMC/Display").textColour(), 0x00CCFFu);
  EXPECT_EQ(text("StatisticsMC/Caption"), "PER-GAME AVERAGES · REGULAR SEASON");
  EXPECT_TRUE(glows("StatisticsMC/Players"));
  EXPECT_FALSE(panelShows("RegularStats"));
  EXPECT_FALSE(panelShows("PlayoffStats"));
  EXPECT_TRUE(panelShows("Switch"));
  EXPECT_TRUE(panelShows("LeadersDisplay"));
  EXPECT_TRUE(panelShows("RightArrow"));
  EXPECT_TRUE(panelShows("LeftArrow"));

  // One row per roster entry in slot order.
  const std::vector<int> ids = roster(kUser);
  ASSERT_EQ(rows(), ids.size());
  // The rows follow the roster's order, which lets the other tests take row 0 for the first player
  // and row 1 for the second.
  for (std::size_t k = 0; k < ids.size(); ++k) {
    EXPECT_EQ(rowSymbol(k), "PlayerSeasonStatsMC");
    EXPECT_EQ(row(k, "player"), shortName(ids[k]));
  }
  EXPECT_EQ(firstPoints(), "7.0");
  EXPECT_EQ(row(0, "MINS"), "30.5");
  // He has played a game without a rebound, so this is a true zero and not the dashes of a player
  // without games.
  EXPECT_EQ(row(0, "REB"), "0.0");
  // The second player has played only in the playoffs.
  for (std::string_view field : {"PTS", "REB", "AST", "STL", "BLK", "TO", "MINS"})
    EXPECT_EQ(row(1, field), "--") << field;
}

// Every total is divided by the 2 games. Rebounds have no total of their own: offensive and
// defensive are added first, (3 + 6) / 2 = 4.5. The seconds give 3660 / 60 / 2 = 30.5 minutes.
TEST_F(TeamViews, TheAveragesOfEveryColumn) {
  setTotals(first, false,
            {{StatSeconds, 2 * 1830},
             {StatPTS, 7},
             {StatOREB, 3},
             {StatDREB, 6},
             {StatAST, 5},
             {StatSTL, 1},
             {StatBLK, 4},
             {StatTO, 9},
             {StatGP, 2}});
  openStats();
  EXPECT_EQ(row(0, "PTS"), "3.5");
  EXPECT_EQ(row(0, "REB"), "4.5");
  EXPECT_EQ(row(0, "AST"), "2.5");
  EXPECT_EQ(row(0, "STL"), "0.5");
  EXPECT_EQ(row(0, "BLK"), "2.0");
  EXPECT_EQ(row(0, "TO"), "4.5");
  EXPECT_EQ(row(0, "MINS"), "30.5");
}

TEST_F(TeamViews, SwitchShowsTheShootingOfTheSameTeam) {
  setTotals(first, false,
            {{StatFGM, 1}, {StatFGA, 20}, {StatTPM, 4}, {StatTPA, 4}, {StatFTM, 0}, {StatFTA, 3}});
  openStats();
  // One step right and one left come back to the user's team, so the shooting rows below are
  // checked after the arrows have redrawn the view.
  tap("StatisticsMC/RightArrow");
  tap("StatisticsMC/LeftArrow");
  tap("StatisticsMC/Switch");
  EXPECT_EQ(statsView(), 2);
  EXPECT_EQ(text("StatisticsMC/Display"), cityOf(kUser));
  // The button names the view it leads to, not the one on show: Averages while shooting is up, and
  // Shooting while the averages are.
  EXPECT_EQ(text("StatisticsMC/Switch"), "Averages");
  EXPECT_EQ(text("StatisticsMC/Caption"), "SHOOTING · REGULAR SEASON");
  EXPECT_TRUE(panelShows("ShootingDisplay"));
  EXPECT_FALSE(panelShows("LeadersDisplay"));
  ASSERT_EQ(rows(), roster(kUser).size());
  EXPECT_EQ(rowSymbol(0), "PlayerShootingStatsMC");
  EXPECT_EQ(row(0, "player"), shortName(first));
  // Makes and attempts are shown as totals, not per game. The three rates cover a leading zero
  // after the point (1 of 20), a full rate (4 of 4) and no make in 3 attempts, which is .000 and
  // not dashes.
  const std::pair<const char*, const char*> expected[] = {
      {"FGM", "1"},          {"FGA", "20"}, {"FGP", ".050"}, {"THREEPTM", "4"}, {"THREEPTA", "4"},
      {"THREEPTP", "1.000"}, {"FTM", "0"},  {"FTA", "3"},    {"FTP", ".000"}};
  for (auto [field, shownText] : expected) EXPECT_EQ(row(0, field), shownText) << field;
  // No attempt: no rate.
  for (std::string_view field : {"FGP", "THREEPTP", "FTP"}) EXPECT_EQ(row(1, field), "--");

  tap("StatisticsMC/Switch");
  EXPECT_EQ(statsView(), 1);
  EXPECT_EQ(rowSymbol(0), "PlayerSeasonStatsMC");
  EXPECT_EQ(text("StatisticsMC/Switch"), "Shooting");
}

// The team on show is kept in StatsShownTeam. The arrows move it and Switch leaves it alone, while
// Players sets it back to the user's team and returns to the averages.
TEST_F(TeamViews, TheArrowsWalkTheLeagueAndPlayersComesHome) {
  openStats();
  tap("StatisticsMC/RightArrow");
  EXPECT_EQ(app().season.StatsShownTeam, kUser + 1);
  EXPECT_EQ(text("StatisticsMC/Display"), cityOf(kUser + 1));
  EXPECT_EQ(game->element("StatisticsMC/Display").textColour(), 0xFFFFFFu);
  EXPECT_EQ(rows(), roster(kUser + 1).size());
  EXPECT_EQ(row(0, "player"), shortName(roster(kUser + 1)[0]));
  // Switch keeps the team on show.
  tap("StatisticsMC/Switch");
  EXPECT_EQ(app().season.StatsShownTeam, kUser + 1);
  tap("StatisticsMC/Players");
  EXPECT_EQ(app().season.StatsShownTeam, kUser);
  EXPECT_EQ(statsView(), 1);
  EXPECT_EQ(text("StatisticsMC/Display"), cityOf(kUser));
}

// Whether team 30 takes part depends on the user. From 29 the right arrow goes to 0 for user 12
// but to 30 for user 30, and the left arrow from 0 mirrors that.
TEST_F(TeamViews, TheArrowsWrapAtTheEndsOfTheLeague) {
  // A founded club's row, for the games whose user founded it.
  Value founded = app().TeamInfo.at(0);
  founded[TeamCity] = "Halifax";
  founded[TeamIndex] = FoundedTeamIndex;
  // The row stays in the league for all the cases, so those with user 12 also prove that the
  // arrows pass over a founded club that is not the user's.
  app().TeamInfo.push(founded);
  app().Roster[FoundedTeamIndex] = EmptyRoster();
  struct Case {
    int user, from;
    const char* arrow;
    int to;
  };
  for (Case c : {Case{12, 29, "RightArrow", 0}, Case{12, 0, "LeftArrow", 29},
                 Case{12, 12, "LeftArrow", 11}, Case{30, 29, "RightArrow", 30},
                 Case{30, 30, "RightArrow", 0}, Case{30, 0, "LeftArrow", 30}}) {
    app().GameVariables[gv::UserTeamIndex] = c.user;
    app().season.ViewStatistics();
    // The starting team is set after the screen is opened, because opening it puts the user's own
    // team on show. The tap then steps from this value and redraws.
    app().season.StatsShownTeam = c.from;
    tap(std::string("StatisticsMC/") + c.arrow);
    EXPECT_EQ(app().season.StatsShownTeam, c.to) << c.user << " " << c.from << " " << c.arrow;
    EXPECT_EQ(text("StatisticsMC/Display"), cityOf(c.to));
  }
}

// The screen must open and switch in both team views without a first player to read.
TEST_F(TeamViews, AnEmptyRosterShowsNoRows) {
  app().Roster[kUser] = EmptyRoster();
  openStats();
  EXPECT_EQ(rows(), 0u);
  tap("StatisticsMC/Switch");
  EXPECT_EQ(rows(), 0u);
}

// The regular/playoff choice over the phase and a sequence of buttons: which totals the team
// view shows at the end and which toggle is up.
TEST_F(TeamViews, TheChoiceOfTotalsOverPhaseAndButtons) {
  struct Case {
    const char* phase;
    std::vector<const char*> buttons;
    const char* points;
    bool regularStatsShown, playoffStatsShown;
  };
  // The toggle that is up offers the block not on show: RegularStats beside 15.0, PlayoffStats
  // beside 7.0, and neither outside the playoffs. Switch is tapped in pairs because only the
  // averages rows have a PTS column, and the arrows in pairs so that row 0 is the first player
  // again.
  const Case cases[] = {
      {"Nope", {}, "7.0", false, false},
      {"Nope", {"Switch", "Switch"}, "7.0", false, false},
      {"1st Round", {}, "15.0", true, false},
      {"ConfFinals", {"RegularStats"}, "7.0", false, true},
      {"1st Round", {"RegularStats", "PlayoffStats"}, "15.0", true, false},
      // News and the leaders set the choice from the phase again; Records keeps it.
      {"1st Round", {"RegularStats", "News", "Players"}, "15.0", true, false},
      {"1st Round", {"RegularStats", "Leaders", "Players"}, "15.0", true, false},
      {"1st Round", {"RegularStats", "Records", "Players"}, "7.0", false, true},
      {"VornFinals", {"RegularStats", "Switch", "Switch"}, "7.0", false, true},
      {"2nd Round", {"RegularStats", "RightArrow", "LeftArrow"}, "7.0", false, true},
  };
  for (const Case& c : cases) {
    setPhase(c.phase);
    // Each case opens the screen anew, which sets the choice from the phase, so a choice of
    // regular totals left by the case before does not carry over.
    openStats();
    for (const char* button : c.buttons) tap(std::string("StatisticsMC/") + button);
    const std::string where = std::string(c.phase) + " after " + std::to_string(c.buttons.size());
    EXPECT_EQ(firstPoints(), c.points) << where;
    // The expected points also tell the expected choice, since 15.0 can come only from the playoff
    // block.
    EXPECT_EQ(showsPlayoffs(), std::string(c.points) == "15.0") << where;
    EXPECT_EQ(panelShows("RegularStats"), c.regularStatsShown) << where;
    EXPECT_EQ(panelShows("PlayoffStats"), c.playoffStatsShown) << where;
  }
}

// The blocks give different rates, 1 / 2 = .500 in the playoffs and 3 / 4 = .750 in the regular
// season. The toggle must change the block without leaving the shooting view.
TEST_F(TeamViews, ThePlayoffsShowTheShootingOfEitherBlock) {
  setTotals(first, false, {{StatFGM, 3}, {StatFGA, 4}});
  setTotals(first, true, {{StatFGM, 1}, {StatFGA, 2}});
  setPhase("1st Round");
  openStats();
  tap("StatisticsMC/Switch");
  EXPECT_EQ(row(0, "FGP"), ".500");
  tap("StatisticsMC/RegularStats");
  EXPECT_EQ(statsView(), 2);
  EXPECT_EQ(row(0, "FGP"), ".750");
}

TEST_F(TeamViews, CloseFromEveryViewReturnsToTheHub) {
  for (const char* view : {"Players", "Switch", "Leaders", "Records", "News"}) {
    openStats();
    tap(std::string("StatisticsMC/") + view);
    tap("StatisticsMC/Close");
    // SplashPage still refers to the closed panel, so the test asks whether the stage holds it.
    EXPECT_FALSE(app().stage.contains(app().SplashPage.get())) << view;
    EXPECT_TRUE(shown("MainTeamMenu")) << view;
    EXPECT_TRUE(shown("HeaderDisplay")) << view;
  }
}

TEST_F(TeamViews, CloseOutsideTheRegularSeasonLeavesForTheCurrentTask) {
  openStats();
  // The stage changes while the screen is already open, so Close has to look at it when tapped,
  // not remember where the screen was opened from.
  app().GameVariables[gv::SeasonStage] = gv::season_stage::FreeAgencyWeek2;
  tap("StatisticsMC/Close");
  // The office's current task takes over; the hub is not drawn.
  EXPECT_FALSE(shown("MainTeamMenu"));
  EXPECT_FALSE(shown("HeaderDisplay"));
}

TEST_F(TeamViews, TheChoiceAndTheViewAreSavedWithTheGame) {
  setPhase("1st Round");
  openStats();
  // Both taps move away from what a playoff phase opens with, the playoff totals and view 1, so
  // the values found after loading must come from the save.
  tap("StatisticsMC/RegularStats");
  tap("StatisticsMC/Switch");
  ASSERT_TRUE(app().saveData());
  restart();
  choose("Btn4");
  tap("MainMenuImg/Slot1");
  // Confirms that the slot was loaded before the saved values are compared.
  ASSERT_EQ(num(var(gv::ActiveSaveSlot)), 1);
  EXPECT_EQ(statsView(), 2);
  // Read without opening the screen, since opening it in this phase would set the choice back to
  // the playoffs.
  EXPECT_FALSE(showsPlayoffs());
}

}  // namespace
}  // namespace qx::statstest

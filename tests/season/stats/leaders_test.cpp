// The leaders view: the league's best fifteen per game in seven categories, over hand-set totals
// of a few players (every other record of the league has played no game).
#include "season/stats/stats_fixture.h"

namespace qx::statstest {
namespace {

using namespace model;

class Leaders : public StatsTest {
 protected:
  // A player of another club than the user's.
  int other(std::size_t k) { return roster(3).at(k); }
  int mine(std::size_t k) { return roster(kUser).at(k); }
  // The view is reached through the statistics screen, so each test sets its totals and phase
  // before calling this.
  void openLeaders() {
    openStats();
    tap("StatisticsMC/Leaders");
  }
  // Reads the player names from the drawn rows, top to bottom, so a comparison covers both who is
  // listed and in which order.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < rows(); ++k) out.push_back(row(k, "player"));
    return out;
  }
};

TEST_F(Leaders, NoRowsBeforeAnyGame) {
  openLeaders();
  EXPECT_EQ(statsView(), 3);
  EXPECT_EQ(rows(), 0u);
  // Fifty empty places.
  ASSERT_EQ(app().LeagueLeadersSort.size(), 50u);
  // An empty place has key 0 and ident -1. The standings use the same buffer but mark their unused
  // rows with -1 in both columns, so the ident is what tells an empty place here.
  for (const Value& place : app().LeagueLeadersSort.items()) {
    EXPECT_EQ(num(place.at(LeagueLeadersSortKey)), 0);
    EXPECT_EQ(num(place.at(LeagueLeadersSortIdent)), -1);
  }
}

TEST_F(Leaders, ThePanelOfTheLeadersView) {
  openLeaders();
  EXPECT_FALSE(panelShows("Switch"));
  EXPECT_FALSE(panelShows("RightArrow"));
  EXPECT_FALSE(panelShows("LeftArrow"));
  EXPECT_FALSE(panelShows("RegularStats"));
  EXPECT_FALSE(panelShows("PlayoffStats"));
  EXPECT_TRUE(panelShows("LeadersDisplay"));
  EXPECT_EQ(text("StatisticsMC/Display"), "");
  EXPECT_EQ(text("StatisticsMC/Heading"), "League Leaders");
  EXPECT_EQ(text("StatisticsMC/Caption"), "POINTS PER GAME · REGULAR SEASON");
  // Points per game is the category chosen on opening. Picking another moves the glow and changes
  // the caption, while the Leaders button itself stays lit.
  EXPECT_TRUE(glows("StatisticsMC/LeadersDisplay/ppg"));
  tap("StatisticsMC/LeadersDisplay/to");
  EXPECT_EQ(text("StatisticsMC/Caption"), "TURNOVERS PER GAME · REGULAR SEASON");
  EXPECT_TRUE(glows("StatisticsMC/LeadersDisplay/to"));
  EXPECT_FALSE(glows("StatisticsMC/LeadersDisplay/ppg"));
  EXPECT_TRUE(glows("StatisticsMC/Leaders"));
}

TEST_F(Leaders, FewerThanFifteenWithPointsAreRankedBestFirst) {
  // The ranking goes by average and not by total: 50/2 = 25, 20/2 = 10 and 3/3 = 1.
  setTotals(other(0), false, {{StatPTS, 20}, {StatGP, 2}});
  setTotals(other(1), false, {{StatPTS, 50}, {StatGP, 2}});
  setTotals(other(2), false, {{StatPTS, 3}, {StatGP, 3}});
  // Games without a point, and points without a game, enter no ranking.
  setTotals(other(3), false, {{StatPTS, 0}, {StatGP, 4}});
  // Nine points over no games have no average, so the player must be left out before any division.
  setTotals(other(4), false, {{StatPTS, 9}, {StatGP, 0}});
  openLeaders();
  EXPECT_EQ(names(), (std::vector<std::string>{shortName(other(1)), shortName(other(0)),
                                               shortName(other(2))}));
  EXPECT_EQ(row(0, "PTS"), "25.0");
  EXPECT_EQ(row(1, "PTS"), "10.0");
  EXPECT_EQ(row(2, "PTS"), "1.0");
  EXPECT_EQ(rowSymbol(0), "PlayerSeasonStatsMC");
  EXPECT_EQ(num(app().LeagueLeadersSort.at(0).at(LeagueLeadersSortIdent)), other(1));
  EXPECT_EQ(num(app().LeagueLeadersSort.at(0).at(LeagueLeadersSortKey)), 25);
  // Three players qualify, so index 3 is the first empty place.
  EXPECT_EQ(num(app().LeagueLeadersSort.at(3).at(LeagueLeadersSortIdent)), -1);
}

TEST_F(Leaders, OnlyTheBestFifteenAreShownAndTiesGoToTheLowerIndex) {
  // Twenty scorers of 1 to 20 points a game, two of them raised to the same 21.
  std::vector<int> scorers;
  // Takes players from two clubs until there are twenty, more than the fifteen rows the screen can
  // show.
  for (int team : {3, 4})
    for (int id : roster(team))
      if (scorers.size() < 20) scorers.push_back(id);
  ASSERT_EQ(scorers.size(), 20u);
  for (std::size_t k = 0; k < scorers.size(); ++k)
    setTotals(scorers[k], false, {{StatPTS, static_cast<double>(k + 1)}, {StatGP, 1}});
  // Roster order need not be index order, so the two tied players are sorted by index first.
  const int low = std::min(scorers[0], scorers[1]);
  const int high = std::max(scorers[0], scorers[1]);
  // The totals differ, but 42/2 and 63/3 are both 21. The higher index is written first, so the
  // order of writing cannot explain the result.
  setTotals(high, false, {{StatPTS, 42}, {StatGP, 2}});
  setTotals(low, false, {{StatPTS, 63}, {StatGP, 3}});
  openLeaders();
  ASSERT_EQ(rows(), 15u);
  EXPECT_EQ(row(0, "player"), shortName(low));
  EXPECT_EQ(row(1, "player"), shortName(high));
  EXPECT_EQ(row(0, "PTS"), "21.0");
  EXPECT_EQ(row(1, "PTS"), "21.0");
  EXPECT_EQ(row(2, "PTS"), "20.0");
  EXPECT_EQ(row(2, "player"), shortName(scorers[19]));
  // The other eighteen average 3 to 20 and fill the places from row 2 down, so row k shows 22 - k:
  // 20 on row 2 and 8 on row 14.
  EXPECT_EQ(row(14, "PTS"), "8.0");
  // The places past fifteen are filled in the buffer, not shown.
  EXPECT_EQ(num(app().LeagueLeadersSort.at(19).at(LeagueLeadersSortKey)), 3);
}

TEST_F(Leaders, EveryCategoryRanksItsOwnAverageWithAllSevenShown) {
  // The two players' numbers are chosen so that the order changes with the category: a leads in
  // assists (9 to 1) and turnovers (8 to 2), b in the others. With no blocks at all, a drops out
  // of that list, which has one row.
  const int a = other(0), b = other(1);
  setTotals(a, false,
            {{StatPTS, 10},
             {StatOREB, 1},
             {StatDREB, 1},
             {StatAST, 9},
             {StatSTL, 1},
             {StatBLK, 0},
             {StatTO, 8},
             {StatSeconds, 600},
             {StatGP, 1}});
  setTotals(b, false,
            {{StatPTS, 20},
             {StatOREB, 4},
             {StatDREB, 6},
             {StatAST, 1},
             {StatSTL, 3},
             {StatBLK, 2},
             {StatTO, 2},
             {StatSeconds, 1800},
             {StatGP, 1}});
  struct Case {
    const char* label;
    std::vector<int> order;
  };
  openLeaders();
  for (const Case& c :
       {Case{"ppg", {b, a}}, Case{"reb", {b, a}}, Case{"ast", {a, b}}, Case{"stl", {b, a}},
        Case{"blk", {b}}, Case{"to", {a, b}}, Case{"mins", {b, a}}}) {
    tap(std::string("StatisticsMC/LeadersDisplay/") + c.label);
    ASSERT_EQ(rows(), c.order.size()) << c.label;
    for (std::size_t k = 0; k < c.order.size(); ++k)
      EXPECT_EQ(row(k, "player"), shortName(c.order[k])) << c.label;
    // Every row carries all seven averages, whatever was ranked.
    const std::size_t bRow = c.order[0] == b ? 0 : 1;
    // Rebounds are the offensive and defensive ones together, 4 + 6 = 10, and 1800 seconds give 30
    // minutes.
    EXPECT_EQ(row(bRow, "PTS"), "20.0");
    EXPECT_EQ(row(bRow, "REB"), "10.0");
    EXPECT_EQ(row(bRow, "AST"), "1.0");
    EXPECT_EQ(row(bRow, "MINS"), "30.0");
  }
}

TEST_F(Leaders, ATradedPlayerIsListedOnceAndAReleasedOneAsAFreeAgent) {
  const int traded = other(0), released = other(1);
  setTotals(traded, false, {{StatPTS, 30}, {StatGP, 2}});
  setTotals(released, false, {{StatPTS, 10}, {StatGP, 1}});
  // A trade touches both rosters and the player's own team field, so all three are changed
  // together. Listing him twice or not at all would show up in the names below.
  rosterRemove(app().Roster[3], traded);
  rosterAdd(app().Roster[5], traded);
  app().players[static_cast<std::size_t>(traded)][PlayerTeam] = 5;
  rosterRemove(app().Roster[3], released);
  // The released player is on no roster any more, and his average of 10 must still rank behind the
  // traded player's 15.
  idListAdd(app().FreeAgents, released);
  app().players[static_cast<std::size_t>(released)][PlayerTeam] = PlayerFreeAgent;
  openLeaders();
  EXPECT_EQ(names(), (std::vector<std::string>{shortName(traded), shortName(released)}));
}

TEST_F(Leaders, TheUsersPlayersAreDrawnInLightBlue) {
  setTotals(mine(0), false, {{StatPTS, 30}, {StatGP, 1}});
  setTotals(other(0), false, {{StatPTS, 20}, {StatGP, 1}});
  openLeaders();
  ASSERT_EQ(rows(), 2u);
  // The second row belongs to another club and gives the colour to compare with; it must differ
  // from light blue, or the checks below would prove nothing.
  const std::uint32_t plain = game->element("ArrayDisp1[1]/PTS").textColour();
  EXPECT_NE(plain, 0x00CCFFu);
  for (std::string_view field : {"player", "PTS", "REB", "AST", "STL", "BLK", "TO", "MINS"}) {
    EXPECT_EQ(game->element("ArrayDisp1[0]/" + std::string(field)).textColour(), 0x00CCFFu)
        << field;
    EXPECT_NE(game->element("ArrayDisp1[1]/" + std::string(field)).textColour(), 0x00CCFFu)
        << field;
  }
}

TEST_F(Leaders, ThePlayoffsRankPlayoffPointsUntilTheToggleChoosesTheRegularSeason) {
  const int a = other(0), b = other(1);
  setTotals(a, false, {{StatPTS, 10}, {StatAST, 1}, {StatGP, 1}});
  setTotals(b, false, {{StatPTS, 5}, {StatAST, 7}, {StatGP, 1}});
  // Regular and playoff totals are separate blocks. In the playoffs b averages 40/2 = 20, and a
  // has no playoff game, so b stands alone until the toggle.
  setTotals(b, true, {{StatPTS, 40}, {StatGP, 2}});
  // The phase is set before the view opens, because it decides which block is shown first.
  setPhase("1st Round");
  openLeaders();
  EXPECT_TRUE(showsPlayoffs());
  EXPECT_TRUE(panelShows("RegularStats"));
  EXPECT_FALSE(panelShows("PlayoffStats"));
  EXPECT_EQ(names(), (std::vector<std::string>{shortName(b)}));
  EXPECT_EQ(row(0, "PTS"), "20.0");

  tap("StatisticsMC/RegularStats");
  EXPECT_FALSE(showsPlayoffs());
  EXPECT_TRUE(panelShows("PlayoffStats"));
  EXPECT_FALSE(panelShows("RegularStats"));
  EXPECT_EQ(statsView(), 3);
  // The toggle keeps the leaders view and ranks again: a's 10 points now come before b's 5.
  EXPECT_EQ(names(), (std::vector<std::string>{shortName(a), shortName(b)}));
  EXPECT_EQ(row(1, "PTS"), "5.0");
  // A category after the toggle ranks from the block it chose.
  tap("StatisticsMC/LeadersDisplay/ast");
  EXPECT_EQ(names(), (std::vector<std::string>{shortName(b), shortName(a)}));
  EXPECT_EQ(row(0, "AST"), "7.0");

  tap("StatisticsMC/PlayoffStats");
  EXPECT_TRUE(showsPlayoffs());
  EXPECT_EQ(names(), (std::vector<std::string>{shortName(b)}));
  // The seven assists of b belong to the regular season; the playoff block has none, so no one is
  // ranked.
  tap("StatisticsMC/LeadersDisplay/ast");
  EXPECT_EQ(rows(), 0u);
}

TEST_F(Leaders, TheRegularSeasonRanksRegularPointsWithoutToggles) {
  // Twenty playoff points a game would lead the list if the wrong block were read; before the
  // playoffs the player with 4/2 = 2 must stand alone.
  setTotals(other(0), true, {{StatPTS, 40}, {StatGP, 2}});
  setTotals(other(1), false, {{StatPTS, 4}, {StatGP, 2}});
  openLeaders();
  EXPECT_FALSE(panelShows("RegularStats"));
  EXPECT_FALSE(panelShows("PlayoffStats"));
  EXPECT_EQ(names(), (std::vector<std::string>{shortName(other(1))}));
}

}  // namespace
}  // namespace qx::statstest

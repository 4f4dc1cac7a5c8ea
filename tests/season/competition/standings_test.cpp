/*
 * Checks a conference's standings both as the list PlayoffStandings returns and as the screen
 * opened from the hub. Win and loss records are set first, then the ranking or the screen is asked
 * for. The ranking leaves its working rows in LeagueLeadersSort and the conference's clubs in
 * TeamThisConf, while the screen leaves one ArrayDisp1 row per ranked team. shownTeams turns those
 * rows back into team numbers, so list and screen can be compared in the same terms.
 */
#include "season/competition/competition_fixture.h"
#include "season/season.h"

namespace qx::competitiontest {
namespace {

using namespace model;

class Standings : public Competition {
 protected:
  // The hub, then its Standings button.
  void openStandings() {
    app().menu.MainGame();
    tap("MainTeamMenu/Btn6");
  }
  // Reads the Ident stored on each row, top to bottom, so the result is the drawn order and not a
  // second ranking.
  std::vector<int> shownTeams() {
    std::vector<int> teams;
    for (const display::ElementPtr& r : app().ArrayDisp1)
      teams.push_back(static_cast<int>(num(r->get("Ident"))));
    return teams;
  }
};

TEST_F(Standings, TiesGoToTheEarlierListedTeamAndTeamsWithoutGamesTakeNoPlace) {
  // East order: 0, 1, 3, 4, 5, 8, 11, 15, 16, 2, 19, 21, 22, 27, 29.
  record(2, 6, 2);
  // Teams 16 and 2 tie at 6/8 = 0.75, and 16 comes first because the East order lists it before 2.
  record(16, 6, 2);
  record(4, 8, 0);
  // A team that has lost every game still ranks, with fraction 0; having played is what earns a
  // place.
  record(5, 0, 3);
  record(19, 9, 7);
  const std::vector<int> ranked = app().season.PlayoffStandings(season::East);
  EXPECT_EQ(ranked, (std::vector<int>{4, 16, 2, 19, 5}));
  // The conference list keeps all fifteen clubs, although five are ranked.
  EXPECT_EQ(app().TeamThisConf.size(), 15u);
  // The buffer holds the fractions; its other rows stay empty, eighteen in all.
  ASSERT_GE(app().LeagueLeadersSort.size(), 18u);
  EXPECT_EQ(num(app().LeagueLeadersSort.at(1).at(0)), 0.75);
  EXPECT_EQ(num(app().LeagueLeadersSort.at(1).at(1)), 16);
  EXPECT_EQ(num(app().LeagueLeadersSort.at(4).at(0)), 0);
  // Unused rows hold -1 in both columns, which keeps them apart from team 5's real fraction of 0
  // in row 4.
  for (std::size_t r = 5; r < 18; ++r) {
    EXPECT_EQ(num(app().LeagueLeadersSort.at(r).at(0)), -1) << r;
    EXPECT_EQ(num(app().LeagueLeadersSort.at(r).at(1)), -1) << r;
  }
  EXPECT_TRUE(app().season.PlayoffStandings(season::West).empty());
}

TEST_F(Standings, TheScreenNumbersTheRankedTeamsAndLightsTheUsersRow) {
  record(2, 6, 2);
  record(16, 6, 2);
  record(kUser, 9, 7);
  record(5, 0, 3);
  record(0, 8, 0);
  openStandings();
  EXPECT_EQ(text("Background3/Conference"), "Eastern Conference");
  EXPECT_EQ(var(gv::ScreenMode).text(), "Standings");
  ASSERT_EQ(rows(), 5u);
  EXPECT_FALSE(shown("Background3/NoGames"));
  EXPECT_EQ(shownTeams(), (std::vector<int>{0, 16, 2, kUser, 5}));
  struct Row {
    const char *seed, *wins, *loss, *perc;
  };
  // The fraction is rounded to three places: 9/16 = 0.5625 is shown as 0.563.
  const Row expected[] = {{"1.", "8", "0", "1.000"},
                          {"2.", "6", "2", "0.750"},
                          {"3.", "6", "2", "0.750"},
                          {"4.", "9", "7", "0.563"},
                          {"5.", "0", "3", "0.000"}};
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(row(k, "Seed"), expected[k].seed);
    EXPECT_EQ(row(k, "wins"), expected[k].wins);
    EXPECT_EQ(row(k, "loss"), expected[k].loss);
    EXPECT_EQ(row(k, "perc"), expected[k].perc);
    EXPECT_EQ(row(k, "TeamName"), nameOf(shownTeams()[k]));
    const std::uint32_t colour = shownTeams()[k] == kUser ? 0x00CCFF : 0xFFFFFF;
    for (const char* child : {"Seed", "TeamName", "wins", "loss", "perc"}) {
      // The seed number of another club's row is left out of the colour check; on the user's row
      // all five fields must be light blue.
      if (colour != 0x00CCFF && std::string_view(child) == "Seed") continue;
      EXPECT_EQ(app().ArrayDisp1[k]->child(child).textColour(), colour) << child;
    }
  }
  // The rows lie one under the other below the labels.
  EXPECT_EQ(app().ArrayDisp1[1]->y - app().ArrayDisp1[0]->y, 28);
}

TEST_F(Standings, NextShowsTheWestAndBackAndTheHubReopensOnTheEast) {
  record(6, 3, 1);
  record(kUser, 1, 1);
  openStandings();
  EXPECT_EQ(shownTeams(), (std::vector<int>{kUser}));
  tap("Background3/Next");
  EXPECT_EQ(text("Background3/Conference"), "Western Conference");
  EXPECT_EQ(shownTeams(), (std::vector<int>{6}));
  EXPECT_TRUE(shown("HeaderDisplay"));
  EXPECT_TRUE(shown("MainTeamMenu/Btn6"));
  tap("Background3/Next");
  EXPECT_EQ(shownTeams(), (std::vector<int>{kUser}));
  // Leaves the view on the West, so that the next opening proves the return to the East.
  tap("Background3/Next");
  tap("MainTeamMenu/Btn6");
  EXPECT_EQ(text("Background3/Conference"), "Eastern Conference");
  EXPECT_EQ(shownTeams(), (std::vector<int>{kUser}));
}

TEST_F(Standings, BeforeTheFirstGameOnlyTheFrameIsShown) {
  openStandings();
  EXPECT_EQ(rows(), 0u);
  // A line says why the table is empty, until a team of the conference has played.
  EXPECT_TRUE(shown("Background3/NoGames"));
  EXPECT_TRUE(shown("Background3/Next"));
  EXPECT_TRUE(shown("HeaderDisplay"));
  EXPECT_TRUE(shown("MainTeamMenu"));
}

}  // namespace
}  // namespace qx::competitiontest

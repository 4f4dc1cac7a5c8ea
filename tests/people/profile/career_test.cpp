// The career lists written at the season end and the Career page that shows them.
#include <gtest/gtest.h>

#include "model/team_record.h"
#include "people/profile/profile_fixture.h"

namespace qx::profiletest {
namespace {

using namespace model;

class ProfileCareer : public ProfileTest {
 protected:
  // Plays a season into the record of `id` and records it as the season end would.
  void season(int id, double year, double team, double games, double playoffGames = 0) {
    // Both blocks are zeroed first so that nothing from the season before leaks in. Year and team
    // are set before the push because the career lists record them too. Field goals stay at 0,
    // while threes are 2 of 40 and free throws 5 of 5.
    Value& p = player(id);
    for (int c : PlayerSeasonBlock) p[static_cast<std::size_t>(c)] = 0;
    for (int c : PlayerPlayoffBlock) p[static_cast<std::size_t>(c)] = 0;
    p[PlayerSeasonGP] = games;
    p[PlayerSeasonPTS] = 10 * games;
    p[PlayerSeasonOREB] = games;
    p[PlayerSeasonDREB] = 2 * games;
    p[PlayerSeasonTPM] = 2;
    p[PlayerSeasonTPA] = 40;
    p[PlayerSeasonFTM] = 5;
    p[PlayerSeasonFTA] = 5;
    p[PlayerPlayoffGP] = playoffGames;
    p[PlayerTeam] = team;
    app.GameVariables[gv::SeasonYear] = year;
    app.people.PushStatsToCareer(id);
  }
  std::string row(int r, const char* name) {
    return game.textOf("ArrayDisp3[" + std::to_string(r) + "]/" + name);
  }
};

// A season without playoff games adds no playoff entry, so the same index can mean different
// seasons in the two kinds of list. Here three seasons give three career entries but one playoff
// entry, which carries its own year, 2014.
TEST_F(ProfileCareer, TheTwoKindsOfListKeepTheirOwnIndex) {
  const int id = rowPlayer(0);
  season(id, 2014, userTeam(), 60, 7);
  season(id, 2015, userTeam(), 58);
  season(id, 2016, PlayerFreeAgent, 20, 0);
  const Value& p = player(id);
  EXPECT_EQ(p.at(PlayerCareerGP).size(), 3u);
  EXPECT_EQ(p.at(PlayerPlayoffCareerGP).size(), 1u);
  // Rebounds are the sum of both kinds: 58 offensive and 116 defensive make 174.
  EXPECT_EQ(num(p.at(PlayerCareerREB).at(1)), 3 * 58);
  EXPECT_EQ(num(p.at(PlayerCareerYear).at(2)), 2016);
  EXPECT_EQ(num(p.at(PlayerCareerTeam).at(2)), PlayerFreeAgent);
  EXPECT_EQ(num(p.at(PlayerPlayoffCareerYear).at(0)), 2014);
  EXPECT_EQ(num(p.at(PlayerPlayoffCareerGP).at(0)), 7);
  for (int c : PlayerCareerLists) EXPECT_EQ(p.at(static_cast<std::size_t>(c)).size(), 3u) << c;
}

TEST_F(ProfileCareer, NineSeasonsShowTheLastSevenOldestFirst) {
  const int id = rowPlayer(0);
  // The years run from 2014 to 2022 with 11 to 19 games. Dropping the two oldest leaves 2016 as
  // the first row, the season of k = 3 with 13 games.
  for (int k = 1; k <= 9; ++k) season(id, 2013 + k, userTeam(), 10 + k);
  openRow(0);
  game.tap("PlayerBio/Btn4");
  ASSERT_EQ(app.ArrayDisp3.size(), 7u);
  const std::string city = app.TeamInfo.at(userTeam()).at(TeamCity).text();
  EXPECT_EQ(row(0, "player"), "2016 " + city);
  EXPECT_EQ(row(6, "player"), "2022 " + city);
  EXPECT_EQ(row(0, "GP"), "13");
  EXPECT_EQ(app.ArrayDisp3[0]->x, 0);
  EXPECT_EQ(app.ArrayDisp3[0]->y, 350);
  // Rows are 30 apart, so the seventh starts at 530.
  EXPECT_EQ(app.ArrayDisp3[6]->y, 350 + 6 * 30);
  // Fractions below one lose their leading zero here: 2 / 40 reads .050, while 5 / 5 keeps its 1.
  EXPECT_EQ(row(0, "TPP"), ".050");
  EXPECT_EQ(row(0, "FTP"), "1.000");
  EXPECT_EQ(row(0, "FGP"), "--");  // no field goal tried
  // Points and rebounds are per game: 130 / 13 and 39 / 13.
  EXPECT_EQ(row(0, "PTS"), "10.0");
  EXPECT_EQ(row(0, "REB"), "3.0");
}

TEST_F(ProfileCareer, ASeasonEndedAsAFreeAgentOrWithAnUnknownTeamSaysFreeAgent) {
  const int id = rowPlayer(0);
  season(id, 2014, PlayerFreeAgent, 12);
  // The league has thirty teams, so 77 matches none; the row must still appear, with the free
  // agent wording in place of a city.
  season(id, 2015, 77, 12);  // stored data naming no team
  openRow(0);
  game.tap("PlayerBio/Btn4");
  EXPECT_EQ(row(0, "player"), "2014 Free Agent");
  EXPECT_EQ(row(1, "player"), "2015 Free Agent");
}

TEST_F(ProfileCareer, HighsHomeTownAndTheAwardsLine) {
  Value& p = player(rowPlayer(0));
  p[PlayerHighPTS] = 41;
  p[PlayerPlayoffHighAST] = 12;
  p[PlayerHomeCity] = "Dayton";
  p[PlayerHomeState] = "Ohio";
  p[PlayerHomeCountry] = "USA";
  p[PlayerDraftYear] = 2013;
  p[PlayerAwardAllStar] = Value{2014, 2015};
  openRow(0);
  game.tap("PlayerBio/Btn4");
  EXPECT_EQ(text("Career/CPTS"), "41");
  // A high that was never set shows dashes. The regular season high of 41 must not fill the
  // playoff field, nor the playoff high of 12 the career one.
  EXPECT_EQ(text("Career/PTS"), "--");
  EXPECT_EQ(text("Career/AST"), "12");
  EXPECT_EQ(text("Career/CFTA"), "--");
  EXPECT_EQ(text("Career/From"), "Dayton, Ohio, USA");
  EXPECT_EQ(text("Career/Awards"), "Drafted 2013 2 x All Star.");
  // No season has been recorded for him, so the table has no rows even though the highs are
  // filled.
  EXPECT_TRUE(app.ArrayDisp3.empty());

  // A factory player: home town 0, no draft part, no award.
  game.tap("PlayerBio/Btn1");
  game.tap("PlayerBio/Stats/CyclePlayersPlus");
  game.tap("PlayerBio/Btn4");
  // The page now shows another player, so the town and awards of the first must be gone.
  EXPECT_EQ(text("Career/From"), "");
  EXPECT_EQ(text("Career/Awards"), "None");
}

}  // namespace
}  // namespace qx::profiletest

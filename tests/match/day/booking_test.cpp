/*
 * Checks what is written to players, teams and the news before and after a game.
 * ClearStatsBeforeGame resets the game figures, UpdatePlayerStats adds them to the season or
 * playoff totals and derives form, fame and news, and UpdateBoxScores sums the team. The tests
 * write a game line straight into the player records, call the step and compare. Those records are
 * shared by all steps, so a test that books twice clears the game figures in between.
 */
#include "match/day/day_fixture.h"

namespace qx::daytest {
namespace {

using namespace model;

class GameBooking : public MatchDay {
 protected:
  void SetUp() override {
    MatchDay::SetUp();
    match(kUser, 7);
    // Clearing walks both lineups, so it has to follow match(), which fills them.
    clearGameBlocks();
    app().LeagueNews = Value::emptyList();
  }
  // 30 points, 10 rebounds, 5 assists, 2 steals and 1 block: a game score of 58.5.
  void bigLine(Value& p) {
    // Twelve field goals, two of them threes, and four free throws: 24 + 2 + 4 = 30 points.
    line(p, 12, 20, 2, 4, 4, 4);
    p[PlayerGameOREB] = 3;
    p[PlayerGameDREB] = 7;
    p[PlayerGameAST] = 5;
    p[PlayerGameSTL] = 2;
    p[PlayerGameBLK] = 1;
    p[PlayerGameSeconds] = 2000;
  }
};

// The limits differ by kind and sign. An inside streak of 3 is dropped and 4 is kept, while an
// outside streak of 3 already stays. On the cold side, -3 is dropped and -4 is kept for both. The
// hot and cold meter is not part of the clearing and keeps its 150.
TEST_F(GameBooking, StreaksCarryOverOnlyWhenLong) {
  struct Case {
    double inside, outside, insideAfter, outsideAfter;
  };
  const Case cases[] = {{3, 3, 0, 3},     {4, 2, 4, 0},   {-3, -3, 0, 0},
                        {-4, -4, -4, -4}, {7, -5, 7, -5}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    Value& p = slot(app().Home, 0);
    p[PlayerInsideStreak] = c.inside;
    p[PlayerOutsideStreak] = c.outside;
    p[PlayerInsideHotCold] = 150;
    p[PlayerGameFGA] = 9;
    p[PlayerGameFouls] = 4;
    app().match.ClearStatsBeforeGame();
    EXPECT_EQ(col(p, PlayerInsideStreak), c.insideAfter) << c.inside;
    EXPECT_EQ(col(p, PlayerOutsideStreak), c.outsideAfter) << c.outside;
    EXPECT_EQ(col(p, PlayerInsideHotCold), 150);
    EXPECT_EQ(col(p, PlayerGameFGA), 0);
    EXPECT_EQ(col(p, PlayerGameFouls), 0);
  }
}

TEST_F(GameBooking, TotalsGoToTheSeasonOrThePlayoffsWithGamesPlayedOnlyOnCourt) {
  for (const char* phase : {"Nope", "1st Round"}) {
    app().playoffsStarted = phase;
    const bool playoffs = std::string(phase) != "Nope";
    const int first = playoffs ? PlayerPlayoffSeconds : PlayerSeasonSeconds;
    const int gp = playoffs ? PlayerPlayoffGP : PlayerSeasonGP;
    const int pts = playoffs ? PlayerPlayoffPTS : PlayerSeasonPTS;
    Value& star = slot(app().Home, 0);
    // The last away slot has no seconds in this game, so his games played must not move.
    Value& idle = slot(app().Away, 11);
    // The totals are read first, so the test checks what was added, whatever the records already
    // held.
    const double starBefore = col(star, gp), idleBefore = col(idle, gp);
    const double secondsBefore = col(star, first), ptsBefore = col(star, pts);
    // Five field goals with three threes and two free throws: 10 + 3 + 2 = 15 points.
    line(star, 5, 9, 3, 4, 2, 2);
    star[PlayerGameSeconds] = 600;
    app().match.UpdatePlayerStats();
    EXPECT_EQ(col(star, gp), starBefore + 1) << phase;
    EXPECT_EQ(col(idle, gp), idleBefore) << phase;
    EXPECT_EQ(col(star, first), secondsBefore + 600) << phase;
    EXPECT_EQ(col(star, pts), ptsBefore + 15) << phase;
    // A player who sat the whole game books his zeros and gets the form mark 0.
    EXPECT_EQ(col(idle, PlayerLastGameForm), 0) << phase;
    clearGameBlocks();
  }
}

// Two parts add up. A big game gives 3 form and 3 fame. Shooting is then held against the player's
// own rate: 6 of 10 against 0.5 adds 1 form and 0.6 fame, and 3 of 10 takes off 1 and 0.5. So 12
// of 20 in a big game gives 4 and 3.6 against 0.5, but 2 and 2.5 against 0.75. No attempts leave
// both unchanged.
TEST_F(GameBooking, FormAndFame) {
  struct Case {
    bool big;
    double fgm, fga, rate, form, fameChange;
  };
  const Case cases[] = {
      {false, 0, 0, 0.5, 0, 0},      {false, 6, 10, 0.5, 1, 0.6}, {false, 5, 10, 0.5, 0, 0},
      {false, 3, 10, 0.5, -1, -0.5}, {true, 12, 20, 0.5, 4, 3.6}, {true, 12, 20, 0.6, 3, 3},
      {true, 12, 20, 0.75, 2, 2.5},
  };
  for (const Case& c : cases) {
    Value& p = slot(app().Home, 1);
    if (c.big) bigLine(p);
    // This overwrites the shooting figures of bigLine, threes and free throws included. The
    // rebounds, assists, steals and blocks stay.
    line(p, c.fgm, c.fga);
    p[PlayerStatlineInsideFGP] = c.rate;
    // The same player serves every case, so fame goes back to 50 or the changes would pile up.
    p[PlayerFlashiness] = 50;
    app().match.UpdatePlayerStats();
    EXPECT_EQ(col(p, PlayerLastGameForm), c.form) << c.fgm << "/" << c.fga << " " << c.rate;
    EXPECT_NEAR(col(p, PlayerFlashiness), 50 + c.fameChange, 1e-9);
    clearGameBlocks();
  }
}

TEST_F(GameBooking, ABigGameIsAboveFifty) {
  Value& p = slot(app().Home, 0);
  bigLine(p);
  // 12 of 20 is exactly 0.6, so shooting adds nothing and the form of 3 comes from the big game
  // alone.
  p[PlayerStatlineInsideFGP] = 0.6;
  app().match.UpdatePlayerStats();
  EXPECT_EQ(col(p, PlayerLastGameForm), 3);
  ASSERT_EQ(app().LeagueNews.size(), 1u);
  EXPECT_EQ(app().LeagueNews.at(0).at(LeagueNewsText).text(),
            PlayerShortName(p) + "    30pts   10reb   5ast   2stl   1blk");
  EXPECT_EQ(app().LeagueNews.at(0).at(LeagueNewsTag).text(), "++ Fame");

  // Exactly 50: 20 points, 8 rebounds, 4 steals and 4 assists.
  clearGameBlocks();
  app().LeagueNews = Value::emptyList();
  line(p, 10, 20);
  p[PlayerGameDREB] = 8;
  p[PlayerGameSTL] = 4;
  p[PlayerGameAST] = 4;
  app().match.UpdatePlayerStats();
  EXPECT_EQ(col(p, PlayerLastGameForm), 0);
  EXPECT_TRUE(app().LeagueNews.empty());
}

TEST_F(GameBooking, FameStaysWithinOneAndAHundred) {
  Value& star = slot(app().Home, 0);
  Value& poor = slot(app().Home, 1);
  bigLine(star);
  star[PlayerStatlineInsideFGP] = 0.1;
  star[PlayerFlashiness] = 99;
  line(poor, 0, 10);
  poor[PlayerStatlineInsideFGP] = 0.5;
  poor[PlayerFlashiness] = 1.2;
  app().match.UpdatePlayerStats();
  EXPECT_EQ(col(star, PlayerFlashiness), 100);
  EXPECT_EQ(col(poor, PlayerFlashiness), 1);
}

// A big playoff game is worth 5 fame instead of 3: shooting exactly at his rate takes the away
// player from 50 to 55. His news stands ahead of the home player's although the home line was
// written first.
TEST_F(GameBooking, PlayoffNewsComesAwaySideFirstWithItsBlank) {
  app().playoffsStarted = "ConfFinals";
  Value& home = slot(app().Home, 0);
  Value& away = slot(app().Away, 2);
  bigLine(home);
  bigLine(away);
  away[PlayerStatlineInsideFGP] = 0.6;
  away[PlayerFlashiness] = 50;
  app().match.UpdatePlayerStats();
  ASSERT_EQ(app().LeagueNews.size(), 2u);
  EXPECT_EQ(app().LeagueNews.at(0).at(LeagueNewsTag).text(), " ++ Fame");
  EXPECT_EQ(app().LeagueNews.at(0).at(LeagueNewsText).text().substr(0, 3),
            PlayerShortName(away).substr(0, 3));
  EXPECT_EQ(app().LeagueNews.at(1).at(LeagueNewsTag).text(), "++ Fame");
  EXPECT_EQ(col(away, PlayerFlashiness), 55);
}

// Whoever the half-time cut left out of the lineup is booked too, and counts in the totals.
TEST_F(GameBooking, EveryoneWhoTookPartIsBooked) {
  // This is set while Home still names all its players. The removal below then takes the player
  // out of Home only, which is how he can still be found for booking.
  app().TipOffHome = app().Home;
  const Value cutId = app().Home.at(11);
  app().Home.removeAt(11);
  // He no longer has a slot in the lineup, so he is reached by his id.
  Value& cut = player(cutId);
  const double gp = col(cut, PlayerSeasonGP);
  cut[PlayerGameSeconds] = 300;
  line(cut, 2, 3);
  app().match.UpdatePlayerStats();
  EXPECT_EQ(col(cut, PlayerSeasonGP), gp + 1);
  app().match.UpdateBoxScores();
  EXPECT_EQ(col(team(kUser), TeamGamePTS), 4);
}

// A free agent plays for neither side, so his injury count shows whether the league-wide part ran.
// It stays at 3 after a match of two other teams and drops to 2 once the user's team plays, here
// as the visitor.
TEST_F(GameBooking, TheLeagueWideStepsRunOnlyOnTheUsersDays) {
  const Value freeAgent = app().FreeAgents.at(0);
  player(freeAgent)[PlayerInjuryGames] = 3;
  match(8, 9);
  clearGameBlocks();
  app().match.UpdatePlayerStats();
  EXPECT_EQ(col(player(freeAgent), PlayerInjuryGames), 3);
  match(7, kUser);
  clearGameBlocks();
  app().match.UpdatePlayerStats();
  EXPECT_EQ(col(player(freeAgent), PlayerInjuryGames), 2);
}

}  // namespace
}  // namespace qx::daytest

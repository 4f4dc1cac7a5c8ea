// The end-of-season awards: the score, the nine searches, the bonuses and award years, and the
// rows of the awards screen.
#include <cmath>

#include "season/closing/awards_fixture.h"
#include "season/season.h"

namespace qx::awardstest {
namespace {

using namespace model;

// Checks the awards run on a league whose season totals the tests set by hand. The first test
// calls the score on one player; the others set totals and ratings, call run() and read the
// outcome from the texts of the screen's rows 0 to 8 and from the players' own ratings and year
// lists. Row 1 is the defensive award, row 2 the scoring title, row 3 the "C" selection and row 8
// the rookie. Totals and ratings must be in place before run(), which picks winners, pays the
// bonuses and opens the screen in one call.
TEST_F(AwardsTest, TheAwardScoreSumsTheTotalsOfItsBlock) {
  setTotals(7, false,
            {{StatPTS, 400},
             {StatOREB, 20},
             {StatDREB, 80},
             {StatBLK, 10},
             {StatSTL, 30},
             {StatAST, 50}});
  setTotals(
      7, true,
      {{StatPTS, 100}, {StatOREB, 0}, {StatDREB, 10}, {StatBLK, 0}, {StatSTL, 1}, {StatAST, 2}});
  // Points and both kinds of rebound count once, blocks 3 times, steals 4 times and assists 1.5
  // times: 400 + 100 + 30 + 120 + 75 = 725.
  EXPECT_EQ(season::AwardScore(player(7), false), 725);
  // The flag switches to the playoff block alone: 100 + 10 + 0 + 4 + 3 = 117.
  EXPECT_EQ(season::AwardScore(player(7), true), 117);
  set(7, PlayerSeasonBLK, Value());
  // An unset column is not read as 0; it turns the whole sum into NaN.
  EXPECT_TRUE(std::isnan(season::AwardScore(player(7), false)));
}

class SeasonAwards : public AwardsTest {
 protected:
  void SetUp() override {
    // The base builds the league and zeroes the totals, so it has to run before the players are
    // edited.
    AwardsTest::SetUp();
    // Nobody of the last draft has played unless a test says so, and no rating is near the cap.
    for (Value& p : app().players.items()) {
      p[PlayerDraftYear] = Value();
      p[PlayerDefence] = 40;
    }
  }
  void run() { app().season.EOYAwards(); }
  std::string row(int k, const char* child) {
    return text("EOYAwardsMC/" + std::string(child) + std::to_string(k));
  }
  std::string winner(int k) { return row(k, "player"); }
  std::string name(int id) { return PlayerShortName(player(id)); }
  // Award lists gain one entry per award won, so the size tells how often the player has won it.
  std::size_t years(int id, int list) {
    return player(id).at(static_cast<std::size_t>(list)).size();
  }
};

TEST_F(SeasonAwards, TheScreenStandsAloneAndItsNextLeadsOn) {
  season(3, 30, 20, 5, 5);
  run();
  ASSERT_EQ(app().stage.root().children().size(), 1u);
  EXPECT_EQ(app().FGImage->symbol, "EOYAwardsMC");
  EXPECT_EQ(winner(0), name(3));
  // Next seeds the playoffs and shows the hub.
  tap("EOYAwardsMC/NextBtn");
  EXPECT_EQ(app().FGImage->symbol, "HeaderDisplay");
  EXPECT_EQ(app().playoffsStarted.text(), "1st Round");
}

// Player 40 gets his totals first, so the win of player 20 shows that the index decides a tie, not
// the order of entry.
TEST_F(SeasonAwards, ATieGoesToTheLowerIndexAndOneBigGameWinsTheScoringTitle) {
  season(40, 30, 25, 8, 6);
  season(20, 30, 25, 8, 6);
  season(60, 1, 40);
  run();
  EXPECT_EQ(winner(0), name(20));
  // The scoring title goes by points per game with no minimum of games: 40 points in one game beat
  // 25 a game over 30.
  EXPECT_EQ(winner(2), name(60));
  EXPECT_EQ(row(2, "ppg"), "40.0 ppg");
  EXPECT_EQ(row(0, "ppg"), "25.0 ppg");
  EXPECT_EQ(row(0, "reb"), "8.0 reb");
  EXPECT_EQ(row(0, "ast"), "6.0 ast");
}

TEST_F(SeasonAwards, AWinnerOfFourCollectsEveryBonusAndEveryYear) {
  const int star = 5;
  set(star, PlayerPosition, "C");
  set(star, PlayerValue, 50);
  set(star, PlayerFlashiness, 50);
  set(star, PlayerMorale, 50);
  season(star, 30, 30, 12, 4, 3, 2);
  season(6, 30, 10, 4, 2);
  run();
  for (int k : {0, 1, 2, 3}) EXPECT_EQ(winner(k), name(star)) << k;
  // The bonuses of the four awards add up on one player: Value 50 + 14, Flashiness 50 + 26, Morale
  // 50 + 12, and Defence 3 above the 40 given in SetUp.
  EXPECT_EQ(col(star, PlayerValue), 64);
  EXPECT_EQ(col(star, PlayerFlashiness), 76);
  EXPECT_EQ(col(star, PlayerMorale), 62);
  EXPECT_EQ(col(star, PlayerDefence), 43);
  for (int list : {PlayerAwardMVP, PlayerAwardScoringChampion, PlayerAwardDefensivePlayer,
                   PlayerAwardNationalSelection}) {
    ASSERT_EQ(years(star, list), 1u) << list;
    EXPECT_EQ(player(star).at(list).at(0).num(), 2014) << list;
  }
  EXPECT_EQ(years(star, PlayerAwardRookieOfTheYear), 0u);
  // A "C" counts for the "C" selection only.
  for (int k : {4, 5, 6, 7}) EXPECT_NE(winner(k), name(star)) << k;
}

TEST_F(SeasonAwards, EveryRaiseStopsAtAHundred) {
  const int defender = 9;
  set(defender, PlayerDefence, 99);
  set(defender, PlayerFlashiness, 98);
  set(defender, PlayerMorale, 100);
  season(defender, 30, 2, 3, 1, 4, 3);
  run();
  EXPECT_EQ(winner(1), name(defender));
  // Each rating starts so close to 100 that the raise would pass it, or at 100 already, and is
  // held there.
  EXPECT_EQ(col(defender, PlayerDefence), 100);
  EXPECT_EQ(col(defender, PlayerFlashiness), 100);
  EXPECT_EQ(col(defender, PlayerMorale), 100);
}

TEST_F(SeasonAwards, TheDefensiveRowShowsBlocksAndSteals) {
  season(11, 20, 8, 9, 1, 2.5, 1.25);
  run();
  EXPECT_EQ(winner(1), name(11));
  EXPECT_EQ(row(1, "ppg"), "8.0 ppg");
  // The defensive row reuses the "reb" and "ast" fields for blocks and steals. 25 steals in 20
  // games are 1.25, shown rounded up as 1.3.
  EXPECT_EQ(row(1, "reb"), "2.5 blk");
  EXPECT_EQ(row(1, "ast"), "1.3 stl");
}

TEST_F(SeasonAwards, TheRookieComesFromTheLastDraftNeverFromTheUndrafted) {
  const int rookie = 30, undrafted = 31, older = 32;
  set(rookie, PlayerDraftYear, 2013);
  set(older, PlayerDraftYear, 2012);
  season(rookie, 30, 8);
  season(undrafted, 30, 14);
  season(older, 30, 12);
  run();
  // The rookie wins with the lowest average of the three: 14 a game does not help a player without
  // a draft year, nor 12 a game one drafted a year too early.
  EXPECT_EQ(winner(8), name(rookie));
  EXPECT_EQ(years(rookie, PlayerAwardRookieOfTheYear), 1u);
  EXPECT_EQ(years(undrafted, PlayerAwardRookieOfTheYear), 0u);
}

TEST_F(SeasonAwards, AnAwardWithoutAnEligiblePlayerShowsAndRewardsNobody) {
  const int drafted = 30;
  set(drafted, PlayerDraftYear, 2013);
  const double value = col(drafted, PlayerValue);
  season(12, 30, 20);
  run();
  // The only player of the last draft has zero totals, and the one who scored has no draft year,
  // so the row's texts stay empty and no bonus is paid.
  for (const char* child : {"player", "ppg", "reb", "ast"}) EXPECT_EQ(row(8, child), "") << child;
  EXPECT_EQ(col(drafted, PlayerValue), value);
  EXPECT_EQ(years(drafted, PlayerAwardRookieOfTheYear), 0u);
}

// With no game played the defence rating alone decides the defensive award; the winner has no
// per-game figures to show.
TEST_F(SeasonAwards, AWinnerWithoutGamesShowsNoFigures) {
  set(14, PlayerDefence, 90);
  run();
  EXPECT_EQ(winner(1), name(14));
  // A winner with 0 games shows "--" in place of an average, while a row without a winner stays
  // empty.
  for (const char* child : {"ppg", "reb", "ast"}) EXPECT_EQ(row(1, child), "--") << child;
  EXPECT_EQ(winner(0), "");
  EXPECT_EQ(winner(2), "");
}

}  // namespace
}  // namespace qx::awardstest

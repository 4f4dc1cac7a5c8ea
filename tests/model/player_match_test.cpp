/*
 * Checks what a game does to a player's record: booking the box score, moving shooting streaks and
 * their bonuses, marking form, raising highs and adding awards and history. The tests write the
 * last game's columns, call one step and read the season, playoff or streak columns it changes.
 * Points are worked out from the shots made, so booking, highs and the record book must agree on
 * the same 24 for the sample game. Streak tests replay a run of shots on one record, since each
 * shot builds on the streak and bonus left by the one before.
 */
#include "model/player_match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/game_variables.h"
#include "model/player_record.h"
#include "model/record_fixtures.h"

namespace qx::model {
namespace {

using testing::PlainPlayer;
using testing::put;

// A player as the factory build leaves him: every count of columns 32-169 at 0.
Value FreshPlayer() {
  Value p = PlainPlayer();
  for (int c : FactoryZeroFill) put(p, c, 0);
  return p;
}

// A game of 9 of 20 with 2 of 5 threes, 4 of 6 free throws, 3 + 7 rebounds, 1 block, 2 steals,
// 6 assists and 3 turnovers in 31 minutes.
void PlayAGame(Value& p) {
  // The thirteen figures stand in the order of the Stat offsets from StatSeconds to StatTO,
  // starting with 31 x 60 = 1860 seconds. A change to that order must be made here too.
  const int box[] = {1860, 20, 9, 5, 2, 6, 4, 3, 7, 1, 2, 6, 3};
  for (int offset = StatSeconds; offset <= StatTO; ++offset)
    put(p, PlayerGameBlock[offset], box[offset]);
}

TEST(Booking, AGameGoesIntoTheSeasonOrThePlayoffBlock) {
  for (bool playoffs : {false, true}) {
    SCOPED_TRACE(playoffs);
    Value p = FreshPlayer();
    PlayAGame(p);
    BookGame(p, playoffs);
    BookGame(p, playoffs);
    const ColumnRange booked = playoffs ? PlayerPlayoffBlock : PlayerSeasonBlock;
    const ColumnRange other = playoffs ? PlayerSeasonBlock : PlayerPlayoffBlock;
    EXPECT_EQ(p[booked[StatSeconds]].num(), 3720);
    EXPECT_EQ(p[booked[StatFGM]].num(), 18);
    EXPECT_EQ(p[booked[StatTO]].num(), 6);
    // FGM already includes the threes, so each three adds only one more point: 2 x 9 + 2 + 4 = 24,
    // booked twice.
    EXPECT_EQ(p[booked[StatPTS]].num(), 2 * (2 * 9 + 2 + 4));  // 24 a game
    EXPECT_EQ(p[booked[StatGP]].num(), 2);
    for (int c : other) EXPECT_EQ(p[c].num(), 0) << c;
  }
}

TEST(Booking, ALineupPlayerWhoSatBooksZerosAndNoGame) {
  Value p = FreshPlayer();
  put(p, PlayerSeasonGP, 4);
  BookGame(p, false);
  // With an all-zero box score the game is not counted, so the four games already booked stay
  // four.
  EXPECT_EQ(p[PlayerSeasonGP].num(), 4);
  EXPECT_EQ(p[PlayerSeasonPTS].num(), 0);
}

TEST(Booking, PointsAreComputedNotCounted) {
  Value p = FreshPlayer();
  // A made three: one attempt and one make in both FGA/FGM and TPA/TPM.
  for (int offset : {StatFGA, StatFGM, StatTPA, StatTPM}) put(p, PlayerGameBlock[offset], 1);
  put(p, PlayerGamePTS, 99);  // a stale box-score figure is never copied
  EXPECT_EQ(GamePoints(p), 3);
  BookGame(p, false);
  EXPECT_EQ(p[PlayerSeasonPTS].num(), 3);
}

// Plays a run of shots and gives the streak and the bonus after each.
std::vector<std::pair<double, double>> Shoot(ShotKind kind, const std::vector<bool>& shots,
                                             double startBonus = 0) {
  Value p = FreshPlayer();
  // Only the bonus is preset; the streak starts at 0, so the first shot always gives 1 or -1.
  put(p, kind == ShotKind::Inside ? PlayerInsideHotCold : PlayerOutsideHotCold, startBonus);
  std::vector<std::pair<double, double>> out;
  for (bool made : shots) {
    StreakAfterShot(p, kind, made);
    if (kind == ShotKind::Inside)
      out.emplace_back(p[PlayerInsideStreak].num(), p[PlayerInsideHotCold].num());
    else
      out.emplace_back(p[PlayerOutsideStreak].num(), p[PlayerOutsideHotCold].num());
  }
  return out;
}

using Steps = std::vector<std::pair<double, double>>;

TEST(Streaks, TwoPointMakesWarmFromTheFourth) {
  EXPECT_EQ(Shoot(ShotKind::Inside, {true, true, true, true, true}),
            (Steps{{1, 0}, {2, 0}, {3, 0}, {4, 50}, {5, 100}}));
  // The third make clears a cold bonus; the bonus tops out at 200.
  EXPECT_EQ(Shoot(ShotKind::Inside, {true, true, true}, -150),
            (Steps{{1, -150}, {2, -150}, {3, 0}}));
  // The fourth make adds 50 to reach the cap of 200, where the fifth leaves it.
  EXPECT_EQ(Shoot(ShotKind::Inside, {true, true, true, true, true}, 150),
            (Steps{{1, 150}, {2, 150}, {3, 150}, {4, 200}, {5, 200}}));
}

// The second make clears a cold bonus and the third adds 50. The fourth takes 50 to 100 but lifts
// 150 straight to 250, the highest bonus.
TEST(Streaks, ThreePointMakesWarmSoonerAndJumpTo250) {
  EXPECT_EQ(Shoot(ShotKind::Outside, {true, true, true, true}),
            (Steps{{1, 0}, {2, 0}, {3, 50}, {4, 100}}));
  EXPECT_EQ(Shoot(ShotKind::Outside, {true, true}, -100), (Steps{{1, -100}, {2, 0}}));
  EXPECT_EQ(Shoot(ShotKind::Outside, {true, true, true, true}, 100),
            (Steps{{1, 100}, {2, 100}, {3, 150}, {4, 250}}));
  EXPECT_EQ(Shoot(ShotKind::Outside, {true, true, true}, 250),
            (Steps{{1, 250}, {2, 250}, {3, 250}}));
}

// Both kinds of shot cool alike. The third miss clears a warm bonus but leaves a cold one alone;
// from the fifth on each miss takes 50, and -180 - 50 stops at -200.
TEST(Streaks, MissesCoolFromTheFifthDownTo200) {
  for (ShotKind kind : {ShotKind::Inside, ShotKind::Outside}) {
    EXPECT_EQ(Shoot(kind, {false, false, false, false, false, false}, 100),
              (Steps{{-1, 100}, {-2, 100}, {-3, 0}, {-4, 0}, {-5, -50}, {-6, -100}}));
    EXPECT_EQ(Shoot(kind, {false, false, false, false, false}, -180),
              (Steps{{-1, -180}, {-2, -180}, {-3, -180}, {-4, -180}, {-5, -200}}));
  }
  // A make after misses starts a new run at 1; a miss after makes at -1.
  EXPECT_EQ(Shoot(ShotKind::Inside, {false, false, true, true, false}),
            (Steps{{-1, 0}, {-2, 0}, {1, 0}, {2, 0}, {-1, 0}}));
}

TEST(Streaks, AShotLeavesBothCellsAsNumbers) {
  // A cell that is not a number counts as 0 and is written as one; an unchanged bonus keeps its
  // exact number, a negative zero included.
  struct Case {
    Value bonusBefore;
    bool made;
    double bonusAfter;
    bool negativeZero;
  };
  // A single shot from an unset streak is too short a run to move the bonus, so what comes out is
  // just the cell read as a number: the text 7 gives 7, true gives 1, and NaN gives 0.
  for (const Case& c : {Case{Value(), true, 0, false},
                        {Value("7"), false, 7, false},
                        {Value(true), false, 1, false},
                        {Value(std::nan("")), true, 0, false},
                        {Value(-0.0), true, 0, true},
                        {Value(-50.0), false, -50, false}}) {
    SCOPED_TRACE(c.bonusBefore.text());
    Value p = FreshPlayer();
    p[PlayerInsideHotCold] = c.bonusBefore;
    p[PlayerInsideStreak] = Value();
    StreakAfterShot(p, ShotKind::Inside, c.made);
    EXPECT_TRUE(p[PlayerInsideHotCold].isNumber());
    EXPECT_EQ(p[PlayerInsideHotCold].num(), c.bonusAfter);
    // 0.0 == -0.0 holds, so the comparison above cannot tell them apart and the sign bit has to be
    // read.
    if (c.bonusAfter == 0) {
      EXPECT_EQ(std::signbit(p[PlayerInsideHotCold].num()), c.negativeZero);
    }
    EXPECT_TRUE(p[PlayerInsideStreak].isNumber());
    EXPECT_EQ(p[PlayerInsideStreak].num(), c.made ? 1 : -1);
  }
}

TEST(Streaks, OnlyLongRunsCarryIntoTheNextGame) {
  struct Case {
    double inside, outside, insideAfter, outsideAfter;
  };
  // Makes carry over from four in a row inside but from three outside; misses need four for either
  // kind. Shorter runs restart at 0. The bonus of 150 stays even when the streak that goes with it
  // is dropped.
  for (Case c : {Case{3, 3, 0, 3},
                 {4, 2, 4, 0},
                 {-3, -3, 0, 0},
                 {-4, -4, -4, -4},
                 {1, -1, 0, 0},
                 {7, 5, 7, 5}}) {
    SCOPED_TRACE(c.inside);
    Value p = FreshPlayer();
    put(p, PlayerInsideStreak, c.inside);
    put(p, PlayerOutsideStreak, c.outside);
    put(p, PlayerInsideHotCold, 150);
    CarryStreaksIntoNextGame(p);
    EXPECT_EQ(p[PlayerInsideStreak].num(), c.insideAfter);
    EXPECT_EQ(p[PlayerOutsideStreak].num(), c.outsideAfter);
    EXPECT_EQ(p[PlayerInsideHotCold].num(), 150);
  }
}

TEST(FormMark, BigGamesAndShootingAgainstTheStatline) {
  // The statline's InsideFGP is 0.5.
  struct Case {
    double fgm, fga, steals;
    double form;
  };
  // Two marks add up: 3 for a game score above 50, and 1 or -1 for shooting against the statline.
  // A make counts 2 and a steal 4 towards the score, so 6 makes and 10 steals give 52 and a form
  // of 3 + 1 = 4.
  for (Case c : {Case{5, 10, 0, 0},   // exactly his rate
                 {6, 10, 0, 1},       // above it
                 {4, 10, 0, 0},       // 0.4 is not below 0.5 - 0.1
                 {3, 10, 0, -1},      // below
                 {0, 0, 0, 0},        // no attempt: neither
                 {0, 0, 13, 3},       // game score 52 without a shot
                 {6, 10, 10, 4},      // 12 + 40 = 52 and a good night
                 {3, 10, 11, -1}}) {  // 6 + 44 = 50 is not above 50
    SCOPED_TRACE(c.form);
    Value p = FreshPlayer();
    put(p, PlayerGameFGM, c.fgm);
    put(p, PlayerGameFGA, c.fga);
    put(p, PlayerGameSTL, c.steals);
    EXPECT_EQ(LastGameFormFor(p), c.form);
  }
}

TEST(Highs, RaisedOnlyByAStrictlyHigherGame) {
  Value p = FreshPlayer();
  PlayAGame(p);
  put(p, PlayerHighPTS, 24);  // the game's points: kept
  put(p, PlayerHighAST, 10);  // above the game's 6: kept
  RaiseHighs(p, false);
  EXPECT_EQ(p[PlayerHighPTS].num(), 24);
  EXPECT_EQ(p[PlayerHighREB].num(), 10);
  EXPECT_EQ(p[PlayerHighAST].num(), 10);
  EXPECT_EQ(p[PlayerHighFTA].num(), 6);
  for (int c : PlayerPlayoffHighs) EXPECT_EQ(p[c].num(), 0) << c;
  // The same game now raises the playoff highs, which the regular-season call above left at 0.
  RaiseHighs(p, true);
  EXPECT_EQ(p[PlayerPlayoffHighPTS].num(), 24);
  EXPECT_EQ(p[PlayerPlayoffHighTPA].num(), 5);
}

TEST(Highs, TheRecordBookReadsTheSameTwelveStatistics) {
  Value p = FreshPlayer();
  PlayAGame(p);
  const double expected[] = {24, 10, 6, 2, 1, 3, 9, 20, 2, 5, 4, 6};
  for (int slot = gv::FirstLeagueRecord; slot <= gv::LastLeagueRecord; ++slot)
    EXPECT_EQ(RecordBookValue(p, slot), expected[slot - gv::FirstLeagueRecord]) << slot;
  // RecordBookValue takes a league variable slot, but SingleGameStatistic counts from 0, so 12 is
  // one past the last statistic.
  EXPECT_TRUE(std::isnan(SingleGameStatistic(p, 12)));
  EXPECT_TRUE(std::isnan(SingleGameStatistic(p, -1)));
}

// The result tells whether the year was added; a repeated year returns false and leaves the list
// as it is.
TEST(Awards, AListIsMadeWithItsFirstYearAndHoldsEachSeasonOnce) {
  Value p = FreshPlayer();
  EXPECT_TRUE(p[PlayerAwardAllStar].isUnset());
  EXPECT_TRUE(AddAwardYear(p, PlayerAwardAllStar, 2014));
  EXPECT_FALSE(AddAwardYear(p, PlayerAwardAllStar, 2014));
  EXPECT_TRUE(AddAwardYear(p, PlayerAwardAllStar, 2016));
  EXPECT_TRUE(sameAs(p[PlayerAwardAllStar], Value{2014, 2016}));
  EXPECT_TRUE(p[PlayerAwardMVP].isUnset());
}

TEST(History, AZeroOrUnsetCellBecomesAListOfItsFirstEntry) {
  for (Value cell : {Value(0), Value()}) {
    AppendHistoryEntry(cell, Value{2014, "Did not make the playoffs", 30, 50, 17000});
    AppendHistoryEntry(cell, Value{2015, "Lost 1st Round 2-4", 45, 35, 18000});
    // Two entries, not three: the 0 in the cell is replaced by the list and does not become its
    // first element.
    ASSERT_EQ(cell.size(), 2u);
    EXPECT_EQ(cell[1][0].num(), 2015);
  }
}

}  // namespace
}  // namespace qx::model

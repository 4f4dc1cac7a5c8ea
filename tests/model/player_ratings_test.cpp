/*
 * Checks the formulas that turn a player's statline into salary, value, ratings and a potential
 * grade, and the way back from a rating to its statline column. The expected figures are worked
 * out from the plain player's 10 games of 30 minutes. Reading a rating and writing it back are
 * tested as a pair: first that they undo each other closely, then that each write gives the exact
 * double of its own formula. Salary, grade and form-list tests stand alone and mainly probe limits
 * and missing matches.
 */
#include "model/player_ratings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/player_record.h"
#include "model/record_fixtures.h"

namespace qx::model {
namespace {

using testing::PlainPlayer;
using testing::put;

TEST(PlayerSalary, FormulaCutsToTheCentWithAFloor) {
  struct Case {
    double value;
    double salary;
  };
  // The salary is 0.0017 x value squared, cut and not rounded: 104 gives 18.387 and pays 18.38.
  // The floor of 0.28 takes over just below 13.07, as 13.06 gives 0.28996, which cuts to 0.28, and
  // 10 would give only 0.17.
  for (Case c : {Case{60, 6.12},
                 {75, 9.56},
                 {100, 17},
                 {50, 4.25},
                 {13.07, 0.29},
                 {13.06, 0.28},
                 {10, 0.28},
                 {0, 0.28},
                 {104, 18.38}}) {
    SCOPED_TRACE(c.value);
    EXPECT_DOUBLE_EQ(PlayerSalaryFor(c.value), c.salary);
  }
}

TEST(PlayerSalary, ComputerOffersStartBelowTheFloor) {
  EXPECT_DOUBLE_EQ(PlayerSalaryWithoutMinimum(10), 0.17);
  EXPECT_DOUBLE_EQ(PlayerSalaryWithoutMinimum(60), 6.12);
  // 80 % to 119 % of the base, with no floor.
  EXPECT_DOUBLE_EQ(ComputerOfferSalary(60, 20), 6.12);
  // The second argument adds whole percents to a start of 80 %: 0 leaves 80 %, 20 restores the
  // base and 39 makes 119 %.
  EXPECT_DOUBLE_EQ(ComputerOfferSalary(60, 0), 6.12 - 6.12 / 5);
  EXPECT_DOUBLE_EQ(ComputerOfferSalary(60, 39), 6.12 - 6.12 / 5 + 6.12 * 39 / 100);
  // The result, 0.136, is neither raised to the floor nor cut to the cent.
  EXPECT_DOUBLE_EQ(ComputerOfferSalary(10, 0), 0.17 - 0.17 / 5);
}

TEST(PlayerSalary, RookieScaleByClassRank) {
  EXPECT_DOUBLE_EQ(RookieSalaryForRank(0), 4.5);
  // Each rank costs 1 / 5.26. Rank 22 still gets 0.3175, kept unrounded and only shown as 0.32;
  // rank 23 would get 0.127 and is lifted to the floor.
  EXPECT_DOUBLE_EQ(RookieSalaryForRank(22), 4.5 - 22 / 5.26);
  EXPECT_EQ(fixed(RookieSalaryForRank(22), 2), "0.32");
  EXPECT_DOUBLE_EQ(RookieSalaryForRank(23), 0.28);
  EXPECT_DOUBLE_EQ(RookieSalaryForRank(69), 0.28);
}

TEST(PlayerValue, FormulaOverTheStatline) {
  // Points (40 x 0.75 + 2 x 100 x 0.5 + 20 x 0.5) / 10 = 14, and 29 from the rest.
  EXPECT_DOUBLE_EQ(PlayerValueFor(PlainPlayer()), 1.3 * 43);
  // At 34 the sum loses 4 before the factor is applied: 43 becomes 39, and the value drops from
  // 55.9 to 50.7.
  Value older = PlainPlayer();
  put(older, PlayerAge, 34);
  EXPECT_DOUBLE_EQ(PlayerValueFor(older), 1.3 * 39);
  // Neither rounded nor clamped.
  Value star = PlainPlayer();
  put(star, PlayerStatlineDREB, 50);
  EXPECT_GT(PlayerValueFor(star), 100);
}

TEST(RatingScales, ReadTheStatlineByFixedFactors) {
  const Value p = PlainPlayer();
  struct Case {
    Rating rating;
    double expected;
  };
  // Counts are taken per game and minute where the column is a total: 100 inside attempts / 10 /
  // 30 x 180 = 60. Rebounds, assists, steals and blocks are divided by minutes only. Ball security
  // is assists x 19 / turnovers, 4 x 19 / 2 = 38. A rating may pass 100, as outside accuracy does
  // with 0.5 x 210 = 105.
  for (Case c : {Case{Rating::ShootingTendency, 120 / 10.0 / 30 * 140},
                 {Rating::InsideAttempts, 60},
                 {Rating::LongRangeAttempts, 30},
                 {Rating::InsideAccuracy, 73},
                 {Rating::OutsideAccuracy, 105},
                 {Rating::OffRebounding, 40},
                 {Rating::Rebounding, 5 / 30.0 * 250},
                 {Rating::Passing, 4 / 30.0 * 327},
                 {Rating::Steals, 37.5},
                 {Rating::Blocks, 18.75},
                 {Rating::Stamina, 60},
                 {Rating::Defence, 50},
                 {Rating::FastBreak, 30},
                 {Rating::FreeThrows, 75},
                 {Rating::BallSecurity, 38},
                 {Rating::Flashiness, 50},
                 {Rating::Potential, 70},
                 {Rating::DrawFouls, 48}}) {
    SCOPED_TRACE(static_cast<int>(c.rating));
    EXPECT_DOUBLE_EQ(RatingFrom(p, c.rating), c.expected);
  }
}

TEST(RatingScales, WritingBackGivesTheRatingAgain) {
  // The loop starts after the shooting tendency, which cannot be written back, and needs the
  // enumerators from InsideAttempts to DrawFouls to be consecutive.
  for (int r = static_cast<int>(Rating::InsideAttempts); r <= static_cast<int>(Rating::DrawFouls);
       ++r) {
    const Rating rating = static_cast<Rating>(r);
    SCOPED_TRACE(r);
    for (double wanted : {1.0, 57.4, 100.0, 120.0}) {
      Value p = PlainPlayer();
      ASSERT_TRUE(WriteRatingBack(p, rating, wanted));
      EXPECT_NEAR(RatingFrom(p, rating), wanted, 1e-9);
    }
  }
}

// The developed skills are seeded checksums: each write-back must round as its own formula
// does, operation for operation, not merely come near the rating.
TEST(RatingScales, WritingBackRoundsAsEachFormula) {
  // Games and minutes whose products round, so another order of operations would show.
  Value plain = PlainPlayer();
  put(plain, PlayerStatlineGames, 73);
  put(plain, PlayerStatlineMinutes, 31.7);
  const double g = plain.at(PlayerStatlineGames).num();
  const double m = plain.at(PlayerStatlineMinutes).num();
  const double ast = plain.at(PlayerStatlineAST).num();
  struct Case {
    Rating rating;
    int column;
    double (*formula)(double r, double g, double m, double ast);
  };
  // Each formula multiplies first and divides last. With the plain player's figures an inside
  // rating of 60 gives 60 x 10 x 30 / 180 = 100 attempts.
  for (const Case& c : {
           Case{Rating::InsideAttempts, PlayerStatlineInsideFGA,
                [](double r, double g, double m, double) { return r * g * m / 180; }},
           {Rating::LongRangeAttempts, PlayerStatlineTPA,
            [](double r, double g, double m, double) { return r * g * m / 450; }},
           {Rating::InsideAccuracy, PlayerStatlineInsideFGP,
            [](double r, double, double, double) { return r / 146; }},
           {Rating::OutsideAccuracy, PlayerStatlineTPP,
            [](double r, double, double, double) { return r / 210; }},
           {Rating::OffRebounding, PlayerStatlineOREB,
            [](double r, double, double m, double) { return r * m / 600; }},
           {Rating::Rebounding, PlayerStatlineDREB,
            [](double r, double, double m, double) { return r * m / 250; }},
           {Rating::Passing, PlayerStatlineAST,
            [](double r, double, double m, double) { return r * m / 327; }},
           {Rating::Steals, PlayerStatlineSTL,
            [](double r, double, double m, double) { return r * m / 1125; }},
           {Rating::Blocks, PlayerStatlineBLK,
            [](double r, double, double m, double) { return r * m / 1125; }},
           {Rating::Stamina, PlayerStaminaRating,
            [](double r, double, double, double) { return r; }},
           {Rating::Defence, PlayerDefence, [](double r, double, double, double) { return r; }},
           {Rating::FastBreak, PlayerFastBreak, [](double r, double, double, double) { return r; }},
           {Rating::FreeThrows, PlayerStatlineFTP,
            [](double r, double, double, double) { return r / 100; }},
           {Rating::BallSecurity, PlayerStatlineTO,
            [](double r, double, double, double ast) { return ast * 19 / r; }},
           {Rating::Flashiness, PlayerFlashiness,
            [](double r, double, double, double) { return r; }},
           {Rating::Potential, PlayerPotential, [](double r, double, double, double) { return r; }},
           {Rating::DrawFouls, PlayerStatlineFTA,
            [](double r, double g, double m, double) { return r * g * m / 360; }},
       }) {
    SCOPED_TRACE(static_cast<int>(c.rating));
    // 0.1 + 0.2 is not quite 0.3, and 99.99999999999999 lies just under 100; such values bring out
    // a difference in the last bit, which the exact comparison below would catch.
    for (double r : {1.0, 0.1 + 0.2, 57.4, 99.99999999999999, 119.3}) {
      Value p = plain;
      ASSERT_TRUE(WriteRatingBack(p, c.rating, r));
      EXPECT_EQ(p.at(static_cast<std::size_t>(c.column)).num(), c.formula(r, g, m, ast)) << r;
    }
  }
}

TEST(RatingScales, NoWriteWithoutAnInverseOrAFiniteResult) {
  Value p = PlainPlayer();
  EXPECT_FALSE(WriteRatingBack(p, Rating::ShootingTendency, 50));
  // Turnovers would be 4 x 19 / 0, which is infinite, so the write is refused and the column keeps
  // its 2.
  EXPECT_FALSE(WriteRatingBack(p, Rating::BallSecurity, 0));
  EXPECT_DOUBLE_EQ(p[PlayerStatlineTO].num(), 2);
}

TEST(RatingScales, FormListsFollowTheirRatings) {
  const Value p = PlainPlayer();
  EXPECT_EQ(RatingOfFormList(PlayerFormPassing), Rating::Passing);
  EXPECT_EQ(FormListOfRating(Rating::BallSecurity), PlayerFormBallSecurity);
  EXPECT_EQ(FormListOfRating(Rating::ShootingTendency), std::nullopt);
  EXPECT_EQ(RatingOfFormList(PlayerUnused226), std::nullopt);
  // Every form list must have a rating, since the optional is dereferenced unchecked; the seed of
  // a list is that rating as read from the statline.
  for (int c : PlayerFormLists)
    EXPECT_DOUBLE_EQ(FormSeed(p, c), RatingFrom(p, *RatingOfFormList(c))) << c;
  EXPECT_DOUBLE_EQ(FormSeed(p, PlayerFormDrawFouls), 48);
}

TEST(RatingScales, CappingScreensShowAtMost100) {
  EXPECT_DOUBLE_EQ(ShownCapped(104.5), 100);
  EXPECT_DOUBLE_EQ(ShownCapped(57.4), 57.4);
}

TEST(PotentialGrade, FirstGradeWhoseTestHolds) {
  struct Case {
    double potential;
    const char* grade;
  };
  // The limits are strict: 106 is an A++ but 105 only an A+, 100.5 an A+ but 100 an A, and 93.5 an
  // A but 93 an A-. Whatever passes no limit, negatives included, ends at F-.
  for (Case c : {Case{106, "A++"}, {105, "A+"}, {100.5, "A+"}, {100, "A"}, {93.5, "A"}, {93, "A-"},
                 {88, "A-"},       {87, "B+"},  {80, "B"},     {74, "B-"}, {68, "C+"},  {58, "C"},
                 {48, "C-"},       {40, "D+"},  {33, "D"},     {24, "D-"}, {16, "F+"},  {12, "F"},
                 {7, "F"},         {6, "F-"},   {0, "F-"},     {-3, "F-"}}) {
    SCOPED_TRACE(c.potential);
    EXPECT_EQ(PotentialGrade(c.potential), c.grade);
  }
  // Comparisons with NaN are false, so it falls through every grade to the last.
  EXPECT_EQ(PotentialGrade(std::nan("")), "F-");
}

}  // namespace
}  // namespace qx::model

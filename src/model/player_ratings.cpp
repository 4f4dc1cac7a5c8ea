/*
 * Turns the raw columns of a player record into ratings, an overall value, salaries and a letter
 * grade. RatingFrom does the reading; FormSeed reaches it through the table that ties form columns
 * to ratings, and WriteRatingBack runs the scales the other way with the games and minutes from
 * StatlineScaleOf. The wage formulas take the value as an argument, and both the paid salary and
 * the computer offer start from PlayerSalaryWithoutMinimum.
 */
#include "model/player_ratings.h"

#include <array>
#include <cmath>

#include "model/player_record.h"

namespace qx::model {
namespace {

double col(const Value& player, int column) {
  return player[static_cast<std::size_t>(column)].num();
}

struct FormRating {
  int column;
  Rating rating;
};
// Row i must belong to the i-th form column, because RatingOfFormList indexes by column.
// ShootingTendency has no row.
constexpr std::array<FormRating, 17> kFormRatings = {{
    {PlayerFormInsideShotAttempts, Rating::InsideAttempts},
    {PlayerFormOutsideShotAttempts, Rating::LongRangeAttempts},
    {PlayerFormInsideShotAccuracy, Rating::InsideAccuracy},
    {PlayerFormOutsideShotAccuracy, Rating::OutsideAccuracy},
    {PlayerFormOffensiveRebounding, Rating::OffRebounding},
    {PlayerFormDefensiveRebounding, Rating::Rebounding},
    {PlayerFormPassing, Rating::Passing},
    {PlayerFormSteals, Rating::Steals},
    {PlayerFormBlocks, Rating::Blocks},
    {PlayerFormStamina, Rating::Stamina},
    {PlayerFormDefence, Rating::Defence},
    {PlayerFormFastBreak, Rating::FastBreak},
    {PlayerFormFreeThrows, Rating::FreeThrows},
    {PlayerFormBallSecurity, Rating::BallSecurity},
    {PlayerFormFlashiness, Rating::Flashiness},
    {PlayerFormPotential, Rating::Potential},
    {PlayerFormDrawFouls, Rating::DrawFouls},
}};
// Runs at compile time, so a row added or moved out of column order stops the build instead of
// pairing a form list with the wrong rating.
constexpr bool FormRatingsInColumnOrder() {
  for (std::size_t i = 0; i < kFormRatings.size(); ++i)
    if (kFormRatings[i].column != PlayerFormInsideShotAttempts + static_cast<int>(i)) return false;
  return true;
}
static_assert(FormRatingsInColumnOrder());

struct Grade {
  double above;
  std::string_view grade;
};
// Must stay in descending order, since PotentialGrade takes the first bound that the potential
// exceeds.
constexpr std::array<Grade, 15> kGrades = {{{105, "A++"},
                                            {100, "A+"},
                                            {93, "A"},
                                            {87, "A-"},
                                            {80, "B+"},
                                            {74, "B"},
                                            {68, "B-"},
                                            {58, "C+"},
                                            {48, "C"},
                                            {40, "C-"},
                                            {33, "D+"},
                                            {24, "D"},
                                            {16, "D-"},
                                            {12, "F+"},
                                            {6, "F"}}};

}  // namespace

// Attempts are divided by games and then minutes, while rebounds, assists, steals and blocks are
// divided by minutes alone. For example, 500 inside attempts in 50 games at 30 minutes give 10 /
// 30 * 180 = 60. Zero games or minutes yield infinity or NaN, which is returned as it is.
double RatingFrom(const Value& p, Rating rating) {
  const double games = col(p, PlayerStatlineGames);
  const double minutes = col(p, PlayerStatlineMinutes);
  switch (rating) {
    case Rating::ShootingTendency:
      // Two columns feed this one rating, so it cannot be split back into them.
      return (col(p, PlayerStatlineInsideFGA) + col(p, PlayerStatlineTPA)) / games / minutes * 140;
    case Rating::InsideAttempts:
      return col(p, PlayerStatlineInsideFGA) / games / minutes * 180;
    case Rating::LongRangeAttempts:
      return col(p, PlayerStatlineTPA) / games / minutes * 450;
    case Rating::InsideAccuracy:
      return col(p, PlayerStatlineInsideFGP) * 146;
    case Rating::OutsideAccuracy:
      return col(p, PlayerStatlineTPP) * 210;
    case Rating::OffRebounding:
      return col(p, PlayerStatlineOREB) / minutes * 600;
    case Rating::Rebounding:
      return col(p, PlayerStatlineDREB) / minutes * 250;
    case Rating::Passing:
      return col(p, PlayerStatlineAST) / minutes * 327;
    case Rating::Steals:
      return col(p, PlayerStatlineSTL) / minutes * 1125;
    case Rating::Blocks:
      return col(p, PlayerStatlineBLK) / minutes * 1125;
    case Rating::Stamina:
      return col(p, PlayerStaminaRating);
    case Rating::Defence:
      return col(p, PlayerDefence);
    case Rating::FastBreak:
      return col(p, PlayerFastBreak);
    case Rating::FreeThrows:
      return col(p, PlayerStatlineFTP) * 100;
    case Rating::BallSecurity:
      // Six assists to three turnovers give 38. The write-back solves for turnovers and reads the
      // assists, so writing Passing afterwards shifts this rating again.
      return col(p, PlayerStatlineAST) / col(p, PlayerStatlineTO) * 19;
    case Rating::Flashiness:
      return col(p, PlayerFlashiness);
    case Rating::Potential:
      return col(p, PlayerPotential);
    case Rating::DrawFouls:
      return col(p, PlayerStatlineFTA) / games / minutes * 360;
  }
  return std::nan("");
}

bool WriteRatingBack(Value& p, Rating rating, double r) {
  // Reads games and minutes anew on each call; a run of write-backs can read them once and pass
  // the scale.
  return WriteRatingBack(p, rating, r, StatlineScaleOf(p));
}

StatlineScale StatlineScaleOf(const Value& p) {
  // The order must match detail::Factor, whose values index this array.
  return {{1, col(p, PlayerStatlineGames), col(p, PlayerStatlineMinutes)}};
}

std::optional<Rating> RatingOfFormList(int formColumn) {
  // The table runs in column order, so the column indexes it (every development step asks).
  const int i = formColumn - PlayerFormInsideShotAttempts;
  // Columns on either side of the table have no rating, and this check keeps the index below in
  // bounds.
  if (i < 0 || i >= static_cast<int>(kFormRatings.size())) return std::nullopt;
  return kFormRatings[static_cast<std::size_t>(i)].rating;
}

std::optional<int> FormListOfRating(Rating rating) {
  for (const FormRating& f : kFormRatings)
    if (f.rating == rating) return f.column;
  return std::nullopt;
}

double FormSeed(const Value& player, int formColumn) {
  std::optional<Rating> r = RatingOfFormList(formColumn);
  return r ? RatingFrom(player, *r) : std::nan("");
}

double ShownCapped(double rating) {
  // There is no lower bound, and NaN passes through because the comparison fails.
  return rating > 100 ? 100 : rating;
}

double PlayerValueFor(const Value& p) {
  const double games = col(p, PlayerStatlineGames);
  const double fta = col(p, PlayerStatlineFTA), ftp = col(p, PlayerStatlineFTP);
  const double fga = col(p, PlayerStatlineInsideFGA), fgp = col(p, PlayerStatlineInsideFGP);
  const double tpa = col(p, PlayerStatlineTPA), tpp = col(p, PlayerStatlineTPP);
  // A made three counts once here (TPA x TPP), unlike the rookie points per game.
  const double points = (fta * ftp + 2 * fga * fgp + tpa * tpp) / games;
  // Age counts for or against the player around 30: at 24 it adds 3, at 34 it takes off 2, before
  // the factor 1.3.
  return 1.3 * (points + col(p, PlayerStatlineDREB) + col(p, PlayerStatlineOREB) +
                1.5 * col(p, PlayerStatlineAST) + 4 * col(p, PlayerStatlineSTL) +
                2 * col(p, PlayerStatlineBLK) + (30 - col(p, PlayerAge)) / 2 +
                col(p, PlayerDefence) / 10 + col(p, PlayerFastBreak) / 15 +
                col(p, PlayerStaminaRating) / 15 + col(p, PlayerFlashiness) / 25 -
                2 * col(p, PlayerStatlineTO));
}

double PlayerSalaryWithoutMinimum(double value) {
  // Floor cuts rather than rounds: a value of 25 gives 1.0625, which becomes 1.06.
  return std::floor(value * value * 170 / 100000 * 100) / 100;
}

double PlayerSalaryFor(double value) {
  double salary = PlayerSalaryWithoutMinimum(value);
  // A value of 12 comes to 0.24 and is lifted to the minimum.
  return salary < MinimumSalary ? MinimumSalary : salary;
}

double ComputerOfferSalary(double value, int step) {
  const double base = PlayerSalaryWithoutMinimum(value);
  // With a base of 4.25, step 0 offers 3.4 and step 20 the full 4.25. No minimum is applied here,
  // so a low value can give an offer below MinimumSalary.
  return base - base / 5 + base * step / 100;
}

double RookieSalaryForRank(int rank) {
  // Rank 22 still earns about 0.32; from rank 23 on the line falls below the minimum, which takes
  // over.
  double salary = 4.5 - rank / 5.26;
  return salary < MinimumSalary ? MinimumSalary : salary;
}

// The bounds are strict, so exactly 100 is an "A" and not an "A+". A NaN exceeds no bound and ends
// as "F-".
std::string_view PotentialGrade(double potential) {
  for (const Grade& g : kGrades)
    if (potential > g.above) return g.grade;
  return "F-";
}

}  // namespace qx::model

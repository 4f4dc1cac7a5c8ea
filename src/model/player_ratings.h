// The computations every part of the game shares on a player record: the rating scales (a
// statline column to the 0-100 rating shown to the user, and back), the value formula, the
// salary formula and the potential grade.
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/random.h"
#include "core/value.h"
#include "model/player_record.h"

namespace qx::model {

// The ratings the screens show, named as their screen elements.
enum class Rating {
  ShootingTendency,
  InsideAttempts,
  LongRangeAttempts,
  InsideAccuracy,
  OutsideAccuracy,
  OffRebounding,
  Rebounding,
  Passing,
  Steals,
  Blocks,
  Stamina,
  Defence,
  FastBreak,
  FreeThrows,
  BallSecurity,
  Flashiness,
  Potential,
  DrawFouls,
};

// The rating as every screen computes it from the record (not capped; NaN when a column it
// needs is not a number).
double RatingFrom(const Value& player, Rating rating);
// Writes a rating back into the column it is computed from, by the inverse of its scale.
// ShootingTendency has no inverse. Returns false, writing nothing, when there is no inverse or
// the result is not a finite number.
bool WriteRatingBack(Value& player, Rating rating, double r);
// The statline's games and minutes, which the attempt and per-minute scales multiply by, after
// the factor 1 of the scales that need neither (in the order of the write-backs' factors).
struct StatlineScale {
  std::array<double, 3> factors;
  double games() const { return factors[1]; }
  double minutes() const { return factors[2]; }
};
StatlineScale StatlineScaleOf(const Value& player);
// The same write-back with games and minutes read beforehand: a development writes back after
// every step, and no write-back changes either of them.
inline bool WriteRatingBack(Value& player, Rating rating, double r, const StatlineScale& scale);

// The rating a form list (columns 209-225) follows, and the form list of a rating.
std::optional<Rating> RatingOfFormList(int formColumn);
std::optional<int> FormListOfRating(Rating rating);
// The seed of a form list: its rating computed from the statline.
double FormSeed(const Value& player, int formColumn);

// What a capping screen shows of a rating or meter: above 100 as 100.
double ShownCapped(double rating);

// PlayerValue: 1.3 x (points term / Games + rebounds, assists, steals, blocks, age, the direct
// ratings, minus turnovers), neither rounded nor clamped.
double PlayerValueFor(const Value& player);

// The salary formula: Value squared x 0.0017 cut to the cent, at least 0.28 millions.
inline constexpr double MinimumSalary = 0.28;
double PlayerSalaryFor(double value);
// The same without the minimum (the computer teams' offers start from it).
double PlayerSalaryWithoutMinimum(double value);
// A computer team's offer wage at step s (0 to 39): B - B/5 + B x s / 100, with B the formula
// without its minimum, 80 % to 119 % of it. The draws of an offer are the office's.
double ComputerOfferSalary(double value, int step);
// The salary of the draft-class rookie of class rank k: 4.5 - k / 5.26, at least 0.28.
double RookieSalaryForRank(int rank);

// The letter grade of a scouted potential ("A++" above 105 down to "F-"); the profiles show
// "Unknown" before the grade is scouted.
std::string_view PotentialGrade(double potential);
inline constexpr std::string_view PotentialUnknown = "Unknown";

// --- The write-back, inline: a development makes fourteen a player after every game ---------

namespace detail {
// The inverse of each rating's scale: its column = r x first x second / divisor, each factor 1,
// the statline's games or its minutes. Times 1 and over 1 change no bit, so each write-back
// computes its own formula in its own order, with no branch on which rating it is. Shooting
// Tendency has no inverse; Ball Security divides the assists by the rating instead.
// The factors' order is that of StatlineScale::factors.
enum class Factor : std::uint8_t { One, Games, Minutes };
struct Inverse {
  int column;
  Factor first = Factor::One;
  Factor second = Factor::One;
  double divisor = 1;
};
inline constexpr std::array<Inverse, 18> kInverses = {{
    {-1},                                                            // ShootingTendency
    {PlayerStatlineInsideFGA, Factor::Games, Factor::Minutes, 180},  // InsideAttempts
    {PlayerStatlineTPA, Factor::Games, Factor::Minutes, 450},        // LongRangeAttempts
    {PlayerStatlineInsideFGP, Factor::One, Factor::One, 146},        // InsideAccuracy
    {PlayerStatlineTPP, Factor::One, Factor::One, 210},              // OutsideAccuracy
    {PlayerStatlineOREB, Factor::Minutes, Factor::One, 600},         // OffRebounding
    {PlayerStatlineDREB, Factor::Minutes, Factor::One, 250},         // Rebounding
    {PlayerStatlineAST, Factor::Minutes, Factor::One, 327},          // Passing
    {PlayerStatlineSTL, Factor::Minutes, Factor::One, 1125},         // Steals
    {PlayerStatlineBLK, Factor::Minutes, Factor::One, 1125},         // Blocks
    {PlayerStaminaRating},                                           // Stamina
    {PlayerDefence},                                                 // Defence
    {PlayerFastBreak},                                               // FastBreak
    {PlayerStatlineFTP, Factor::One, Factor::One, 100},              // FreeThrows
    {PlayerStatlineTO},                                              // BallSecurity
    {PlayerFlashiness},                                              // Flashiness
    {PlayerPotential},                                               // Potential
    {PlayerStatlineFTA, Factor::Games, Factor::Minutes, 360},        // DrawFouls
}};
static_assert(static_cast<std::size_t>(Rating::DrawFouls) + 1 == kInverses.size());
}  // namespace detail

inline bool WriteRatingBack(Value& player, Rating rating, double r, const StatlineScale& scale) {
  const auto index = static_cast<std::size_t>(rating);
  if (index >= detail::kInverses.size() || detail::kInverses[index].column < 0) return false;
  const detail::Inverse& inverse = detail::kInverses[index];
  const double v = rating == Rating::BallSecurity
                       ? player.at(PlayerStatlineAST).num() * 19 / r
                       : r * scale.factors[static_cast<std::size_t>(inverse.first)] *
                             scale.factors[static_cast<std::size_t>(inverse.second)] /
                             inverse.divisor;
  // A turnover figure of infinity or a NaN statline would poison every later rating.
  if (!std::isfinite(v)) return false;
  player[static_cast<std::size_t>(inverse.column)] = v;
  return true;
}

}  // namespace qx::model

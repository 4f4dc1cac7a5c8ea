// The eighteen ratings of the player editor and the rules of its steppers.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/value.h"
#include "model/player_ratings.h"

namespace qx::ui::editor {

struct RatingStepper {
  int number;       // the n of the buttons Plus<n> and Minus<n>
  const char* bar;  // the bar; its text is the bar's name with "Disp"
  model::Rating rating;
  bool hasStepper;  // rating 1 follows ratings 2 and 3
};

inline constexpr std::array<RatingStepper, 18> kRatingSteppers = {{
    {1, "ShootingTendency", model::Rating::ShootingTendency, false},
    {2, "InsideAttempts", model::Rating::InsideAttempts, true},
    {3, "LongRangeAttempts", model::Rating::LongRangeAttempts, true},
    {4, "InsideAccuracy", model::Rating::InsideAccuracy, true},
    {5, "OutsideAccuracy", model::Rating::OutsideAccuracy, true},
    {6, "OffRebounding", model::Rating::OffRebounding, true},
    {7, "DefRebounding", model::Rating::Rebounding, true},
    {8, "Passing", model::Rating::Passing, true},
    {9, "Potential", model::Rating::Potential, true},
    {10, "Steals", model::Rating::Steals, true},
    {11, "Blocks", model::Rating::Blocks, true},
    {12, "Stamina", model::Rating::Stamina, true},
    {13, "Defence", model::Rating::Defence, true},
    {14, "FastBreak", model::Rating::FastBreak, true},
    {15, "BallSecurity", model::Rating::BallSecurity, true},
    {16, "FreeThrows", model::Rating::FreeThrows, true},
    {17, "DrawFouls", model::Rating::DrawFouls, true},
    {18, "Flashiness", model::Rating::Flashiness, true},
}};

// One press of Plus<n> (step +1) or Minus<n> (step -1) on the player record.
void stepRating(Value& player, int number, int step);
// A direct stepper: the column +-1, brought back to [low, high] only by the button that
// crosses the limit (120 becomes 100 with plus and 119 with minus).
void stepColumn(Value& player, int column, int step, double low, double high);
// PG > SG > SF > PF > C > PG with plus, the reverse with minus; any other text becomes PG
// (plus) or C (minus).
std::string nextPosition(std::string_view position, int step);
// -1 (free agent), 0 ... 29, wrapping.
double nextClub(double club, int step);

}  // namespace qx::ui::editor

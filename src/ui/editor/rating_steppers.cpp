/*
 * Steps one figure of a player record and keeps it within limits. Some ratings have a column of
 * their own and are stepped in place; the others are computed from the statline, so the stepped
 * rating is turned back into one statistic and stored there. Position and club go round in a ring
 * instead.
 */
#include "ui/editor/rating_steppers.h"

#include <cmath>

#include "model/player_record.h"

namespace qx::ui::editor {
namespace {

double col(const Value& p, int column) {
  return p.at(static_cast<std::size_t>(column)).num();
}

// The Ball Security minus button stops at 12, every other rating at 1.
constexpr double kBallSecurityFloor = 12;

// Writes a derived rating back into its statistic, in the order the editor computes it.
void writeDerived(Value& p, int number, double r) {
  using namespace model;
  const double g = col(p, PlayerStatlineGames), m = col(p, PlayerStatlineMinutes);
  int column = -1;
  double v = NAN;
  // Attempts are totals, so they scale with games times minutes, while rebounds, assists, steals
  // and blocks are per game and scale with minutes alone. In case 2 a rating of 90 over 80 games
  // of 30 minutes stores 1200 attempts.
  switch (number) {
    case 2:
      column = PlayerStatlineInsideFGA, v = r / 180 * g * m;
      break;
    case 3:
      column = PlayerStatlineTPA, v = r / 450 * g * m;
      break;
    case 4:
      column = PlayerStatlineInsideFGP, v = r / 146;
      break;
    case 5:
      column = PlayerStatlineTPP, v = r / 210;
      break;
    case 6:
      column = PlayerStatlineOREB, v = r * m / 600;
      break;
    case 7:
      column = PlayerStatlineDREB, v = r * m / 250;
      break;
    case 8:
      column = PlayerStatlineAST, v = r * m / 327;
      break;
    case 10:
      column = PlayerStatlineSTL, v = r * m / 1125;
      break;
    case 11:
      column = PlayerStatlineBLK, v = r * m / 1125;
      break;
    case 15:
      // The rating is the divisor, so raising it lowers the turnovers: 6 assists at a rating of 38
      // store 3.
      column = PlayerStatlineTO, v = col(p, PlayerStatlineAST) / r * 19;
      break;
    case 16:
      column = PlayerStatlineFTP, v = r / 100;
      break;
    case 17:
      column = PlayerStatlineFTA, v = r * g * m / 360;
      break;
    default:
      return;
  }
  // A statline without games or minutes gives no figure to write; the record stays as it was.
  if (std::isfinite(v)) p[static_cast<std::size_t>(column)] = v;
}

int directColumn(int number) {
  using namespace model;
  switch (number) {
    case 9:
      return PlayerPotential;
    case 12:
      return PlayerStaminaRating;
    case 13:
      return PlayerDefence;
    case 14:
      return PlayerFastBreak;
    case 18:
      return PlayerFlashiness;
    default:
      return -1;
  }
}

}  // namespace

void stepColumn(Value& p, int column, int step, double low, double high) {
  double v = col(p, column) + step;
  // Each limit is tested only in the direction of the step: from 110 with a limit of 100, plus
  // lands on 100 but minus on 109.
  if (step > 0 && v > high) v = high;
  if (step < 0 && v < low) v = low;
  p[static_cast<std::size_t>(column)] = v;
}

void stepRating(Value& p, int number, int step) {
  if (number < 2 || number > 18) return;
  if (int column = directColumn(number); column >= 0) {
    stepColumn(p, column, step, 1, 100);
    return;
  }
  const RatingStepper& s = kRatingSteppers[static_cast<std::size_t>(number - 1)];
  // The rating as its bar shows it: above 100 as 100.
  double r = model::RatingFrom(p, s.rating);
  // Capping before the step lets the first minus show on the bar: 130 goes to 99, not 129.
  if (r > 100) r = 100;
  r += step;
  if (step > 0 && r > 100) r = 100;
  const double floor = number == 15 ? kBallSecurityFloor : 1;
  if (step < 0 && r < floor) r = floor;
  writeDerived(p, number, r);
}

std::string nextPosition(std::string_view position, int step) {
  const auto& order = model::PlayerPositions;
  const int n = static_cast<int>(order.size());
  // Adding n keeps the index from going negative: in a list of five, a step back from 0 gives 4.
  for (int k = 0; k < n; ++k)
    if (order[static_cast<std::size_t>(k)] == position)
      return std::string(order[static_cast<std::size_t>((k + step + n) % n)]);
  return step > 0 ? "PG" : "C";
}

double nextClub(double club, int step) {
  // Anything outside -1 ... 29 starts again from the free agents.
  if (!(club >= -1 && club <= 29) || club != std::floor(club)) club = -1;
  // The free agents sit between the last club and the first: 29 steps up to -1, and -1 steps down
  // to 29.
  double next = club + step;
  if (next > 29) next = -1;
  if (next < -1) next = 29;
  return next;
}

}  // namespace qx::ui::editor

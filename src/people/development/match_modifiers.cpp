// The two modifiers that change a statline for one match alone: the Explosive trait's hot or
// cold game, and the user's head coach lifting or lowering his own players. Each keeps a copy
// of the columns it changes and puts them back after the match.
#include <array>
#include <cstddef>
#include <utility>

#include "people/development/development.h"

namespace qx::people {

using namespace development;
using namespace model;

namespace {

constexpr std::array<double, 4> kHotFactors = {1.3, 1.3, 1.3, 1.4};
constexpr std::array<double, 4> kColdFactors = {0.9, 0.9, 0.925, 0.9};
// A hot game comes above this draw in [0, 100): one match in four.
constexpr double HotAbove = 75;

// The head coach's ability that scales each saved column, in the order of the copies.
constexpr std::array<int, 9> kCoachAbilityOfCopy = {
    CoachShotSelection, CoachShotSelection, CoachBallMovement, CoachBallMovement, CoachRebounding,
    CoachRebounding,    CoachDefence,       CoachDefence,      CoachStructure};
constexpr double NoHeadCoachFactor = 0.94;

template <std::size_t N>
void SaveCopies(Value& p, const std::array<int, N>& from, ColumnRange copies) {
  // The first copy may grow the record, so each value is taken out before it is written.
  for (std::size_t i = 0; i < N; ++i) {
    Value copy = p.at(from[i]);
    cell(p, copies[static_cast<int>(i)]) = std::move(copy);
  }
}

// A copy that was never written leaves its column as it is.
template <std::size_t N>
void RestoreCopies(Value& p, const std::array<int, N>& from, ColumnRange copies) {
  for (std::size_t i = 0; i < N; ++i) {
    Value saved = p.at(static_cast<std::size_t>(copies[static_cast<int>(i)]));
    if (saved.isNumber()) cell(p, from[i]) = std::move(saved);
  }
}

void Scale(Value& p, int column, double factor) {
  Value& c = cell(p, column);
  if (c.isNumber()) c = c.num() * factor;
}

}  // namespace

void People::CheckPlayerExplosive(int player, bool apply) {
  Value* p = playerAt(app, player);
  if (p == nullptr) return;
  if (!apply) {
    RestoreCopies(*p, PlayerExplosiveSavedFrom, PlayerExplosiveSavedCopies);
    return;
  }
  SaveCopies(*p, PlayerExplosiveSavedFrom, PlayerExplosiveSavedCopies);
  const bool hot = app.random.next() * 100 > HotAbove;
  const std::array<double, 4>& factors = hot ? kHotFactors : kColdFactors;
  for (std::size_t i = 0; i < factors.size(); ++i)
    Scale(*p, PlayerExplosiveSavedFrom[i], factors[i]);
  cell(*p, PlayerExplosiveHotGame) = hot ? 1 : 0;
}

void People::CheckPlayerCoachInfluence(int player, bool apply) {
  Value* p = playerAt(app, player);
  if (p == nullptr) return;
  if (!apply) {
    RestoreCopies(*p, PlayerCoachSavedFrom, PlayerCoachSavedCopies);
    return;
  }
  SaveCopies(*p, PlayerCoachSavedFrom, PlayerCoachSavedCopies);
  const Value* coach = UserStaff(app, TeamHeadCoach);
  for (std::size_t i = 0; i < PlayerCoachSavedFrom.size(); ++i) {
    const double factor =
        coach ? 1 + (col(*coach, kCoachAbilityOfCopy[i]) - 60) / 1000 : NoHeadCoachFactor;
    Scale(*p, PlayerCoachSavedFrom[i], factor);
  }
}

void People::ApplyMatchModifiers(int player) {
  Value* p = playerAt(app, player);
  if (p == nullptr) return;
  if (col(*p, PlayerTraitExplosive) > 0) CheckPlayerExplosive(player, true);
  if (IsUserPlayer(app, *p)) CheckPlayerCoachInfluence(player, true);
}

void People::UndoMatchModifiers(int player) {
  Value* p = playerAt(app, player);
  if (p == nullptr) return;
  // The coach's copies of the two shooting fractions hold the Explosive values, so the coach
  // is undone first and the Explosive copies then restore the values from before the match.
  if (IsUserPlayer(app, *p)) CheckPlayerCoachInfluence(player, false);
  if (col(*p, PlayerTraitExplosive) > 0) CheckPlayerExplosive(player, false);
}

}  // namespace qx::people

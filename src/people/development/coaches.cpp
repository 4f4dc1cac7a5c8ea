// The staff's development: morale follows every result of the coach's team, and at each
// season end every coach's abilities move by his potential and morale.
#include "people/development/development.h"

namespace qx::people {

using namespace development;
using namespace model;

void People::ProgressCoachMorale(int coach, bool won) {
  Value* c = coachAt(app, coach);
  if (c == nullptr) return;
  const double G = SeasonLengthOf(app);
  const double expectation = col(*c, CoachExpectation);
  double morale = col(*c, CoachMorale);
  if (won)
    morale += (120 - expectation) / G;
  else
    morale -= expectation / 1.5 / G;
  cell(*c, CoachMorale) = clamp(morale, 1, 100);
}

void People::ProgressThisCoach(int coach) {
  Value* c = coachAt(app, coach);
  if (c == nullptr) return;
  for (int ability : CoachAbilities) {
    const double u = app.random.next() * 200;
    const double d = (u - 100 + (col(*c, CoachPotential) - 60) + (col(*c, CoachMorale) - 60)) / 100;
    cell(*c, ability) = clamp(col(*c, ability) + d, 1, 100);
  }
  cell(*c, CoachValue) = clamp(CoachValueFor(*c), 1, 100);
  const double w = app.random.next() * 25;
  cell(*c, CoachExpectation) = clamp(col(*c, CoachExpectation) + w - 12, 1, 100);
}

void People::ProgressCoaches() {
  for (std::size_t c = 0; c < app.Coaches.size(); ++c) ProgressThisCoach(static_cast<int>(c));
}

}  // namespace qx::people

// The two coach generators: a random coach from the name tables, and a coach made from a
// retiring player. Both append one record to Coaches, unemployed, without a contract or an
// offer; the caller lists him in Unemployed.
#include <algorithm>
#include <cmath>

#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/player_record.h"
#include "tables/tables.h"

namespace qx::people {

namespace {

// A generated coach draws from the first 481 first names and the first 842 last names: the last
// eight last names never go to a coach.
constexpr int CoachFirstNameDraws = tables::FirstNameRows;
constexpr int CoachLastNameDraws = tables::SharedLastNameRows;

// An entry R(draws) of a name table; a table shorter than the draw range is drawn over its
// own length, so no draw lands past its end.
Value drawName(const Value& table, int draws, Random& random) {
  const int n = std::min(draws, static_cast<int>(table.size()));
  return table.at(static_cast<std::size_t>(random.R(std::max(n, 1))));
}

// 10 to 90, the range of every random ability.
double randomAbility(Random& random) {
  return 10 + random.R(81);
}

// A figure taken from a player: above 100 becomes 100 and a negative one 1, while 0 stays 0.
double clampFigure(double figure) {
  if (figure > 100) return 100;
  if (figure < 0) return 1;
  return figure;
}

// A new record of the generators' 32 columns with the columns both write alike.
Value newCoach(int q) {
  Value coach = Value::listOf(model::CoachColumnCount);
  coach[model::CoachTeam] = model::CoachUnemployed;
  coach[model::CoachPosition] = model::coach_position::NoPost;
  coach[model::CoachContractYears] = 0;
  coach[model::CoachIdent] = q;
  return coach;
}

// The value, capped at 100, and the expectation at creation that follows from it; then the
// coach enters the pool with no offer.
void finishCoach(Value& coach, Random& random) {
  const double value = std::min(model::CoachValueFor(coach), 100.0);
  coach[model::CoachValue] = value;
  coach[model::CoachExpectation] = model::CoachExpectationAtCreation(value, random);
  model::EnterCoachPool(coach);
}

}  // namespace

void People::GenerateNewCoach() {
  Random& random = app.random;
  Value coach = newCoach(static_cast<int>(app.Coaches.size()));
  coach[model::CoachFirstName] = drawName(app.FirstNames, CoachFirstNameDraws, random);
  coach[model::CoachLastName] = drawName(app.lastnames, CoachLastNameDraws, random);
  coach[model::CoachAge] = 28 + random.R(38);
  coach[model::CoachMorale] = 48 + random.R(50);
  coach[model::CoachAuthority] = randomAbility(random);
  coach[model::CoachPersonality] = randomAbility(random);
  for (int column : model::CoachAbilities) coach[column] = randomAbility(random);
  coach[model::CoachReserved] = randomAbility(random);
  coach[model::CoachPotential] = randomAbility(random);
  finishCoach(coach, random);
  app.Coaches.push(std::move(coach));
}

void People::GenerateNewCoachFromPlayer(int player) {
  if (player < 0 || player >= static_cast<int>(app.players.size())) return;
  const Value& p = app.players[static_cast<std::size_t>(player)];
  Random& random = app.random;

  const double age = p[model::PlayerAge].num();
  const double years = age - 30;
  // The player's figures as whole numbers: value, free throws in percent, assists, defensive
  // rebounds per minute, defence.
  const double V = std::trunc(p[model::PlayerValue].num());
  const double F = std::trunc(100 * p[model::PlayerStatlineFTP].num());
  const double A = std::trunc(9 * p[model::PlayerStatlineAST].num());
  // A stored record without minutes would give no rebounding base at all; it counts as 0.
  const double minutes = p[model::PlayerStatlineMinutes].num();
  const double B = minutes > 0 ? std::trunc(270 * p[model::PlayerStatlineDREB].num() / minutes) : 0;
  const double D = std::trunc(p[model::PlayerDefence].num());
  const double morale = std::trunc(p[model::PlayerMorale].num());

  Value coach = newCoach(static_cast<int>(app.Coaches.size()));
  coach[model::CoachFirstName] = p[model::PlayerFirstName];
  coach[model::CoachLastName] = p[model::PlayerLastName];
  coach[model::CoachAge] = age;
  coach[model::CoachMorale] = morale;
  coach[model::CoachAuthority] = std::min(V + years, 100.0);
  coach[model::CoachPersonality] = std::trunc(p[model::PlayerPersonality].num());
  // The head-coach abilities follow the playing figures and grow with age; each matching
  // development ability adds its own draw of -14 to 15.
  coach[model::CoachShotSelection] = clampFigure(F + years);
  coach[model::CoachBallMovement] = clampFigure(A + years);
  coach[model::CoachRebounding] = clampFigure(B + years);
  coach[model::CoachDefence] = clampFigure(D + years);
  coach[model::CoachStructure] = randomAbility(random);
  coach[model::CoachDevelopShooting] = clampFigure(F + years + random.R(30) - 14);
  coach[model::CoachDevelopBallMovement] = clampFigure(A + years + random.R(30) - 14);
  coach[model::CoachDevelopRebounding] = clampFigure(B + years + random.R(30) - 14);
  coach[model::CoachDevelopDefence] = clampFigure(D + years + random.R(30) - 14);
  coach[model::CoachDevelopFitness] = randomAbility(random);
  for (int column : model::CoachScoutAbilities) coach[column] = randomAbility(random);
  coach[model::CoachReserved] = morale;
  coach[model::CoachPotential] = randomAbility(random);
  finishCoach(coach, random);
  app.Coaches.push(std::move(coach));
}

}  // namespace qx::people

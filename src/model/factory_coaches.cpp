// The factory build's coaches: the coach rows as records, then for every coach (rows and
// generated alike) morale, contract, value, expectation and wage, the staff slots of the teams
// and the unemployed list.
#include <cstddef>

#include "model/coach_record.h"
#include "model/factory_steps.h"
#include "model/league_lists.h"
#include "model/team_record.h"
#include "tables/factory_rows.h"

namespace qx::model::factory {

namespace {

Value CoachRecordOf(const tables::CoachRow& r) {
  Value coach = {r.team,   r.firstName,     r.lastName,    r.age,         r.position,
                 r.salary, r.contractYears, r.offerSalary, r.offerYears,  r.offerTeam,
                 r.value,  r.morale,        r.authority,   r.expectation, r.personality};
  for (int ability : r.abilities) coach.push(ability);
  coach.push(r.ident);
  coach.push(r.reserved);
  coach.push(r.potential);
  return coach;
}

}  // namespace

void AddCoachRows(League& league) {
  league.Coaches = Value::emptyList();
  for (const tables::CoachRow& r : tables::kCoachRows) league.Coaches.push(CoachRecordOf(r));
}

void SignCoaches(League& league, Random& random) {
  for (Value& coach : league.Coaches.items()) {
    coach[CoachMorale] = 20 + random.R(80);
    coach[CoachOfferTeam] = CoachNoOffer;
  }
  for (Value& coach : league.Coaches.items()) {
    coach.resize(CoachFactoryLength);
    for (int c = CoachColumnCount; c < CoachFactoryLength; ++c) coach[c] = 0;
  }

  for (std::size_t c = 0; c < league.Coaches.size(); ++c) {
    Value& coach = league.Coaches[c];
    coach[CoachContractYears] = 1 + random.R(5);
    coach[CoachReserved] = 1 + random.R(100);
    coach[CoachIdent] = c;
    // No bound here: the factory rows come to 52-83, the generated coaches to at most 93.
    const double value = CoachValueFor(coach);
    coach[CoachValue] = value;
    coach[CoachExpectation] = CoachExpectationAtCreation(value, random);
    coach[CoachSalary] = StaffWage(value, StaffWageOffset);
    if (auto team = LeagueTeamIn(coach[CoachTeam])) {
      // A head or assistant coach fills his slot; no factory coach is a scout.
      if (auto slot = StaffSlotForPosition(coach[CoachPosition])) league.TeamInfo[*team][*slot] = c;
    } else if (coach[CoachTeam].num() == CoachUnemployed) {
      idListAdd(league.Unemployed, static_cast<int>(c));
      coach[CoachContractYears] = 0;
    }
  }
}

}  // namespace qx::model::factory

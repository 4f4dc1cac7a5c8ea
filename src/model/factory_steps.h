// The steps of the factory build that turn the compiled factory rows into the default league.
// LoadFactoryData runs them in a fixed order: the random draws of one step come after all the
// draws of the step before, so one seed always gives the same league.
#pragma once
#include <optional>

#include "core/random.h"
#include "core/value.h"
#include "model/league.h"

namespace qx::model::factory {

// Every team starts with this figure in TeamFactoryFigure.
inline constexpr double FactoryTeamFigure = 58.2;
// The generated coaches added to the coach rows.
inline constexpr int GeneratedFactoryCoaches = 20;

// The league team a PlayerTeam or CoachTeam cell names: a whole number 0-29; none for -1 and
// anything else.
std::optional<int> LeagueTeamIn(const Value& cell);

// Team rows 0-29: the identity columns of the row, 0 in columns 9-98, the team's own pick in
// each of the four pick kinds, and the map point.
void BuildTeamRows(League& league);
// Payroll over the roster as the rows give it, the factory figure, and no staff yet.
void OpenTeamBooks(League& league);
// TeamRelations of every league team: 10-99.
void DrawTeamRelations(League& league, Random& random);

// Player records from the player rows with contract years, desire, id, value and salary; each
// player goes onto his team's roster in row order, or onto FreeAgents without a contract.
void BuildPlayers(League& league, Random& random);
// The rest of every player record: 0 in columns 32-169, -1 in 250-289, then morale, fatigue,
// expectation, height and weight, the jersey start, and last year's draft year.
void FillPlayerColumns(League& league, Random& random);

// Coach records from the coach rows (the generated coaches are appended after these).
void AddCoachRows(League& league);
// Every coach's morale, contract, value, expectation and wage; the staff slots of the teams
// and the list of unemployed coaches.
void SignCoaches(League& league, Random& random);

// The default league as a copy of the live one: the two share nothing afterwards.
void CopyDefaultLeague(League& league);

}  // namespace qx::model::factory

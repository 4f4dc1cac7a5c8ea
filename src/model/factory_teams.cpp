// The factory build's team rows: identity from the team table, the zero fill, the own picks,
// the map point, the payroll, the vacant staff slots and the relations with the user.
#include <cmath>
#include <cstddef>

#include "model/factory_steps.h"
#include "model/payroll.h"
#include "model/team_record.h"
#include "tables/factory_rows.h"

namespace qx::model::factory {

std::optional<int> LeagueTeamIn(const Value& cell) {
  if (!cell.isNumber()) return std::nullopt;
  const double t = cell.num();
  if (!(t >= 0 && t < LeagueTeamCount) || t != std::floor(t)) return std::nullopt;
  return static_cast<int>(t);
}

void BuildTeamRows(League& league) {
  league.TeamInfo = Value::emptyList();
  for (std::size_t t = 0; t < tables::kTeamRowCount; ++t) {
    const tables::TeamRow& r = tables::kTeamRows[t];
    Value row = {r.nickname, r.city,       r.country, r.cityState, r.arena,
                 r.capacity, r.population, r.index,   r.division};
    ZeroTeamColumns(row);
    ResetPickLists(row, static_cast<int>(t));
    row[TeamMapPoint] = Value{r.mapX, r.mapY};
    league.TeamInfo.push(std::move(row));
  }
}

void OpenTeamBooks(League& league) {
  for (int t = 0; t < LeagueTeamCount; ++t) {
    Value& row = league.TeamInfo[t];
    row[TeamFactoryFigure] = FactoryTeamFigure;
    // Every factory contract has years left, so the whole roster is counted.
    row[TeamSalary] = RosterPayroll(league.players, league.Roster[t]);
    for (int slot : {TeamHeadCoach, TeamAssistantCoach, TeamScout}) row[slot] = -1;
  }
}

void DrawTeamRelations(League& league, Random& random) {
  for (int t = 0; t < LeagueTeamCount; ++t) league.TeamInfo[t][TeamRelations] = 10 + random.R(90);
}

}  // namespace qx::model::factory

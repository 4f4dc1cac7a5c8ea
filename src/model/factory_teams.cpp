// The factory build's team rows: identity from the team table, the zero fill, the own picks,
// the map point, the payroll, the vacant staff slots and the relations with the user.
#include <cmath>
#include <cstddef>

#include "model/factory_steps.h"
#include "model/league_lists.h"
#include "model/player_record.h"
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
  const Value& players = league.players;
  for (int t = 0; t < LeagueTeamCount; ++t) {
    Value& row = league.TeamInfo[t];
    row[TeamFactoryFigure] = FactoryTeamFigure;
    double payroll = 0;
    for (int id : rosterIds(league.Roster[t])) payroll += players[id][PlayerSalary].num();
    row[TeamSalary] = payroll;
    for (int slot : {TeamHeadCoach, TeamAssistantCoach, TeamScout}) row[slot] = -1;
  }
}

void DrawTeamRelations(League& league, Random& random) {
  for (int t = 0; t < LeagueTeamCount; ++t) league.TeamInfo[t][TeamRelations] = 10 + random.R(90);
}

}  // namespace qx::model::factory

#include "model/schedule.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::model {

void ScheduleCreate(Value& Schedule, Value& TeamInfo, int leagueSize, int seasonLength,
                    Random& random) {
  Schedule = Value::emptyList();
  const std::size_t records = TeamInfo.size();
  for (std::size_t t = 0; t < records; ++t)
    TeamInfo[t][static_cast<std::size_t>(TeamGamesScheduled)] = 0;

  // The draw names team records, so it may not reach past them; two teams are the least a game
  // needs.
  const int n = std::min(leagueSize, static_cast<int>(records));
  if (n < 2) return;
  const int rows = RegularSeasonRowCount(seasonLength, static_cast<int>(records));

  std::vector<int> scheduled(static_cast<std::size_t>(n), 0);
  int level = 1;
  for (int row = 0; row < rows; ++row) {
    // The level rises once all teams but one have reached it.
    int reached = 0;
    for (int count : scheduled)
      if (count >= level) ++reached;
    if (reached >= n - 1) ++level;

    int first = 0;
    int second = 0;
    do {
      first = random.R(n);
      second = random.R(n);
    } while (first == second || scheduled[static_cast<std::size_t>(first)] >= level ||
             scheduled[static_cast<std::size_t>(second)] >= level);

    ++scheduled[static_cast<std::size_t>(first)];
    ++scheduled[static_cast<std::size_t>(second)];
    Schedule.push(NewScheduleRow(first, second));
  }
  for (int t = 0; t < n; ++t)
    TeamInfo[static_cast<std::size_t>(t)][static_cast<std::size_t>(TeamGamesScheduled)] =
        scheduled[static_cast<std::size_t>(t)];
}

void ScheduleCreate(League& league, Random& random) {
  const Value& vars = league.GameVariables;
  const bool founded = vars[gv::UserTeamIndex].num() == FoundedTeamIndex;
  const double length = vars[gv::SeasonLength].num();
  // A stored season length is outside input: only a positive whole number makes a season.
  const int seasonLength =
      length >= 1 && length <= 1000 && length == std::floor(length) ? static_cast<int>(length) : 0;
  ScheduleCreate(league.Schedule, league.TeamInfo, founded ? MaxTeamRows : LeagueTeamCount,
                 seasonLength, random);
}

}  // namespace qx::model

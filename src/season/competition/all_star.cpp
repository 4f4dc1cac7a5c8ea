// The All-Star selection: the twelve best of each conference by the award score, and the side
// the user's team stands on in the All-Star game.
#include <cstddef>
#include <vector>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"
#include "season/season.h"

namespace qx::season {
namespace {

using namespace model;

constexpr std::size_t kAllStars = 12;

// Every roster slot of the conference's teams in list order, the injured slots included.
std::vector<int> conferencePool(const FranchiseApp& app, Conference conference) {
  std::vector<int> pool;
  const Value teams = TeamThisConfFor(conference, app.TeamInfo);
  for (const Value& team : teams.items())
    for (int id : rosterIds(app.Roster.at(team)))
      if (static_cast<std::size_t>(id) < app.players.size()) pool.push_back(id);
  return pool;
}

// Each place takes the highest score not yet picked; on a tie the first in the pool keeps it,
// and a score of 0 is never picked. A place nobody reaches stays out of the squad.
Value pickAllStars(FranchiseApp& app, const std::vector<int>& pool) {
  Value& sort = app.LeagueLeadersSort;
  sort = Value::emptyList();
  for (std::size_t place = 0; place < kAllStars; ++place) SetSortRow(sort, place, 0, -1);
  std::vector<double> scores;
  scores.reserve(pool.size());
  for (int id : pool)
    scores.push_back(AwardScore(app.players.at(static_cast<std::size_t>(id)), false));
  std::vector<bool> picked(pool.size(), false);

  Value squad = Value::emptyList();
  for (std::size_t place = 0; place < kAllStars; ++place) {
    std::size_t best = pool.size();
    double bestScore = 0;
    for (std::size_t i = 0; i < pool.size(); ++i)
      if (!picked[i] && scores[i] > bestScore) {
        best = i;
        bestScore = scores[i];
      }
    if (best == pool.size()) continue;
    picked[best] = true;
    // A player on two rosters of the pool is still picked once.
    for (std::size_t i = 0; i < pool.size(); ++i)
      if (pool[i] == pool[best]) picked[i] = true;
    SetSortRow(sort, place, bestScore, pool[best]);
    squad.push(pool[best]);
  }
  return squad;
}

}  // namespace

void Season::AllStarSelection() {
  app.Home = Value::emptyList();
  app.Away = Value::emptyList();
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  const Value other = looseEquals(user, 1) ? Value(0) : Value(1);
  const Value& division = app.TeamInfo.at(user).at(TeamDivision);
  app.youAreAtHome = ConferenceOfDivision(division) == Conference::East;
  app.todaysGames = app.youAreAtHome ? Value{user, other} : Value{other, user};
  app.Home = pickAllStars(app, conferencePool(app, Conference::East));
  app.Away = pickAllStars(app, conferencePool(app, Conference::West));
  app.AllStarWeekend = true;
}

}  // namespace qx::season

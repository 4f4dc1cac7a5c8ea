// What must hold of the league after every stage of an off-season and at the start of a season:
// one owner per player, the coach pool, no number gone bad, one holder per pick, the payroll, the
// staffs, and the draft's traces. Each check reports through GoogleTest and names what broke.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::drafttest {

// The clubs of the league: 30, and a founded club's row.
inline int LeagueClubs(const FranchiseApp& app) {
  return static_cast<int>(std::min(app.TeamInfo.size(), app.Roster.size()));
}

// Every player with a club or without one stands in exactly that list; retired and out-of-league
// players in none. During the draft a roster may also hold the future id of a drafted rookie of
// this class, and nothing else past the end of players.
inline void ExpectOneOwnerPerPlayer(const FranchiseApp& app, bool duringTheDraft = false) {
  using namespace model;
  const std::size_t n = app.players.size();
  std::vector<int> lists(n, 0);
  std::vector<int> listedBy(n, -9);
  for (int t = 0; t < LeagueClubs(app); ++t)
    for (int id : rosterIds(app.Roster.at(static_cast<std::size_t>(t)))) {
      if (static_cast<std::size_t>(id) >= n) {
        const std::size_t k = static_cast<std::size_t>(id) - n;
        EXPECT_TRUE(duringTheDraft && k < app.Rookies.size() &&
                    num(app.Rookies.at(k).at(PlayerTeam)) == t)
            << "club " << t << " holds id " << id << " that names no player";
        continue;
      }
      ++lists[static_cast<std::size_t>(id)];
      listedBy[static_cast<std::size_t>(id)] = t;
    }
  for (int id : rosterIds(app.FreeAgents)) {
    if (static_cast<std::size_t>(id) >= n) {
      ADD_FAILURE() << "a free agent id " << id << " names no player";
      continue;
    }
    ++lists[static_cast<std::size_t>(id)];
    listedBy[static_cast<std::size_t>(id)] = -1;
  }
  for (std::size_t id = 0; id < n; ++id) {
    const double team = num(app.players.at(id).at(PlayerTeam));
    if (team == -2 || team == -3 || team == -4) {
      EXPECT_EQ(lists[id], 0) << "player " << id << " of team " << team << " is listed";
    } else {
      EXPECT_EQ(lists[id], 1) << "player " << id << " of team " << team;
      EXPECT_EQ(listedBy[id], team) << "player " << id;
    }
  }
}

// The coach pool is exactly the coaches without a post.
inline void ExpectThePoolIsTheCoachesWithoutAPost(const FranchiseApp& app) {
  using namespace model;
  std::vector<int> pooled(app.Coaches.size(), 0);
  for (int id : rosterIds(app.Unemployed)) {
    ASSERT_LT(static_cast<std::size_t>(id), app.Coaches.size());
    ++pooled[static_cast<std::size_t>(id)];
  }
  for (std::size_t c = 0; c < app.Coaches.size(); ++c)
    EXPECT_EQ(pooled[c], num(app.Coaches.at(c).at(CoachTeam)) == -1 ? 1 : 0) << "coach " << c;
}

// No number of any record or of GameVariables is NaN or infinite; unset cells are no numbers.
inline int CountBadNumbers(const Value& v, std::string& where, const std::string& path) {
  if (v.isNumber()) {
    if (std::isfinite(v.num())) return 0;
    if (where.empty()) where = path;
    return 1;
  }
  if (!v.isList()) return 0;
  int bad = 0;
  for (std::size_t i = 0; i < v.size(); ++i)
    bad += CountBadNumbers(v.at(i), where, path + "[" + std::to_string(i) + "]");
  return bad;
}
inline void ExpectNoBadNumbers(const FranchiseApp& app) {
  const std::pair<const char*, const Value*> records[] = {{"players", &app.players},
                                                          {"TeamInfo", &app.TeamInfo},
                                                          {"Coaches", &app.Coaches},
                                                          {"Rookies", &app.Rookies},
                                                          {"GameVariables", &app.GameVariables}};
  for (const auto& [name, list] : records) {
    std::string where;
    EXPECT_EQ(CountBadNumbers(*list, where, name), 0) << "first at " << where;
  }
}

// Every club stands in exactly one club's list of each pick category.
inline void ExpectOneHolderPerPick(const FranchiseApp& app) {
  using namespace model;
  const int clubs = LeagueClubs(app);
  for (int column :
       {TeamThisYearDraftRd1, TeamThisYearDraftRd2, TeamNextYearDraftRd1, TeamNextYearDraftRd2}) {
    std::vector<int> held(static_cast<std::size_t>(clubs), 0);
    for (int t = 0; t < clubs; ++t)
      for (int pick : rosterIds(app.TeamInfo.at(static_cast<std::size_t>(t)).at(column)))
        if (pick < clubs) ++held[static_cast<std::size_t>(pick)];
    for (int t = 0; t < clubs; ++t)
      EXPECT_EQ(held[static_cast<std::size_t>(t)], 1)
          << "pick of club " << t << " in column " << column;
  }
}

// Right after the payrolls were computed: each club's payroll is its running contracts, plus
// the dead money on the user's books.
inline void ExpectPayrollsMatchTheContracts(const FranchiseApp& app) {
  using namespace model;
  const Value& vars = app.GameVariables;
  for (int t = 0; t < LeagueClubs(app); ++t) {
    double running = 0;
    for (int id : rosterIds(app.Roster.at(static_cast<std::size_t>(t)))) {
      const Value& p = app.players.at(static_cast<std::size_t>(id));
      if (num(p.at(PlayerContractYears)) > 0) running += num(p.at(PlayerSalary));
    }
    if (looseEquals(vars.at(gv::UserTeamIndex), t))
      running += num(vars.at(gv::DroppedPlayerSalary));
    EXPECT_NEAR(num(app.TeamInfo.at(static_cast<std::size_t>(t)).at(TeamSalary)), running, 1e-9)
        << "club " << t;
  }
}

// Every staff post names a coach of that club, and no coach stands on two staffs.
inline void ExpectSoundStaffs(const FranchiseApp& app) {
  using namespace model;
  std::map<int, int> posts;
  for (int t = 0; t < LeagueClubs(app); ++t)
    for (int post : {TeamHeadCoach, TeamAssistantCoach, TeamScout}) {
      const double c = num(app.TeamInfo.at(static_cast<std::size_t>(t)).at(post));
      if (c == -1) continue;
      ASSERT_TRUE(c >= 0 && c < static_cast<double>(app.Coaches.size()))
          << "club " << t << " post " << post;
      EXPECT_EQ(num(app.Coaches.at(static_cast<std::size_t>(c)).at(CoachTeam)), t)
          << "coach " << c << " on the staff of club " << t;
      EXPECT_EQ(++posts[static_cast<int>(c)], 1) << "coach " << c << " on two staffs";
    }
}

// The draft has left its class among the players, the next year and every club's own picks.
inline void ExpectTheDraftsTraces(const FranchiseApp& app, std::size_t playersBefore,
                                  double yearBefore) {
  using namespace model;
  EXPECT_EQ(app.players.size(), playersBefore + app.Rookies.size());
  EXPECT_EQ(num(app.GameVariables.at(gv::SeasonYear)), yearBefore + 1);
  for (int t = 0; t < LeagueClubs(app); ++t)
    for (int column : {TeamNextYearDraftRd1, TeamNextYearDraftRd2}) {
      const Value& picks = app.TeamInfo.at(static_cast<std::size_t>(t)).at(column);
      EXPECT_TRUE(picks.size() == 1 && num(picks.at(0)) == t) << "club " << t;
    }
}

// A season starts: computer rosters of 14 at most, a fresh class, the draft timer stopped and
// the off-season's counters cleared.
inline void ExpectASeasonStart(const FranchiseApp& app) {
  using namespace model;
  const Value& vars = app.GameVariables;
  for (int t = 0; t < LeagueClubs(app); ++t) {
    if (looseEquals(vars.at(gv::UserTeamIndex), t)) continue;
    EXPECT_LE(rosterCount(app.Roster.at(static_cast<std::size_t>(t))), 14) << "club " << t;
  }
  ASSERT_EQ(app.Rookies.size(), static_cast<std::size_t>(DraftClassSize));
  for (const Value& r : app.Rookies.items()) EXPECT_EQ(num(r.at(PlayerTeam)), -3);
  EXPECT_FALSE(app.DraftTimer->running());
  for (int slot : {gv::PendingOfferTotal, gv::ProspectDraftAdds, gv::DroppedPlayerSalary})
    EXPECT_EQ(num(vars.at(static_cast<std::size_t>(slot))), 0) << "slot " << slot;
}

// The checks of every stage; the staffs only from the draft scouting on.
inline void ExpectASoundLeague(const FranchiseApp& app, bool staffsSigned,
                               bool duringTheDraft = false) {
  ExpectOneOwnerPerPlayer(app, duringTheDraft);
  ExpectThePoolIsTheCoachesWithoutAPost(app);
  ExpectNoBadNumbers(app);
  ExpectOneHolderPerPick(app);
  if (staffsSigned) ExpectSoundStaffs(app);
}

}  // namespace qx::drafttest

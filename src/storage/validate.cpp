#include "storage/validate.h"

#include <cmath>
#include <string>

#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "storage/keys.h"

namespace qx::storage {
namespace {

using store::Status;

bool isWhole(const Value& v) {
  return v.isNumber() && std::isfinite(v.num()) && std::floor(v.num()) == v.num();
}
bool isIndex(const Value& v, std::size_t count) {
  return isWhole(v) && v.num() >= 0 && v.num() < static_cast<double>(count);
}
// A whole number from `lowest` up to below `count`: an index or one of the negative codes.
bool isCodeOrIndex(const Value& v, double lowest, std::size_t count) {
  return isWhole(v) && v.num() >= lowest && v.num() < static_cast<double>(count);
}

Status bad(std::string what) { return Status::failure(std::move(what)); }

Status rowsAreLists(const Value& v, const char* name) {
  if (!v.isList()) return bad(std::string(name) + " is not a list");
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!v[i].isList()) return bad(std::string(name) + " row " + std::to_string(i) + " is not a list");
  return Status::success();
}

Status idsInside(const Value& ids, std::size_t count, const char* name) {
  if (!ids.isList()) return bad(std::string(name) + " is not a list");
  for (const Value& id : ids.items())
    if (!isIndex(id, count)) return bad(std::string(name) + " holds an id outside its records");
  return Status::success();
}

Status checkPlayers(const Value& players, std::size_t teams) {
  if (Status s = rowsAreLists(players, "players"); !s) return s;
  for (const Value& p : players.items()) {
    const Value& id = p[model::PlayerID];
    if (id.isNumber() && !isIndex(id, players.size())) return bad("a PlayerID lies outside players");
    const Value& team = p[model::PlayerTeam];
    if (team.isNumber() && !isCodeOrIndex(team, model::PlayerJoinedStaff, teams))
      return bad("a PlayerTeam names no team");
  }
  return Status::success();
}

Status checkCoaches(const Value& coaches, std::size_t teams) {
  if (Status s = rowsAreLists(coaches, "Coaches"); !s) return s;
  for (const Value& c : coaches.items()) {
    const Value& team = c[model::CoachTeam];
    if (team.isNumber() && !isCodeOrIndex(team, model::CoachRetiredEarlier, teams))
      return bad("a CoachTeam names no team");
  }
  return Status::success();
}

Status checkTeams(const Value& teams, std::size_t coaches) {
  if (Status s = rowsAreLists(teams, "TeamInfo"); !s) return s;
  if (teams.empty() || teams.size() > model::MaxTeamRows) return bad("TeamInfo has no room for its rows");
  for (const Value& t : teams.items()) {
    for (int col : {model::TeamHeadCoach, model::TeamAssistantCoach, model::TeamScout}) {
      const Value& staff = t[col];
      if (staff.isNumber() && !isCodeOrIndex(staff, -1, coaches))
        return bad("a team's staff slot names no coach");
    }
    for (int col : model::TeamPickLists) {
      const Value& picks = t[col];
      if (picks.isList())
        if (Status s = idsInside(picks, teams.size(), "a pick list"); !s) return s;
    }
  }
  return Status::success();
}

Status checkRoster(const Value& roster, std::size_t players) {
  if (Status s = rowsAreLists(roster, "Roster"); !s) return s;
  if (roster.size() != model::RosterListCount) return bad("Roster does not hold 31 lists");
  for (const Value& list : roster.items())
    for (const Value& id : list.items())
      if (!isCodeOrIndex(id, model::RosterPlaceholder, players)) return bad("Roster holds an id outside players");
  return Status::success();
}

Status checkNames(const Value& names, const char* name) {
  if (!names.isList() || names.empty()) return bad(std::string(name) + " is empty");
  for (const Value& n : names.items())
    if (!n.isText()) return bad(std::string(name) + " holds a name that is not a text");
  return Status::success();
}

bool isPlayoffState(const Value& v) {
  for (std::string_view s : model::playoffs_started::All)
    if (model::holdsText(v, s)) return true;
  return false;
}

}  // namespace

store::Status checkLeague(const Value& players, const Value& coaches, const Value& teams,
                          const Value& roster, const Value& freeAgents, const Value& unemployed) {
  if (Status s = checkTeams(teams, coaches.size()); !s) return s;
  if (Status s = checkPlayers(players, teams.size()); !s) return s;
  if (Status s = checkCoaches(coaches, teams.size()); !s) return s;
  if (Status s = checkRoster(roster, players.size()); !s) return s;
  if (Status s = idsInside(freeAgents, players.size(), "FreeAgents"); !s) return s;
  return idsInside(unemployed, coaches.size(), "Unemployed");
}

store::Status checkShared(const model::League& r) {
  if (!(r.FirstRunThrough.isFlag() && r.FirstRunThrough.truthy()))
    return bad("FirstRunThrough is not true");
  if (Status s = checkLeague(r.DefaultPlayers, r.DefaultCoaches, r.DefaultTeam, r.DefaultRoster,
                             r.DefaultFreeAgents, r.DefaultUnemployed);
      !s)
    return bad("default league: " + s.message);
  if (Status s = checkNames(r.lastnames, "lastnames"); !s) return s;
  return checkNames(r.FirstNames, "FirstNames");
}

store::Status checkSlot(const model::League& r) {
  if (Status s = checkLeague(r.players, r.Coaches, r.TeamInfo, r.Roster, r.FreeAgents, r.Unemployed);
      !s)
    return s;
  const Value& gv = r.GameVariables;
  if (!gv.isList() || gv.size() > gv::SlotCount) return bad("GameVariables has the wrong length");
  if (!isIndex(gv[gv::UserTeamIndex], r.TeamInfo.size())) return bad("UserTeamIndex names no team");
  const Value& next = gv[gv::NextGameIndex];
  if (!next.isUnset() && !(isWhole(next) && next.num() >= 0))
    return bad("NextGameIndex is not a schedule row");
  if (Status s = rowsAreLists(r.Schedule, "Schedule"); !s) return s;
  for (const Value& row : r.Schedule.items())
    if (!isIndex(row[model::ScheduleHomeTeam], r.TeamInfo.size()) ||
        !isIndex(row[model::ScheduleAwayTeam], r.TeamInfo.size()))
      return bad("a Schedule row names no team");
  for (auto [v, name] : {std::pair{&r.Rookies, "Rookies"}, std::pair{&r.LeagueNews, "LeagueNews"},
                         std::pair{&r.TeamHype, "TeamHype"}})
    if (Status s = rowsAreLists(*v, name); !s) return s;
  if (!isPlayoffState(r.playoffsStarted)) return bad("playoffsStarted is no playoff state");
  if (!bracketStored(r.playoffsStarted)) return Status::success();
  for (const Field& f : BracketFields) {
    const Value& bracket = r.*f.member;
    if (!bracket.isList()) return bad(std::string(f.name) + " is not a list");
    for (const Value& team : bracket.items())
      if (!team.isUnset() && !isIndex(team, r.TeamInfo.size()))
        return bad(std::string(f.name) + " names no team");
  }
  return Status::success();
}

bool isChampion(const Value& v) { return v.isUnset() || isIndex(v, model::MaxTeamRows); }

}  // namespace qx::storage

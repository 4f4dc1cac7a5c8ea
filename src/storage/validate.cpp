/*
 * Decides whether data read from the store may enter the game, and returns the first problem found
 * as a failed Status that says where it lies. checkShared and checkSlot both send their arrays
 * through checkLeague, which holds each index against the size of the list it points into;
 * checkSlot then adds the schedule, the vector, the cell kinds and the bracket of a running game.
 * Later steps lean on earlier ones: rows are proven to be lists before their columns are read, and
 * numbers to be indexes before they are cast. Nothing is repaired or changed here.
 */
#include "storage/validate.h"

#include <cmath>
#include <string>
#include <vector>

#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "storage/keys.h"
#include "storage/validate_cells.h"
#include "tables/tables.h"

namespace qx::storage {
namespace {

using store::Status;

Status bad(std::string what) {
  return Status::failure(std::move(what));
}

std::string named(const char* list, std::size_t row) {
  return std::string(list) + " row " + std::to_string(row);
}

bool isWhole(const Value& v) {
  // Infinity equals its own floor, so without the isfinite test it would pass as whole.
  return v.isNumber() && std::isfinite(v.num()) && std::floor(v.num()) == v.num();
}
// A whole number from `lowest` up to below `count`: an index, or one of the negative codes.
bool inRange(const Value& v, double lowest, std::size_t count) {
  // The upper end is exclusive: with lowest -1 and count 30, the values -1 to 29 pass, while 30
  // and 2.5 do not.
  return isWhole(v) && v.num() >= lowest && v.num() < static_cast<double>(count);
}
bool isIndex(const Value& v, std::size_t count) {
  return inRange(v, 0, count);
}
// A cell that the game may leave unset, and otherwise holds an index or a negative code.
bool unsetOrInRange(const Value& v, double lowest, std::size_t count) {
  return v.isUnset() || inRange(v, lowest, count);
}
// An offer's team: any number below 0 stands for "no offer", anything else names a team.
bool isOfferTeam(const Value& v, std::size_t teams) {
  if (v.isUnset()) return true;
  if (!v.isNumber() || std::isnan(v.num())) return false;
  // Below 0 even a fraction passes, so -0.5 means no offer, while 2.5 is refused because it is not
  // whole.
  return v.num() < 0 || isIndex(v, teams);
}

// Runs first in each check of records, because the column reads that follow take every row for a
// list. An empty list passes; callers that need a certain number of rows test that themselves.
Status rowsAreLists(const Value& v, const char* name) {
  if (!v.isList()) return bad(std::string(name) + " is not a list");
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!v[i].isList()) return bad(named(name, i) + " is not a list");
  return Status::success();
}

// Unlike unsetOrInRange this refuses an unset element: every entry has to be a number in range.
// Repeated ids and an empty list pass.
Status idsInside(const Value& ids, double lowest, std::size_t count, const std::string& name) {
  if (!ids.isList()) return bad(name + " is not a list");
  for (const Value& id : ids.items())
    if (!inRange(id, lowest, count))
      return bad(name + " holds " + id.text() + ", outside its records");
  return Status::success();
}

// Player records of players or Rookies: the columns the game uses as a team or player index.
Status checkPlayerRows(const Value& rows, const char* name, std::size_t teams, bool ownIds) {
  if (Status s = rowsAreLists(rows, name); !s) return s;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Value& p = rows[i];
    // Only players asks for this, since its PlayerID values index the same list. The id has to
    // fall inside the list but need not equal its own row, and rookies are not held to it.
    if (ownIds && !unsetOrInRange(p[model::PlayerID], 0, rows.size()))
      return bad(named(name, i) + ": PlayerID lies outside " + name);
    if (!unsetOrInRange(p[model::PlayerTeam], model::PlayerJoinedStaff, teams))
      return bad(named(name, i) + ": PlayerTeam names no team");
    if (!isOfferTeam(p[model::PlayerOfferTeam], teams))
      return bad(named(name, i) + ": PlayerOfferTeam names no team");
  }
  return Status::success();
}

Status checkCoaches(const Value& coaches, std::size_t teams) {
  if (Status s = rowsAreLists(coaches, "Coaches"); !s) return s;
  for (std::size_t i = 0; i < coaches.size(); ++i) {
    const Value& c = coaches[i];
    if (!unsetOrInRange(c[model::CoachTeam], model::CoachRetiredEarlier, teams))
      return bad(named("Coaches", i) + ": CoachTeam names no team");
    if (!isOfferTeam(c[model::CoachOfferTeam], teams))
      return bad(named("Coaches", i) + ": CoachOfferTeam names no team");
    // CoachIdent points back into Coaches itself, so its limit is the length of this list and not
    // the number of teams.
    if (!unsetOrInRange(c[model::CoachIdent], 0, coaches.size()))
      return bad(named("Coaches", i) + ": CoachIdent lies outside Coaches");
  }
  return Status::success();
}

// Coaches is known here only by its size. checkLeague tests that list itself afterwards, so a size
// taken from something that is no list cannot lead to success.
Status checkTeams(const Value& teams, std::size_t coaches) {
  if (Status s = rowsAreLists(teams, "TeamInfo"); !s) return s;
  if (teams.size() < model::LeagueTeamCount || teams.size() > model::MaxTeamRows)
    return bad("TeamInfo holds " + std::to_string(teams.size()) + " rows");
  for (std::size_t t = 0; t < teams.size(); ++t) {
    const Value& row = teams[t];
    for (int col : {model::TeamHeadCoach, model::TeamAssistantCoach, model::TeamScout})
      if (!unsetOrInRange(row[col], -1, coaches))
        return bad(named("TeamInfo", t) + ": a staff slot names no coach");
    // A pick list holds team indexes, so its entries are held against the length of TeamInfo. A
    // list that is unset is passed over, but a list that is there may not have unset entries.
    for (int col : model::TeamPickLists)
      if (!row[col].isUnset())
        if (Status s = idsInside(row[col], 0, teams.size(), named("TeamInfo", t) + " pick list");
            !s)
          return s;
  }
  return Status::success();
}

Status checkRoster(const Value& roster, std::size_t players) {
  if (Status s = rowsAreLists(roster, "Roster"); !s) return s;
  // The count must match exactly, even when TeamInfo has fewer rows: checkClubsCanPlay indexes the
  // roster lists by team number without a test of its own.
  if (roster.size() != model::RosterListCount)
    return bad("Roster holds " + std::to_string(roster.size()) + " lists");
  for (std::size_t t = 0; t < roster.size(); ++t)
    if (Status s = idsInside(roster[t], model::RosterPlaceholder, players, named("Roster", t)); !s)
      return s;
  return Status::success();
}

Status checkNames(const Value& names, const char* name, std::size_t atLeast) {
  if (!names.isList() || names.size() < atLeast)
    return bad(std::string(name) + " holds fewer than " + std::to_string(atLeast) + " names");
  for (const Value& n : names.items())
    if (!n.isText()) return bad(std::string(name) + " holds a name that is not a text");
  return Status::success();
}

// Only the exact texts in All count, because bracketStored takes everything but "Nope" for a
// playoff state and would otherwise let an unknown text through.
bool isPlayoffState(const Value& v) {
  for (std::string_view s : model::playoffs_started::All)
    if (model::holdsText(v, s)) return true;
  return false;
}

Status checkGameVariables(const Value& gv, std::size_t teams, std::size_t scheduleRows) {
  if (!gv.isList()) return bad("GameVariables is not a list");
  if (!isIndex(gv[gv::UserTeamIndex], teams)) return bad("UserTeamIndex names no team");
  // The next game may stand one past the last row: the phase is over.
  if (!unsetOrInRange(gv[gv::NextGameIndex], 0, scheduleRows + 1))
    return bad("NextGameIndex lies outside Schedule");
  return Status::success();
}

Status checkSchedule(const Value& schedule, std::size_t teams) {
  if (Status s = rowsAreLists(schedule, "Schedule"); !s) return s;
  for (std::size_t i = 0; i < schedule.size(); ++i)
    if (!isIndex(schedule[i][model::ScheduleHomeTeam], teams) ||
        !isIndex(schedule[i][model::ScheduleAwayTeam], teams))
      return bad(named("Schedule", i) + " names no team");
  return Status::success();
}

// A club with a game still to play fields someone: a side without players never scores, and its
// game would go to overtime after overtime. The computer clubs keep ten or more through the
// season; the user's club may stand short, and its games then wait until he signs players. Only
// the regular season is held to it: in the off-season the next schedule already waits, while a
// club may lose every player whose contract ran out until the draft and free agency fill it.
Status checkClubsCanPlay(const Value& schedule, const Value& roster, std::size_t user) {
  // Worked out once per club, so the loop over the schedule only looks the answer up. The lookup
  // has no bounds check: checkSchedule and checkRoster must have passed before, as they have when
  // checkSlot gets here.
  std::vector<bool> fields(roster.size());
  for (std::size_t t = 0; t < roster.size(); ++t) fields[t] = !model::rosterIsEmpty(roster[t]);
  for (std::size_t i = 0; i < schedule.size(); ++i) {
    const Value& row = schedule[i];
    // Played games are skipped, so a club that has since lost all its players is refused only if
    // it still has a game ahead.
    if (!model::ScheduleRowUnplayed(row)) continue;
    for (int side : {model::ScheduleHomeTeam, model::ScheduleAwayTeam}) {
      const auto team = static_cast<std::size_t>(row[side].num());
      if (team != user && !fields[team])
        return bad(named("Roster", team) + " holds no player for its game in Schedule row " +
                   std::to_string(i));
    }
  }
  return Status::success();
}

}  // namespace

store::Status checkLeague(const Value& players, const Value& coaches, const Value& teams,
                          const Value& roster, const Value& freeAgents, const Value& unemployed) {
  // Each size used as a limit belongs to a list that is itself checked before this function
  // succeeds. On success every index checked here therefore points into a real list, whichever
  // check ran first.
  if (Status s = checkTeams(teams, coaches.size()); !s) return s;
  if (Status s = checkPlayerRows(players, "players", teams.size(), true); !s) return s;
  if (Status s = checkCoaches(coaches, teams.size()); !s) return s;
  if (Status s = checkRoster(roster, players.size()); !s) return s;
  if (Status s = idsInside(freeAgents, 0, players.size(), "FreeAgents"); !s) return s;
  return idsInside(unemployed, 0, coaches.size(), "Unemployed");
}

store::Status checkShared(const model::League& r) {
  // Both tests are needed: a value of another kind that merely counts as true is refused. A
  // failure here makes loadData rebuild the factory league.
  if (!(r.FirstRunThrough.isFlag() && r.FirstRunThrough.truthy()))
    return bad("FirstRunThrough is not true");
  if (Status s = checkLeague(r.DefaultPlayers, r.DefaultCoaches, r.DefaultTeam, r.DefaultRoster,
                             r.DefaultFreeAgents, r.DefaultUnemployed);
      !s)
    return bad("default league: " + s.message);
  if (Status s = checkNames(r.lastnames, "lastnames", tables::LastNameRows); !s) return s;
  return checkNames(r.FirstNames, "FirstNames", tables::FirstNameRows);
}

store::Status checkSlot(const model::League& r) {
  if (Status s =
          checkLeague(r.players, r.Coaches, r.TeamInfo, r.Roster, r.FreeAgents, r.Unemployed);
      !s)
    return s;
  const std::size_t teams = r.TeamInfo.size();
  // The schedule comes before the vector and the club check: the first uses its row count as a
  // limit, the second casts its team cells to indexes without looking at them again.
  if (Status s = checkSchedule(r.Schedule, teams); !s) return s;
  if (Status s = checkGameVariables(r.GameVariables, teams, r.Schedule.size()); !s) return s;
  if (r.GameVariables[gv::SeasonStage].text() == gv::season_stage::RegularSeason) {
    // The cast is sound because checkGameVariables has just proven UserTeamIndex to be a whole
    // number from 0 up to below the team count.
    const auto user = static_cast<std::size_t>(r.GameVariables[gv::UserTeamIndex].num());
    if (Status s = checkClubsCanPlay(r.Schedule, r.Roster, user); !s) return s;
  }
  if (Status s = checkPlayerRows(r.Rookies, "Rookies", teams, false); !s) return s;
  for (auto [v, name] :
       {std::pair{&r.LeagueNews, "LeagueNews"}, std::pair{&r.TeamHype, "TeamHype"}})
    if (Status s = rowsAreLists(*v, name); !s) return s;
  if (!isPlayoffState(r.playoffsStarted)) return bad("playoffsStarted is no playoff state");
  // Has to follow the row checks above, since checkSlotCells reads cells straight from the rows
  // and does not ask whether they are lists.
  if (Status s = checkSlotCells(r); !s) return s;
  // In this state readSlot has not read the bracket keys, so there is nothing from the store to
  // check.
  if (!bracketStored(r.playoffsStarted)) return Status::success();
  for (const Field& f : BracketFields) {
    const Value& bracket = r.*f.member;
    if (!bracket.isList()) return bad(std::string(f.name) + " is not a list");
    // Positions without a winner yet are unset and pass; a negative number does not.
    for (const Value& team : bracket.items())
      if (!unsetOrInRange(team, 0, teams)) return bad(std::string(f.name) + " names no team");
  }
  return Status::success();
}

// Measured against the largest league and not the stored one, because readShared calls this for
// the first shared key, before DefaultTeam has been read. Team 30 thus passes even when the league
// holds 30 rows, numbered 0 to 29.
bool isChampion(const Value& v) {
  return unsetOrInRange(v, 0, model::MaxTeamRows);
}

}  // namespace qx::storage

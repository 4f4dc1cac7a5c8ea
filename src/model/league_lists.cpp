/*
 * Reads and changes the league's index lists and short rows, which are plain Value lists passed in
 * by the caller. Roster functions take an element as an id only through rosterIdOf, so a
 * placeholder or a fraction is passed over in counts, searches and removals alike. The schedule
 * and champion lookups reuse that test and add an upper bound from the current number of teams.
 */
#include "model/league_lists.h"

#include <cmath>
#include <utility>

namespace qx::model {

Value EmptyRoster() {
  return Value{RosterPlaceholder};
}

Value EmptyRosters() {
  Value rosters = Value::emptyList();
  for (int t = 0; t < RosterListCount; ++t) rosters.push(EmptyRoster());
  return rosters;
}

std::vector<int> rosterIds(const Value& roster) {
  std::vector<int> ids;
  ids.reserve(roster.size());
  forEachRosterId(roster, [&ids](int id) { ids.push_back(id); });
  return ids;
}

bool rosterIsEmpty(const Value& roster) {
  return rosterIds(roster).empty();
}

int rosterCount(const Value& roster) {
  return static_cast<int>(rosterIds(roster).size());
}

bool rosterContains(const Value& roster, int id) {
  for (const Value& element : roster.items())
    if (rosterIdOf(element) == id) return true;
  return false;
}

void rosterAdd(Value& roster, int id) {
  // A player stands in a list once; a second addition would count him twice.
  if (id < 0 || rosterContains(roster, id)) return;
  // Adding 7 turns [-1] into [7] and [4] into [4, 7]. The size test comes first because a list
  // emptied by rosterRemove has no element 0 to compare.
  if (roster.size() > 0 && roster[0].num() == RosterPlaceholder)
    roster[0] = id;
  else
    roster.push(id);
}

bool rosterRemove(Value& roster, int id) {
  if (id < 0) return false;
  // Read through the const view: looking a player up must not turn a cell into a list.
  const List& elements = std::as_const(roster).items();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (rosterIdOf(elements[i]) == id) {
      // Returning at once ends the walk before it meets the shifted elements; one removal is
      // enough because rosterAdd never lets an id in twice.
      roster.removeAt(i);
      return true;
    }
  }
  return false;
}

std::optional<int> rosterTeamOf(const Value& Roster, int id) {
  for (std::size_t t = 0; t < Roster.size(); ++t)
    if (rosterContains(Roster[t], id)) return static_cast<int>(t);
  return std::nullopt;
}

int PendingRookieId(std::size_t playersCount, int rookieIndex) {
  return static_cast<int>(playersCount) + rookieIndex;
}

Value NewScheduleRow(int home, int away) {
  return Value{home, away, 0, 0, 0};
}

bool ScheduleRowUnplayed(const Value& row) {
  return row[ScheduleHomeScore].num() == 0 && row[ScheduleAwayScore].num() == 0;
}

void ScheduleWriteResult(Value& row, const std::string& homeScore, const std::string& awayScore,
                         const Value& attendance) {
  row[ScheduleHomeScore] = homeScore;
  row[ScheduleAwayScore] = awayScore;
  row[ScheduleAttendance] = attendance;
}

std::optional<std::pair<int, int>> ScheduleRowTeams(const Value& row, std::size_t teamCount) {
  std::optional<int> home = rosterIdOf(row[ScheduleHomeTeam]);
  std::optional<int> away = rosterIdOf(row[ScheduleAwayTeam]);
  if (!home || !away) return std::nullopt;
  // rosterIdOf has already ruled out negatives, so the unsigned casts cannot wrap.
  if (static_cast<std::size_t>(*home) >= teamCount || static_cast<std::size_t>(*away) >= teamCount)
    return std::nullopt;
  return std::pair{*home, *away};
}

int RegularSeasonRowCount(int seasonLength, int teamRecords) {
  if (seasonLength <= 0 || teamRecords <= 0) return 0;
  // Each row seats two teams, hence the halving; multiplying first means only an odd product is
  // cut: 82 games and 30 teams give 1230 rows, 81 and 31 give 1255.
  return seasonLength * teamRecords / 2;
}

Value MatchNewsItem(const std::string& text, const Value& tag) {
  return Value{text, tag};
}

Value FreeAgencyNewsItem(const std::string& text, int team, const Value& playerTeam) {
  return Value{text, team, playerTeam};
}

void SetSortRow(Value& buffer, std::size_t i, const Value& key, const Value& ident) {
  buffer[i] = Value{key, ident};
}

void SortRowsByKeyPasses(Value& buffer) {
  if (!buffer.isList()) return;
  List& rows = buffer.items();
  bool swapped = true;
  // Keys 1, 2, 3 become 2, 3, 1 in the first pass and 3, 2, 1 in the second; the third swaps
  // nothing and ends the loop.
  while (swapped) {
    swapped = false;
    for (std::size_t k = 1; k < rows.size(); ++k) {
      if (num(rows[k].at(LeagueLeadersSortKey)) > num(rows[k - 1].at(LeagueLeadersSortKey))) {
        std::swap(rows[k], rows[k - 1]);
        swapped = true;
      }
    }
  }
}

std::optional<int> ChampionTeam(const Value& VornChampions, const Value& TeamInfo) {
  std::optional<int> team = rosterIdOf(VornChampions);
  if (!team || static_cast<std::size_t>(*team) >= TeamInfo.size()) return std::nullopt;
  return team;
}

Value TeamThisConfFor(Conference conference, const Value& TeamInfo) {
  Value list = Value::emptyList();
  const auto& fixedTeams =
      conference == Conference::East ? EastConferenceTeams : WestConferenceTeams;
  for (int t : fixedTeams) list.push(t);
  // The size test must stay first: without a row 30 there is no division from which to read a
  // conference.
  if (TeamInfo.size() > static_cast<std::size_t>(FoundedTeamIndex) &&
      ConferenceOfTeam(TeamInfo, FoundedTeamIndex) == conference)
    list.push(FoundedTeamIndex);
  return list;
}

}  // namespace qx::model

// The league lists that tie the records together: rosters, free agents and unemployed
// coaches, the schedule rows, the match on show, news, hype, the sort buffer, the bracket,
// the playoff state, the conferences being ranked, and the draft class.
#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/value.h"
#include "model/columns.h"
#include "model/team_record.h"

namespace qx::model {

// Roster: one list per team id 0-30, player ids in slot order.
inline constexpr int RosterListCount = 31;
inline constexpr ColumnRange RosterStarterSlots = {0, 4};  // C, PF, SF, SG, PG
inline constexpr ColumnRange RosterBenchSlots = {5, 11};
inline constexpr ColumnRange RosterIRSlots = {12, 14};
inline constexpr int RosterMaxPlayers = 15;
// The other bounds the writers keep: the computer rosters are cut to 13 at the end of every
// off-season and filled while below 14; a trade may not shrink a computer roster below 10; play
// needs 9 of the user's players and the automatic depth chart 8.
inline constexpr int RosterComputerTrim = 13;
inline constexpr int RosterComputerFillBelow = 14;
inline constexpr int RosterTradeMinimum = 10;
inline constexpr int RosterMinimumToPlay = 9;
inline constexpr int RosterMinimumToReorder = 8;
// A list holding only this (or a list of length 0) is empty.
inline constexpr int RosterPlaceholder = -1;

// The empty roster as the factory build and a founded team's launch give it: [-1].
Value EmptyRoster();
// All 31 lists empty, the form the factory build starts from.
Value EmptyRosters();
// A list element that names a record: a whole number of 0 or more.
inline std::optional<int> rosterIdOf(const Value& element) {
  if (!element.isNumber()) return std::nullopt;
  const double n = element.num();
  if (!(n >= 0) || n > 2147483647.0) return std::nullopt;
  // Within those bounds the cast cuts the fraction off, so a fraction fails the test back (a
  // walk over every roster of the league after each of the user's games calls no floor).
  const int id = static_cast<int>(n);
  if (id != n) return std::nullopt;
  return id;
}
// The player ids of a roster (or any list of ids) in order. Every walk over a roster goes
// through here: the placeholder and anything below 0 or not a whole number is skipped.
std::vector<int> rosterIds(const Value& roster);
// The same walk without a list of its own, for the loops over the whole league after every
// game. The visit must not change the roster.
template <class Visit>
void forEachRosterId(const Value& roster, Visit&& visit) {
  for (const Value& element : roster.items())
    if (const std::optional<int> id = rosterIdOf(element)) visit(*id);
}
// Whether a roster holds no player: [-1], or length 0.
bool rosterIsEmpty(const Value& roster);
// How many players a roster holds.
int rosterCount(const Value& roster);
bool rosterContains(const Value& roster, int id);
// Adds a player: in place of the placeholder of [-1], otherwise at the end. An id already in
// the list is not added twice.
void rosterAdd(Value& roster, int id);
// Removes a player, closing the gap; the last removal leaves a list of length 0. An id that
// is not in the list leaves it unchanged. Returns whether it was there.
bool rosterRemove(Value& roster, int id);
// The team whose list holds the player, if any.
std::optional<int> rosterTeamOf(const Value& Roster, int id);
// The id a drafted rookie holds in his new roster during the draft: the number of records in
// players at the pick plus his index in Rookies.
int PendingRookieId(std::size_t playersCount, int rookieIndex);

// FreeAgents and Unemployed: ids in order of arrival, each once. The same walk, addition and
// removal rules as a roster serve them (they never hold the placeholder).
inline void idListAdd(Value& list, int id) {
  rosterAdd(list, id);
}
inline bool idListRemove(Value& list, int id) {
  return rosterRemove(list, id);
}

// Schedule rows.
inline constexpr int ScheduleHomeTeam = 0;
inline constexpr int ScheduleAwayTeam = 1;
inline constexpr int ScheduleHomeScore = 2;
inline constexpr int ScheduleAwayScore = 3;
inline constexpr int ScheduleAttendance = 4;
// The rows of each playoff round (seven game days of 8, 4, 2 and 1 series).
inline constexpr std::array<int, 4> PlayoffRoundRows = {56, 28, 14, 7};
inline constexpr int PlayoffGameDays = 7;

// An unplayed game: [home, away, 0, 0, 0].
Value NewScheduleRow(int home, int away);
// A row is unplayed while both scores equal 0 as numbers; a played row holds texts.
bool ScheduleRowUnplayed(const Value& row);
// Writes a played game's scores and attendance text as the match screen showed them.
void ScheduleWriteResult(Value& row, const std::string& homeScore, const std::string& awayScore,
                         const Value& attendance);
// The two teams of a stored row, when both are team ids below teamCount.
std::optional<std::pair<int, int>> ScheduleRowTeams(const Value& row, std::size_t teamCount);
// Rows of a regular season: SeasonLength x team records / 2.
int RegularSeasonRowCount(int seasonLength, int teamRecords);

// todaysGames.
inline constexpr int TodaysGameHomeTeam = 0;
inline constexpr int TodaysGameAwayTeam = 1;

// LeagueNews rows: match items have two elements, free-agency items three.
inline constexpr int LeagueNewsText = 0;
inline constexpr int LeagueNewsTag = 1;
inline constexpr int LeagueNewsPlayerTeam = 2;
inline constexpr int NewsCardRows = 13;
inline constexpr int NewsTabRows = 16;
Value MatchNewsItem(const std::string& text, const Value& tag);
Value FreeAgencyNewsItem(const std::string& text, int team, const Value& playerTeam);

// TeamHype rows, and the order of the sources of one player after the "Win / Loss" row.
inline constexpr int TeamHypeTrait = 0;
inline constexpr int TeamHypePlayerName = 1;
inline constexpr int TeamHypeRating = 2;
inline constexpr std::string_view TeamHypeWinLoss = "Win / Loss";
inline constexpr std::array<std::string_view, 10> TeamHypeSources = {
    "Star", "Rebs", "Points", "Assist", "Hated", "HOF", "Hero", "Ladies Man", "Exciting", "Boring"};
inline constexpr int TeamHypeShownRows = 13;

// LeagueLeadersSort and TempLLS rows: [key, ident].
inline constexpr int LeagueLeadersSortKey = 0;
inline constexpr int LeagueLeadersSortIdent = 1;
// Writes row i of a sort buffer, growing it as needed.
void SetSortRow(Value& buffer, std::size_t i, const Value& key, const Value& ident);
// Orders a sort buffer by key, largest first, in neighbour passes until one swaps nothing: only
// a strictly greater later key moves up, so equal keys keep their order and a key that is not a
// number never moves past another (a library sort has no defined result with such keys).
void SortRowsByKeyPasses(Value& buffer);

// The bracket arrays: team ids by position.
inline constexpr int PlayoffTeamsPerConference = 8;
inline constexpr int RoundPlayoffTeams = 4;
inline constexpr int ConfFinalsTeams = 2;
inline constexpr int VornFinalsTeams = 2;
// First-round pairs of EastPlayoffs / WestPlayoffs (position k holds seed k + 1), second-round
// pairs of the round arrays, and the finals pair.
inline constexpr std::array<std::pair<int, int>, 4> FirstRoundPairs = {
    {{0, 7}, {1, 6}, {2, 5}, {3, 4}}};
inline constexpr std::array<std::pair<int, int>, 2> SecondRoundPairs = {{{0, 3}, {1, 2}}};
inline constexpr int VornFinalsEast = 0;
inline constexpr int VornFinalsWest = 1;

// playoffsStarted values.
namespace playoffs_started {
inline constexpr std::string_view Nope = "Nope";
inline constexpr std::string_view FirstRound = "1st Round";
inline constexpr std::string_view SecondRound = "2nd Round";
inline constexpr std::string_view ConfFinals = "ConfFinals";
inline constexpr std::string_view VornFinals = "VornFinals";
inline constexpr std::string_view EndOfYear = "EndOfYear";
inline constexpr std::array<std::string_view, 6> All = {Nope,       FirstRound, SecondRound,
                                                        ConfFinals, VornFinals, EndOfYear};
}  // namespace playoffs_started

// VornChampions: the last champion's team id, when it names a row of TeamInfo.
std::optional<int> ChampionTeam(const Value& VornChampions, const Value& TeamInfo);

// TeamThisConf: the conference's fixed list in ranking order, followed by team 30 when the
// game has a founded team whose division lies in that conference.
Value TeamThisConfFor(Conference conference, const Value& TeamInfo);

// The draft class and the prospects.
inline constexpr int DraftClassSize = 70;
inline constexpr int MaxProspectDraftAdds = 5;
inline constexpr int MaxProspects = 14;

// The default league every new game copies, as the factory build fills it.
inline constexpr int FactoryPlayerCount = 404;
inline constexpr int FactoryFreeAgentCount = 43;
inline constexpr int FactoryCoachCount = 93;
inline constexpr int FactoryUnemployedCount = 33;

}  // namespace qx::model

/*
 * Tests the state of the league and returns a sentence about the first rule that fails, or nothing
 * when the tested rules hold. The three Check functions chain the helpers below and stop at the
 * first failure, starting with the player lists. TakeLeagueSnapshot has to run before the season
 * end, because CheckAfterSeasonEnd compares the league with that earlier copy. The application is
 * taken as const throughout.
 */
#include "app/league_invariants.h"

#include <array>
#include <cmath>
#include <utility>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx {
namespace {

using namespace model;
using Broken = std::optional<std::string>;

// at("Roster", 3) gives "Roster[3]"; an empty list name gives only "[3]", which firstNonFinite
// uses to chain nested indexes.
std::string at(std::string_view list, std::size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

// A whole number below count; stored cells are outside input.
std::optional<std::size_t> idBelow(const Value& cell, std::size_t count) {
  if (!cell.isNumber()) return std::nullopt;
  const double id = cell.num();
  // The range test is written as a negation so that NaN, which fails both comparisons, is refused
  // too. It must stay ahead of the cast, since converting a double outside the target's range is
  // undefined.
  if (!(id >= 0 && id < static_cast<double>(count)) || id != std::floor(id)) return std::nullopt;
  return static_cast<std::size_t>(id);
}

// A player of team t stands once in Roster[t] and nowhere else, a free agent once in
// FreeAgents, and nobody else in either; every team row's roster holds 1 to 15 players.
Broken listsHold(const FranchiseApp& app) {
  const std::size_t players = app.players.size();
  const std::size_t teams = app.TeamInfo.size();
  // Counts how often a player id turns up over the rosters and the free agents together; the last
  // loop compares that with what the player's own team cell calls for.
  std::vector<int> seen(players, 0);
  // Runs to the longer of the two lists, so that a roster beyond the last team row is also looked
  // at; it may only be empty.
  for (std::size_t t = 0; t < std::max(teams, app.Roster.size()); ++t) {
    const Value& roster = app.Roster.at(t);
    if (t >= teams) {
      if (!rosterIsEmpty(roster)) return at("Roster", t) + " holds players but no team row";
      continue;
    }
    int count = 0;
    if (!rosterIsEmpty(roster))
      for (const Value& cell : roster.items()) {
        const std::optional<std::size_t> id = idBelow(cell, players);
        if (!id) return at("Roster", t) + " holds " + cell.text() + ", no player record";
        ++count;
        ++seen[*id];
        // The two directions are both needed: here the list entry must agree with the player's
        // record, while the final loop finds players whose record names a team but who are missing
        // from its list.
        const Value& team = app.players.at(*id).at(PlayerTeam);
        if (!looseEquals(team, static_cast<int>(t)))
          return at("Roster", t) + " holds player " + std::to_string(*id) + " of team " +
                 team.text();
      }
    if (count < 1 || count > RosterMaxPlayers)
      return at("Roster", t) + " holds " + std::to_string(count) + " players";
  }
  for (const Value& cell : app.FreeAgents.items()) {
    const std::optional<std::size_t> id = idBelow(cell, players);
    if (!id) return "FreeAgents holds " + cell.text() + ", no player record";
    ++seen[*id];
    const Value& team = app.players.at(*id).at(PlayerTeam);
    if (!looseEquals(team, PlayerFreeAgent))
      return "FreeAgents holds player " + std::to_string(*id) + " of team " + team.text();
  }
  for (std::size_t p = 0; p < players; ++p) {
    const Value& team = app.players.at(p).at(PlayerTeam);
    const bool listed = idBelow(team, teams) || looseEquals(team, PlayerFreeAgent);
    // A player on a team row or a free agent must have been seen once, any other player not at
    // all. An id entered twice in its own roster passes the team test above and is caught here
    // with a count of 2.
    if (seen[p] != (listed ? 1 : 0))
      return "player " + std::to_string(p) + " of team " + team.text() + " stands " +
             std::to_string(seen[p]) + " times in the rosters and free agents";
  }
  return std::nullopt;
}

// The first number that is NaN or infinite, as a path below the list. Unset cells are no
// numbers and pass.
Broken firstNonFinite(const Value& v) {
  if (v.isNumber()) return std::isfinite(v.num()) ? Broken() : Broken(" is " + v.text());
  if (!v.isList()) return std::nullopt;
  const List& items = v.items();
  // Goes depth first and puts the index in front of the deeper path on the way back: a NaN in cell
  // 2 of row 4 comes out as "[4][2] is " and the cell's text, and numbersFinite adds the list's
  // name.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (Broken below = firstNonFinite(items[i])) return at("", i) + *below;
  return std::nullopt;
}

// The order of this table decides which list is named when several hold a bad number. A new league
// list is covered only once it is added here.
Broken numbersFinite(const FranchiseApp& app) {
  const std::pair<const char*, const Value*> lists[] = {
      {"GameVariables", &app.GameVariables},
      {"players", &app.players},
      {"Rookies", &app.Rookies},
      {"Prospects", &app.Prospects},
      {"TeamInfo", &app.TeamInfo},
      {"Coaches", &app.Coaches},
      {"Roster", &app.Roster},
      {"FreeAgents", &app.FreeAgents},
      {"Unemployed", &app.Unemployed},
      {"Schedule", &app.Schedule},
      {"TeamHype", &app.TeamHype},
      {"LeagueNews", &app.LeagueNews},
      {"VornFinals", &app.VornFinals},
      {"EastRoundPlayoffs", &app.EastRoundPlayoffs},
      {"WestRoundPlayoffs", &app.WestRoundPlayoffs},
      {"EastPlayoffs", &app.EastPlayoffs},
      {"WestPlayoffs", &app.WestPlayoffs},
      {"EastConfFinals", &app.EastConfFinals},
      {"WestConfFinals", &app.WestConfFinals},
      {"VornChampions", &app.VornChampions}};
  for (const auto& [name, list] : lists)
    if (Broken path = firstNonFinite(*list)) return name + *path;
  return std::nullopt;
}

// Wins plus losses equal the team's played rows, every row names two different teams, and the
// wins sum to the losses.
Broken recordsMatchSchedule(const FranchiseApp& app) {
  const std::size_t teams = app.TeamInfo.size();
  std::vector<double> played(teams, 0);
  for (std::size_t r = 0; r < app.Schedule.size(); ++r) {
    const Value& row = app.Schedule.at(r);
    const auto pair = ScheduleRowTeams(row, teams);
    // The team pair is tested before unplayed rows are skipped, so rows still to come must name
    // two different teams as well. It also has to precede the use of the pair as indexes into
    // played.
    if (!pair) return at("Schedule", r) + " names no two teams of the league";
    if (pair->first == pair->second) return at("Schedule", r) + " has a team play itself";
    if (ScheduleRowUnplayed(row)) continue;
    ++played[static_cast<std::size_t>(pair->first)];
    ++played[static_cast<std::size_t>(pair->second)];
  }
  double wins = 0, losses = 0;
  for (std::size_t t = 0; t < teams; ++t) {
    const Value& team = app.TeamInfo.at(t);
    const double w = team.at(TeamWins).num(), l = team.at(TeamLosses).num();
    // Written as a negated equality so that a NaN in wins or losses fails. A team at 40-42 needs
    // 82 played rows.
    if (!(w + l == played[t]))
      return "team " + std::to_string(t) + " stands at " + team.at(TeamWins).text() + "-" +
             team.at(TeamLosses).text() + " after " + fixed(played[t], 0) + " played games";
    wins += w;
    losses += l;
  }
  // The test per team cannot see this: two teams that met once and both stand at 1-0 each match
  // their one played row, yet the wins sum to 2 and the losses to 0.
  if (wins != losses)
    return "the wins (" + fixed(wins, 0) + ") differ from the losses (" + fixed(losses, 0) + ")";
  return std::nullopt;
}

// Every series a team played ended with one side on exactly 4; the champion is a finalist
// with 4 finals wins.
Broken seriesDecided(const FranchiseApp& app) {
  // Pairs of win and loss columns in playing order; the position plus 1 is the round number in the
  // message.
  static constexpr std::array<std::pair<int, int>, 4> kRounds = {
      std::pair{TeamRound1Wins, TeamRound1Losses}, std::pair{TeamRound2Wins, TeamRound2Losses},
      std::pair{TeamConfFinalsWins, TeamConfFinalsLosses},
      std::pair{TeamFinalsWins, TeamFinalsLosses}};
  for (std::size_t t = 0; t < app.TeamInfo.size(); ++t) {
    const Value& team = app.TeamInfo.at(t);
    for (std::size_t r = 0; r < kRounds.size(); ++r) {
      const double w = team.at(kRounds[r].first).num(), l = team.at(kRounds[r].second).num();
      // 0-0 means the team played no series in this round, which is no fault.
      if (w + l == 0) continue;
      // Exactly one side must stand on 4 and neither above it: 4-2 and 3-4 pass, while 3-2, 4-4
      // and 5-1 fail.
      if (!(w >= 0 && l >= 0 && w <= 4 && l <= 4 && ((w == 4) != (l == 4))))
        return "team " + std::to_string(t) + " ended its round " + std::to_string(r + 1) +
               " series " + team.at(kRounds[r].first).text() + "-" +
               team.at(kRounds[r].second).text();
    }
  }
  // The champion is resolved to a team index first, because the finalist test and the row lookup
  // below both use it.
  const std::optional<int> champion = ChampionTeam(app.VornChampions, app.TeamInfo);
  if (!champion) return "VornChampions (" + app.VornChampions.text() + ") names no team";
  bool finalist = false;
  for (const Value& cell : app.VornFinals.items())
    finalist = finalist || looseEquals(cell, *champion);
  if (!finalist) return "the champion " + std::to_string(*champion) + " is not in VornFinals";
  const Value& wins = app.TeamInfo.at(static_cast<std::size_t>(*champion)).at(TeamFinalsWins);
  if (!(wins.num() == 4))
    return "the champion " + std::to_string(*champion) + " holds " + wins.text() + " finals wins";
  return std::nullopt;
}

// The user's team row is found through the index kept in GameVariables, so that cell must be valid
// before this is called.
const Value& userTeam(const FranchiseApp& app) {
  return app.TeamInfo.at(app.GameVariables.at(gv::UserTeamIndex));
}

// Compares the league after the season end with the snapshot taken before it. It goes through the
// players' totals, the user's team history, the new schedule and the record book, in that order,
// and reports the first mismatch.
Broken seasonCleared(const FranchiseApp& app, const LeagueSnapshot& before) {
  for (std::size_t p = 0; p < app.players.size(); ++p) {
    const Value& player = app.players.at(p);
    auto cleared = [&](int c) {
      const Value& cell = player.at(static_cast<std::size_t>(c));
      // An unset cell does not count as cleared; the cell has to hold the number 0.
      return cell.isNumber() && cell.num() == 0;
    };
    for (ColumnRange block : {PlayerSeasonBlock, PlayerPlayoffBlock})
      for (int c : block)
        if (!cleared(c))
          return at("players", p) + "[" + std::to_string(c) + "] still holds " +
                 player.at(static_cast<std::size_t>(c)).text();
    for (int c : {PlayerMins, PlayerInjuryGames})
      if (!cleared(c))
        return at("players", p) + "[" + std::to_string(c) + "] still holds " +
               player.at(static_cast<std::size_t>(c)).text();
    const double value = player.at(PlayerValue).num();
    // The range of 5 to 100 is asked only of players whose PlayerFormInsideShotAttempts cell is a
    // list. A NaN value fails it.
    if (player.at(PlayerFormInsideShotAttempts).isList() && !(value >= 5 && value <= 100))
      return "player " + std::to_string(p) + " has the Value " + player.at(PlayerValue).text();
  }
  const std::size_t history = userTeam(app).at(TeamHistory).size();
  if (history != before.historyEntries + 1)
    return "the user's team history holds " + std::to_string(history) + " entries, not " +
           std::to_string(before.historyEntries + 1);
  // The expected row count is worked out from the season length and the number of teams, so it
  // follows a league of another size.
  const Value& vars = app.GameVariables;
  const int rows = RegularSeasonRowCount(static_cast<int>(vars.at(gv::SeasonLength).whole()),
                                         static_cast<int>(app.TeamInfo.size()));
  if (static_cast<int>(app.Schedule.size()) != rows)
    return "the new schedule holds " + std::to_string(app.Schedule.size()) + " rows, not " +
           std::to_string(rows);
  for (std::size_t r = 0; r < app.Schedule.size(); ++r)
    if (!ScheduleRowUnplayed(app.Schedule.at(r))) return at("Schedule", r) + " is played";
  if (!(vars.at(gv::NextGameIndex).num() == 0))
    return "the schedule pointer stands at " + vars.at(gv::NextGameIndex).text();
  const LeagueSnapshot now = TakeLeagueSnapshot(app);
  // Entries lie in pairs, regular season then playoffs, so k = 5 is the playoff high of entry 5 /
  // 2 = 2. A high that was not finite before is passed over, but a finite one that turned into NaN
  // counts as a fall.
  for (std::size_t k = 0; k < before.recordBook.size(); ++k)
    if (std::isfinite(before.recordBook[k]) && !(now.recordBook[k] >= before.recordBook[k]))
      return "the record book's entry " + std::to_string(k / 2) + " fell from " +
             fixed(before.recordBook[k], 0) + " to " + fixed(now.recordBook[k], 0);
  return std::nullopt;
}

}  // namespace

// The record book is filled in slot order with two numbers a slot. Two snapshots can be compared
// index by index only because both are built by this same loop.
LeagueSnapshot TakeLeagueSnapshot(const FranchiseApp& app) {
  LeagueSnapshot s;
  s.historyEntries = userTeam(app).at(TeamHistory).size();
  for (int slot = gv::FirstLeagueRecord; slot <= gv::LastLeagueRecord; ++slot) {
    const Value& entry = app.GameVariables.at(static_cast<std::size_t>(slot));
    s.recordBook.push_back(entry.at(gv::RecordSeasonHigh).num());
    s.recordBook.push_back(entry.at(gv::RecordPlayoffHigh).num());
  }
  return s;
}

// The lists are tested first, so a broken roster is reported ahead of the records that may suffer
// from it.
std::optional<std::string> CheckAtAwards(const FranchiseApp& app) {
  if (Broken b = listsHold(app)) return b;
  if (Broken b = recordsMatchSchedule(app)) return b;
  return numbersFinite(app);
}

std::optional<std::string> CheckAfterFinals(const FranchiseApp& app) {
  if (Broken b = listsHold(app)) return b;
  if (Broken b = seriesDecided(app)) return b;
  return numbersFinite(app);
}

std::optional<std::string> CheckAfterSeasonEnd(const FranchiseApp& app,
                                               const LeagueSnapshot& before) {
  // The finite test comes before seasonCleared, so a NaN is reported with its exact path instead
  // of as a failed total or range.
  if (Broken b = listsHold(app)) return b;
  if (Broken b = numbersFinite(app)) return b;
  return seasonCleared(app, before);
}

}  // namespace qx

/*
 * Answers questions about a team's conference and season, and sets or adjusts columns of its
 * record. The functions keep no state: they write into the caller's row or return a new value for
 * the caller to store.
 */
#include "model/team_record.h"

#include <algorithm>

namespace qx::model {

std::optional<Conference> ConferenceOfDivision(const Value& division) {
  // The order of TeamDivisions decides: Southeast at index 2 is East, Southwest at index 3 is
  // West.
  for (std::size_t i = 0; i < TeamDivisions.size(); ++i)
    if (holdsText(division, TeamDivisions[i])) return i < 3 ? Conference::East : Conference::West;
  return std::nullopt;
}

std::optional<Conference> ConferenceOfTeam(const Value& TeamInfo, int team) {
  if (std::find(EastConferenceTeams.begin(), EastConferenceTeams.end(), team) !=
      EastConferenceTeams.end())
    return Conference::East;
  if (std::find(WestConferenceTeams.begin(), WestConferenceTeams.end(), team) !=
      WestConferenceTeams.end())
    return Conference::West;
  // TeamInfo is read for the founded team only; the other conferences are fixed.
  if (team != FoundedTeamIndex) return std::nullopt;
  return ConferenceOfDivision(
      TeamInfo[static_cast<std::size_t>(team)][static_cast<std::size_t>(TeamDivision)]);
}

void ZeroTeamColumns(Value& row) {
  // Call this before setting any column from 9 up, or the value is wiped.
  for (int c = TeamFirstZeroColumn; c < TeamColumnCount; ++c) row[static_cast<std::size_t>(c)] = 0;
}

void ResetPickLists(Value& row, int team) {
  // Replaces the whole list, so picks gained from other teams go too.
  for (int c : TeamPickLists) row[static_cast<std::size_t>(c)] = Value{team};
}

double RelationsAfterAcceptedOffer(double relations) {
  double r = relations + 10;
  return r > 100 ? 100 : r;
}

double RelationsAfterRefusedOffer(double relations) {
  double r = relations - 10;
  // 5 - 10 gives 1, while 10 - 10 stays 0.
  return r < 0 ? 1 : r;
}

std::string TeamHistoryPlayoffsText(const Value& row) {
  auto n = [&row](int c) { return row[static_cast<std::size_t>(c)].num(); };
  auto series = [&](int wins, int losses) {
    return numberText(n(wins)) + "-" + numberText(n(losses));
  };
  if (n(TeamRound1Wins) + n(TeamRound1Losses) == 0) return "Did not make the playoffs";
  // The latest round is tested first, because a finalist's row also holds games of the earlier
  // rounds. Finals columns of 2 and 4 give "Lost Championship 2-4".
  if (n(TeamFinalsWins) + n(TeamFinalsLosses) > 0)
    return (n(TeamFinalsWins) == 4 ? "Champions " : "Lost Championship ") +
           series(TeamFinalsWins, TeamFinalsLosses);
  if (n(TeamConfFinalsWins) + n(TeamConfFinalsLosses) > 0)
    return "Lost Conference Finals " + series(TeamConfFinalsWins, TeamConfFinalsLosses);
  if (n(TeamRound2Wins) + n(TeamRound2Losses) > 0)
    return "Lost Conference Semis " + series(TeamRound2Wins, TeamRound2Losses);
  return "Lost 1st Round " + series(TeamRound1Wins, TeamRound1Losses);
}

}  // namespace qx::model

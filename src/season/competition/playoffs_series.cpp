/*
 * Describes the playoff bracket as data: each round's state text and wins column, which slots
 * meet, and where a winner goes. A round's winner list is the bracket the next round reads, which
 * chains the rounds together. Season resolves the slots with SlotTeam to build its schedule and
 * asks SeriesWinner who is through. The league is only read here, so storing a winner is the
 * caller's job.
 */
#include "season/competition/playoffs_series.h"

#include <array>

#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::season::playoffs {
namespace {

using namespace model;
namespace ps = playoffs_started;

// Indexed by round number, so the row order must match the cases of SeriesOf, with the finals at
// FinalsRound.
constexpr std::array<Round, RoundCount> kRounds = {{{ps::FirstRound, TeamRound1Wins},
                                                    {ps::SecondRound, TeamRound2Wins},
                                                    {ps::ConfFinals, TeamConfFinalsWins},
                                                    {ps::VornFinals, TeamFinalsWins}}};
constexpr int kSeriesWon = 4;

}  // namespace

// A round outside 0 to 3 throws std::out_of_range; a negative one turns into a huge index and
// throws too.
const Round& RoundAt(int round) {
  return kRounds.at(static_cast<std::size_t>(round));
}

// Empty before the playoffs and after the finals, when the state matches no row; BuildSchedule
// then leaves the schedule without games.
std::optional<int> RoundOf(const Value& playoffsStarted) {
  for (int r = 0; r < RoundCount; ++r)
    if (holdsText(playoffsStarted, kRounds[static_cast<std::size_t>(r)].state)) return r;
  return std::nullopt;
}

// East series come before West ones, and in the first two rounds series k fills slot k of its
// conference's winner list. A number outside the four rounds gives an empty list.
std::vector<Series> SeriesOf(int round) {
  using L = League;
  std::vector<Series> series;
  switch (round) {
    case 0:
      for (auto [from, to] : {std::pair{&L::EastPlayoffs, &L::EastRoundPlayoffs},
                              std::pair{&L::WestPlayoffs, &L::WestRoundPlayoffs}})
        for (int k = 0; k < static_cast<int>(FirstRoundPairs.size()); ++k)
          series.push_back({from, FirstRoundPairs[static_cast<std::size_t>(k)].first,
                            FirstRoundPairs[static_cast<std::size_t>(k)].second, to, k});
      break;
    case 1:
      for (auto [from, to] : {std::pair{&L::EastRoundPlayoffs, &L::EastConfFinals},
                              std::pair{&L::WestRoundPlayoffs, &L::WestConfFinals}})
        for (int k = 0; k < static_cast<int>(SecondRoundPairs.size()); ++k)
          series.push_back({from, SecondRoundPairs[static_cast<std::size_t>(k)].first,
                            SecondRoundPairs[static_cast<std::size_t>(k)].second, to, k});
      break;
    case 2:
      series.push_back({&L::EastConfFinals, 0, 1, &L::VornFinals, VornFinalsEast});
      series.push_back({&L::WestConfFinals, 0, 1, &L::VornFinals, VornFinalsWest});
      break;
    case FinalsRound:
      // The null winner list is never followed: FncPlayoffScheduleBuilder stores winners only for
      // rounds before the finals.
      series.push_back({&L::VornFinals, VornFinalsEast, VornFinalsWest, nullptr, 0});
      break;
    default:
      break;
  }
  return series;
}

// The range test comes first so that the integer cast is defined, and its negated form turns NaN
// into -1 as well. An id of 2.5 casts to 2, differs, and also gives -1.
int SlotTeam(const League& league, Value League::*bracket, int slot) {
  const double id = (league.*bracket).at(static_cast<std::size_t>(slot)).num();
  // Stored lists are outside input: only a whole team id indexes TeamInfo.
  if (!(id >= 0 && id < static_cast<double>(league.TeamInfo.size())) ||
      id != static_cast<double>(static_cast<long long>(id)))
    return -1;
  return static_cast<int>(id);
}

// The sides may be a schedule row's home and away as well as a bracket pair. A -1 from SlotTeam is
// skipped; wins of 4 and 2 return the first side, 3 and 3 return nothing.
std::optional<int> SeriesWinner(const League& league, int round, int a, int b) {
  const int column = RoundAt(round).winsColumn;
  for (int team : {a, b}) {
    if (team < 0 || team >= static_cast<int>(league.TeamInfo.size())) continue;
    if (num(league.TeamInfo.at(static_cast<std::size_t>(team)).at(column)) == kSeriesWon)
      return team;
  }
  return std::nullopt;
}

}  // namespace qx::season::playoffs

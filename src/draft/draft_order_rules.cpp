/*
 * Settles who picks when in the draft and which candidate a computer club's draw lands on. A slot
 * order comes first, from the fixed list or the win percentages; PickOwner then resolves one of
 * its slots at a time. Nothing here keeps state or draws random numbers, so equal input gives
 * equal output.
 */
#include <algorithm>

#include "draft/draft_order.h"
#include "model/team_record.h"

namespace qx::draft {
namespace {
// Running totals of the eight chances: a draw of 36 is below 37 and gives candidate 1, while 37
// gives candidate 2.
constexpr std::array<int, DraftCandidates> kCandidateBelow = {20, 37, 52, 67, 78, 86, 94, 100};

double winPercentage(const Value& team) {
  const double wins = num(team.at(model::TeamWins));
  return wins / (wins + num(team.at(model::TeamLosses)));
}
}  // namespace

std::vector<int> FoundedFirstOrder(int slot) {
  std::vector<int> order(FoundedFirstDraftOrder.begin(), FoundedFirstDraftOrder.end());
  slot = std::clamp(slot, 0, FoundedFirstDraftSlots - 1);
  // The displaced club is copied to the end before its slot is overwritten: slot 2 sends club 5 to
  // slot 30.
  order.push_back(order[static_cast<std::size_t>(slot)]);
  order[static_cast<std::size_t>(slot)] = model::FoundedTeamIndex;
  return order;
}

std::vector<int> StandingsOrder(const Value& TeamInfo, int teams) {
  std::vector<int> order;
  std::vector<bool> placed(static_cast<std::size_t>(teams), false);
  for (int slot = 0; slot < teams; ++slot) {
    int choice = -1;
    double lowest = 0;
    for (int t = 0; t < teams; ++t) {
      if (placed[static_cast<std::size_t>(t)]) continue;
      const double pct = winPercentage(TeamInfo.at(static_cast<std::size_t>(t)));
      // The test for no choice yet admits the first unplaced club at any percentage, so the
      // starting 0 in lowest is never compared.
      if (choice < 0 || pct < lowest) {
        choice = t;
        lowest = pct;
      }
    }
    placed[static_cast<std::size_t>(choice)] = true;
    order.push_back(choice);
  }
  return order;
}

int PickOwner(const Value& TeamInfo, int teams, int slotTeam, int listColumn) {
  for (int t = 0; t < teams; ++t) {
    const Value& list = TeamInfo.at(static_cast<std::size_t>(t)).at(listColumn);
    if (findIndexInArray(slotTeam, list)) return t;
  }
  return slotTeam;
}

int CandidateForDraw(int d) {
  for (int k = 0; k < DraftCandidates; ++k)
    if (d < kCandidateBelow[static_cast<std::size_t>(k)]) return k;
  return DraftCandidates - 1;
}

}  // namespace qx::draft

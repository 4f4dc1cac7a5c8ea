// The rules of the draft order and of a computer club's choice, apart from the screens, so that
// tables of cases can test them.
#pragma once
#include <array>
#include <vector>

#include "core/value.h"

namespace qx::draft {

// The order of a founded club's first draft, slot 0 first, before the club takes its place.
inline constexpr std::array<int, 30> FoundedFirstDraftOrder = {
    21, 3, 5,  23, 18, 25, 29, 8,  17, 24, 22, 27, 16, 6,  1,
    28, 0, 10, 4,  13, 9,  2,  11, 19, 14, 12, 7,  26, 20, 15};
// The founded club draws its slot among the first this many.
inline constexpr int FoundedFirstDraftSlots = 14;
inline constexpr double FoundedFirstDraftYear = 2014;

// The fixed order with the founded club in slot `slot` and the club it displaced in a 31st.
std::vector<int> FoundedFirstOrder(int slot);
// Clubs 0 to teams - 1 by win percentage, the lowest first: a club displaces the current choice
// only with a strictly lower percentage, so of equal ones the lower index picks first.
std::vector<int> StandingsOrder(const Value& TeamInfo, int teams);
// Who holds the slot club's pick: the first club in index order among `teams` whose pick list
// in `listColumn` names it, or the slot club itself when none does.
int PickOwner(const Value& TeamInfo, int teams, int slotTeam, int listColumn);

// A computer club chooses among the first eight undrafted rookies of the class, by a draw
// d = R(100): 20, 17, 15, 15, 11, 8, 8 and 6 in a hundred.
inline constexpr int DraftCandidates = 8;
int CandidateForDraw(int d);

}  // namespace qx::draft

// The league's invariants, checked by a season played headless at its milestones: who stands in
// which list, the records against the schedule, the series, the numbers, and what the season
// end leaves behind. Each check names the first broken invariant, or nothing.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qx {

class FranchiseApp;

// What the season end must keep or grow, taken before it runs.
struct LeagueSnapshot {
  std::size_t historyEntries = 0;
  // The regular-season and the playoff high of every record-book entry, in slot order.
  std::vector<double> recordBook;
};
LeagueSnapshot TakeLeagueSnapshot(const FranchiseApp& app);

// The awards open: the lists, every team's record against the played regular-season rows,
// and no number that is NaN or infinite.
std::optional<std::string> CheckAtAwards(const FranchiseApp& app);
// The finals are decided: the lists, every series ended on 4, the champion a finalist with 4
// finals wins, and the numbers.
std::optional<std::string> CheckAfterFinals(const FranchiseApp& app);
// The season end has run: the lists, the numbers, every total cleared, the Values held, one
// history entry more, an unplayed schedule from its first row, no record lowered.
std::optional<std::string> CheckAfterSeasonEnd(const FranchiseApp& app,
                                               const LeagueSnapshot& before);

}  // namespace qx

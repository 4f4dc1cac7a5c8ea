// The free-agent list's rankings and positions: the eleven ranking labels with the column each
// names and the key it ranks by, and the five positions with the names the panel shows.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "core/value.h"

namespace qx::office::market {

struct FASortRanking {
  std::string_view label;
  int column;  // LLSVar while the ranking is chosen
};

// In stepper order: plus2 walks it forward, minus2 backward.
extern const std::array<FASortRanking, 11> FASortRankings;

// The ranking's index in FASortRankings; a label that is not one counts as "Value".
std::size_t FASortRankingIndex(const Value& label);
// The ranking one step (+1) or back (-1) along the cycle.
const FASortRanking& FASortRankingStepped(const Value& label, int step);

// The key a free agent is ranked by under the label. The rate rankings divide by games and
// minutes: a free agent without either has a key that is not a number. A label outside the
// table ranks by the column given, as the four plain labels do.
double FASortKey(const Value& player, const Value& label, int column);

// The positions in the plus1 order: "Point Guard" after "Center".
struct FASortPosition {
  std::string_view code;
  std::string_view name;
};
extern const std::array<FASortPosition, 5> FASortPositions;
// The full name of a position code ("PG" "Point Guard"); empty for anything else.
std::string_view FASortPositionName(const Value& code);
// The code one step (+1) or back (-1) from the position whose full name is shown; a name that
// is not one steps from the code given.
std::string_view FASortPositionStepped(std::string_view shownName, const Value& code, int step);

}  // namespace qx::office::market

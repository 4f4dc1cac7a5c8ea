// The series of each playoff round: which bracket slots meet, in the fixed order of a game day,
// and where the winner goes.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "model/league.h"

namespace qx::season::playoffs {

struct Round {
  std::string_view state;
  int winsColumn;
};
// "1st Round", "2nd Round", "ConfFinals", "VornFinals" in order.
inline constexpr int RoundCount = 4;
inline constexpr int FinalsRound = 3;
const Round& RoundAt(int round);
// The round the playoff state names, if it names one of the four.
std::optional<int> RoundOf(const Value& playoffsStarted);

struct Series {
  Value model::League::*bracket;
  int first, second;                 // slots of bracket; the first-named side has the home court
  Value model::League::*winnerList;  // null in the finals
  int winnerSlot;
};
// The series of a round in the order their games stand within a day.
std::vector<Series> SeriesOf(int round);

// The team id in a bracket slot, or -1 when the slot names no row of TeamInfo.
int SlotTeam(const model::League& league, Value model::League::*bracket, int slot);
// The side that has four wins in the round's column, if either has.
std::optional<int> SeriesWinner(const model::League& league, int round, int a, int b);

}  // namespace qx::season::playoffs

// The orderings that build a depth chart: the value ranking, the position picking of the five
// starter places, the planned-minutes tables of the automatic depth chart, and the match
// orderings by planned minutes (half time, and the five on court after a substitution).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/value.h"
#include "match/engine/hot.h"

namespace qx::match {

// The starter places C, PF, SF, SG, PG, slots 0-4 of a depth chart.
inline constexpr int StarterPlaces = 5;
// A match lineup ordered at half time keeps five starters and this many on the bench.
inline constexpr int MatchBenchPlaces = 7;
// The most minutes a player can be planned for, and a club's planned total.
inline constexpr int MaxPlannedMins = 48;
inline constexpr int MaxTeamPlannedMins = 240;
// The automatic depth chart reorders a roster only from this many players on.
inline constexpr int DepthChartMinPlayers = 8;

// Ranks players by the whole part of their value, highest first: the sweep from 100 down to 0
// takes, at each threshold, every player not yet taken whose value reaches it, in list order.
// Values of 100 and more rank together at the top; a value below 0 (or no value at all) counts
// as 0, so every player is ranked. Gives the list positions in rank order.
std::vector<int> RankByValue(const std::vector<double>& values);

// Position picking over an ordered list of player positions: the first player of each position
// takes its starter place unless a neighbouring position's player already filled it because no
// player of that position came within the next few. Everyone else takes the next bench place;
// a player who finds all benchPlaces taken is left out. A starter place still empty at the end
// takes the last bench player. Gives the list positions in slot order, starters first.
std::vector<int> PickPositions(const std::vector<std::string>& positions, int benchPlaces);
// The same over positions already read (NoPosition for one the league does not know).
std::vector<int> PickPositions(const std::vector<Position>& positions, int benchPlaces);

// The planned minutes of the player at rank (0 = highest value) in a depth chart of rosterSize
// players; each table sums to 240. None for a rank past the fifteenth, who keeps his minutes.
std::optional<int> PlannedMinutes(int rank, int rosterSize);

// A player's planned minutes as the orderings and the game plan's total count them: unset or
// not a number counts as 0, anything else is cut to a whole number and held to 0-48, so every
// player falls in exactly one minute pass. The stored cell is left as it is.
int PlannedMins(const Value& playerMins);
int PlannedMins(double playerMins);

// The list positions ordered by planned minutes, most first, equal minutes in list order.
std::vector<int> SortByMins(const std::vector<int>& minutes);

// The five on court re-seated: for each place C, PF, SF, SG, PG, the court slot (0-4) of the
// player who takes it. The most minutes choose first, equal minutes the lower slot first, each
// the first empty place in his position's order of preference. A position the league does not
// know takes the first empty place, so no place stays empty.
std::array<int, StarterPlaces> SeatTopFive(const std::array<int, StarterPlaces>& minutes,
                                           const std::array<std::string, StarterPlaces>& positions);
// The same over positions already read (NoPosition for one the league does not know).
std::array<int, StarterPlaces> SeatTopFive(const std::array<int, StarterPlaces>& minutes,
                                           const std::array<Position, StarterPlaces>& positions);
// The position a record's text names; NoPosition for any other text.
Position PositionNamed(std::string_view text);

}  // namespace qx::match

// The orderings that build a depth chart: the value ranking, the position picking of the five
// starter places, and the planned-minutes tables of the automatic depth chart.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qx::match {

// The starter places C, PF, SF, SG, PG, slots 0-4 of a depth chart.
inline constexpr int StarterPlaces = 5;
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

// The planned minutes of the player at rank (0 = highest value) in a depth chart of rosterSize
// players; each table sums to 240. None for a rank past the fifteenth, who keeps his minutes.
std::optional<int> PlannedMinutes(int rank, int rosterSize);

}  // namespace qx::match

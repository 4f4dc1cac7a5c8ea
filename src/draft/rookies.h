// The steps of the player generators that the draft class and the international prospects
// share: the position and its statline, the spreads that worsen with the class rank and the
// figures that follow from the statline. Height and weight are drawn by model::DrawPlayerBody.
#pragma once
#include <cstddef>

#include "core/random.h"
#include "core/value.h"

namespace qx::draft {

// The draft class holds this many generated rookies.
inline constexpr int RookieClassSize = 70;
// A last name equal to the first name is drawn again at most this many times: a name table
// edited down to one name would make every redraw equal again, so past the bound the player
// keeps the name he has.
inline constexpr int MaxNameRedraws = 1000;

// A record as the class and the prospect list make it before it is generated: columns 0 to
// 114 at 0, the rest unset.
Value BlankGeneratedPlayer();
// The index R(draws) into a list; a list shorter than the draw range is drawn over its own
// length, so no draw lands past its end.
std::size_t DrawIndex(const Value& list, int draws, Random& random);

// Draws the position (20 % each) and gives the player that position's statline; a power
// forward or centre becomes a stretch big one time in ten.
void DrawPositionAndStatline(Value& player, Random& random);
// Replaces the fourteen statline values with the star's, keeping the position.
void MakeStar(Value& player);
// The random spreads of the statline for class rank `rank`, column by column with their
// roundings and bounds.
void ApplyStatlineSpreads(Value& player, int rank, Random& random);
// The position and its statline, the star (R(30) = 23, where stars are allowed at all) and the
// spreads of the rank.
void DrawGeneratedStatline(Value& player, int rank, bool starAllowed, Random& random);
// Personality: a draw of 0-99, doubled when 40 or less, plus the bonus; at most 100.
double DrawPersonality(Random& random, double bonus);
// Energy, then age (19-24, one in twenty 17 or 18).
void DrawEnergyAndAge(Value& player, Random& random);
// Points per game of the statline, to 0.1: a made three counts three.
double StatlinePPG(const Value& player);
// Zeroes the game-plan and streak columns, the scouting flags and the single-game highs.
void ZeroGeneratedCounters(Value& player);
// The steps that close every generated player, in this order: energy and age, PlayerID, points
// per game, PlayerValue, the zeroed counters, the second energy, no team, height and weight,
// and the jerseys.
void FinishGeneratedPlayer(Value& player, int id, Random& random);

}  // namespace qx::draft

// The steps of the player generators that the draft class and the international prospects
// share: the position and its statline, the spreads that worsen with the class rank and the
// figures that follow from the statline. Height and weight are drawn by model::DrawPlayerBody.
#pragma once
#include "core/random.h"
#include "core/value.h"

namespace qx::draft {

// The draft class holds this many generated rookies.
inline constexpr int RookieClassSize = 70;

// Draws the position (20 % each) and gives the player that position's statline; a power
// forward or centre becomes a stretch big one time in ten.
void DrawPositionAndStatline(Value& player, Random& random);
// Replaces the fourteen statline values with the star's, keeping the position.
void MakeStar(Value& player);
// The random spreads of the statline for class rank `rank`, column by column with their
// roundings and bounds.
void ApplyStatlineSpreads(Value& player, int rank, Random& random);
// Personality: a draw of 0-99, doubled when 40 or less, plus the bonus; at most 100.
double DrawPersonality(Random& random, double bonus);
// Energy, then age (19-24, one in twenty 17 or 18).
void DrawEnergyAndAge(Value& player, Random& random);
// Points per game of the statline, to 0.1: a made three counts three.
double StatlinePPG(const Value& player);
// Zeroes the game-plan and streak columns, the scouting flags and the single-game highs.
void ZeroGeneratedCounters(Value& player);

}  // namespace qx::draft

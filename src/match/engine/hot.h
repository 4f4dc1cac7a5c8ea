// What the plays read of a lineup player, taken from his record once per run of the engine
// (a period of a simulated match, one step of a watched one) instead of cell by cell at every
// play. Nothing outside the engine runs while it plays, so the ratings, rates and settings
// cannot change meanwhile; energy and seconds played are kept here while the engine runs and
// written back to the record before anything else may read it.
#pragma once
#include <cstdint>

#include "core/value.h"

namespace qx::match {

// The positions of the five court slots, in slot order.
enum Position : std::int8_t { NoPosition = -1, PosC, PosPF, PosSF, PosSG, PosPG };

// A whole number of cache lines, so a player's first line holds all the substitutions read.
struct alignas(64) Hot {
  std::uint32_t epoch = 0;
  Position position = NoPosition;
  // A bench player may come in: his record names a player with fewer than 6 fouls and no
  // injury. Taken at the load like the rest, then again by CheckFoulOut, which follows every
  // write of a player's fouls or injury while the engine runs.
  bool fit = false;
  // What the substitutions read of every lineup player, first so that it shares one cache line.
  double plannedMins = 0;
  // Live values, written back when changed.
  double energy = 0, seconds = 0;
  bool energyChanged = false, secondsChanged = false;
  // The planned minutes as the orderings count them (PlannedMins).
  int plannedWhole = 0;
  // Per-minute statline rates.
  double stealRate = 0, turnoverRate = 0, assistRate = 0, blockRate = 0;
  double offRebRate = 0, defRebRate = 0;
  // The weight w of the shooter choice: (InsideFGA + TPA) / Games / Minutes, then
  // w + w * OffIntensity / 10.
  double shotWeight = 0;
  // TPA / (TPA + InsideFGA).
  double threeShare = 0;
  // The two's make rate after the offensive intensity: InsideFGP - InsideFGP * OffIntensity / 30.
  double insideMake = 0, threeFGP = 0, freeThrowFGP = 0;
  // As the matched defender, what he adds to the make roll: (Defence - 70) * 4 + DefIntensity * 10.
  double shotDefence = 0;
  // The bars of his fouls: before the shot 15 + 3 * DefIntensity, on it 19 + 4 * DefIntensity.
  double foulBar = 0, shotFoulBar = 0;
  double fastBreak = 0, stamina = 0;
  double defIntensity = 0, offIntensity = 0, doubleTeamed = 0;
  // What a second on court drains: stamina less the defensive intensity, held to at least 1 (a
  // low-stamina player at a high intensity would otherwise divide by zero or less).
  double drainDivisor = 1;
  // The shot weight last written into the record.
  double shotWeightWritten = 0;
};

// Fewer than 6 fouls and no injury; an empty or unset record is never fit.
bool MayComeIn(const Value& player);

}  // namespace qx::match

// The figures of a generated player besides his statline: personality, energy and age, points
// per game and the zeroed counters.
#include <algorithm>
#include <cstddef>

#include "draft/rookies.h"
#include "model/columns.h"
#include "model/player_record.h"

namespace qx::draft {

namespace {

using namespace model;

void zero(Value& player, ColumnRange columns) {
  for (int c : columns) player[static_cast<std::size_t>(c)] = 0;
}

}  // namespace

double DrawPersonality(Random& random, double bonus) {
  const double d = random.R(100);
  return std::min((d > 40 ? d : 2 * d) + bonus, 100.0);
}

void DrawEnergyAndAge(Value& player, Random& random) {
  player[PlayerFatigue] = 70 + random.R(30);
  player[PlayerAge] = 19 + random.R(6);
  if (random.R(100) < 5) player[PlayerAge] = 17 + random.R(2);
}

double StatlinePPG(const Value& p) {
  auto v = [&p](int column) { return p.at(static_cast<std::size_t>(column)).num(); };
  const double points = v(PlayerStatlineFTA) * v(PlayerStatlineFTP) +
                        2 * v(PlayerStatlineInsideFGA) * v(PlayerStatlineInsideFGP) +
                        3 * v(PlayerStatlineTPA) * v(PlayerStatlineTPP);
  return roundHalfUp(points * 10) / 10;
}

void ZeroGeneratedCounters(Value& player) {
  zero(player, {PlayerDefIntensity, PlayerOutsideHotCold});
  zero(player, PlayerScoutFlags);
  zero(player, {PlayerHighPTS, PlayerPlayoffHighFTA});
}

}  // namespace qx::draft

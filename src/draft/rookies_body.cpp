// The figures of a generated player besides his statline: personality, energy and age, points
// per game, the zeroed counters, height and weight.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "draft/rookies.h"
#include "model/columns.h"
#include "model/player_record.h"

namespace qx::draft {

namespace {

using namespace model;

struct Build {
  std::string_view position;
  int minCm, cmDraws;
  int minPounds, poundDraws;
};
constexpr std::array<Build, 5> kBuilds = {{
    {"PG", 177, 14, 150, 70},
    {"SG", 180, 20, 170, 60},
    {"SF", 192, 19, 175, 70},
    {"PF", 195, 19, 185, 90},
    {"C", 205, 11, 200, 130},
}};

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

void DrawHeightAndWeight(Value& player, Random& random) {
  const Value& position = player.at(PlayerPosition);
  const Build* build = &kBuilds[0];
  for (const Build& b : kBuilds)
    if (holdsText(position, b.position)) build = &b;
  double cm = build->minCm + random.R(build->cmDraws);
  player[PlayerWeight] = build->minPounds + random.R(build->poundDraws);
  if (random.R(100) > 90) {
    if (build->position == "PG")
      cm = random.R(100) > 50 ? 159 + random.R(18) : 192 + random.R(17);
    else if (build->position == "C")
      cm = 215 + random.R(19);
  }
  player[PlayerHeightCm] = cm;
  player[PlayerHeight] = HeightText(cm);
}

std::string HeightText(double cm) {
  const double inches = cm / 2.54;
  const double feet = std::floor(inches / 12);
  const double rest = std::floor(inches - 12 * feet);
  return numberText(feet) + "'" + numberText(rest);
}

}  // namespace qx::draft

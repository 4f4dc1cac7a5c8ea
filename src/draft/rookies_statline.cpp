// The statline of a generated player: the position's base values, the stretch big and the
// star, and the spreads that worsen with the class rank.
#include <algorithm>
#include <array>
#include <string_view>

#include "draft/rookies.h"
#include "model/player_record.h"

namespace qx::draft {

namespace {

using namespace model;

// The fourteen statline columns, in the order of the base table and of the spreads.
constexpr std::array<int, 14> kStatline = {
    PlayerStatlineTO,        PlayerStatlineFTA,  PlayerStatlineFTP, PlayerStatlineInsideFGA,
    PlayerStatlineInsideFGP, PlayerStatlineTPA,  PlayerStatlineTPP, PlayerStatlineOREB,
    PlayerStatlineDREB,      PlayerFastBreak,    PlayerStatlineAST, PlayerStatlineSTL,
    PlayerStatlineBLK,       PlayerStaminaRating};

struct Base {
  std::string_view position;
  std::array<double, 14> values;
};
// By R(100): below 20 a point guard, below 40 a shooting guard, and so on.
constexpr std::array<Base, 5> kPositions = {{
    {"PG", {2, 3, 0.62, 6, 0.40, 1, 0.24, 0.5, 2, 65, 3, 0.6, 0.1, 60}},
    {"SG", {1.5, 4, 0.60, 7, 0.44, 1, 0.24, 0.6, 2.5, 60, 1.5, 0.55, 0.25, 55}},
    {"SF", {1.5, 3, 0.58, 6, 0.44, 0.7, 0.22, 0.7, 3, 50, 1.5, 0.45, 0.3, 50}},
    {"PF", {1.5, 4, 0.50, 6, 0.46, 0.4, 0.18, 1.1, 4.2, 42, 1, 0.25, 0.6, 45}},
    {"C", {1.25, 5, 0.46, 6, 0.46, 0.05, 0.15, 1.3, 4.6, 30, 0.5, 0.25, 0.9, 40}},
}};
constexpr std::array<double, 14> kStar = {1.2, 5, 0.62, 12,  0.46, 1.3, 0.22,
                                          1,   3, 80,   1.5, 0.8,  0.4, 80};

void setStatline(Value& player, const std::array<double, 14>& values) {
  for (std::size_t k = 0; k < kStatline.size(); ++k)
    player[static_cast<std::size_t>(kStatline[k])] = values[k];
}

// The three roundings of the spreads: to a tenth, to a tenth then five sixths of it (the
// divisor 12 in place of 10), and to a whole number; halves go up.
double tenth(double x) {
  return roundHalfUp(x * 10) / 10;
}
double twelfth(double x) {
  return roundHalfUp(x * 10) / 12;
}

}  // namespace

void DrawPositionAndStatline(Value& player, Random& random) {
  const Base& base = kPositions[static_cast<std::size_t>(std::min(random.R(100) / 20, 4))];
  player[PlayerPosition] = base.position;
  setStatline(player, base.values);
  if (base.position == "PF" || base.position == "C") {
    if (random.R(100) >= 90) {
      player[PlayerStatlineTPA] = 1;
      player[PlayerStatlineTPP] = 0.22;
    }
  }
}

void MakeStar(Value& player) {
  setStatline(player, kStar);
}

void ApplyStatlineSpreads(Value& p, int rank, Random& random) {
  const double i = rank;
  auto v = [&p](int column) { return p.at(static_cast<std::size_t>(column)).num(); };
  auto put = [&p](int column, double x) { p[static_cast<std::size_t>(column)] = x; };
  put(PlayerStatlineTO, tenth(v(PlayerStatlineTO) + (random.R(100) + i / 2) / 50));
  put(PlayerStatlineFTA, twelfth(v(PlayerStatlineFTA) + (random.R(50) - i / 2) / 10));
  put(PlayerStatlineFTP, v(PlayerStatlineFTP) + (40 + random.R(340) - 2 * i) / 1000);
  put(PlayerStatlineInsideFGA, twelfth(v(PlayerStatlineInsideFGA) + (15 + random.R(70) - i) / 10));
  put(PlayerStatlineInsideFGP, v(PlayerStatlineInsideFGP) + (random.R(90) - i) / 1000);
  put(PlayerStatlineTPA,
      std::max(twelfth(v(PlayerStatlineTPA) * (random.R(60) - i / 4) / 10), 0.05));
  put(PlayerStatlineTPP, v(PlayerStatlineTPP) + (random.R(260) - 2 * i) / 1000);
  put(PlayerStatlineOREB,
      std::max(twelfth(v(PlayerStatlineOREB) * (20 + random.R(90 - rank)) / 40), 0.3));
  put(PlayerStatlineDREB,
      std::max(twelfth(v(PlayerStatlineDREB) * (20 + random.R(110 - rank)) / 40), 1.5));
  put(PlayerFastBreak, std::min(roundHalfUp(v(PlayerFastBreak) + random.R(35) - i / 4), 100.0));
  put(PlayerStatlineAST,
      std::max(tenth(v(PlayerStatlineAST) * (40 + random.R(90 - rank)) / 40), 0.5));
  put(PlayerStatlineSTL,
      std::max(tenth(v(PlayerStatlineSTL) * (10 + random.R(110 - rank)) / 40), 0.3));
  put(PlayerStatlineBLK,
      std::max(tenth(v(PlayerStatlineBLK) * (10 + random.R(110 - rank)) / 40), 0.1));
  put(PlayerStaminaRating,
      std::min(roundHalfUp(v(PlayerStaminaRating) + random.R(40) - i / 4), 100.0));
}

void DrawGeneratedStatline(Value& player, int rank, bool starAllowed, Random& random) {
  DrawPositionAndStatline(player, random);
  // The star roll is drawn for every player, also where it cannot make a star.
  if (random.R(30) == 23 && starAllowed) MakeStar(player);
  ApplyStatlineSpreads(player, rank, random);
}

}  // namespace qx::draft

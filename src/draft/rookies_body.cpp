// The figures of a generated player besides his statline: personality, energy and age, points
// per game, the zeroed counters and the closing steps every generated player shares.
#include <algorithm>
#include <cstddef>

#include "draft/rookies.h"
#include "model/columns.h"
#include "model/player_body.h"
#include "model/player_ratings.h"
#include "model/player_record.h"

namespace qx::draft {

namespace {

using namespace model;

void zero(Value& player, ColumnRange columns) {
  for (int c : columns) player[static_cast<std::size_t>(c)] = 0;
}

}  // namespace

// The columns are written into an empty list, so the record grows as they are filled.
Value BlankGeneratedPlayer() {
  Value player = Value::emptyList();
  zero(player, GeneratedZeroFill);
  return player;
}

// A range of 481 over a list of 300 becomes R(300). An empty list still draws from a range of 1
// and yields 0, which names no row there.
std::size_t DrawIndex(const Value& list, int draws, Random& random) {
  const int n = std::min(draws, static_cast<int>(list.size()));
  return static_cast<std::size_t>(random.R(std::max(n, 1)));
}

// A draw of 40 becomes 80 while 41 stays 41. With a bonus of 40, a draw of 30 gives 60 + 40,
// exactly the cap.
double DrawPersonality(Random& random, double bonus) {
  const double d = random.R(100);
  return std::min((d > 40 ? d : 2 * d) + bonus, 100.0);
}

void DrawEnergyAndAge(Value& player, Random& random) {
  player[PlayerFatigue] = 70 + random.R(30);
  player[PlayerAge] = 19 + random.R(6);
  if (random.R(100) < 5) player[PlayerAge] = 17 + random.R(2);
}

// An unspread point guard has 3 * 0.62 + 2 * 6 * 0.40 + 3 * 1 * 0.24 = 7.38, which rounds to 7.4.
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

// Position and statline must be drawn beforehand: the points come from the statline and the body
// from the position. Reordering the random steps would change the players a given random sequence
// produces.
void FinishGeneratedPlayer(Value& p, int id, Random& random) {
  DrawEnergyAndAge(p, random);
  p[PlayerID] = id;
  p[PlayerStatlinePPG] = StatlinePPG(p);
  p[PlayerValue] = PlayerValueFor(p);
  ZeroGeneratedCounters(p);
  p[PlayerFatigue2] = 70 + 30 * random.next();
  // Nobody generated belongs to a team until he is drafted.
  p[PlayerTeam] = PlayerOutOfLeague;
  // When no body is drawn, the record's height and weight stay untouched.
  if (auto body = DrawPlayerBody(p.at(PlayerPosition), GeneratedBodyOutlierAbove, random))
    WritePlayerBody(p, *body);
  p[PlayerJerseysSold] = 0;
  p[PlayerJerseyUnits] = 0;
  p[PlayerJerseyPrice] = PlayerJerseyStartPrice;
}

}  // namespace qx::draft

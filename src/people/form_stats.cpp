// The seeding of the form histories: every list starts again from the player's current
// ratings, and every training level returns to normal.
#include "app/franchise_app.h"
#include "model/player_ratings.h"
#include "model/player_record.h"

namespace qx::people {

void People::setFormStats(int player) {
  using namespace model;
  if (player < 0 || static_cast<std::size_t>(player) >= app.players.size()) return;
  Value& p = app.players[static_cast<std::size_t>(player)];
  for (int column : PlayerFormLists)
    p[static_cast<std::size_t>(column)] = Value(List{Value(FormSeed(p, column))});
  for (int column : PlayerAllTrainingLevels)
    p[static_cast<std::size_t>(column)] = PlayerTrainingNormalLevel;
  // The load counts the fourteen developed levels only.
  double load = 0;
  for (int column : PlayerTrainingLevels) load += p.at(static_cast<std::size_t>(column)).num();
  p[PlayerTrainingTotal] = load;
}

void People::SetAllPlayersFormStats() {
  for (std::size_t i = 0; i < app.players.size(); ++i) setFormStats(static_cast<int>(i));
}

}  // namespace qx::people

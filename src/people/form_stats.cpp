// The seeding of the form histories: every list starts again from the player's current
// ratings, and every training level returns to normal.
#include "model/league_lists.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "people/development/development.h"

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
  // A rostered player's first development would otherwise lengthen his record and move every
  // history it steps; give them their room now, all in one go. Capacity alone: nothing the game
  // reads changes.
  const double G = development::SeasonLengthOf(app);
  for (const Value& roster : app.Roster.items())
    model::forEachRosterId(roster, [&](int id) {
      Value* p = development::playerAt(app, id);
      if (p == nullptr) return;
      List& cells = p->items();
      cells.reserve(model::PlayerColumnCount);
      for (int f : model::PlayerDevelopedForms)
        if (Value& history = cells[static_cast<std::size_t>(f)]; history.isList())
          development::MakeRoomForASeason(history.items(), G);
    });
}

}  // namespace qx::people

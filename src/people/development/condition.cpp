// The user's match days: every injury in the league runs down by one match, at a small cost in
// morale and fame, and the free agents still injured develop like players who sat a game out.
#include "model/league_lists.h"
#include "people/development/development.h"

namespace qx::people {

using namespace development;
using namespace model;

namespace {

// An injured player's meter that falls below 0 comes back to 1.
void InjuryCost(Value& p, int column) {
  double v = meter(p, column) - 1;
  cell(p, column) = v < 0 ? 1 : v;
}

// The countdown reads one column of every record in the league after each of the user's
// games, so it reads the cells straight.
void HealOneMatch(List& players, int id) {
  if (static_cast<std::size_t>(id) >= players.size()) return;
  Value& p = players[static_cast<std::size_t>(id)];
  const List& cells = p.items();
  if (cells.size() <= PlayerInjuryGames) return;
  const Value& games = cells[PlayerInjuryGames];
  if (!(games.num() >= 1)) return;
  cell(p, PlayerInjuryGames) = games.num() - 1;
  InjuryCost(p, PlayerMorale);
  InjuryCost(p, PlayerFlashiness);
}

}  // namespace

void People::ProgressAllInjuries() {
  List& players = app.players.items();
  auto heal = [&players](int id) { HealOneMatch(players, id); };
  forEachRosterId(app.FreeAgents, heal);
  for (const Value& roster : app.Roster.items()) forEachRosterId(roster, heal);
}

void People::ProgressAllFAs() {
  for (int id : rosterIds(app.FreeAgents)) {
    Value* p = playerAt(app, id);
    if (p == nullptr || !(col(*p, PlayerInjuryGames) >= 1)) continue;
    cell(*p, PlayerLastGameForm) = -1;
    DevelopSkills(id);
    ProgressAllTraits(id);
  }
}

}  // namespace qx::people

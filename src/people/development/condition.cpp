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

void HealOneMatch(FranchiseApp& app, int id) {
  Value* p = playerAt(app, id);
  if (p == nullptr || !(col(*p, PlayerInjuryGames) >= 1)) return;
  cell(*p, PlayerInjuryGames) = col(*p, PlayerInjuryGames) - 1;
  InjuryCost(*p, PlayerMorale);
  InjuryCost(*p, PlayerFlashiness);
}

}  // namespace

void People::ProgressAllInjuries() {
  for (int id : rosterIds(app.FreeAgents)) HealOneMatch(app, id);
  for (const Value& roster : app.Roster.items())
    for (int id : rosterIds(roster)) HealOneMatch(app, id);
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

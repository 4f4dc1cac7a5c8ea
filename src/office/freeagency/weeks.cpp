// The weeks of free agency: the bookkeeping cleared as the off-season starts, the standing
// offers aged at each week end, and the signings of the week ends and of the final week.
#include "app/franchise_app.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "office/freeagency/offer_records.h"

namespace qx::office {
namespace {
using namespace model;

// Walks FreeAgents from the front; every free agent whose standing offer the rule accepts
// signs it, and the walk goes on with the entry that moved into his place.
template <typename Signs>
void signWalk(FranchiseApp& app, bool weekEnd, Signs signs) {
  freeagency::OfferRecords offers(app);
  std::size_t k = 0;
  while (k < app.FreeAgents.size()) {
    const double id = num(app.FreeAgents.at(k));
    const std::size_t before = app.FreeAgents.size();
    if (id >= 0 && offers.isPlayer(static_cast<int>(id))) {
      const Value& p = app.players.at(static_cast<std::size_t>(id));
      const double team = num(p.at(PlayerOfferTeam));
      // An offering club that names no club with a roster signs nobody.
      if (team > PlayerNoOffer && offers.isTeam(team) && signs(p))
        offers.sign(static_cast<int>(id), static_cast<int>(team), weekEnd);
    }
    if (app.FreeAgents.size() == before) ++k;
  }
}
}  // namespace

void Office::ResetOffersMadeLimit() {
  for (int id : rosterIds(app.FreeAgents))
    if (static_cast<std::size_t>(id) < app.players.size())
      app.players[static_cast<std::size_t>(id)][PlayerOfferWeeks] = -1;
  for (Value& team : app.TeamInfo.items()) team[TeamFAOffer] = -1;
}

void Office::FAIncrementWeek() {
  for (int id : rosterIds(app.FreeAgents)) {
    if (static_cast<std::size_t>(id) >= app.players.size()) continue;
    Value& p = app.players[static_cast<std::size_t>(id)];
    // A count never started (-1 or never written) does not age.
    if (num(p.at(PlayerOfferWeeks)) > -1) p[PlayerOfferWeeks] = num(p.at(PlayerOfferWeeks)) + 1;
  }
}

void Office::FASignPlayers() {
  signWalk(app, true, [](const Value& p) { return num(p.at(PlayerOfferWeeks)) >= 2; });
}

void Office::FASignPlayersFinal() {
  signWalk(app, false, [](const Value&) { return true; });
  for (std::size_t team = 0; team < app.TeamInfo.size(); ++team)
    CalculateTeamSal(static_cast<int>(team));
}

}  // namespace qx::office

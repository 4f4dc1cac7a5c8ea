// One bidding pass of the computer clubs: each finds the position it needs, draws a free agent
// of it within its budget, and makes him a fresh offer or tries to outbid the one he holds.
#include <algorithm>
#include <array>
#include <vector>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_market.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "office/freeagency/offer_records.h"
#include "office/freeagency/offer_rules.h"
#include "office/offer_model.h"

namespace qx::office {
namespace {
using namespace model;

// The best value among the club's players of each position, 0 for a position without one.
std::array<double, 5> bestByPosition(const FranchiseApp& app, int team) {
  std::array<double, 5> best{};
  for (int id : rosterIds(app.Roster.at(static_cast<std::size_t>(team)))) {
    if (static_cast<std::size_t>(id) >= app.players.size()) continue;
    const Value& p = app.players.at(static_cast<std::size_t>(id));
    for (std::size_t k = 0; k < best.size(); ++k)
      if (holdsText(p.at(PlayerPosition), freeagency::NeedPositions[k]) &&
          num(p.at(PlayerValue)) > best[k])
        best[k] = num(p.at(PlayerValue));
  }
  return best;
}
}  // namespace

void Office::UpdateContractOffers() {
  freeagency::OfferRecords offers(app);
  const int user = static_cast<int>(num(app.GameVariables.at(gv::UserTeamIndex)));
  const int teams = static_cast<int>(std::min(app.TeamInfo.size(), app.Roster.size()));
  for (int t = 0; t < teams; ++t)
    if (t != user)
      app.TeamInfo[static_cast<std::size_t>(t)][TeamNeedPosition] =
          freeagency::NeedPosition(bestByPosition(app, t));

  for (int t = 0; t < teams; ++t) {
    if (t == user) continue;
    Value& team = app.TeamInfo[static_cast<std::size_t>(t)];
    const Value need = team.at(TeamNeedPosition);
    const double budget =
        freeagency::BidBudget(num(app.GameVariables.at(gv::SalaryCap)), num(team.at(TeamSalary)),
                              rosterCount(app.Roster.at(static_cast<std::size_t>(t))));

    std::vector<int> candidates;
    for (int id : rosterIds(app.FreeAgents)) {
      if (!offers.isPlayer(id)) continue;
      const Value& p = app.players.at(static_cast<std::size_t>(id));
      if (looseEquals(p.at(PlayerPosition), need) && num(p.at(PlayerValue)) > 3 * budget &&
          num(p.at(PlayerSalary)) < 1.3 * budget)
        candidates.push_back(id);
    }
    if (static_cast<int>(candidates.size()) < freeagency::FewestCandidates &&
        budget > freeagency::BestFiveBudget) {
      // The free-agent list's own ranking; the screen sets its settings back after the pass.
      app.LLSVar = PlayerValue;
      app.StatSorter = "Value";
      FASort(need);
      candidates.clear();
      for (const Value& row : app.LeagueLeadersSort.items()) {
        if (static_cast<int>(candidates.size()) == freeagency::BestFive) break;
        candidates.push_back(static_cast<int>(num(row.at(LeagueLeadersSortIdent))));
      }
    }
    if (candidates.empty()) continue;
    const auto draw = [&] {
      return candidates[static_cast<std::size_t>(
          app.random.R(static_cast<int>(candidates.size())))];
    };
    int c = draw();

    // A club that holds the latest winning bid for a player of its need waits.
    if (const auto held = offers.playerNamedBy(t);
        held &&
        looseEquals(app.players.at(static_cast<std::size_t>(*held)).at(PlayerPosition), need))
      continue;

    if (!OfferStands(app.players.at(static_cast<std::size_t>(c)))) {
      offers.write(
          c, t,
          DrawComputerOffer(num(app.players.at(static_cast<std::size_t>(c)).at(PlayerValue)),
                            app.random));
      continue;
    }
    for (int k = 0; k < freeagency::OutbidTries; ++k) {
      const Value& p = app.players.at(static_cast<std::size_t>(c));
      const ComputerOffer offer = DrawComputerOffer(num(p.at(PlayerValue)), app.random);
      // Whatever his offer columns hold: a redrawn candidate without a standing offer is
      // measured against his last offer, or against nothing.
      const double standing = OfferWorth(num(p.at(PlayerOfferSalary)), num(p.at(PlayerOfferYears)));
      if (freeagency::OfferBeats(OfferWorth(offer.salary, offer.years), standing)) {
        offers.outbid(c, t, offer);
        break;
      }
      // A lost try draws the next candidate, while a try is left.
      if (k + 1 < freeagency::OutbidTries) c = draw();
    }
  }
}

}  // namespace qx::office

// Offer on the player's contract page. In the season and the first three stages of the
// off-season the player answers at once and signs or declines; from the draft scouting to the
// end of free agency an acceptable offer stands against the other clubs' bids until a week's
// end signs it. Every refusal leaves the game as it was and draws nothing.
#include <algorithm>
#include <cmath>

#include "app/franchise_app.h"
#include "model/league_lists.h"
#include "model/player_market.h"
#include "model/player_record.h"
#include "people/contract/contract_shared.h"
#include "people/contract/player_contract.h"
#include "people/contract/player_offer_texts.h"
#include "people/people.h"

namespace qx::people {
namespace {

using namespace model;

constexpr int kDeclinedDraw = 30;
constexpr int kFirstOfferDeclinedDraw = 10;

double cellNum(const Value& player, int column) {
  return num(player.at(static_cast<std::size_t>(column)));
}

// Shows the refusal's alert; false when nothing refuses the offer.
bool refused(FranchiseApp& app, contract::OfferRefusal refusal) {
  if (refusal == contract::OfferRefusal::None) return false;
  contract::AlertTexts alert = contract::RefusalAlert(refusal);
  app.shell.AddAlertPage(alert.title, alert.text);
  return true;
}

void refresh(FranchiseApp& app) {
  app.people.UpdatePlayerBioDisplay();
  app.people.UpdateContractView();
}

struct Dialog {
  double years;
  double wage;
  Value role;
  double roleWeight;
  double interest;
};

Dialog dialogOf(const Value& vars) {
  return {num(vars.at(gv::OfferYears)), num(vars.at(gv::OfferWage)), vars.at(gv::OfferRole),
          num(vars.at(gv::OfferRoleWeight)), num(vars.at(gv::OfferInterest))};
}

void immediateOffer(FranchiseApp& app, Value& player, int id, int user, bool resigning) {
  if (refused(app, contract::ImmediateRefusal(resigning, contract::MoneyFor(app, player)))) return;
  Value& vars = app.GameVariables;
  const Dialog offer = dialogOf(vars);

  if (!contract::ImmediateOfferAccepted(offer.interest, vars.at(gv::SeasonStage), app.random)) {
    const int loss = app.random.R(kDeclinedDraw);
    player[PlayerDesire] = contract::Lowered(cellNum(player, PlayerDesire), loss);
    player[PlayerMorale] = contract::Lowered(cellNum(player, PlayerMorale), loss);
    app.shell.AddAlertPage(
        contract::ContractRejectedTitle,
        contract::ContractRejectedText(player.at(PlayerFirstName), player.at(PlayerLastName)));
    refresh(app);
    return;
  }

  // This season is paid now; the later seasons at each season's settlement.
  const double cost = contract::OfferCost(resigning, offer.wage, cellNum(player, PlayerSalary));
  vars[gv::AvailableFunds] = num(vars.at(gv::AvailableFunds)) - cost;
  // He keeps what he brings from free agency: his training, intensities and offer columns.
  if (!contract::OnUserTeam(app, player)) {
    idListRemove(app.FreeAgents, id);
    player[PlayerTeam] = user;
    rosterAdd(app.Roster[static_cast<std::size_t>(user)], id);
  }
  player[PlayerExpectation] = offer.roleWeight;
  player[PlayerSalary] = offer.wage;
  player[PlayerContractYears] = offer.years;
  const double morale = std::min(offer.interest, 100.0);
  player[PlayerMorale] = morale;
  player[PlayerDesire] = morale;

  contract::WriteRowContract(app, vars.at(gv::OfferYears), offer.wage);
  contract::ShowContractPart(app, "ContractPage", false);
  contract::ShowContractPart(app, "SignOrDrop", true);
  app.shell.AddAlertPage(contract::ContractAcceptedTitle,
                         contract::PlayerAcceptedText(player, offer.role, offer.wage, offer.years));
  app.office.CalculateTeamSal(user);
  refresh(app);
}

// The user's offer takes the player's offer columns; the wage of a beaten offer of his own
// leaves the pending total as the new one enters it.
void standOffer(FranchiseApp& app, Value& player, int user, const Dialog& offer) {
  Value& vars = app.GameVariables;
  double pending = num(vars.at(gv::PendingOfferTotal));
  if (std::isnan(pending)) pending = 0;
  if (OfferStands(player) && cellNum(player, PlayerOfferTeam) == user)
    pending -= cellNum(player, PlayerOfferSalary);
  vars[gv::PendingOfferTotal] = pending + offer.wage;

  player[PlayerOfferSalary] = offer.wage;
  player[PlayerOfferYears] = offer.years;
  player[PlayerOfferTeam] = user;
  player[PlayerOfferWeeks] = 0;
  player[PlayerExpectation] = offer.roleWeight;
  const double meter = std::clamp(offer.interest, 0.0, 100.0);
  player[PlayerMorale] = meter;
  player[PlayerDesire] = meter;
  contract::WriteRowContract(app, vars.at(gv::OfferYears), offer.wage);
}

void standingOffer(FranchiseApp& app, Value& player, int user) {
  if (refused(app, contract::StandingRefusal(contract::MoneyFor(app, player)))) return;
  const Dialog offer = dialogOf(app.GameVariables);
  auto offered = [&] {
    app.shell.AddAlertPage(
        contract::ContractOfferedTitle,
        contract::PlayerOfferedText(player, offer.role, offer.wage, offer.years));
  };
  auto declined = [&](double loss, const std::string& text) {
    player[PlayerDesire] = contract::Lowered(cellNum(player, PlayerDesire), loss);
    app.shell.AddAlertPage(contract::ContractRejectedTitle, text);
  };

  if (!OfferStands(player)) {
    // His first offer: his interest decides.
    if (contract::FirstOfferStands(offer.interest, app.random)) {
      standOffer(app, player, user, offer);
      offered();
    } else {
      declined(app.random.R(kFirstOfferDeclinedDraw), contract::FirstOfferDeclinedText(player));
    }
  } else if (OfferReplacesStanding(player, offer.wage, offer.years)) {
    // Against a standing offer only the worth counts.
    standOffer(app, player, user, offer);
    contract::ShowContractPart(app, "ContractPage", false);
    offered();
  } else {
    const double shortfall =
        contract::OfferShortfall(OfferWorth(offer.wage, offer.years), StandingOfferWorth(player));
    const contract::BeatenAnswer answer = contract::BeatenAnswerFor(shortfall);
    declined(contract::BeatenDesireLoss(answer, app.random),
             contract::BeatenOfferText(player, answer, shortfall));
  }
  refresh(app);
}

}  // namespace

void People::FncOffer() {
  Value* record = contract::OpenPlayer(app);
  const std::optional<int> user = contract::UserTeam(app);
  if (!record || !user) return;
  Value& player = *record;
  // Contracts are offered to the user's own players and to free agents only.
  const bool freeAgent = cellNum(player, PlayerTeam) == PlayerFreeAgent;
  if (!freeAgent && !contract::OnUserTeam(app, player)) return;
  const int id = static_cast<int>(num(app.PID));
  const bool resigning = contract::Resigning(app, player);
  if (contract::OfferStandsInStage(app.GameVariables.at(gv::SeasonStage), resigning))
    standingOffer(app, player, *user);
  else
    immediateOffer(app, player, id, *user, resigning);
}

}  // namespace qx::people

// The player's contract dialog: its set-up for the player whose profile opens, the page that
// shows it with his interest, the steppers, and Re-sign, which turns the page of a player under
// contract into the offer page.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "people/contract/contract_shared.h"
#include "people/contract/player_contract.h"
#include "people/people.h"

namespace qx::people {

void People::UpdateContractVariables() {
  using namespace model;
  const Value* player = contract::OpenPlayer(app);
  if (!player) return;
  Value& vars = app.GameVariables;
  vars[gv::OfferYears] = 3;
  app.FormStat = PlayerFormInsideShotAttempts;
  const double asking = PlayerSalaryFor(num(player->at(PlayerValue)));
  vars[gv::OfferWage] = asking;
  vars[gv::AskingWage] = asking;
  contract::SetOfferRole(vars, gv::PlayerOfferRoles[contract::PlayerStarterRole]);
  vars[gv::OfferOption] = gv::OfferOptionNone;
  vars[gv::OfferOptionWeight] = 0;
}

void People::UpdateContractView() {
  using namespace model;
  Value* player = contract::OpenPlayer(app);
  if (!player) return;
  // With the user's own players desire is what their morale says.
  if (contract::OnUserTeam(app, *player)) (*player)[PlayerDesire] = player->at(PlayerMorale);
  const double desire = num(player->at(PlayerDesire));
  Value& vars = app.GameVariables;
  vars[gv::OfferInterest] = contract::PlayerOfferInterest(num(player->at(PlayerAge)), desire, vars);

  display::Element* bio = contract::PlayerBioOnStage(app);
  if (!bio) return;
  // The colour warns of money the user lacks; his pending offers do not count here.
  const bool resigning = contract::Resigning(app, *player);
  const contract::OfferMoney money = contract::MoneyFor(app, *player);
  const double cost = contract::OfferCost(resigning, money.wage, money.salary);
  contract::ShowContractPage(bio->child("ContractPage"), vars, desire,
                             cost > money.funds || cost > money.capRoom);
}

void People::FncYearsPlus() {
  contract::StepOfferYears(app.GameVariables, +1);
  UpdateContractView();
}
void People::FncYearsMinus() {
  contract::StepOfferYears(app.GameVariables, -1);
  UpdateContractView();
}
void People::FncWagePlus() {
  contract::StepOfferWage(app.GameVariables, +1);
  UpdateContractView();
}
void People::FncWageMinus() {
  contract::StepOfferWage(app.GameVariables, -1);
  UpdateContractView();
}
void People::FncRolePlus() {
  contract::SetOfferRole(app.GameVariables,
                         contract::PlayerRoleStepped(app.GameVariables.at(gv::OfferRole), +1));
  UpdateContractView();
}
void People::FncRoleMinus() {
  contract::SetOfferRole(app.GameVariables,
                         contract::PlayerRoleStepped(app.GameVariables.at(gv::OfferRole), -1));
  UpdateContractView();
}

void People::FncResign() {
  if (!contract::PlayerBioOnStage(app)) return;
  contract::ShowContractPart(app, "SignOrDrop", false);
  contract::ShowContractPart(app, "ContractPage", true);
  UpdateContractView();
}

}  // namespace qx::people

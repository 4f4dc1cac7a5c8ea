// Release on the page of a player under contract: he becomes a free agent at once, his wage
// stays on the user's payroll for the rest of the season, and the offer page opens so that he
// can be made a new offer.
#include <cmath>

#include "app/franchise_app.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "people/contract/contract_shared.h"
#include "people/contract/player_contract.h"
#include "people/contract/player_offer_texts.h"
#include "people/people.h"

namespace qx::people {

void People::FncDrop() {
  using namespace model;
  Value* record = contract::OpenPlayer(app);
  const std::optional<int> user = contract::UserTeam(app);
  if (!record || !user || !contract::OnUserTeam(app, *record)) return;
  Value& player = *record;
  const int id = static_cast<int>(num(app.PID));
  Value& vars = app.GameVariables;

  contract::ShowContractPart(app, "SignOrDrop", false);
  const double salary = num(player.at(PlayerSalary));
  const std::string text =
      contract::DroppedText(player.at(PlayerFirstName), player.at(PlayerLastName), salary);

  player[PlayerTeam] = PlayerFreeAgent;
  player[PlayerContractYears] = 0;
  const double morale = contract::Lowered(num(player.at(PlayerMorale)), app.random.R(35));
  player[PlayerDesire] = morale;
  player[PlayerMorale] = morale;
  ResetPlayersVars(id);

  // Nothing is refunded: the wage moves from the roster's sum into the dead money, so the
  // payroll keeps its figure.
  double dropped = num(vars.at(gv::DroppedPlayerSalary));
  if (std::isnan(dropped)) dropped = 0;
  vars[gv::DroppedPlayerSalary] = dropped + salary;
  idListAdd(app.FreeAgents, id);
  rosterRemove(app.Roster[static_cast<std::size_t>(*user)], id);

  UpdatePlayerBioDisplay();
  UpdateContractView();
  app.shell.AddAlertPage(contract::PlayerDroppedTitle, text);
  contract::ShowContractPart(app, "ContractPage", true);
}

}  // namespace qx::people

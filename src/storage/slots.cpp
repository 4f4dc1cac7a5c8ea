/*
 * Builds one slot's menu card by running the full slot read into a temporary league and taking a
 * few texts from it.
 */
#include "storage/slots.h"

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/team_record.h"
#include "storage/keys.h"
#include "storage/read.h"

namespace qx::storage {

SlotCard ReadSlotCard(FranchiseApp& app, int slot) {
  SlotCard card;
  card.slot = slot;
  card.title = "Empty Save Slot " + std::to_string(slot);
  model::League saved;
  SlotRead read = readSlot(app.QX27(), slot, saved);
  card.used = read.used;
  card.readable = read.readable();
  if (!card.readable) {
    if (card.used) card.problem = read.status.message;
    return card;
  }
  const Value& gv = saved.GameVariables;
  // Only a readable slot gets this far, and checkSlot has then proven that UserTeamIndex names a
  // row of TeamInfo.
  const Value& team = saved.TeamInfo.at(gv[gv::UserTeamIndex]);
  card.title = team[model::TeamCity].text() + " " + team[model::TeamNickname].text();
  card.year = gv[gv::SeasonYear].text();
  card.record = team[model::TeamWins].text() + " - " + team[model::TeamLosses].text();
  return card;
}

}  // namespace qx::storage

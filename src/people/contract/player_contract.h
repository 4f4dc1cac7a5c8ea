// What the player's contract handlers share: the player whose profile is open, whether he is
// the user's own and under contract, the money an offer is checked against, the two contract
// pages of the profile and the list row behind it.
#pragma once
#include <optional>
#include <string_view>

#include "core/value.h"
#include "people/contract/player_offer_rules.h"
#include "platform/display/element.h"

namespace qx {
class FranchiseApp;
}

namespace qx::people::contract {

// The record PID names; none when PID is no player id.
Value* OpenPlayer(FranchiseApp& app);
// The user's team index; none when UserTeamIndex names no team.
std::optional<int> UserTeam(const FranchiseApp& app);
bool OnUserTeam(const FranchiseApp& app, const Value& player);
// A re-signing: the user's own player with a contract year or more to run.
bool Resigning(const FranchiseApp& app, const Value& player);
// The money the offer on the dialog is checked against, for this player.
OfferMoney MoneyFor(const FranchiseApp& app, const Value& player);

// The player profile's overlay while it is on the stage; none otherwise.
display::Element* PlayerBioOnStage(FranchiseApp& app);
// Shows or hides one of the overlay's two contract pages ("ContractPage", "SignOrDrop").
void ShowContractPart(FranchiseApp& app, std::string_view page, bool shown);

// The Contract text of the list row behind the profile becomes the user's city, the years and
// the wage ("Boston 3 Yrs, 8.33m"); nothing is written when that row does not exist.
void WriteRowContract(FranchiseApp& app, const Value& years, double wage);

}  // namespace qx::people::contract

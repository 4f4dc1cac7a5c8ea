/*
 * Finds the player and the team an offer is about, gathers the amounts it is checked against, and
 * updates the profile and the list row behind it. Indices kept as script values are tested before
 * they are used, and a bad one ends in null, nullopt or no action, so callers test the result
 * before going on. OnUserTeam, MoneyFor and WriteRowContract all take the user's team from
 * UserTeam.
 */
#include "people/contract/player_contract.h"

#include <cmath>

#include "app/franchise_app.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "people/contract/contract_shared.h"

namespace qx::people::contract {

Value* OpenPlayer(FranchiseApp& app) {
  // Written as !(id >= 0) so that NaN is turned away as well. Fractions and ids past the end go
  // too, before the cast to an index.
  const double id = num(app.PID);
  if (!(id >= 0) || id != std::floor(id) || id >= static_cast<double>(app.players.size()))
    return nullptr;
  Value& player = app.players[static_cast<std::size_t>(id)];
  return player.isList() ? &player : nullptr;
}

std::optional<int> UserTeam(const FranchiseApp& app) {
  const double user = num(app.GameVariables.at(gv::UserTeamIndex));
  if (!(user >= 0) || user != std::floor(user) || user >= static_cast<double>(app.TeamInfo.size()))
    return std::nullopt;
  return static_cast<int>(user);
}

bool OnUserTeam(const FranchiseApp& app, const Value& player) {
  const std::optional<int> user = UserTeam(app);
  // Without a valid user team this is false, so Resigning is false as well.
  return user && num(player.at(model::PlayerTeam)) == *user;
}

bool Resigning(const FranchiseApp& app, const Value& player) {
  return OnUserTeam(app, player) && num(player.at(model::PlayerContractYears)) >= 1;
}

OfferMoney MoneyFor(const FranchiseApp& app, const Value& player) {
  using namespace model;
  const Value& vars = app.GameVariables;
  double pending = num(vars.at(gv::PendingOfferTotal));
  if (std::isnan(pending)) pending = 0;
  // His offer from the user is about to be replaced: it holds no money of the new one.
  const std::optional<int> user = UserTeam(app);
  // With 12 pending in all, 5 of it his own offer from the user, 7 is left for the others.
  // Counting the 5 would charge the user for both his old and his new offer.
  if (user && num(player.at(PlayerOfferTeam)) == *user)
    pending -= num(player.at(PlayerOfferSalary));
  return {num(vars.at(gv::OfferWage)), num(player.at(PlayerSalary)), app.office.CapRoom(),
          num(vars.at(gv::AvailableFunds)), pending};
}

display::Element* PlayerBioOnStage(FranchiseApp& app) {
  display::Element* bio = app.SplashPage3.get();
  // SplashPage3 may hold another overlay, or one that has left the stage, so both the symbol and
  // the stage are checked.
  if (!bio || bio->symbol != "PlayerBio" || !app.stage.contains(bio)) return nullptr;
  return bio;
}

void ShowContractPart(FranchiseApp& app, std::string_view page, bool shown) {
  if (display::Element* bio = PlayerBioOnStage(app)) bio->child(page).visible = shown;
}

void WriteRowContract(FranchiseApp& app, const Value& years, double wage) {
  const std::optional<int> user = UserTeam(app);
  const double row = num(app.TappedRow);
  // The tapped row gets the same test as a player id, so a stale or unset row writes nothing.
  if (!user || !(row >= 0) || row != std::floor(row) ||
      row >= static_cast<double>(app.ArrayDisp1.size()))
    return;
  display::ElementPtr line = app.ArrayDisp1[static_cast<std::size_t>(row)]->find("Contract");
  if (!line) return;
  const Value& city = app.TeamInfo.at(static_cast<std::size_t>(*user)).at(model::TeamCity);
  line->setText(TeamContractText(city.text(), years, wage));
}

}  // namespace qx::people::contract

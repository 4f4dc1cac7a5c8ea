// The payroll of a team and the user's cap room. The payroll is recomputed at fixed points (the
// start of the off-season, free agency, trades, an immediate signing), not at every change of a
// roster or a contract.
#include "model/payroll.h"

#include <cmath>
#include <cstddef>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/team_record.h"

namespace qx::office {

void Office::CalculateTeamSal(int team) {
  if (team < 0 || static_cast<std::size_t>(team) >= app.TeamInfo.size()) return;
  const Value& vars = app.GameVariables;
  // A released player's wage stays on the user's books until the next off-season.
  double deadMoney = 0;
  if (looseEquals(vars.at(gv::UserTeamIndex), team)) {
    deadMoney = num(vars.at(gv::DroppedPlayerSalary));
    if (std::isnan(deadMoney)) deadMoney = 0;
  }
  const double payroll =
      model::RosterPayroll(app.players, app.Roster.at(static_cast<std::size_t>(team)));
  app.TeamInfo[static_cast<std::size_t>(team)][model::TeamSalary] = deadMoney + payroll;
}

double Office::CapRoom() const {
  const Value& vars = app.GameVariables;
  const Value& user = app.TeamInfo.at(vars.at(gv::UserTeamIndex));
  return num(vars.at(gv::SalaryCap)) - num(user.at(model::TeamSalary));
}

}  // namespace qx::office

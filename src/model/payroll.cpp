/*
 * Adds up one roster's salaries in a single pass over its ids.
 */
#include "model/payroll.h"

#include <cmath>
#include <cstddef>

#include "model/league_lists.h"
#include "model/player_record.h"

namespace qx::model {

double RosterPayroll(const Value& players, const Value& roster) {
  double payroll = 0;
  for (int id : rosterIds(roster)) {
    const Value& player = players.at(static_cast<std::size_t>(id));
    // Written as a negated test so that a NaN contract length, which compares false, is skipped
    // too.
    if (!(player.at(PlayerContractYears).num() > 0)) continue;
    const double salary = player.at(PlayerSalary).num();
    if (!std::isnan(salary)) payroll += salary;
  }
  return payroll;
}

}  // namespace qx::model

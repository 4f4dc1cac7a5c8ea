// The payroll of a roster, which the factory build and the front office's recomputations share.
#pragma once
#include "core/value.h"

namespace qx::model {

// The PlayerSalary of every roster player, in roster order, whose PlayerContractYears is above
// 0: a contract that has run out costs nothing, even while its player is still on the roster.
// An empty roster ([-1] or a list of length 0) sums to 0; an id naming no record, or a salary
// that is not a number, adds nothing.
double RosterPayroll(const Value& players, const Value& roster);

}  // namespace qx::model

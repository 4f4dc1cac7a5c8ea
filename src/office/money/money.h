// What the finances and club screens share: the user's club, its players, the season's money
// figures and the money texts.
#pragma once
#include <string>
#include <vector>

#include "model/money_text.h"

namespace qx {
class FranchiseApp;
class Value;
}  // namespace qx

namespace qx::office::money {

// The figures of the financials page and of the settlement, in millions, for the user's club.
struct ClubFigures {
  double payroll = 0;          // TeamSalary as last computed
  double staff = 0;            // S: the wages of the three posts that are filled
  double expiringStaff = 0;    // Es: of those, the coaches in their last contract year
  double expiringPlayers = 0;  // Ep: the roster players in their last contract year
  double contracts = 0;        // C = Ep + Es
  double revenue = 0;          // R: the four revenue counters
  double projected = 0;        // P: the funds the settlement would leave
};
ClubFigures Figures(const FranchiseApp& app);

// The user's team row, or nullptr when UserTeamIndex names none.
const Value* UserTeamRow(const FranchiseApp& app);
Value* UserTeamRow(FranchiseApp& app);
// The user's players in slot order: the roster's ids that name a player record.
std::vector<int> UserPlayers(const FranchiseApp& app);

using model::millions;
// Millions with two decimals and "mil" ("0.65mil"): the jersey revenues.
inline std::string millionsHundredths(double amount) {
  return fixed(amount, 2) + "mil";
}

// The alert of a purchase the funds cannot pay.
inline constexpr std::string_view kNeedFundsTitle = "Need more Funds";

}  // namespace qx::office::money

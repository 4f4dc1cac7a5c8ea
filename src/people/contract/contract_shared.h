// What the player and the coach contract pages share: the contract texts, the steppers of
// length and wage, the display of the page and of the interest, and the answers both give.
// Each page keeps its own roles, asking wage, interest formula and checks.
#pragma once
#include <string>
#include <string_view>

#include "core/value.h"
#include "model/game_variables.h"
#include "platform/display/element.h"

namespace qx::people::contract {

inline constexpr int MinOfferYears = 1;
inline constexpr int MaxOfferYears = 5;
inline constexpr double MinimumWage = 0.28;
// One step of WagePlus and WageMinus: 1.25 % of the asking wage.
inline constexpr double WageStepShare = 0.0125;
// The interest shown runs 0 to 100, 3 px a point.
inline constexpr double InterestShownMax = 100;
inline constexpr double PixelsPerPoint = 3;
// The wage text is red when the offer cannot be paid. The game's plain dark grey was meant for
// light pages: on the dark pages it reads in the theme's text colour.
inline constexpr std::uint32_t WageColour = 0xFFFFFF;
inline constexpr std::uint32_t WageTooHighColour = 0xFF0000;

// "3 Years" or "1 Year": the length on the page.
std::string YearsText(double years);
// "2 Years, 1.50mil" or "1 Year, 0.28mil": a running contract; none for 0 years or less.
std::string RunningContractText(double years, double salary);
// "Boston 3 Yrs, 1.20m" or "Boston 1 Yr, 0.50m": a contract or an offer shown with a team.
std::string TeamContractText(const std::string& city, const Value& years, double wage);

// The steppers of the dialog in GameVariables: the years within 1..5, the wage by 1.25 % of
// the asking wage with no ceiling and a floor of 0.28 (the wage keeps the exact stepped value).
void StepOfferYears(Value& GameVariables, int step);
void StepOfferWage(Value& GameVariables, int step);
// Puts a role and its interest weight on the dialog.
void SetOfferRole(Value& GameVariables, const gv::OfferRoleEntry& role);

// Writes the page from the dialog: Years, Wage (red when cannotPay), Role, the desire as a
// rounded text and a bar of 3 px a point, and OfferInterest as Interest shows it.
void ShowContractPage(display::Element& page, const Value& GameVariables, double desire,
                      bool cannotPay);
// The interest as shown: above 100 "100" and a full bar, below 0 "0" and no bar, otherwise
// rounded, 3 px a point. The stored interest itself stays unclamped.
void ShowInterest(display::Element& page, double interest);

// The answers both pages give. {total} is the wage times the years with two decimals.
std::string ContractPayText(const Value& last, double wage, double years);
std::string ContractRejectedText(const Value& first, const Value& last);
// "... dropped from your team.  You will not be refunded ..." (two blanks after "team.").
std::string DroppedText(const Value& first, const Value& last, double salary);

}  // namespace qx::people::contract

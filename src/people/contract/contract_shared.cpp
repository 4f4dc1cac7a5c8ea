/*
 * Builds the wording of contracts, moves the offer held in GameVariables and draws the contract
 * page from it. The steppers and SetOfferRole change only the stored entries; ShowContractPage
 * reads them back, so a change is seen once the page is drawn again. The interest is drawn as
 * stored and not worked out here, so OfferInterest has to be brought up to date before the page is
 * drawn.
 */
#include "people/contract/contract_shared.h"

#include <algorithm>
#include <cmath>

#include "model/game_variables.h"

namespace qx::people::contract {

std::string YearsText(double years) {
  return numberText(years) + (years > 1 ? " Years" : " Year");
}

std::string RunningContractText(double years, double salary) {
  const std::string wage = fixed(salary, 2) + "mil";
  if (years == 1) return "1 Year, " + wage;
  if (years > 1) return numberText(years) + " Years, " + wage;
  return "";
}

// The years appear as the Value's own text, while its number picks the word: 1 gives "Yr",
// anything else, 0 included, gives "Yrs".
std::string TeamContractText(const std::string& city, const Value& years, double wage) {
  return city + " " + years.text() + (years.num() == 1 ? " Yr, " : " Yrs, ") + fixed(wage, 2) + "m";
}

void StepOfferYears(Value& GameVariables, int step) {
  const double years = num(GameVariables.at(gv::OfferYears)) + step;
  GameVariables[gv::OfferYears] = std::clamp<double>(years, MinOfferYears, MaxOfferYears);
}

void StepOfferWage(Value& GameVariables, int step) {
  const double asking = num(GameVariables.at(gv::AskingWage));
  // The step is a share of the asking wage, not of the wage on offer, so its size stays the same:
  // with 8.00 asked it is 0.10. From 0.30 a step down gives 0.20, which the floor lifts to 0.28.
  const double wage = num(GameVariables.at(gv::OfferWage)) + step * WageStepShare * asking;
  GameVariables[gv::OfferWage] = wage < MinimumWage ? MinimumWage : wage;
}

// Both entries change together: the texts name the role, while the interest is worked out from the
// weight.
void SetOfferRole(Value& GameVariables, const gv::OfferRoleEntry& role) {
  GameVariables[gv::OfferRole] = role.role;
  GameVariables[gv::OfferRoleWeight] = role.weight;
}

namespace {
// A bar of px a point; no bar at all below 0.
double barWidth(double points) {
  return points > 0 ? PixelsPerPoint * points : 0;
}
}  // namespace

void ShowContractPage(display::Element& page, const Value& GameVariables, double desire,
                      bool cannotPay) {
  page.child("Years").setText(YearsText(num(GameVariables.at(gv::OfferYears))));
  display::Element& wage = page.child("Wage");
  wage.setText(fixed(num(GameVariables.at(gv::OfferWage)), 2) + "mil");
  wage.setTextColour(cannotPay ? WageTooHighColour : WageColour);
  page.child("Role").setText(GameVariables.at(gv::OfferRole).text());
  page.child("DesireDisp").setText(numberText(roundHalfUp(desire)));
  // Only the bar is capped: a desire of 120 reads "120" beside a full bar of 300 px.
  page.child("Desire").width = barWidth(std::min(desire, InterestShownMax));
  ShowInterest(page, num(GameVariables.at(gv::OfferInterest)));
  page.touch();
}

// NaN fails every comparison, so it has its own test to land in the zero branch; without it, it
// would reach the rounding and the bar width.
void ShowInterest(display::Element& page, double interest) {
  display::Element& text = page.child("InterestDisp");
  display::Element& bar = page.child("Interest");
  if (interest > InterestShownMax) {
    text.setText("100");
    bar.width = PixelsPerPoint * InterestShownMax;
  } else if (interest < 0 || std::isnan(interest)) {
    text.setText("0");
    bar.width = 0;
  } else {
    text.setText(numberText(roundHalfUp(interest)));
    bar.width = PixelsPerPoint * interest;
  }
}

std::string ContractPayText(const Value& last, double wage, double years) {
  return "The contract will pay " + last.text() + " a total of " + fixed(wage * years, 2) +
         "mil over " + numberText(years) + (years == 1 ? " year." : " years.");
}

std::string ContractRejectedText(const Value& first, const Value& last) {
  return first.text() + " " + last.text() +
         " has declined your offer. Your teams relationship with " + last.text() + " has worsened";
}

std::string DroppedText(const Value& first, const Value& last, double salary) {
  return first.text() + " " + last.text() +
         " has been dropped from your team.  You will not be refunded any of his current " +
         fixed(salary, 2) + "mil Contract for this year";
}

}  // namespace qx::people::contract

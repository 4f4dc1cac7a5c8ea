/*
 * Turns coach records into the contract and team wording of the staff screen, the hire list and
 * the profile, and words the answers to an offer. The contract texts share one helper that prefers
 * a running contract and lets each caller supply the fallback. Team names go through a checked row
 * lookup, and no record is changed here.
 */
#include "people/staff/staff_texts.h"

#include "model/coach_record.h"
#include "model/team_record.h"
#include "people/contract/contract_shared.h"

namespace qx::people::staff {
namespace {

const Value& cell(const Value& coach, int column) {
  return coach.at(static_cast<std::size_t>(column));
}

// The team row a stored team number names; none for a number that names no team.
const Value* teamRow(const Value& TeamInfo, const Value& team) {
  // Written as a negated test so that NaN, which fails every comparison, is turned away along with
  // negative numbers.
  if (!(num(team) >= 0)) return nullptr;
  const Value& row = TeamInfo.at(team);
  return row.isList() ? &row : nullptr;
}

std::string runningOr(const Value& coach, std::string_view none) {
  std::string running = contract::RunningContractText(num(cell(coach, model::CoachContractYears)),
                                                      num(cell(coach, model::CoachSalary)));
  // An empty text counts as no running contract.
  return running.empty() ? std::string(none) : running;
}

}  // namespace

std::string StaffRowContract(const Value& coach) {
  return runningOr(coach, "Unemployed");
}

std::string HireRowContract(const Value& coach, const Value& TeamInfo) {
  using namespace model;
  // Tested first, so a retired coach shows neither an offer nor a contract.
  if (num(cell(coach, CoachTeam)) == CoachRetiredThisOffSeason) return "Coach Retired";
  if (CoachHasPendingOffer(coach)) {
    // An offer from a number that names no team falls through to the checks below.
    if (const Value* team = teamRow(TeamInfo, cell(coach, CoachOfferTeam)))
      return contract::TeamContractText(cell(*team, TeamCity).text(), cell(coach, CoachOfferYears),
                                        num(cell(coach, CoachOfferSalary)));
  }
  // Comes before the running contract: this mark wins even if the record still holds years.
  if (num(cell(coach, CoachOfferTeam)) == CoachReleased) return "Contract Expired";
  return StaffRowContract(coach);
}

std::string ProfileContract(const Value& coach) {
  return runningOr(coach, "Contract Expired");
}

std::string ProfileTeam(const Value& coach, const Value& TeamInfo) {
  if (const Value* team = teamRow(TeamInfo, cell(coach, model::CoachTeam)))
    return cell(*team, model::TeamCity).text() + " " + cell(*team, model::TeamNickname).text();
  return "Unemployed";
}

std::string PositionFilledText(const Value& role) {
  return "The " + role.text() + " Position is already filled on your team.";
}

std::string AcceptedText(const Value& coach, const Value& role, double wage, double years) {
  const Value& last = cell(coach, model::CoachLastName);
  return cell(coach, model::CoachFirstName).text() + " " + last.text() +
         " has accepted your offer to a " + role.text() + " role on your team. " +
         contract::ContractPayText(last, wage, years);
}

}  // namespace qx::people::staff

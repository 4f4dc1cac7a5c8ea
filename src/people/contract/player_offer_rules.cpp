/*
 * Decides what becomes of an offer, from numbers handed in and without touching the screen or the
 * player's record. The stage picks one of two paths: an immediate offer goes through
 * ImmediateRefusal and then ImmediateOfferAccepted, a standing one through StandingRefusal and
 * then either FirstOfferStands or, when it loses to an earlier offer, the shortfall and its
 * answer. The draws come from the Random passed in, so adding, dropping or reordering one shifts
 * the results of later draws.
 */
#include "people/contract/player_offer_rules.h"

#include <algorithm>

#include "model/columns.h"

namespace qx::people::contract {
namespace {

constexpr double kAcceptBase = 60;
constexpr int kAcceptDraw = 31;
constexpr int kRegularSeasonShift = 30;
constexpr double kFirstOfferBar = 50;
constexpr int kFirstOfferDraw = 30;

}  // namespace

std::size_t PlayerRoleIndex(const Value& role) {
  for (std::size_t k = 0; k < gv::PlayerOfferRoles.size(); ++k)
    if (model::holdsText(role, gv::PlayerOfferRoles[k].role)) return k;
  return PlayerStarterRole;
}

const gv::OfferRoleEntry& PlayerRoleStepped(const Value& role, int step) {
  // Signed arithmetic lets a step down from index 0 become -1 and be clamped to 0; an unsigned
  // index would wrap round to a huge one.
  const long long last = static_cast<long long>(gv::PlayerOfferRoles.size()) - 1;
  const long long k =
      std::clamp<long long>(static_cast<long long>(PlayerRoleIndex(role)) + step, 0, last);
  return gv::PlayerOfferRoles[static_cast<std::size_t>(k)];
}

double PlayerOfferInterest(double age, double desire, const Value& GameVariables) {
  const double years = num(GameVariables.at(gv::OfferYears));
  const double roleWeight = num(GameVariables.at(gv::OfferRoleWeight));
  const double optionWeight = num(GameVariables.at(gv::OfferOptionWeight));
  const double ratio = num(GameVariables.at(gv::OfferWage)) / num(GameVariables.at(gv::AskingWage));
  // Age 30, 3 years, desire 50, role weight 10 and option weight 0 give 15 + 20 + 30 = 65 at the
  // full asking wage, and 52.65 at 90 % of it. At age 22 the 15 becomes -9.
  return ((age - 25) * years + 20 + (desire + roleWeight + optionWeight) / 2) * (ratio * ratio);
}

double OfferCost(bool resigning, double wage, double salary) {
  return resigning ? wage - salary : wage;
}

// A pay cut makes the cost negative, so it usually passes both money checks and is caught by the
// last one. With cap room already further below zero than the cut saves, CapRoom is the answer
// instead.
OfferRefusal ImmediateRefusal(bool resigning, const OfferMoney& money) {
  const double cost = OfferCost(resigning, money.wage, money.salary);
  if (cost > money.capRoom) return OfferRefusal::CapRoom;
  if (cost > money.funds) return OfferRefusal::Funds;
  if (resigning && money.wage < money.salary) return OfferRefusal::BetterContract;
  return OfferRefusal::None;
}

// The plain checks come first, so a pending refusal means the wage would fit if the other offers
// were gone: wage 8, room 10 and 4 pending pass the first check but fail against 6.
OfferRefusal StandingRefusal(const OfferMoney& money) {
  if (money.wage > money.capRoom) return OfferRefusal::CapRoom;
  if (money.wage > money.funds) return OfferRefusal::Funds;
  if (money.wage > money.capRoom - money.pendingOthers) return OfferRefusal::PendingCapRoom;
  if (money.wage > money.funds - money.pendingOthers) return OfferRefusal::PendingFunds;
  return OfferRefusal::None;
}

bool OfferStandsInStage(const Value& stage, bool resigning) {
  namespace s = gv::season_stage;
  if (resigning) return false;
  for (std::string_view answeredAtOnce :
       {s::RegularSeason, s::Retired, s::ExpiredPlayerContracts, s::StaffSigning})
    if (model::holdsText(stage, answeredAtOnce)) return false;
  // Any stage text not in the list, an unknown one too, lets the offer stand.
  return true;
}

bool ImmediateOfferAccepted(double interest, const Value& stage, Random& random) {
  int j = random.R(kAcceptDraw);
  if (model::holdsText(stage, gv::season_stage::RegularSeason)) j -= kRegularSeasonShift;
  // A draw of 12 sets the bar at 72, or at 42 in the regular season. Interest equal to the bar is
  // declined.
  return interest > kAcceptBase + j;
}

bool FirstOfferStands(double interest, Random& random) {
  return interest + random.R(kFirstOfferDraw) > kFirstOfferBar;
}

double OfferShortfall(double newWorth, double standingWorth) {
  // The added 8 means that even an offer of equal worth falls short by 8. Worth 27 against 30
  // gives 100 - 90 + 8 = 18.
  return 100 - newWorth / standingWorth * 100 + 8;
}

// Because of the added 8, the limits lie at about 68, 88 and 98 % of the standing worth. A value
// exactly on a limit gets the milder answer.
BeatenAnswer BeatenAnswerFor(double shortfall) {
  if (shortfall > 40) return BeatenAnswer::Outrage;
  if (shortfall > 20) return BeatenAnswer::Upset;
  if (shortfall > 10) return BeatenAnswer::SlightlyWorsened;
  return BeatenAnswer::Considering;
}

int BeatenDesireLoss(BeatenAnswer answer, Random& random) {
  switch (answer) {
    case BeatenAnswer::Outrage:
      return random.R(40) + 25;
    case BeatenAnswer::Upset:
      return random.R(20) + 15;
    case BeatenAnswer::SlightlyWorsened:
      return random.R(10);
    case BeatenAnswer::Considering:
      break;
  }
  return 0;
}

double Lowered(double meter, double loss) {
  return std::max(meter - loss, 0.0);
}

}  // namespace qx::people::contract

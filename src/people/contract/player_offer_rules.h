// The rules of a player's contract offer, apart from the screen: the role ladder, the interest,
// the money checks, which stages decide at once and which let an offer stand, and how far a
// beaten offer fell short.
#pragma once
#include <cstddef>

#include "core/random.h"
#include "core/value.h"
#include "model/game_variables.h"

namespace qx::people::contract {

// The player's role ladder, bottom first. A role that is not on it counts as "Starter".
std::size_t PlayerRoleIndex(const Value& role);
// One role up (+1) or down (-1); the ends stay where they are.
const gv::OfferRoleEntry& PlayerRoleStepped(const Value& role, int step);
inline constexpr std::size_t PlayerStarterRole = 4;

// The interest of a player of that age and desire in the dialog's offer, unclamped: older
// players gain with every extra year, younger ones lose, and the wage counts squared against
// the asking wage.
double PlayerOfferInterest(double age, double desire, const Value& GameVariables);

// What an offer costs this season: a re-signing pays only the raise, anyone else the wage.
double OfferCost(bool resigning, double wage, double salary);

// The check that refuses an offer; None lets it go on to the player's answer.
enum class OfferRefusal { None, CapRoom, Funds, BetterContract, PendingCapRoom, PendingFunds };
struct OfferMoney {
  double wage;
  double salary;  // the player's current salary
  double capRoom;
  double funds;
  // The user's standing offers to other players (the player's own offer from the user left
  // out, since a new standing offer takes its place).
  double pendingOthers;
};
// A re-signing checks the raise against the cap room, then the funds, then that the wage does
// not fall below the current salary; anyone else the wage against the cap room and the funds.
OfferRefusal ImmediateRefusal(bool resigning, const OfferMoney& money);
// The wage against the cap room, the funds, and both again less the pending offers.
OfferRefusal StandingRefusal(const OfferMoney& money);

// From the draft scouting to the final week of free agency an offer stands against the other
// clubs' bids; in the season and the first three stages of the off-season it is answered at
// once. The user's own player under contract is always answered at once: his offer could never
// be signed at a week's end.
bool OfferStandsInStage(const Value& stage, bool resigning);
// The accept draw: an offer answered at once signs when its interest beats 60 + R(31), less 30
// in the regular season.
bool ImmediateOfferAccepted(double interest, const Value& stage, Random& random);
// An offer to a player without a standing offer stands when its interest + R(30) beats 50.
bool FirstOfferStands(double interest, Random& random);

// How far an offer fell short of the standing one, in per cent: 100 - new / standing x 100 + 8.
double OfferShortfall(double newWorth, double standingWorth);
// The player's answer to a beaten offer, by the shortfall: above 40, above 20, above 10, and
// the rest.
enum class BeatenAnswer { Outrage, Upset, SlightlyWorsened, Considering };
BeatenAnswer BeatenAnswerFor(double shortfall);
// What the answer takes off his desire: R(40) + 25, R(20) + 15, R(10), or nothing (no draw).
int BeatenDesireLoss(BeatenAnswer answer, Random& random);

// A meter lowered by a loss, never below 0.
double Lowered(double meter, double loss);

}  // namespace qx::people::contract

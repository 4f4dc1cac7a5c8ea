// The rules of the market and scouting columns: the standing offer and its replacement, the
// scouting flags, the perks and traits that count as active, the training load.
#pragma once
#include "core/value.h"

namespace qx::model {

// An offer's worth: salary + salary / 15 x years.
double OfferWorth(double salary, double years);
// Whether an offer stands: PlayerOfferTeam above -1 (an unset team counts as no offer).
bool OfferStands(const Value& player);
// The worth of the standing offer; only meaningful while one stands.
double StandingOfferWorth(const Value& player);
// Whether a new offer takes the place of the player's offer: always when none stands,
// otherwise only when its worth is above the standing worth plus a fifteenth of it.
bool OfferReplacesStanding(const Value& player, double salary, double years);

// A scouting flag counts as revealed only when it equals 1; the drafting team's city written
// into the potential flag at the pick reads as not revealed.
bool ScoutFlagRevealed(const Value& player, int flagColumn);
// How many of the seventeen flags 125-141 are revealed (the row badge; Value is revealed by
// a scouting action after which more than 13 are).
int ScoutedRatingsCount(const Value& player);
inline constexpr int ScoutedCountForValue = 13;

// A perk or trait column is active only while it holds a number above 0: unset, -1 and 0
// are all inactive.
bool ColumnActive(const Value& player, int column);

// The training load: the sum of the fourteen levels of the developed form lists.
double TrainingLoadOf(const Value& player);

// Whether the player carries the rookie mark "R" in the season of seasonYear (drafted the
// year before).
bool IsRookieIn(const Value& player, double seasonYear);

}  // namespace qx::model

// The answers of the player's contract page: the refusals, the signing, the standing offer,
// the player's answers to a declined or beaten offer, and the release.
#pragma once
#include <string>
#include <string_view>

#include "core/value.h"
#include "people/contract/player_offer_rules.h"

namespace qx::people::contract {

struct AlertTexts {
  std::string_view title;
  std::string text;
};

// The alert of a refusal (OfferRefusal::None has none: an empty title).
AlertTexts RefusalAlert(OfferRefusal refusal);

inline constexpr std::string_view ContractAcceptedTitle = "Contract Accepted";
inline constexpr std::string_view ContractOfferedTitle = "Contract Offered";
inline constexpr std::string_view ContractRejectedTitle = "Contract Rejected";
inline constexpr std::string_view PlayerDroppedTitle = "Player Dropped";

// "{first} {last} has accepted your offer to play a {role} role on your team. The contract will
// pay ..." and the same with "will consider" for an offer that stands.
std::string PlayerAcceptedText(const Value& player, const Value& role, double wage, double years);
std::string PlayerOfferedText(const Value& player, const Value& role, double wage, double years);
// A first standing offer declined.
std::string FirstOfferDeclinedText(const Value& player);
// A beaten offer, by the answer; the two milder ones name the shortfall rounded, halves up.
std::string BeatenOfferText(const Value& player, BeatenAnswer answer, double shortfall);

}  // namespace qx::people::contract

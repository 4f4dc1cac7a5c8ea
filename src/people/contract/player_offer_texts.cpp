/*
 * Turns the outcome of an offer into the words of an alert. Refusals get a title and a text
 * together; the player's answers are texts only, and the caller adds the title. The sentences are
 * joined from small pieces that carry their own blanks and full stops, so a change to one piece
 * shows in each text that uses it. Nothing here changes the player or the game.
 */
#include "people/contract/player_offer_texts.h"

#include "model/player_record.h"
#include "people/contract/contract_shared.h"

namespace qx::people::contract {
namespace {

std::string first(const Value& player) {
  return player.at(model::PlayerFirstName).text();
}
// Returns the Value in the record, not its text, because ContractPayText takes a Value.
const Value& last(const Value& player) {
  return player.at(model::PlayerLastName);
}
std::string fullName(const Value& player) {
  return first(player) + " " + last(player).text();
}

std::string roleOffer(const Value& player, std::string_view answer, const Value& role, double wage,
                      double years) {
  // The answer brings its own leading blank, since none is added after the name. It is copied into
  // a string because before C++26 + does not join a string and a string_view.
  return fullName(player) + std::string(answer) + " your offer to play a " + role.text() +
         " role on your team. " + ContractPayText(last(player), wage, years);
}

std::string increaseBy(const Value& player, double shortfall) {
  // The percentage is the shortfall with its extra 8 points, not the bare gap: an offer worth 27
  // against 30 is asked for 18%, not 10%.
  return last(player).text() + " will consider your offer if you increase the salary by " +
         numberText(roundHalfUp(shortfall)) + "%";
}

}  // namespace

// The title is only a view, which stays valid after the return because it points at a string
// literal. A title built at run time would dangle; the text is an owned string and may be joined
// here.
AlertTexts RefusalAlert(OfferRefusal refusal) {
  constexpr std::string_view capTitle = "Not Enough Cap Room";
  constexpr std::string_view fundsTitle = "Not Enough Funds";
  // Ends in "you" without a blank; the two pending texts go on with " do not have".
  constexpr std::string_view pending = "Considering your current offers to other players, you";
  switch (refusal) {
    case OfferRefusal::CapRoom:
      return {capTitle, "You do not have the Cap room needed to make this offer."};
    case OfferRefusal::Funds:
      return {fundsTitle, "You do not have the Funds needed to make this offer."};
    case OfferRefusal::BetterContract:
      return {"Offer Rejected", "This player is currently on a better contract"};
    case OfferRefusal::PendingCapRoom:
      return {capTitle,
              std::string(pending) + " do not have the Cap room needed to make this offer."};
    case OfferRefusal::PendingFunds:
      return {fundsTitle,
              std::string(pending) + " do not have the Funds needed to make this offer."};
    case OfferRefusal::None:
      break;
  }
  return {"", ""};
}

std::string PlayerAcceptedText(const Value& player, const Value& role, double wage, double years) {
  return roleOffer(player, " has accepted", role, wage, years);
}

std::string PlayerOfferedText(const Value& player, const Value& role, double wage, double years) {
  return roleOffer(player, " will consider", role, wage, years);
}

// No percentage is named, as a first offer has no standing one to be measured against.
std::string FirstOfferDeclinedText(const Value& player) {
  return fullName(player) + " has declined your offer. Your relationship has slightly worsened";
}

// The answer must come from the same shortfall, or the mood and the percentage would disagree. The
// two harsher answers leave the percentage out.
std::string BeatenOfferText(const Value& player, BeatenAnswer answer, double shortfall) {
  const std::string name = fullName(player);
  const std::string relationship = "Your teams relationship with " + last(player).text();
  switch (answer) {
    case BeatenAnswer::Outrage:
      return name + " has declined your offer with outrage for wasting his time. " + relationship +
             " has been destroyed.";
    case BeatenAnswer::Upset:
      return name +
             " has declined your offer and is upset with you for wasting his time. Hes current "
             "offer is much better. " +
             relationship + " has greatly worsened. ";
    case BeatenAnswer::SlightlyWorsened:
      return name + " has declined your offer. He already has an offer thats better. " +
             relationship + " has slightly worsened. " + increaseBy(player, shortfall);
    case BeatenAnswer::Considering:
      break;
  }
  // Considering leaves the switch and ends here, so every path returns a text. It leaves out the
  // relationship sentence, in step with BeatenDesireLoss, which takes nothing off for this answer.
  return name + " has declined your offer. He already has an offer he is considering. " +
         increaseBy(player, shortfall);
}

}  // namespace qx::people::contract

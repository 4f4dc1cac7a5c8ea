// The trade on show as the rules see it, read from the application's records and the office's
// trade fields, and the page panel the figures are written into.
#pragma once
#include "office/trade/trade_rules.h"
#include "platform/display/element.h"

namespace qx {
class FranchiseApp;
}

namespace qx::office::trade {

int UserTeam(const FranchiseApp& app);
// Both sides' items and what is chosen of them, the cash and the partner's relations.
Terms CurrentTerms(const FranchiseApp& app);
// The Trade sub-panel of the page panel on show, or nullptr when no trade page is up.
display::Element* TradePanel(FranchiseApp& app);
// The club's city and nickname, "" for an index naming no club.
std::string ClubName(const FranchiseApp& app, int team);
std::string ClubCity(const FranchiseApp& app, int team);

}  // namespace qx::office::trade

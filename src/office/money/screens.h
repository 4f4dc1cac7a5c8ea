// The pieces the money screens share: the finances screen on show, its page switch and the
// wiring of a button.
#pragma once
#include <cstddef>
#include <functional>

#include "platform/display/element.h"

namespace qx {
class FranchiseApp;
}

namespace qx::office::money {

// The finances screen on show (the middle layer while it is open).
display::Element& FinancesScreen(FranchiseApp& app);
// Shows page 0 (financials), 1 (jerseys) or 2 (sales) alone and lights its tab.
void ShowFinancesPage(FranchiseApp& app, std::size_t page);
// Runs handler when the button is pressed.
void OnPress(display::Element& button, std::function<void()> handler);

}  // namespace qx::office::money

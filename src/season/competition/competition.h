// What the competition's screens share: the light blue of the user's club and the number texts
// of a team's record.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/value.h"
#include "platform/display/element.h"

namespace qx {
class FranchiseApp;
}

namespace qx::season::competition {

inline constexpr std::uint32_t UserTeamColour = 0x00CCFF;
inline constexpr std::uint32_t PlainColour = 0xFFFFFF;

// The win fraction with three decimals ("0.625", "1.000", "0.000").
std::string WinFractionText(double wins, double losses);
// A button of a card or backdrop acts on the press.
void OnPress(display::Element& parent, std::string_view button, std::function<void()> handler);

}  // namespace qx::season::competition

// The rules of the season end and of the progression screen, apart from the screens, so that
// tables of cases can test them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/value.h"

namespace qx::season::closing {

// The slot's own champion: the finalist of VornFinals with 4 finals wins. Only when the
// finals name none, the stored VornChampions when it names a row; otherwise none.
std::optional<int> SeasonChampion(const Value& VornFinals, const Value& TeamInfo,
                                  const Value& VornChampions);

// The Finals MVP of a roster: the best playoff award score in slot order, a later player
// only with a strictly higher score, and nobody when no one scores above 0.
std::optional<int> FinalsMVP(const Value& players, const Value& roster);

// The season change of one form list: its entry at the last index of the first form list
// minus entry 0; none when either entry holds no finite number.
std::optional<double> FormChange(const Value& player, int formColumn);
// The Value after the season's form: the fourteen changes summed, divided by 13, held within
// 5 to 100; none (Value kept) for a player without readable form lists.
std::optional<double> ValueAfterForm(const Value& player);

// A progression cell: one decimal, "+" before a change above 0.
std::string ProgressionText(double change);
// Green above 2, dark red below -2, otherwise the asset's own colour (none).
std::optional<std::uint32_t> ProgressionColour(double change);
inline constexpr std::uint32_t ProgressionGreen = 0x009900;
inline constexpr std::uint32_t ProgressionRed = 0x990000;

}  // namespace qx::season::closing

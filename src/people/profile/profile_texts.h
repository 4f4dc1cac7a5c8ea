// The texts and sizes the profile makes of a player's numbers: bars and their figures, season
// averages and shooting fractions, the Form page's load and change, the draft and awards line.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/value.h"

namespace qx::people::profile {

// A bar with its figure: above 100 a full bar and "100", below 0 no bar; the figure is the
// value rounded, halves up, and "--" for a value that is not a number.
struct ShownBar {
  double width;
  std::string text;
};
ShownBar BarFor(double value, double pixelsPerPoint);
// The same without the cap; a value that is not a finite number shows "--" over a 1-pixel bar.
ShownBar UncappedBarFor(double value, double pixelsPerPoint);

// A total per game with one decimal.
std::string PerGameText(double total, double games);
// Made over attempted with three decimals: "0.456" on the Stats page, ".456" in the career
// rows ("1.000" stays whole); "--" without an attempt.
std::string ShootingText(double made, double attempted, bool leadingZero);

// What the training load does to his energy after each game: "-2" above 28, "+0" at 28.
std::string TrainingLoadText(double total);
// The change of a form history from its first entry (already capped at 100) to its last; a
// last entry of 100 or more counts the change up to 100 only.
inline constexpr std::uint32_t FormGainColour = 0x006600;
inline constexpr std::uint32_t FormLossColour = 0xFF0000;
struct FormChange {
  std::string text;
  std::uint32_t colour;
};
FormChange FormChangeText(double first, double last);
// One bar of the form graph: the width of a bar among n entries (a regular season fills 450 px,
// a longer history narrows the bars) and its height, 3.5 px a point and at most 350.
double FormBarWidth(std::size_t entries, double seasonLength);
double FormBarHeight(double entry);

// The perks' counters: green while running, dark blue once out.
inline constexpr std::uint32_t PerkRunningColour = 0x339900;
inline constexpr std::uint32_t PerkIdleColour = 0x000033;
std::string PerkGamesText(const Value& counter);

// "1st Pick.", "22nd Pick.", "11th Pick." ...
std::string PickText(double pick);
// The draft part of the awards line: "Drafted 2015 1st Round, 3rd Pick.", "Drafted 2013" or "".
std::string DraftText(const Value& player);
// The draft part followed by every award won, each after a blank; "None" when both are empty.
std::string AwardsText(const Value& player);

}  // namespace qx::people::profile

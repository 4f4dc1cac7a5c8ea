// The page's rules as tables: intensity labels and their cycle, the tempo cycle and its bars,
// and the seven defence sets with their modifiers and diagram.
#include <cmath>

#include "match/gameplan/gameplan.h"

namespace qx::match {

namespace {

// The index of a setting in a cycle; -1 when it is not one of its values.
template <std::size_t N>
int placeInCycle(const Value& setting, const std::array<int, N>& cycle) {
  const double v = setting.num();
  for (std::size_t k = 0; k < N; ++k)
    if (v == cycle[k]) return static_cast<int>(k);
  return -1;
}

constexpr std::array<int, 5> IntensityCycle = {0, 2, 5, -5, -2};
constexpr std::array<int, 5> TempoCycle = {0, 3, 5, -5, -3};

constexpr std::array<DefenceSet, DefenceSetCount> DefenceSets = {{
    {"Half Court Man 2 Man",
     {0, 0, 0, 0, 0, 0, 0, 0, 0},
     {{{762, 210}, {672, 210}, {570, 140}, {570, 290}, {520, 210}}}},
    {"Full Court Man 2 Man",
     {0, 0, -50, 75, 25, 50, 25, 35, 25},
     {{{870, 210}, {762, 210}, {620, 140}, {620, 290}, {520, 210}}}},
    {"Full Court Trap",
     {0, 0, -75, 100, 25, 50, 30, 30, 30},
     {{{870, 210}, {762, 140}, {762, 290}, {620, 210}, {520, 210}}}},
    {"Half Court Trap",
     {0, 0, -50, 75, 0, -25, 20, 25, 25},
     {{{762, 210}, {672, 140}, {672, 290}, {620, 210}, {520, 210}}}},
    {"3-2 Zone",
     {0, 0, 25, -50, -25, 0, 0, 0, -40},
     {{{620, 210}, {570, 130}, {570, 290}, {520, 175}, {520, 247}}}},
    {"2-3 Zone",
     {0, 0, 100, -100, -75, 50, 0, -30, 20},
     {{{610, 247}, {610, 165}, {520, 290}, {520, 140}, {520, 210}}}},
    {"1-2-2 Zone",
     {0, 0, 50, -50, -50, 25, 0, -20, -20},
     {{{640, 210}, {580, 145}, {580, 275}, {520, 175}, {520, 247}}}},
}};

}  // namespace

IntensityLook IntensityLookOf(const Value& setting) {
  const double v = setting.num();
  if (v == 5) return {"Max", 0xFF0000};
  if (v == 2) return {"High", 0xFF9933};
  if (v == -2) return {"Low", 0x00FF00};
  if (v == -5) return {"Min", 0x00CCFF};
  return {"Norm", 0xFFFFFF};
}

int NextIntensity(const Value& setting) {
  const int at = placeInCycle(setting, IntensityCycle);
  // A value outside the cycle counts as Norm, so the press gives High.
  return IntensityCycle[static_cast<std::size_t>(at < 0 ? 1 : (at + 1) % 5)];
}

int NextTempo(const Value& setting) {
  const int at = placeInCycle(setting, TempoCycle);
  if (at < 0) return 5;
  return TempoCycle[static_cast<std::size_t>((at + 1) % 5)];
}

TempoBar TempoBarOf(const Value& setting) {
  const double v = setting.num();
  if (v == 5) return {720, 106};
  if (v == 0) return {720, 0};
  if (v == -3) return {665, 53};
  if (v == -5) return {612, 106};
  return {720, 53};
}

const DefenceSet* DefenceSetOf(const Value& scheme) {
  const double s = scheme.num();
  if (!(s >= 1 && s <= DefenceSetCount) || s != std::floor(s)) return nullptr;
  return &DefenceSets[static_cast<std::size_t>(s) - 1];
}

}  // namespace qx::match

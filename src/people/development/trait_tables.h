// What each trait does in the trait step while it is active, and what it takes to gain one.
// Per-step changes are given per season: the step divides them by the season length.
#pragma once
#include <array>

#include "model/player_record.h"

namespace qx::people::development {

// The teammate effects; the teammate's values are bounded only on the side they move to.
struct TeammateEffect {
  double morale = 0;
  double personality = 0;
  bool setsModifier = false;
  constexpr bool any() const { return morale != 0 || personality != 0 || setsModifier; }
};

struct TraitEffect {
  int trait;
  double fame = 0;
  double personality = 0;
  double energy = 0;
  double morale = 0;
  // The development modifier the trait sets on its holder, 0 for none.
  double modifier = 0;
  // Bi-Polar: morale moves by a draw in [-20, 20), whatever the season length.
  bool moodSwing = false;
  TeammateEffect teammate = {};
};

using namespace model;
inline constexpr std::array<TraitEffect, 21> kTraitEffects = {{
    {.trait = PlayerTraitMovieStar, .fame = 20, .personality = 6},
    {.trait = PlayerTraitAdultHomeMovieStar, .fame = 8, .personality = -4, .energy = -40},
    {.trait = PlayerTraitCracky, .fame = -18, .personality = -7, .energy = 80, .modifier = -100},
    {.trait = PlayerTraitCoachChoker, .fame = -12, .personality = -4, .modifier = -100},
    {.trait = PlayerTraitJerk, .fame = -8, .personality = -7, .teammate = {.morale = -100}},
    {.trait = PlayerTraitRoidRage, .fame = -16, .personality = -8, .energy = 100, .modifier = 100},
    {.trait = PlayerTraitNarcoleptic, .energy = 100, .modifier = -100},
    {.trait = PlayerTraitBiPolar, .personality = -5, .moodSwing = true},
    {.trait = PlayerTraitFamilyMan,
     .personality = 5,
     .energy = -30,
     .morale = 30,
     .modifier = -100},
    {.trait = PlayerTraitMotivated, .energy = 100, .modifier = 100},
    {.trait = PlayerTraitJunkFoodAddict, .energy = -100, .modifier = -100},
    {.trait = PlayerTraitGreatRelations, .teammate = {.morale = 100, .personality = 30}},
    {.trait = PlayerTraitTeamUnrest, .teammate = {.morale = -100, .personality = -30}},
    {.trait = PlayerTraitWolfPack, .teammate = {.morale = 60, .personality = 30}},
    {.trait = PlayerTraitNiceGuy, .teammate = {.morale = 100}},
    {.trait = PlayerTraitOriginalGangster, .fame = -17, .personality = -8},
    {.trait = PlayerTraitWeTalkinBoutPractice, .energy = 100, .modifier = -100},
    {.trait = PlayerTraitSigningAutographs, .fame = 9, .personality = 8, .morale = 40},
    {.trait = PlayerTraitGenerousWithTime, .fame = 14, .personality = 7, .morale = 40},
    {.trait = PlayerTraitPassionateForTheTeam, .teammate = {.morale = 100, .setsModifier = true}},
    {.trait = PlayerTraitCourtGeneral, .teammate = {.setsModifier = true}},
}};

// What a roll's condition looks at, and the column that holds it.
enum class Measure { None, Fame, Personality, Morale, Energy, Value, StepsWithTeam };
inline constexpr std::array<int, 7> kMeasureColumns = {
    -1,          PlayerFlashiness,   PlayerPersonality, PlayerMorale, PlayerFatigue,
    PlayerValue, PlayerGamesWithTeam};

// One condition of a roll: a value strictly above or below a bound. A bound on the steps with
// the team is a share of the season length.
struct TraitNeed {
  Measure measure = Measure::None;
  bool above = false;
  double bound = 0;
  double perSeason = 0;
};

// A rolled trait: gained when its needs hold and a draw in [0, 1000) exceeds the threshold.
struct TraitRoll {
  int trait;
  double threshold;
  std::array<TraitNeed, 4> needs;
};

inline constexpr TraitNeed FameAbove(double b) {
  return {Measure::Fame, true, b};
}
inline constexpr TraitNeed PersonalityAbove(double b) {
  return {Measure::Personality, true, b};
}
inline constexpr TraitNeed PersonalityBelow(double b) {
  return {Measure::Personality, false, b};
}
inline constexpr TraitNeed MoraleAbove(double b) {
  return {Measure::Morale, true, b};
}
inline constexpr TraitNeed MoraleBelow(double b) {
  return {Measure::Morale, false, b};
}
inline constexpr TraitNeed EnergyBelow(double b) {
  return {Measure::Energy, false, b};
}

// The twenty traits rolled in column order, before Future Hall Of Fame.
inline constexpr std::array<TraitRoll, 20> kTraitRolls = {{
    {PlayerTraitMovieStar, 995, {FameAbove(60), PersonalityAbove(60), MoraleAbove(60)}},
    {PlayerTraitAdultHomeMovieStar, 995, {FameAbove(60), PersonalityBelow(60)}},
    {PlayerTraitCracky, 991, {PersonalityBelow(60), MoraleBelow(60)}},
    {PlayerTraitCoachChoker, 990, {PersonalityBelow(50), MoraleBelow(40)}},
    {PlayerTraitJerk, 991, {PersonalityBelow(60)}},
    {PlayerTraitRoidRage, 991, {PersonalityBelow(60), MoraleBelow(80)}},
    {PlayerTraitNarcoleptic, 992, {EnergyBelow(70)}},
    {PlayerTraitBiPolar, 992, {MoraleBelow(50)}},
    {PlayerTraitFamilyMan, 993, {PersonalityAbove(90)}},
    {PlayerTraitMotivated, 992, {MoraleAbove(90)}},
    {PlayerTraitJunkFoodAddict, 992, {MoraleBelow(70)}},
    {PlayerTraitGreatRelations, 993, {PersonalityAbove(90), MoraleAbove(90)}},
    {PlayerTraitTeamUnrest, 993, {PersonalityBelow(50), MoraleBelow(30)}},
    {PlayerTraitWolfPack, 994, {PersonalityAbove(90), MoraleAbove(90)}},
    {PlayerTraitNiceGuy, 994, {PersonalityAbove(90)}},
    {PlayerTraitHomeCrowdFighter, 991, {PersonalityBelow(20)}},
    {PlayerTraitOriginalGangster, 991, {PersonalityBelow(30)}},
    {PlayerTraitWeTalkinBoutPractice, 991, {PersonalityBelow(40)}},
    {PlayerTraitSigningAutographs, 993, {PersonalityAbove(70)}},
    {PlayerTraitGenerousWithTime, 994, {PersonalityAbove(60)}},
}};

// The two traits of long service, rolled after Future Hall Of Fame.
inline constexpr std::array<TraitRoll, 2> kServiceRolls = {{
    {PlayerTraitHomeTownHero,
     990,
     {PersonalityAbove(50), MoraleAbove(80), TraitNeed{Measure::Value, true, 70},
      TraitNeed{Measure::StepsWithTeam, true, 0, 5.2}}},
    {PlayerTraitPassionateForTheTeam,
     994,
     {PersonalityAbove(50), MoraleAbove(80), TraitNeed{Measure::StepsWithTeam, true, 0, 3.2}}},
}};

// Future Hall Of Fame comes with more award entries than this, all seven lists together.
inline constexpr int HallOfFameAwardEntries = 12;
// No trait is rolled once this many are counted in the step.
inline constexpr int MostTraitsRolledBelow = 6;

}  // namespace qx::people::development

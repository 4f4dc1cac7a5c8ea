// Player record columns 209-305: form lists, training levels and load, jerseys, perks, traits
// with their bookkeeping, and the statline copies two pre-game modifiers keep for one game.
#pragma once
#include <array>
#include <string_view>

#include "model/columns.h"

namespace qx::model {

// Form lists: entry 0 is the seed, each development step appends one entry.
inline constexpr int PlayerFormInsideShotAttempts = 209;
// The order of these columns is shared by the labels, the training levels and the ranges below, so
// no list can be moved or inserted on its own.
inline constexpr int PlayerFormOutsideShotAttempts = 210;
inline constexpr int PlayerFormInsideShotAccuracy = 211;
inline constexpr int PlayerFormOutsideShotAccuracy = 212;
inline constexpr int PlayerFormOffensiveRebounding = 213;
inline constexpr int PlayerFormDefensiveRebounding = 214;
inline constexpr int PlayerFormPassing = 215;
inline constexpr int PlayerFormSteals = 216;
inline constexpr int PlayerFormBlocks = 217;
inline constexpr int PlayerFormStamina = 218;
inline constexpr int PlayerFormDefence = 219;
inline constexpr int PlayerFormFastBreak = 220;
inline constexpr int PlayerFormFreeThrows = 221;
// Last of the developed lists; a new developed list would have to stand before the end of that
// range and get its own label.
inline constexpr int PlayerFormBallSecurity = 222;
// Just past the developed range, so it has no entry in PlayerFormLabels, yet it does have a
// training level in column 241.
inline constexpr int PlayerFormFlashiness = 223;
// This list and PlayerFormDrawFouls have no training level: adding 18 to 224 or 225 gives 242 or
// 243, which lie beyond the last level.
inline constexpr int PlayerFormPotential = 224;
inline constexpr int PlayerFormDrawFouls = 225;
inline constexpr int PlayerUnused226 = 226;
// The fourteen developed lists (written back into the statline), and all seventeen.
inline constexpr ColumnRange PlayerDevelopedForms = {PlayerFormInsideShotAttempts,
                                                     PlayerFormBallSecurity};
// Both ends of a ColumnRange belong to it: 209 to 225 is seventeen columns, so a loop has to run
// up to and including the last.
inline constexpr ColumnRange PlayerFormLists = {PlayerFormInsideShotAttempts, PlayerFormDrawFouls};
// The Form page's label of each developed list, in column order.
inline constexpr std::array<std::string_view, 14> PlayerFormLabels = {"Inside Shot Attempts",
                                                                      "Outside Shot Attempts",
                                                                      "Inside Shot Accuracy",
                                                                      "Outside Shot Accuracy",
                                                                      "Offensive Rebounding",
                                                                      "Defensive Rebounding",
                                                                      "Passing",
                                                                      "Steals",
                                                                      "Blocks",
                                                                      "Stamina",
                                                                      "Defence",
                                                                      "Fast Break",
                                                                      "Free Throws",
                                                                      "Ball Security"};

// Training levels 0-5 of lists 209-223: the level of the list in column c stands in c + 18.
inline constexpr int PlayerTrainingInsideShotAttempts = 227;
// These follow the form lists one for one; swapping two of them here without swapping their lists
// would train the wrong rating.
inline constexpr int PlayerTrainingOutsideShotAttempts = 228;
inline constexpr int PlayerTrainingInsideShotAccuracy = 229;
inline constexpr int PlayerTrainingOutsideShotAccuracy = 230;
inline constexpr int PlayerTrainingOffensiveRebounding = 231;
inline constexpr int PlayerTrainingDefensiveRebounding = 232;
inline constexpr int PlayerTrainingPassing = 233;
inline constexpr int PlayerTrainingSteals = 234;
inline constexpr int PlayerTrainingBlocks = 235;
inline constexpr int PlayerTrainingStamina = 236;
inline constexpr int PlayerTrainingDefence = 237;
inline constexpr int PlayerTrainingFastBreak = 238;
inline constexpr int PlayerTrainingFreeThrows = 239;
inline constexpr int PlayerTrainingBallSecurity = 240;
// Left out of the load: it stands after PlayerTrainingBallSecurity, where PlayerTrainingLevels
// ends.
inline constexpr int PlayerTrainingFlashiness = 241;
// Works out to 227 - 209 = 18. Passing, for example, has its list in 215 and its level in 215 + 18
// = 233. Valid only for lists 209 to 223.
inline constexpr int PlayerTrainingFromForm =
    PlayerTrainingInsideShotAttempts - PlayerFormInsideShotAttempts;
// The fourteen levels the load adds up, and all fifteen.
inline constexpr ColumnRange PlayerTrainingLevels = {PlayerTrainingInsideShotAttempts,
                                                     PlayerTrainingBallSecurity};
// For work on every level, not for the load: with Flashiness counted, fifteen normal levels would
// add up to 30 and no longer match PlayerTrainingNormalLoad.
inline constexpr ColumnRange PlayerAllTrainingLevels = {PlayerTrainingInsideShotAttempts,
                                                        PlayerTrainingFlashiness};
inline constexpr ColumnRange PlayerUnused242to244 = {242, 244};
// A level, not a column. PlayerTrainingNormalLoad rests on it: 14 levels x 2 = 28, so a change
// here needs the same change there.
inline constexpr int PlayerTrainingNormalLevel = 2;
// Also the last valid index of PlayerTrainingLevelWords, which has six entries; a level above 5
// would read past its end.
inline constexpr int PlayerTrainingMaxLevel = 5;
// The load of fourteen normal levels, and the load at which no level can be raised.
inline constexpr int PlayerTrainingNormalLoad = 28;
// Ten above the normal load, so a player with fourteen normal levels can take ten single raises
// before he reaches it. All fourteen at the top level would be 70, so the limit forces a choice
// between them.
inline constexpr int PlayerTrainingLoadLimit = 38;
// The Form page's words for levels 0 to 5.
inline constexpr std::array<std::string_view, 6> PlayerTrainingLevelWords = {
    "Not Training",        "Low Level Training",       "Normal Level Training",
    "High Level Training", "Very High Level Training", "Extreme Training"};

// Outside both level ranges, so a loop that sums or resets the levels does not touch it.
inline constexpr int PlayerTrainingTotal = 245;
inline constexpr int PlayerJoinedDraft = 246;

// Jerseys.
inline constexpr int PlayerJerseysSold = 247;
inline constexpr int PlayerJerseyUnits = 248;
inline constexpr int PlayerJerseyPrice = 249;
// A price, not a column number like the three constants above it. Used as an index it would reach
// column 33, which is PlayerGameFGA.
inline constexpr int PlayerJerseyStartPrice = 33;

// Perks: the games left of each; active only while above 0.
inline constexpr int PlayerPerkMoraleAndRest = 250;
// Perks are numbered from 1 but their columns start at 250, so perk n stands in column 249 + n;
// this one is perk 2.
inline constexpr int PlayerPerkPersonalityOverFame = 251;
inline constexpr int PlayerPerkPersonalityAndFame = 252;
inline constexpr int PlayerPerkFameAndRest = 253;
inline constexpr int PlayerPerkFameOverPersonality = 254;
inline constexpr int PlayerPerkExtraRest = 255;
inline constexpr int PlayerPerkExtraDevelopment = 256;
inline constexpr int PlayerPerkPersonalityOverRest = 257;
// Eight columns, matched by position with PlayerPerkPrices: the index of a price is the perk's
// column minus 250. PlayerPerkExtraDevelopment gives 256 - 250 = 6, a price of 0.02 million, or
// 20,000.
inline constexpr ColumnRange PlayerPerks = {PlayerPerkMoraleAndRest, PlayerPerkPersonalityOverRest};
// The price in millions of perks 1 to 8, in column order.
inline constexpr std::array<double, 8> PlayerPerkPrices = {0.02, 0.01, 0.005, 0.005,
                                                           0.02, 0.01, 0.02,  0.02};

// Trait bookkeeping.
inline constexpr int PlayerActiveTraits = 258;
// Both bookkeeping columns stand before PlayerTraits, so a pass over the trait range neither
// counts nor clears them.
inline constexpr int PlayerNewTraits = 259;

// Traits: active while above 0.
inline constexpr int PlayerTraitMovieStar = 260;
// The numbering is repeated by the rows of PlayerTraitTable: column 260 + i is row i.
inline constexpr int PlayerTraitAdultHomeMovieStar = 261;
inline constexpr int PlayerTraitCracky = 262;
inline constexpr int PlayerTraitCoachChoker = 263;
inline constexpr int PlayerTraitJerk = 264;
inline constexpr int PlayerTraitRoidRage = 265;
inline constexpr int PlayerTraitNarcoleptic = 266;
inline constexpr int PlayerTraitBiPolar = 267;
inline constexpr int PlayerTraitFamilyMan = 268;
inline constexpr int PlayerTraitMotivated = 269;
inline constexpr int PlayerTraitJunkFoodAddict = 270;
// A countdown trait, which is why it is missing from PlayerOnTeamTraits although one kind of reset
// clears it as well.
inline constexpr int PlayerTraitGreatRelations = 271;
inline constexpr int PlayerTraitTeamUnrest = 272;
inline constexpr int PlayerTraitWolfPack = 273;
inline constexpr int PlayerTraitNiceGuy = 274;
inline constexpr int PlayerTraitHomeCrowdFighter = 275;
inline constexpr int PlayerTraitOriginalGangster = 276;
inline constexpr int PlayerTraitWeTalkinBoutPractice = 277;
inline constexpr int PlayerTraitSigningAutographs = 278;
inline constexpr int PlayerTraitGenerousWithTime = 279;
inline constexpr int PlayerTraitDaddysBoy = 280;
inline constexpr int PlayerTraitExplosive = 281;
inline constexpr int PlayerTraitFutureHallOfFame = 282;
// On-team traits are not contiguous: this one and the next stand between lasting ones. Pick traits
// by their kind in the table, never by a span of columns.
inline constexpr int PlayerTraitHomeTownHero = 283;
inline constexpr int PlayerTraitPassionateForTheTeam = 284;
inline constexpr int PlayerTraitInternationalHero = 285;
inline constexpr int PlayerTraitGoodLooking = 286;
inline constexpr int PlayerTraitCourtGeneral = 287;
inline constexpr int PlayerTraitShowPony = 288;
inline constexpr int PlayerTraitNoShow = 289;
// Thirty columns, 260 to 289, with PlayerPotentialModifier directly behind them, so a further
// trait cannot simply take the next number.
inline constexpr ColumnRange PlayerTraits = {PlayerTraitMovieStar, PlayerTraitNoShow};

// How a trait lasts: a countdown of k x SeasonLength trait steps, while on the team, or for
// ever.
enum class TraitKind { Countdown, OnTeam, Lasting };
// The record itself holds only a number for each trait; what that number means, a countdown or a
// mere mark, has to be looked up here by column. With a share of 0.5 and a season of 80, a
// countdown lasts 40 trait steps.
struct TraitInfo {
  int column;
  std::string_view badge;
  TraitKind kind;
  double seasonShare;  // k of a countdown trait, 0 otherwise
};
// In column order without gaps, so row column - 260 describes a trait: 276 gives row 16, badge
// "OG". Sixteen rows are countdowns, six last while on the team and eight are lasting. The six
// on-team rows are the same traits as PlayerOnTeamTraits, so a change of kind has to be made in
// both places.
inline constexpr std::array<TraitInfo, 30> PlayerTraitTable = {{
    {PlayerTraitMovieStar, "MS", TraitKind::Countdown, 0.6},
    {PlayerTraitAdultHomeMovieStar, "XX", TraitKind::Countdown, 0.5},
    {PlayerTraitCracky, "CR", TraitKind::Countdown, 0.4},
    {PlayerTraitCoachChoker, "CC", TraitKind::Countdown, 0.6},
    {PlayerTraitJerk, "JK", TraitKind::Countdown, 0.2},
    {PlayerTraitRoidRage, "RR", TraitKind::Countdown, 0.4},
    {PlayerTraitNarcoleptic, "NR", TraitKind::Countdown, 0.4},
    {PlayerTraitBiPolar, "BP", TraitKind::Countdown, 0.3},
    {PlayerTraitFamilyMan, "FM", TraitKind::Countdown, 0.4},
    {PlayerTraitMotivated, "MO", TraitKind::Countdown, 0.4},
    {PlayerTraitJunkFoodAddict, "JF", TraitKind::Countdown, 0.4},
    {PlayerTraitGreatRelations, "GR", TraitKind::Countdown, 0.7},
    {PlayerTraitTeamUnrest, "TU", TraitKind::OnTeam, 0},
    {PlayerTraitWolfPack, "WP", TraitKind::OnTeam, 0},
    {PlayerTraitNiceGuy, "NG", TraitKind::OnTeam, 0},
    {PlayerTraitHomeCrowdFighter, "CF", TraitKind::OnTeam, 0},
    {PlayerTraitOriginalGangster, "OG", TraitKind::Countdown, 0.7},
    {PlayerTraitWeTalkinBoutPractice, "PR", TraitKind::Countdown, 0.5},
    {PlayerTraitSigningAutographs, "SA", TraitKind::Countdown, 0.6},
    {PlayerTraitGenerousWithTime, "GT", TraitKind::Countdown, 0.7},
    {PlayerTraitDaddysBoy, "DB", TraitKind::Lasting, 0},
    {PlayerTraitExplosive, "EX", TraitKind::Lasting, 0},
    {PlayerTraitFutureHallOfFame, "HF", TraitKind::Lasting, 0},
    {PlayerTraitHomeTownHero, "HH", TraitKind::OnTeam, 0},
    {PlayerTraitPassionateForTheTeam, "PT", TraitKind::OnTeam, 0},
    {PlayerTraitInternationalHero, "IH", TraitKind::Lasting, 0},
    {PlayerTraitGoodLooking, "GL", TraitKind::Lasting, 0},
    {PlayerTraitCourtGeneral, "CG", TraitKind::Lasting, 0},
    {PlayerTraitShowPony, "SP", TraitKind::Lasting, 0},
    {PlayerTraitNoShow, "NS", TraitKind::Lasting, 0},
}};
// The traits a team change clears (with 271 for ResetPlayersVars only).
inline constexpr std::array<int, 6> PlayerOnTeamTraits = {
    PlayerTraitTeamUnrest,       PlayerTraitWolfPack,     PlayerTraitNiceGuy,
    PlayerTraitHomeCrowdFighter, PlayerTraitHomeTownHero, PlayerTraitPassionateForTheTeam};

// The development modifier traits set, the count of trait steps with the current team and
// the last Explosive roll.
inline constexpr int PlayerPotentialModifier = 290;
// Advances by trait steps, the same unit the countdown traits are measured in.
inline constexpr int PlayerGamesWithTeam = 291;
inline constexpr int PlayerExplosiveHotGame = 292;

// Statline copies the Explosive modifier keeps for one game.
inline constexpr int PlayerExplosiveSavedStatlineInsideFGA = 293;
// The copies put both attempts before both accuracies, while the statline alternates them: columns
// 12, 14, 13 and 15 go with 293, 294, 295 and 296. Copying the block with one fixed offset would
// swap attempts and accuracy, so each pair has to be named.
inline constexpr int PlayerExplosiveSavedStatlineTPA = 294;
inline constexpr int PlayerExplosiveSavedStatlineInsideFGP = 295;
inline constexpr int PlayerExplosiveSavedStatlineTPP = 296;
// Statline copies the head-coach modifier keeps for one game.
inline constexpr int PlayerCoachSavedStatlineInsideFGP = 297;
// Inside accuracy and three-point accuracy have a copy in this group and in the Explosive one, so
// neither modifier overwrites what the other has saved.
inline constexpr int PlayerCoachSavedStatlineTPP = 298;
// From here on the sources are scattered too, turnovers coming from column 9 and assists from
// column 20, so these copies also need explicit pairs.
inline constexpr int PlayerCoachSavedStatlineTO = 299;
inline constexpr int PlayerCoachSavedStatlineAST = 300;
inline constexpr int PlayerCoachSavedStatlineOREB = 301;
inline constexpr int PlayerCoachSavedStatlineDREB = 302;
inline constexpr int PlayerCoachSavedStatlineSTL = 303;
inline constexpr int PlayerCoachSavedStatlineBLK = 304;
// The one copy here taken from a direct rating, PlayerStaminaRating in column 25, rather than from
// a statline column.
inline constexpr int PlayerCoachSavedStaminaRating = 305;
// Four columns, 293 to 296; the coach's copies begin right after them.
inline constexpr ColumnRange PlayerExplosiveSavedCopies = {PlayerExplosiveSavedStatlineInsideFGA,
                                                           PlayerExplosiveSavedStatlineTPP};
// Nine columns, 297 to 305. Together the two ranges cover 293 to 305 without a gap or an overlap,
// so one can be cleared without disturbing the other.
inline constexpr ColumnRange PlayerCoachSavedCopies = {PlayerCoachSavedStatlineInsideFGP,
                                                       PlayerCoachSavedStaminaRating};

}  // namespace qx::model

// Player record columns 111-145: injury, the standing free-agency offer, birthplace and body,
// the scouting flags of draft-class and prospect records, and the draft record.
#pragma once
#include "model/columns.h"

namespace qx::model {

// The name of the latest injury (the number 0 before the first) and the games still out.
inline constexpr int PlayerInjury = 111;
inline constexpr int PlayerInjuryGames = 112;

// The standing offer: it stands while PlayerOfferTeam is above -1 (unset counts as none).
inline constexpr int PlayerOfferSalary = 113;
inline constexpr int PlayerOfferYears = 114;
inline constexpr int PlayerOfferTeam = 115;
inline constexpr int PlayerOffersMade = 116;
inline constexpr int PlayerOfferWeeks = 117;
inline constexpr int PlayerNoOffer = -1;

// Birthplace: "USA" with a state for an American-born rookie, "" as the state abroad, and 0
// in all three for factory players.
inline constexpr int PlayerHomeCountry = 118;
inline constexpr int PlayerHomeState = 119;
inline constexpr int PlayerHomeCity = 120;

// Body: centimetres, pounds, and the feet-and-inches text made from the centimetres.
inline constexpr int PlayerHeightCm = 121;
inline constexpr int PlayerWeight = 122;
inline constexpr int PlayerHeight = 123;

// Scouting flags: 1 once the user's scout has revealed the rating.
inline constexpr int PlayerScoutedValue = 124;
inline constexpr int PlayerScoutedExpectation = 125;
inline constexpr int PlayerScoutedPersonality = 126;
inline constexpr int PlayerScoutedShootingTendency = 127;
inline constexpr int PlayerScoutedInsideAttempts = 128;
inline constexpr int PlayerScoutedLongRangeAttempts = 129;
inline constexpr int PlayerScoutedInsideAccuracy = 130;
inline constexpr int PlayerScoutedOutsideAccuracy = 131;
inline constexpr int PlayerScoutedRebounding = 132;
inline constexpr int PlayerScoutedPassing = 133;
inline constexpr int PlayerScoutedSteals = 134;
inline constexpr int PlayerScoutedBlocks = 135;
inline constexpr int PlayerScoutedStamina = 136;
inline constexpr int PlayerScoutedDefence = 137;
inline constexpr int PlayerScoutedFastBreak = 138;
inline constexpr int PlayerScoutedBallSecurity = 139;
inline constexpr int PlayerScoutedFlashiness = 140;
inline constexpr int PlayerScoutedStats = 141;

// The draft record, written by the pick.
inline constexpr int PlayerDraftYear = 142;
inline constexpr int PlayerDraftRound = 143;
inline constexpr int PlayerDraftPick = 144;
// Before the pick the potential flag (1 = grade revealed); from the pick on the drafting
// team's TeamCity text, which no longer reads as revealed.
inline constexpr int PlayerScoutedPotential = 145;

// The seventeen flags the row badge counts and Value's reveal needs more than 13 of.
inline constexpr ColumnRange PlayerScoutedRatings = {PlayerScoutedExpectation, PlayerScoutedStats};
// Every flag a scouting action may set to 1 (the potential flag aside).
inline constexpr ColumnRange PlayerScoutFlags = {PlayerScoutedValue, PlayerScoutedStats};
// The factory players drafted in this year count as rookies in the first season.
inline constexpr int FactoryRookieDraftYear = 2013;

}  // namespace qx::model

// Player record columns 0-31: identity, the statline (the base statistics most displayed
// ratings are computed from) interleaved with six direct ratings, and the contract.
// Columns 0-31 are defined in every record of every list.
#pragma once
#include <array>
#include <string_view>

#include "model/columns.h"

namespace qx::model {

inline constexpr int PlayerFirstName = 0;
inline constexpr int PlayerLastName = 1;
// A team tag text in factory rows; "Rk" and then the points per game of the own statline in
// draft-class and prospect records.
inline constexpr int PlayerStatlinePPG = 2;
inline constexpr int PlayerPosition = 3;
inline constexpr int PlayerAge = 4;
// Games and Minutes never change after creation; no writer lets either reach 0.
inline constexpr int PlayerStatlineGames = 5;
inline constexpr int PlayerStatlineMinutes = 6;
inline constexpr int PlayerTeam = 7;
inline constexpr int PlayerDefence = 8;
inline constexpr int PlayerStatlineTO = 9;
inline constexpr int PlayerStatlineFTA = 10;
inline constexpr int PlayerStatlineFTP = 11;
inline constexpr int PlayerStatlineInsideFGA = 12;
inline constexpr int PlayerStatlineInsideFGP = 13;
inline constexpr int PlayerStatlineTPA = 14;
inline constexpr int PlayerStatlineTPP = 15;
inline constexpr int PlayerStatlineOREB = 16;
inline constexpr int PlayerFlashiness = 17;
inline constexpr int PlayerStatlineDREB = 18;
inline constexpr int PlayerFastBreak = 19;
inline constexpr int PlayerStatlineAST = 20;
inline constexpr int PlayerPersonality = 21;
inline constexpr int PlayerPotential = 22;
inline constexpr int PlayerStatlineSTL = 23;
inline constexpr int PlayerStatlineBLK = 24;
inline constexpr int PlayerStaminaRating = 25;
// The record's own index in its list.
inline constexpr int PlayerID = 26;
inline constexpr int PlayerSalary = 27;
inline constexpr int PlayerValue = 28;
inline constexpr int PlayerContractYears = 29;
inline constexpr int PlayerDesire = 30;
inline constexpr int PlayerExpectation = 31;

inline constexpr ColumnRange PlayerIdentityColumns = {PlayerFirstName, PlayerExpectation};

// PlayerTeam codes besides a team index (0-29, or 30 for the founded team).
inline constexpr int PlayerFreeAgent = -1;
inline constexpr int PlayerRetiredThisOffSeason = -2;
inline constexpr int PlayerOutOfLeague = -3;
inline constexpr int PlayerJoinedStaff = -4;

// PlayerPosition codes; the starter slots of a roster hold them in the order C, PF, SF, SG, PG.
inline constexpr std::array<std::string_view, 5> PlayerPositions = {"PG", "SG", "SF", "PF", "C"};
inline constexpr std::array<std::string_view, 5> StarterSlotPositions = {"C", "PF", "SF", "SG",
                                                                         "PG"};

}  // namespace qx::model

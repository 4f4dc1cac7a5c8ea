// Player record columns 32-110: the box of the current game, energy, the season and playoff
// totals, match settings and running state, and two bookkeeping columns.
#pragma once
#include "model/columns.h"

namespace qx::model {

// The three statistic blocks hold the same statistics in the same order; the season and
// playoff blocks add games played. A block's column is its first column plus the offset.
inline constexpr int StatSeconds = 0;
inline constexpr int StatFGA = 1;
inline constexpr int StatFGM = 2;
inline constexpr int StatTPA = 3;
inline constexpr int StatTPM = 4;
inline constexpr int StatFTA = 5;
inline constexpr int StatFTM = 6;
inline constexpr int StatOREB = 7;
inline constexpr int StatDREB = 8;
inline constexpr int StatBLK = 9;
inline constexpr int StatSTL = 10;
inline constexpr int StatAST = 11;
inline constexpr int StatTO = 12;
inline constexpr int StatPTS = 13;
inline constexpr int StatGP = 14;

// Box of the current (or last) game.
inline constexpr int PlayerGameSeconds = 32;
inline constexpr int PlayerGameFGA = 33;
inline constexpr int PlayerGameFGM = 34;
inline constexpr int PlayerGameTPA = 35;
inline constexpr int PlayerGameTPM = 36;
inline constexpr int PlayerGameFTA = 37;
inline constexpr int PlayerGameFTM = 38;
inline constexpr int PlayerGameOREB = 39;
inline constexpr int PlayerGameDREB = 40;
inline constexpr int PlayerGameBLK = 41;
inline constexpr int PlayerGameSTL = 42;
inline constexpr int PlayerGameAST = 43;
inline constexpr int PlayerGameTO = 44;
inline constexpr int PlayerGamePTS = 45;

// Energy, 100 fresh: the live value, and a second one that play never changes.
inline constexpr int PlayerFatigue = 46;
inline constexpr int PlayerFatigue2 = 47;

// Regular-season totals.
inline constexpr int PlayerSeasonSeconds = 48;
inline constexpr int PlayerSeasonFGA = 49;
inline constexpr int PlayerSeasonFGM = 50;
inline constexpr int PlayerSeasonTPA = 51;
inline constexpr int PlayerSeasonTPM = 52;
inline constexpr int PlayerSeasonFTA = 53;
inline constexpr int PlayerSeasonFTM = 54;
inline constexpr int PlayerSeasonOREB = 55;
inline constexpr int PlayerSeasonDREB = 56;
inline constexpr int PlayerSeasonBLK = 57;
inline constexpr int PlayerSeasonSTL = 58;
inline constexpr int PlayerSeasonAST = 59;
inline constexpr int PlayerSeasonTO = 60;
inline constexpr int PlayerSeasonPTS = 61;
inline constexpr int PlayerSeasonGP = 62;

// Match settings and running state.
inline constexpr int PlayerMins = 63;
inline constexpr int PlayerReserved64 = 64;  // set at creation, read by nothing
inline constexpr int PlayerMorale = 65;
inline constexpr int PlayerReserved66 = 66;  // set at creation, read by nothing
inline constexpr int PlayerGameFouls = 67;
inline constexpr int PlayerReserved68 = 68;
inline constexpr int PlayerShotWeight = 69;
inline constexpr int PlayerDefIntensity = 70;
inline constexpr int PlayerOffIntensity = 71;
inline constexpr int PlayerInsideStreak = 72;
inline constexpr int PlayerOutsideStreak = 73;
inline constexpr int PlayerInsideHotCold = 74;
inline constexpr int PlayerOutsideHotCold = 75;
inline constexpr int PlayerReserved76 = 76;
inline constexpr int PlayerReserved77 = 77;
inline constexpr int PlayerRetiredMark = 78;  // 0 at retirement, read by nothing
inline constexpr int PlayerRetiredText = 79;  // "Player Retired" at retirement, read by nothing
inline constexpr int PlayerLastGameForm = 80;
inline constexpr int PlayerReserved81 = 81;  // written after the user's games, read by nothing
inline constexpr int PlayerDoubleTeamed = 82;

// Playoff totals.
inline constexpr int PlayerPlayoffSeconds = 83;
inline constexpr int PlayerPlayoffFGA = 84;
inline constexpr int PlayerPlayoffFGM = 85;
inline constexpr int PlayerPlayoffTPA = 86;
inline constexpr int PlayerPlayoffTPM = 87;
inline constexpr int PlayerPlayoffFTA = 88;
inline constexpr int PlayerPlayoffFTM = 89;
inline constexpr int PlayerPlayoffOREB = 90;
inline constexpr int PlayerPlayoffDREB = 91;
inline constexpr int PlayerPlayoffBLK = 92;
inline constexpr int PlayerPlayoffSTL = 93;
inline constexpr int PlayerPlayoffAST = 94;
inline constexpr int PlayerPlayoffTO = 95;
inline constexpr int PlayerPlayoffPTS = 96;
inline constexpr int PlayerPlayoffGP = 97;

// Bookkeeping.
inline constexpr int PlayerUnsignedSeasons = 98;
inline constexpr int PlayerSortPlaced = 99;
// No content: 0 from creation, never read.
inline constexpr ColumnRange PlayerReservedTail = {100, 110};

inline constexpr ColumnRange PlayerGameBlock = {PlayerGameSeconds, PlayerGamePTS};
inline constexpr ColumnRange PlayerSeasonBlock = {PlayerSeasonSeconds, PlayerSeasonGP};
inline constexpr ColumnRange PlayerPlayoffBlock = {PlayerPlayoffSeconds, PlayerPlayoffGP};
// The settings and running state the season end sets to 0 with the two totals blocks.
inline constexpr ColumnRange PlayerSeasonEndMatchState = {PlayerDefIntensity, PlayerOutsideHotCold};

}  // namespace qx::model

// Player record columns 146-208: single-game highs, the career lists and the award lists.
// A career or award column is unset until its first entry, then a list of numbers.
#pragma once
#include <array>
#include <string_view>

#include "model/columns.h"

namespace qx::model {

// Single-game highs of the regular season; the playoff highs follow in the same order.
inline constexpr int PlayerHighPTS = 146;
inline constexpr int PlayerHighREB = 147;
inline constexpr int PlayerHighAST = 148;
inline constexpr int PlayerHighSTL = 149;
inline constexpr int PlayerHighBLK = 150;
inline constexpr int PlayerHighTO = 151;
inline constexpr int PlayerHighFGM = 152;
inline constexpr int PlayerHighFGA = 153;
inline constexpr int PlayerHighTPM = 154;
inline constexpr int PlayerHighTPA = 155;
inline constexpr int PlayerHighFTM = 156;
inline constexpr int PlayerHighFTA = 157;
inline constexpr int PlayerPlayoffHighPTS = 158;
inline constexpr int PlayerPlayoffHighREB = 159;
inline constexpr int PlayerPlayoffHighAST = 160;
inline constexpr int PlayerPlayoffHighSTL = 161;
inline constexpr int PlayerPlayoffHighBLK = 162;
inline constexpr int PlayerPlayoffHighTO = 163;
inline constexpr int PlayerPlayoffHighFGM = 164;
inline constexpr int PlayerPlayoffHighFGA = 165;
inline constexpr int PlayerPlayoffHighTPM = 166;
inline constexpr int PlayerPlayoffHighTPA = 167;
inline constexpr int PlayerPlayoffHighFTM = 168;
inline constexpr int PlayerPlayoffHighFTA = 169;
inline constexpr ColumnRange PlayerHighs = {PlayerHighPTS, PlayerHighFTA};
inline constexpr ColumnRange PlayerPlayoffHighs = {PlayerPlayoffHighPTS, PlayerPlayoffHighFTA};

// Career lists: one entry per recorded season. Their order (seconds, points, rebounds ...)
// differs from the statistic blocks; each list column is its block's first column plus the
// Career* offset below.
inline constexpr int CareerSeconds = 0;
inline constexpr int CareerPTS = 1;
inline constexpr int CareerREB = 2;
inline constexpr int CareerAST = 3;
inline constexpr int CareerSTL = 4;
inline constexpr int CareerBLK = 5;
inline constexpr int CareerTO = 6;
inline constexpr int CareerFGM = 7;
inline constexpr int CareerFGA = 8;
inline constexpr int CareerTPM = 9;
inline constexpr int CareerTPA = 10;
inline constexpr int CareerFTM = 11;
inline constexpr int CareerFTA = 12;
inline constexpr int CareerGP = 13;
inline constexpr int CareerTeam = 14;
inline constexpr int CareerYear = 15;

inline constexpr int PlayerCareerSeconds = 170;
inline constexpr int PlayerCareerPTS = 171;
inline constexpr int PlayerCareerREB = 172;
inline constexpr int PlayerCareerAST = 173;
inline constexpr int PlayerCareerSTL = 174;
inline constexpr int PlayerCareerBLK = 175;
inline constexpr int PlayerCareerTO = 176;
inline constexpr int PlayerCareerFGM = 177;
inline constexpr int PlayerCareerFGA = 178;
inline constexpr int PlayerCareerTPM = 179;
inline constexpr int PlayerCareerTPA = 180;
inline constexpr int PlayerCareerFTM = 181;
inline constexpr int PlayerCareerFTA = 182;
inline constexpr int PlayerCareerGP = 183;
inline constexpr int PlayerCareerTeam = 184;
inline constexpr int PlayerCareerYear = 185;
inline constexpr int PlayerPlayoffCareerSeconds = 186;
inline constexpr int PlayerPlayoffCareerPTS = 187;
inline constexpr int PlayerPlayoffCareerREB = 188;
inline constexpr int PlayerPlayoffCareerAST = 189;
inline constexpr int PlayerPlayoffCareerSTL = 190;
inline constexpr int PlayerPlayoffCareerBLK = 191;
inline constexpr int PlayerPlayoffCareerTO = 192;
inline constexpr int PlayerPlayoffCareerFGM = 193;
inline constexpr int PlayerPlayoffCareerFGA = 194;
inline constexpr int PlayerPlayoffCareerTPM = 195;
inline constexpr int PlayerPlayoffCareerTPA = 196;
inline constexpr int PlayerPlayoffCareerFTM = 197;
inline constexpr int PlayerPlayoffCareerFTA = 198;
inline constexpr int PlayerPlayoffCareerGP = 199;
inline constexpr int PlayerPlayoffCareerTeam = 200;
inline constexpr int PlayerPlayoffCareerYear = 201;
inline constexpr ColumnRange PlayerCareerLists = {PlayerCareerSeconds, PlayerCareerYear};
inline constexpr ColumnRange PlayerPlayoffCareerLists = {PlayerPlayoffCareerSeconds,
                                                         PlayerPlayoffCareerYear};

// Award lists: the season years of each award won.
inline constexpr int PlayerAwardRookieOfTheYear = 202;
inline constexpr int PlayerAwardAllStar = 203;
inline constexpr int PlayerAwardNationalSelection = 204;
inline constexpr int PlayerAwardDefensivePlayer = 205;
inline constexpr int PlayerAwardScoringChampion = 206;
inline constexpr int PlayerAwardMVP = 207;
inline constexpr int PlayerAwardFinalsMVP = 208;
inline constexpr ColumnRange PlayerAwards = {PlayerAwardRookieOfTheYear, PlayerAwardFinalsMVP};
// The awards line's label of each list, in column order.
inline constexpr std::array<std::string_view, 7> PlayerAwardLabels = {
    "Rookie of the Year", "All Star", "National Selection", "Defensive Player of the Year",
    "Scoring Champion",   "MVP",      "Finals MVP"};

}  // namespace qx::model

// The team record: one numbered array of 99 columns, the layout of TeamInfo and DefaultTeam.
// Players, coaches, schedule rows, pick lists and the bracket refer to a team by row index.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/value.h"
#include "model/columns.h"

namespace qx::model {

inline constexpr int TeamColumnCount = 99;
// Rows 0-29 are the league; row 30 exists only in a game whose user founded a team.
inline constexpr int LeagueTeamCount = 30;
inline constexpr int FoundedTeamIndex = 30;
inline constexpr int MaxTeamRows = 31;

// Identity.
inline constexpr int TeamNickname = 0;
inline constexpr int TeamCity = 1;
inline constexpr int TeamCountry = 2;
inline constexpr int TeamCityState = 3;
inline constexpr int TeamArena = 4;
inline constexpr int TeamCapacity = 5;
inline constexpr int TeamPopulation = 6;
inline constexpr int TeamIndex = 7;
inline constexpr int TeamDivision = 8;
inline constexpr int TeamFactoryFigure = 9;

// Results, series and counters.
inline constexpr int TeamSalary = 10;
inline constexpr int TeamWins = 11;
inline constexpr int TeamLosses = 12;
inline constexpr int TeamReserved13 = 13;
inline constexpr int TeamReserved14 = 14;
inline constexpr int TeamReserved15 = 15;
inline constexpr int TeamReserved16 = 16;
inline constexpr int TeamFouls = 17;
inline constexpr int TeamPlayoffConference = 18;
inline constexpr int TeamRound1Wins = 19;
inline constexpr int TeamRound1Losses = 20;
inline constexpr int TeamRound2Wins = 21;
inline constexpr int TeamRound2Losses = 22;
inline constexpr int TeamSeed = 23;
inline constexpr int TeamConfFinalsWins = 24;
inline constexpr int TeamConfFinalsLosses = 25;
inline constexpr int TeamFinalsWins = 26;
inline constexpr int TeamFinalsLosses = 27;
inline constexpr int TeamReserved28 = 28;
inline constexpr int TeamReserved29 = 29;
inline constexpr int TeamPlayoffAttendance = 30;
inline constexpr int TeamReserved31 = 31;
inline constexpr int TeamHypePercent = 32;
inline constexpr int TeamReserved39 = 39;

// Game plan of the user's team: the nine defence-set modifiers and the two sliders.
inline constexpr int TeamOffRebMod = 40;
inline constexpr int TeamDefRebMod = 41;
inline constexpr int TeamBlockMod = 42;
inline constexpr int TeamStealMod = 43;
inline constexpr int TeamAssistMod = 44;
inline constexpr int TeamTurnoverMod = 45;
inline constexpr int TeamMakeMod = 46;
inline constexpr int TeamOpp2PtMakeMod = 47;
inline constexpr int TeamOpp3PtMakeMod = 48;
inline constexpr int TeamGetBack = 49;
inline constexpr int TeamFastBreak = 50;

// Box totals of the game on show: each is the lineup's sum of the player game column
// TeamBoxFromPlayerBox lower (PlayerGameFGA 33 ... PlayerGamePTS 45).
inline constexpr int TeamGameFGA = 51;
inline constexpr int TeamGameFGM = 52;
inline constexpr int TeamGameTPA = 53;
inline constexpr int TeamGameTPM = 54;
inline constexpr int TeamGameFTA = 55;
inline constexpr int TeamGameFTM = 56;
inline constexpr int TeamGameOREB = 57;
inline constexpr int TeamGameDREB = 58;
inline constexpr int TeamGameBLK = 59;
inline constexpr int TeamGameSTL = 60;
inline constexpr int TeamGameAST = 61;
inline constexpr int TeamGameTO = 62;
inline constexpr int TeamGamePTS = 63;
inline constexpr ColumnRange TeamGameTotals = {TeamGameFGA, TeamGamePTS};
inline constexpr int TeamBoxFromPlayerBox = 18;

// Relations, pick lists, schedule, history and map.
inline constexpr int TeamRelations = 64;
inline constexpr int TeamThisYearDraftRd1 = 65;
inline constexpr int TeamThisYearDraftRd2 = 66;
inline constexpr int TeamGamesScheduled = 70;
inline constexpr int TeamHistory = 71;
inline constexpr int TeamMapPoint = 72;

// Free agency and staff.
inline constexpr int TeamNeedPosition = 73;
inline constexpr int TeamPositionCountC = 75;
inline constexpr int TeamPositionCountPF = 76;
inline constexpr int TeamPositionCountSF = 77;
inline constexpr int TeamPositionCountSG = 78;
inline constexpr int TeamPositionCountPG = 79;
inline constexpr int TeamFAOffer = 80;
inline constexpr int TeamFASecondOffer = 81;
inline constexpr int TeamHeadCoach = 82;
inline constexpr int TeamAssistantCoach = 83;
inline constexpr int TeamScout = 84;
// The three staff posts, each a coach id or -1 when vacant.
inline constexpr std::array<int, 3> TeamStaffPosts = {TeamHeadCoach, TeamAssistantCoach, TeamScout};
inline constexpr int TeamVacantPost = -1;

// Next year's picks.
inline constexpr int TeamNextYearDraftRd1 = 92;
inline constexpr int TeamNextYearDraftRd2 = 93;

// Reserved columns: all hold 0, and the stored form keeps them.
inline constexpr ColumnRange TeamReservedRollover = {TeamReserved13, TeamReserved16};
inline constexpr ColumnRange TeamReserved33to38 = {33, 38};
inline constexpr ColumnRange TeamReserved67to69 = {67, 69};
inline constexpr int TeamReserved74 = 74;
inline constexpr ColumnRange TeamReserved85to91 = {85, 91};
inline constexpr ColumnRange TeamReserved94to98 = {94, 98};
// The reserved columns the rollover sets to 0 again in the user's row.
inline constexpr std::array<int, 4> TeamReservedUserRollover = {TeamReserved28, TeamReserved29,
                                                                TeamReserved31, TeamReserved39};

// Every column from here to the end is 0 when a row is built, before the named ones are set.
inline constexpr int TeamFirstZeroColumn = TeamFactoryFigure;
// The round wins and losses that the rollover clears.
inline constexpr ColumnRange TeamSeriesColumns = {TeamRound1Wins, TeamFinalsLosses};
// The four pick kinds.
inline constexpr std::array<int, 4> TeamPickLists = {TeamThisYearDraftRd1, TeamThisYearDraftRd2,
                                                     TeamNextYearDraftRd1, TeamNextYearDraftRd2};

// A TeamHistory entry, element by element.
inline constexpr int TeamHistoryYear = 0;
inline constexpr int TeamHistoryPlayoffs = 1;
inline constexpr int TeamHistoryWin = 2;
inline constexpr int TeamHistoryLoss = 3;
inline constexpr int TeamHistoryAvgAtt = 4;

// A TeamMapPoint pair.
inline constexpr int TeamMapX = 0;
inline constexpr int TeamMapY = 1;

// The six divisions; the first three are the East.
inline constexpr std::array<std::string_view, 6> TeamDivisions = {
    "Atlantic", "Central", "Southeast", "Southwest", "Northwest", "Pacific"};
inline constexpr std::array<std::string_view, 3> TeamCountries = {"USA", "Canada", "Int"};

enum class Conference { East, West };

// The two fixed conferences of the league teams, in the order the standings rank them (a tie
// goes to the team standing earlier). Team 30 joins the conference of its division.
inline constexpr std::array<int, 15> EastConferenceTeams = {0,  1, 3,  4,  5,  8,  11, 15,
                                                            16, 2, 19, 21, 22, 27, 29};
inline constexpr std::array<int, 15> WestConferenceTeams = {6,  7,  9,  10, 12, 13, 14, 17,
                                                            18, 20, 23, 24, 25, 26, 28};

// The conference of a division text; none for anything else.
std::optional<Conference> ConferenceOfDivision(const Value& division);
// The conference of a team: 0-29 by the fixed lists, 30 by its TeamDivision in TeamInfo; none
// for any other index or a row 30 without a known division.
std::optional<Conference> ConferenceOfTeam(const Value& TeamInfo, int team);

// Fills columns 9-98 of a row being built with 0 (its identity columns come first).
void ZeroTeamColumns(Value& row);
// Gives row t its own picks again in all four pick kinds: [t].
void ResetPickLists(Value& row, int team);

// TeamRelations after the partner accepts an offer of the user (+10, at most 100) and after it
// refuses one (-10, a result below 0 becoming 1).
double RelationsAfterAcceptedOffer(double relations);
double RelationsAfterRefusedOffer(double relations);

// The TeamHistoryPlayoffs text of a season: "Did not make the playoffs", or the last round
// reached with that series' wins, "-" and losses ("Lost 1st Round 2-4", "Champions 4-1").
std::string TeamHistoryPlayoffsText(const Value& row);

}  // namespace qx::model

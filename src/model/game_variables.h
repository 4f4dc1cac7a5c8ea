// The global state vector GameVariables: 87 numbered slots, each with one fixed number and one
// name. Every access goes through these names; a slot never written stays unset and is stored
// unset (the vector is saved slot by slot with the game).
#pragma once
#include <array>
#include <string_view>

#include "core/value.h"

namespace qx::gv {

inline constexpr int SlotCount = 87;

// The game header.
inline constexpr int UserTeamIndex = 0;
inline constexpr int Reserved1 = 1;
inline constexpr int Reserved2 = 2;
inline constexpr int Reserved3 = 3;
inline constexpr int SalaryCap = 4;
inline constexpr int Reserved5 = 5;
inline constexpr int AvailableFunds = 6;
inline constexpr int Reserved7 = 7;
inline constexpr int SeasonYear = 8;
inline constexpr int RegularSeasonAttendance = 9;
inline constexpr int Reserved10 = 10;
inline constexpr int Reserved11 = 11;
inline constexpr int Reserved12 = 12;
inline constexpr int Reserved13 = 13;
inline constexpr int Reserved14 = 14;
inline constexpr int Reserved15 = 15;
inline constexpr int Reserved16 = 16;

// The contract page of the open player or coach profile.
inline constexpr int OfferYears = 17;
inline constexpr int OfferWage = 18;
inline constexpr int OfferRole = 19;
inline constexpr int OfferOption = 20;
inline constexpr int OfferRoleWeight = 21;
inline constexpr int OfferOptionWeight = 22;
inline constexpr int OfferInterest = 23;
inline constexpr int AskingWage = 24;

// Screens, modes and selections.
inline constexpr int ScreenMode = 25;
inline constexpr int SeasonLength = 26;
inline constexpr int SimulationTarget = 27;
inline constexpr int NextGameIndex = 28;
inline constexpr int SimulationMode = 29;
inline constexpr int StatsShowPlayoffs = 30;
inline constexpr int Reserved31 = 31;
inline constexpr int PlayoffSimulationMode = 32;
inline constexpr int SeasonStage = 33;
inline constexpr int CustomiseListIndex = 34;
inline constexpr int CustomiseListTeam = 35;
inline constexpr int Reserved36 = 36;
inline constexpr int CurrentDraftPick = 37;
inline constexpr int CurrentDraftRound = 38;
inline constexpr int UserOnTheClock = 39;
inline constexpr int GamePlanSwapPlayer = 40;
inline constexpr int ActiveSaveSlot = 41;

// The league record book: one entry per single-game statistic.
inline constexpr int LeagueRecordPTS = 42;
inline constexpr int LeagueRecordREB = 43;
inline constexpr int LeagueRecordAST = 44;
inline constexpr int LeagueRecordSTL = 45;
inline constexpr int LeagueRecordBLK = 46;
inline constexpr int LeagueRecordTO = 47;
inline constexpr int LeagueRecordFGM = 48;
inline constexpr int LeagueRecordFGA = 49;
inline constexpr int LeagueRecordTPM = 50;
inline constexpr int LeagueRecordTPA = 51;
inline constexpr int LeagueRecordFTM = 52;
inline constexpr int LeagueRecordFTA = 53;
inline constexpr int FirstLeagueRecord = LeagueRecordPTS;
inline constexpr int LastLeagueRecord = LeagueRecordFTA;

// Statistics, trade, scouting, coaching page, facilities and the season's money.
inline constexpr int StatsView = 54;
inline constexpr int TradeDesire = 55;
inline constexpr int FundsAfterTrade = 56;
inline constexpr int PayrollAfterTrade = 57;
inline constexpr int Reserved58 = 58;
inline constexpr int ScoutRegionNorth = 59;
inline constexpr int ScoutRegionEast = 60;
inline constexpr int ScoutRegionCities = 61;
inline constexpr int ScoutRegionFirstCity = 62;
inline constexpr int ScoutHours = 63;
inline constexpr int ProspectDraftAdds = 64;
inline constexpr int DefenceScheme = 65;
inline constexpr int FastBreakTrail = 66;
inline constexpr int GetBackTrail = 67;
inline constexpr int AllStarGamePending = 68;
inline constexpr int DroppedPlayerSalary = 69;
// The four revenue counters hold single currency units, not millions.
inline constexpr int TicketRevenue = 70;
inline constexpr int PlayoffTicketRevenue = 71;
inline constexpr int MerchandiseRevenue = 72;
inline constexpr int InternationalRevenue = 73;
inline constexpr int ArenaRating = 74;
inline constexpr int PreventRecoverRating = 75;
inline constexpr int StaminaMoraleRating = 76;
inline constexpr int RegularSeasonHomeGames = 77;
inline constexpr int Reserved78 = 78;
inline constexpr int Reserved79 = 79;
inline constexpr int RegionExplored = 80;
inline constexpr int SavedSimulationMode = 81;
inline constexpr int PendingOfferTotal = 82;
inline constexpr int SeasonEndStatus = 83;
inline constexpr int OutgoingTradeSalary = 84;
inline constexpr int IncomingTradeSalary = 85;
inline constexpr int CPUTradeBonus = 86;

// Reserved slots: read by nothing. A new game fills all but the last four, which nothing
// ever writes, so they stay unset in every stored vector.
inline constexpr std::array<int, 17> ReservedSlots = {1,  2,  3,  5,  7,  10, 11, 12, 13,
                                                      14, 15, 16, 31, 36, 58, 78, 79};
inline constexpr std::array<int, 4> NeverWrittenSlots = {Reserved31, Reserved36, Reserved58,
                                                         Reserved79};

// A record-book entry, element by element. The sixth element is added by the first playoff
// record of its statistic.
inline constexpr int RecordSeasonHigh = 0;
inline constexpr int RecordSeasonHolder = 1;
inline constexpr int RecordSeasonYear = 2;
inline constexpr int RecordPlayoffHigh = 3;
inline constexpr int RecordPlayoffHolder = 4;
inline constexpr int RecordPlayoffYear = 5;

// The values of the text slots.
namespace screen_mode {
inline constexpr std::string_view TeamSelect = "Team Select";
inline constexpr std::string_view Customise = "Customise";
inline constexpr std::string_view DisplayRoster = "Display Roster";
inline constexpr std::string_view FAList = "FA List";
inline constexpr std::string_view Staff = "Staff";
inline constexpr std::string_view Unemployed = "Unemployed";
inline constexpr std::string_view Standings = "Standings";
inline constexpr std::string_view GamePlan = "GamePlan";
inline constexpr std::string_view DoubleTeams = "DoubleTeams";
inline constexpr std::string_view NoSelection = "No Selection";
inline constexpr std::string_view Scouting = "Scouting";
inline constexpr std::string_view InSeasonScouting = "InSeasonScouting";
inline constexpr std::string_view TheDraft = "TheDraft";
inline constexpr std::string_view WorldScout = "WorldScout";
inline constexpr std::string_view Prospects = "Prospects";
// ScreenMode may also be unset (the expired-contracts page).
inline constexpr std::array<std::string_view, 15> All = {
    TeamSelect, Customise,        DisplayRoster, FAList,      Staff,
    Unemployed, Standings,        GamePlan,      DoubleTeams, NoSelection,
    Scouting,   InSeasonScouting, TheDraft,      WorldScout,  Prospects};
}  // namespace screen_mode

namespace season_stage {
inline constexpr std::string_view RegularSeason = "Regular Season";
inline constexpr std::string_view SaveSeason = "Save Season";
inline constexpr std::string_view Retired = "Retired";
inline constexpr std::string_view ExpiredPlayerContracts = "Expired player contracts";
inline constexpr std::string_view StaffSigning = "Staff Signing";
inline constexpr std::string_view DraftScouting = "Draft Scouting";
inline constexpr std::string_view RookieDraft = "Rookie Draft";
inline constexpr std::string_view FreeAgencyWeek1 = "Free Agency, Week 1";
inline constexpr std::string_view FreeAgencyWeek2 = "Free Agency, Week 2";
inline constexpr std::string_view FreeAgencyWeek3 = "Free Agency, Week 3";
inline constexpr std::string_view FreeAgencyWeek4 = "Free Agency, Week 4";
inline constexpr std::string_view FreeAgencyFinalWeek = "Free Agency, Final Week";
// In the order the off-season walks through them.
inline constexpr std::array<std::string_view, 12> All = {
    RegularSeason,   SaveSeason,      Retired,         ExpiredPlayerContracts,
    StaffSigning,    DraftScouting,   RookieDraft,     FreeAgencyWeek1,
    FreeAgencyWeek2, FreeAgencyWeek3, FreeAgencyWeek4, FreeAgencyFinalWeek};
}  // namespace season_stage

namespace simulation_mode {
inline constexpr std::string_view SimAll = "SimAll";
inline constexpr std::string_view SimulateCPU = "SimulateCPU";
inline constexpr std::string_view Watch = "Watch";
}  // namespace simulation_mode

namespace playoff_simulation_mode {
inline constexpr std::string_view Round = "Round";
inline constexpr std::string_view Simulate = "Simulate";
inline constexpr std::string_view Watch = "Watch";
}  // namespace playoff_simulation_mode

namespace season_end_status {
inline constexpr std::string_view Saved = "Saved";
inline constexpr std::string_view NewYear = "New Year";
}  // namespace season_end_status

// The contract page's roles with the weights that go into OfferRoleWeight.
struct OfferRoleEntry {
  std::string_view role;
  int weight;
};
inline constexpr std::array<OfferRoleEntry, 7> PlayerOfferRoles = {{{"Injury Reserve", 0},
                                                                    {"Bench Warmer", 15},
                                                                    {"Role Player", 35},
                                                                    {"6th Man", 50},
                                                                    {"Starter", 65},
                                                                    {"Star", 85},
                                                                    {"Franchise Star", 100}}};
inline constexpr std::array<OfferRoleEntry, 3> CoachOfferRoles = {
    {{"Head Coach", 100}, {"Assistant Coach", 75}, {"Scout", 50}}};
inline constexpr std::string_view OfferOptionNone = "None";

// DefenceScheme 1 to 7, by number (index 0 unused).
inline constexpr std::array<std::string_view, 8> DefenceSchemeNames = {"",
                                                                       "Half Court Man 2 Man",
                                                                       "Full Court Man 2 Man",
                                                                       "Full Court Trap",
                                                                       "Half Court Trap",
                                                                       "3-2 Zone",
                                                                       "2-3 Zone",
                                                                       "1-2-2 Zone"};
// The steps of FastBreakTrail and GetBackTrail (and of the team's two sliders).
inline constexpr std::array<int, 5> TrailSteps = {-5, -3, 0, 3, 5};

inline constexpr double SalaryCapMillions = 62.5;
inline constexpr int FirstSeasonYear = 2014;

// A fresh record-book entry of a new game: [0, "---", unset, 0, "---"].
Value NewRecordEntry();

// Whether a single-game value is strictly higher than the high of its half of a record-book
// entry (regular season or playoffs); an equal value leaves the record to its holder. A short
// entry grows to hold that half.
inline bool RecordBeaten(Value& entry, bool playoffs, double value) {
  return value >
         entry[static_cast<std::size_t>(playoffs ? RecordPlayoffHigh : RecordSeasonHigh)].num();
}
// Puts a single-game value into a record-book entry when it beats the record. Returns whether
// the record changed.
bool CheckRecordEntry(Value& entry, bool playoffs, double value, const Value& holder,
                      const Value& year);

// Writes the fifty slots whose new-game value is fixed, and clears SeasonEndStatus. Every
// other slot keeps its value (the main-menu choices above all). userTeamRow is the user's
// team record, read only for an existing team.
void WriteNewGameSlots(Value& GameVariables, bool foundedTeam, const Value& userTeamRow);

}  // namespace qx::gv

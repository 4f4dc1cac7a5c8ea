/*
 * Sets the state vector to its new-game values and keeps the league record book inside it.
 * WriteNewGameSlots puts a blank entry into each record slot, and CheckRecordEntry later
 * overwrites one half of such an entry when a game value beats its high. The two halves, season
 * and playoffs, never affect each other.
 */
#include "model/game_variables.h"

#include "model/team_record.h"

namespace qx::gv {
namespace {
Value& slot(Value& vars, int s) {
  return vars[static_cast<std::size_t>(s)];
}
}  // namespace

Value NewRecordEntry() {
  return Value{0, "---", Value(), 0, "---"};
}

bool CheckRecordEntry(Value& entry, bool playoffs, double value, const Value& holder,
                      const Value& year) {
  // Both highs start at 0, so a value of 0 sets no record; against a high of 50, another 50
  // changes nothing and 51 replaces it.
  if (!RecordBeaten(entry, playoffs, value)) return false;
  const int high = playoffs ? RecordPlayoffHigh : RecordSeasonHigh;
  entry[static_cast<std::size_t>(high)] = value;
  // Holder and year must directly follow their high: elements 0, 1, 2 for the season and 3, 4, 5
  // for the playoffs.
  entry[static_cast<std::size_t>(high + 1)] = holder;
  entry[static_cast<std::size_t>(high + 2)] = year;
  return true;
}

void WriteNewGameSlots(Value& vars, bool foundedTeam, const Value& userTeamRow) {
  using model::TeamCapacity;
  using model::TeamPopulation;
  // A founded team takes fixed figures here, so its row is not read.
  slot(vars, Reserved1) =
      foundedTeam ? Value(15000) : userTeamRow[static_cast<std::size_t>(TeamCapacity)];
  slot(vars, Reserved2) =
      foundedTeam ? Value(1200000) : userTeamRow[static_cast<std::size_t>(TeamPopulation)];
  slot(vars, Reserved3) = "";
  slot(vars, SalaryCap) = SalaryCapMillions;
  slot(vars, Reserved5) = 0;
  slot(vars, AvailableFunds) = foundedTeam ? 44 : 12;
  slot(vars, Reserved7) = 3500;
  slot(vars, SeasonYear) = FirstSeasonYear;
  slot(vars, RegularSeasonAttendance) = 0;
  slot(vars, Reserved10) = "Select";
  slot(vars, Reserved11) = "";
  for (int s : {Reserved12, Reserved13, Reserved14}) slot(vars, s) = "Select";
  slot(vars, Reserved15) = 0;
  slot(vars, Reserved16) = 0;
  slot(vars, SimulationTarget) = 0;
  slot(vars, NextGameIndex) = 0;
  slot(vars, StatsShowPlayoffs) = false;
  slot(vars, PlayoffSimulationMode) = playoff_simulation_mode::Round;
  slot(vars, SeasonStage) = season_stage::RegularSeason;
  // Each slot gets an entry of its own, so a record set in one statistic cannot show up in
  // another.
  for (int s = FirstLeagueRecord; s <= LastLeagueRecord; ++s) slot(vars, s) = NewRecordEntry();
  slot(vars, ScoutHours) = foundedTeam ? 100 : 30;
  slot(vars, ProspectDraftAdds) = 0;
  slot(vars, DefenceScheme) = 1;
  slot(vars, FastBreakTrail) = 0;
  slot(vars, GetBackTrail) = 0;
  slot(vars, AllStarGamePending) = true;
  slot(vars, DroppedPlayerSalary) = 0;
  for (int s : {TicketRevenue, PlayoffTicketRevenue, MerchandiseRevenue, InternationalRevenue})
    slot(vars, s) = 0;
  for (int s : {ArenaRating, PreventRecoverRating, StaminaMoraleRating})
    slot(vars, s) = foundedTeam ? 1 : 5;
  slot(vars, RegularSeasonHomeGames) = 0;
  slot(vars, Reserved78) = 0;
  slot(vars, PendingOfferTotal) = 0;
  // Unset, not 0 or empty text, so the slot holds neither "Saved" nor "New Year" when the first
  // season starts.
  slot(vars, SeasonEndStatus) = Value();
}

}  // namespace qx::gv

// The year rollover at the end of the draft: the finished season's team records cleared, next
// year's picks moved into this year's lists and the season year advanced.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/team_record.h"
#include "season/season.h"

namespace qx::season {

void Season::ClearTeamStats() {
  using namespace model;
  Value& vars = app.GameVariables;
  vars[gv::ProspectDraftAdds] = 0;
  vars[gv::AllStarGamePending] = true;
  for (int slot : {gv::RegularSeasonAttendance, gv::DroppedPlayerSalary, gv::TicketRevenue,
                   gv::PlayoffTicketRevenue, gv::MerchandiseRevenue, gv::InternationalRevenue,
                   gv::RegularSeasonHomeGames})
    vars[static_cast<std::size_t>(slot)] = 0;

  const Value& user = vars.at(gv::UserTeamIndex);
  for (std::size_t t = 0; t < app.TeamInfo.size(); ++t) {
    Value& row = app.TeamInfo[t];
    for (int c : {TeamWins, TeamLosses, TeamFouls}) row[static_cast<std::size_t>(c)] = 0;
    for (int c : TeamSeriesColumns) row[static_cast<std::size_t>(c)] = 0;
    for (int c : TeamReservedRollover) row[static_cast<std::size_t>(c)] = 0;
    if (user.isNumber() && user.num() == static_cast<double>(t)) {
      for (int c : TeamReservedUserRollover) row[static_cast<std::size_t>(c)] = 0;
      row[TeamPlayoffAttendance] = 0;
    }
    // Value copies are deep, so this year's lists never share a list with next year's.
    row[TeamThisYearDraftRd1] = Value(row.at(TeamNextYearDraftRd1));
    row[TeamThisYearDraftRd2] = Value(row.at(TeamNextYearDraftRd2));
    row[TeamNextYearDraftRd1] = Value{static_cast<int>(t)};
    row[TeamNextYearDraftRd2] = Value{static_cast<int>(t)};
  }

  vars[gv::SeasonYear] = num(vars.at(gv::SeasonYear)) + 1;
}

}  // namespace qx::season

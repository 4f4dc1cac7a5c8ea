// The commands that start play: the hub's quick simulation to the user's next game.
#include <algorithm>
#include <cmath>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::season {
namespace {

constexpr int kSmallestSquad = 9;

}  // namespace

int Season::FindGameNumber(int ordinal) const {
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  int count = 0;
  const List& rows = app.Schedule.items();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Value& row = rows[r];
    if (looseEquals(row.at(model::ScheduleHomeTeam), user) ||
        looseEquals(row.at(model::ScheduleAwayTeam), user))
      if (++count > ordinal) return static_cast<int>(r);
  }
  return 0;
}

void Season::FncQuickSimulate() {
  using namespace model;
  if (!holdsText(app.playoffsStarted, playoffs_started::Nope)) {
    FncPlayoffTree();
    return;
  }
  Value& vars = app.GameVariables;
  const Value& roster = app.Roster.at(vars.at(gv::UserTeamIndex));
  // An empty roster is the single entry -1 and counts as one.
  if (static_cast<int>(roster.size()) < kSmallestSquad) {
    app.shell.AddAlertPage(
        "Need more players",
        "You do not have enough players. you must have at least 9 players to play games.");
    return;
  }
  const Value& team = app.TeamInfo.at(vars.at(gv::UserTeamIndex));
  const double played = num(team.at(TeamWins)) + num(team.at(TeamLosses));
  const double last = num(vars.at(gv::SeasonLength)) - 1;
  const double ordinal = std::min(played, last);
  // Stored counts are outside input: one that is no ordinal of a schedule row asks for row 0.
  const bool usable = ordinal >= 0 && ordinal < static_cast<double>(app.Schedule.size());
  vars[gv::SimulationTarget] = FindGameNumber(usable ? static_cast<int>(ordinal) : 0);
  vars[gv::SimulationMode] = gv::simulation_mode::SimAll;
  app.match.Game();
}

}  // namespace qx::season

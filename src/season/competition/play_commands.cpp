// The commands that start play: Simulate and Watch on the schedule card and the hub's quick
// simulation to the user's next game. Each hands the target row and the mode to the match day.
#include <algorithm>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"
#include "season/season.h"

namespace qx::season {
namespace {

using namespace model;

bool userPlaysIn(const Value& row, const Value& user) {
  return looseEquals(row.at(ScheduleHomeTeam), user) || looseEquals(row.at(ScheduleAwayTeam), user);
}

// Too few players: the alert, and nothing starts. An empty roster is the single entry -1 and
// counts as one.
bool squadTooSmall(FranchiseApp& app) {
  const Value& roster = app.Roster.at(app.GameVariables.at(gv::UserTeamIndex));
  if (static_cast<int>(roster.size()) >= RosterMinimumToPlay) return false;
  app.shell.AddAlertPage(
      "Need more players",
      "You do not have enough players. you must have at least 9 players to play games.");
  return true;
}

void play(FranchiseApp& app, int target, std::string_view mode) {
  app.GameVariables[gv::SimulationTarget] = target;
  app.GameVariables[gv::SimulationMode] = mode;
  app.match.Game();
}

}  // namespace

int Season::UserScheduledGames() const {
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  const List& rows = app.Schedule.items();
  return static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                        [&](const Value& r) { return userPlaysIn(r, user); }));
}

int Season::FindGameNumber(int ordinal) const {
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  int count = 0;
  const List& rows = app.Schedule.items();
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (userPlaysIn(rows[r], user) && ++count > ordinal) return static_cast<int>(r);
  return 0;
}

int Season::UsersLastGameOrdinal() const {
  // The club's own last game: a 31-team schedule can give it more or fewer than SeasonLength.
  // Without any game of the user it is the first ordinal, which finds row 0.
  return std::max(UserScheduledGames() - 1, 0);
}

int Season::UsersNextGameOrdinal() const {
  const Value& team = app.TeamInfo.at(app.GameVariables.at(gv::UserTeamIndex));
  const double played = num(team.at(TeamWins)) + num(team.at(TeamLosses));
  if (!(played >= 0)) return 0;
  return static_cast<int>(std::min(played, static_cast<double>(UsersLastGameOrdinal())));
}

void Season::FncSimulate() {
  if (squadTooSmall(app)) return;
  play(app, ScheduleShownRow, gv::simulation_mode::SimAll);
}

void Season::FncWatch() {
  if (squadTooSmall(app)) return;
  play(app, ScheduleShownRow, gv::simulation_mode::SimulateCPU);
}

void Season::FncQuickSimulate() {
  if (!holdsText(app.playoffsStarted, playoffs_started::Nope)) {
    FncPlayoffTree();
    return;
  }
  if (squadTooSmall(app)) return;
  play(app, FindGameNumber(UsersNextGameOrdinal()), gv::simulation_mode::SimAll);
}

}  // namespace qx::season

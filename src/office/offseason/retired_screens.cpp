// The task screens of the first two stages: who retired this off-season, and the user's players
// whose contracts ran out. A list with nobody on it passes on by itself, exactly as Next.
#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"

namespace qx::office {
namespace {

// The opening both screens share: the backdrop and the off-season menu on a cleared stage.
void layTaskFrame(FranchiseApp& app) {
  app.shell.ClearTouchListen();
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  app.menu.LoadPreseasonMenu();
}

// The task bar above the rows, and the touch area that scrolls them.
void finishTaskList(FranchiseApp& app) {
  app.office.OffSeasonHeader();
  app.shell.DisplayPlayerDragListen();
}

}  // namespace

void Office::RetiredPlayers() {
  using namespace model;
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::NoSelection;
  layTaskFrame(app);
  int row = 0;
  for (std::size_t id = 0; id < app.players.size(); ++id) {
    const double team = num(app.players.at(id).at(PlayerTeam));
    if (team == PlayerRetiredThisOffSeason || team == PlayerJoinedStaff)
      app.shell.DisplayPlayer(row++, static_cast<int>(id));
  }
  // The coaches are numbered on after the players.
  for (std::size_t id = 0; id < app.Coaches.size(); ++id)
    if (num(app.Coaches.at(id).at(CoachTeam)) == CoachRetiredThisOffSeason)
      app.people.DisplayStaffStats(row++, static_cast<int>(id));
  if (row == 0) {
    FncPreSeasonNext();
    return;
  }
  finishTaskList(app);
}

void Office::ExpiredPlayers() {
  // No list mode: a tap on a row opens the player's page, whose contract tab renews him.
  app.GameVariables[gv::ScreenMode] = Value();
  layTaskFrame(app);
  int row = 0;
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  const double team = num(user);
  if (team >= 0 && team < static_cast<double>(app.Roster.size())) {
    for (int id : model::rosterIds(app.Roster.at(user)))
      if (static_cast<std::size_t>(id) < app.players.size() &&
          num(app.players.at(static_cast<std::size_t>(id)).at(model::PlayerContractYears)) < 1)
        app.shell.DisplayPlayer(row++, id);
  }
  if (row == 0) {
    FncPreSeasonNext();
    return;
  }
  finishTaskList(app);
}

}  // namespace qx::office

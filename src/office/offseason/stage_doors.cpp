// Doors of the stages' own work until the retirements, the computer teams' staff signing and
// free agency are built. Nobody retires, no contract is released or offered and no coach is
// signed; the task screens of the first stages and of free agency show the stage's frame, and
// the first two pass on by themselves while they would list nobody, so every stage can be
// walked.
#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"

namespace qx::office {
namespace {
// This year's retirees: the players who left the game or joined the coach pool, the coaches who
// retired.
bool anyoneRetired(const FranchiseApp& app) {
  for (const Value& player : app.players.items()) {
    const double team = num(player.at(model::PlayerTeam));
    if (team == -2 || team == -4) return true;
  }
  for (const Value& coach : app.Coaches.items())
    if (num(coach.at(model::CoachTeam)) == -2) return true;
  return false;
}

// A player of the user's roster whose contract ran out.
bool anyContractExpired(const FranchiseApp& app) {
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  const double team = num(user);
  if (!(team >= 0) || team >= static_cast<double>(app.Roster.size())) return false;
  for (int id : model::rosterIds(app.Roster.at(user)))
    if (static_cast<std::size_t>(id) < app.players.size() &&
        num(app.players.at(static_cast<std::size_t>(id)).at(model::PlayerContractYears)) < 1)
      return true;
  return false;
}

// The frame of a task screen: the backdrop, the off-season menu and the task bar above them.
void layTaskScreen(FranchiseApp& app) {
  app.shell.ClearTouchListen();
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  app.menu.LoadPreseasonMenu();
  app.office.OffSeasonHeader();
}
}  // namespace

void Office::TestRetiredPlayers() {}

void Office::RetiredPlayers() {
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::NoSelection;
  if (!anyoneRetired(app)) {
    FncPreSeasonNext();
    return;
  }
  layTaskScreen(app);
}

void Office::ExpiredPlayers() {
  // No list mode: a row tap would open the player's page.
  app.GameVariables[gv::ScreenMode] = Value();
  if (!anyContractExpired(app)) {
    FncPreSeasonNext();
    return;
  }
  layTaskScreen(app);
}

// The free-agent list of the free-agency weeks shows its frame; in the regular season the hub
// stays as it is.
void Office::ViewFreeAgentList() {
  if (StageIs(gv::season_stage::RegularSeason)) return;
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::FAList;
  layTaskScreen(app);
}

void Office::RemovePlayersNotOnTeams() {}
void Office::MakeOffersToCoaches() {}
void Office::AssignAllCoaches() {}
void Office::ResetOffersMadeLimit() {}
void Office::FAIncrementWeek() {}
void Office::UpdateContractOffers() {}
void Office::FASignPlayers() {}
void Office::FASignPlayersFinal() {}

}  // namespace qx::office

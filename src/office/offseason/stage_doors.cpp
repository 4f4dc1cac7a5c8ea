// Doors of free agency until it is built: no offer is aged, made or signed, and the task
// screen of the free-agency weeks shows the stage's frame, so every stage can be walked.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"

namespace qx::office {
namespace {
// The frame of a task screen: the backdrop, the off-season menu and the task bar above them.
void layTaskScreen(FranchiseApp& app) {
  app.shell.ClearTouchListen();
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  app.menu.LoadPreseasonMenu();
  app.office.OffSeasonHeader();
}
}  // namespace

// The free-agent list of the free-agency weeks shows its frame; in the regular season the hub
// stays as it is.
void Office::ViewFreeAgentList() {
  if (StageIs(gv::season_stage::RegularSeason)) return;
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::FAList;
  layTaskScreen(app);
}

void Office::ResetOffersMadeLimit() {}
void Office::FAIncrementWeek() {}
void Office::UpdateContractOffers() {}
void Office::FASignPlayers() {}
void Office::FASignPlayersFinal() {}

}  // namespace qx::office

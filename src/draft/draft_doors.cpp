// Doors of draft and scouting until they are built.
#include "app/franchise_app.h"
#include "model/game_variables.h"

namespace qx::draft {

void Draft::DraftTick() {}
// The rookie and prospect pages and the world map do nothing until they are built.
void Draft::ShowRookiesProfile() {}
void Draft::ShowProspectsProfile() {}
void Draft::MoveWorldMap() {}
// No scout hours accrue until scouting is built.
void Draft::ProgressYourStaff() {}

// The draft-class list shows the stage's frame only: the backdrop, the task bar and the
// off-season menu.
void Draft::DraftScoutingDispRookies() {
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::Scouting;
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  app.office.OffSeasonHeader();
  app.menu.LoadPreseasonMenu();
}

// No pick is made until the draft is built: the draft goes straight to its end, which opens
// the first week of free agency with a fresh count of its screens.
void Draft::StartRookieDraft() {
  app.GameVariables[gv::SeasonStage] = gv::season_stage::FreeAgencyWeek1;
  app.FreeAgencyCounter = 0;
  app.office.FAIncrementWeek();
  app.office.FreeAgency();
}

}  // namespace qx::draft

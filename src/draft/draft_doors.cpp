// Doors of draft and scouting until they are built.
#include "app/franchise_app.h"
#include "model/game_variables.h"

namespace qx::draft {

void Draft::DraftTick() {}
// The pick button is shown only in the draft, which is not built yet.
void Draft::FncRookiesBtn2Bio() {}
// The prospect page and the world map do nothing until they are built.
void Draft::ShowProspectsProfile() {}
void Draft::MoveWorldMap() {}

// No pick is made until the draft is built: the draft goes straight to its end, which opens
// the first week of free agency with a fresh count of its screens.
void Draft::StartRookieDraft() {
  app.GameVariables[gv::SeasonStage] = gv::season_stage::FreeAgencyWeek1;
  app.FreeAgencyCounter = 0;
  app.office.FAIncrementWeek();
  app.office.FreeAgency();
}

}  // namespace qx::draft

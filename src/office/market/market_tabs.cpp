// The market panel's tabs: the free agents, the draft class, the world map and the way back.
// The trade tab is the trade page's.
#include <array>
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"

namespace qx::office {
namespace {
constexpr std::array<std::string_view, 4> kMarketPages = {"FreeAgents", "Trade", "Class", "Scout"};
}  // namespace

void Office::showMarketPage(std::string_view page) {
  if (!app.SplashPage2) return;
  for (std::string_view p : kMarketPages) app.SplashPage2->child(p).visible = p == page;
  app.stage.markDirty();
}

void Office::markMarketTab() {
  display::Element* panel = app.SplashPage2.get();
  if (!panel || !app.stage.contains(panel)) return;
  // The draft class shows its title band in the season, else no page.
  int tab = 3;
  if (panel->child("FreeAgents").visible) tab = 1;
  if (panel->child("Trade").visible) tab = 2;
  if (panel->child("Scout").visible) tab = 4;
  for (int k = 1; k <= 4; ++k) panel->child("Mark" + std::to_string(k)).visible = k == tab;
  app.stage.markDirty();
}

void Office::FncFASortBtn1() {
  app.shell.ClearDisplayArrays();
  ViewFreeAgentList();
}

void Office::FncFASortBtn3() {
  app.shell.ClearDisplayArrays();
  app.draft.LeaveWorldMap();
  // The class's title band stands where the off-season's task bar does: only the season shows it.
  showMarketPage(StageIs(gv::season_stage::RegularSeason) ? "Class" : "");
  if (app.MGImage) app.MGImage->visible = false;
  app.draft.TradeDraftScoutingDispRookies();
}

void Office::FncFASortBtn4() {
  app.shell.ClearDisplayArrays();
  showMarketPage("Scout");
  if (app.MGImage) app.MGImage->visible = false;
  app.draft.ScoutExplore();
}

void Office::FncFASortBtn5() {
  if (StageIs(gv::season_stage::RegularSeason))
    app.menu.MainGame();
  else
    FncCurrentTaskFnc();
}

}  // namespace qx::office

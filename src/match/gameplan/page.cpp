// The page itself: opening it, its line-up list and touch area, its buttons and its closing.
// The page lies above its rows and is bare where they show, so rows scrolled past either end
// pass under its top and bottom bars while touches over the list still reach it.
#include <optional>

#include "app/franchise_app.h"
#include "match/gameplan/gameplan.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "platform/display/catalogue.h"

namespace qx::match {

namespace {
// The line-up list: rows 60 px apart from y 90, at most 12 in a match.
constexpr double LineupTop = 90;
constexpr double LineupTouchWidth = 450;
constexpr std::size_t MatchLineupRows = 12;
constexpr double ListBottom = 545;

// The row of a list of `rows` records that the user's team index names, if it names one.
std::optional<std::size_t> userRow(const FranchiseApp& app, std::size_t rows) {
  const double t = num(app.GameVariables.at(gv::UserTeamIndex));
  if (!(t >= 0) || t >= static_cast<double>(rows)) return std::nullopt;
  return static_cast<std::size_t>(t);
}
}  // namespace

display::Element& GamePlan::page() {
  return *app.MGImage;
}

bool GamePlan::pageShown() const {
  return app.MGImage && app.MGImage->symbol == "SubsGamePlan" &&
         app.stage.contains(app.MGImage.get());
}

Value* GamePlan::userTeam() {
  const auto row = userRow(app, app.TeamInfo.size());
  return row ? &app.TeamInfo[*row] : nullptr;
}

bool GamePlan::userPlayer(const Value& player) const {
  return looseEquals(player.at(model::PlayerTeam), app.GameVariables.at(gv::UserTeamIndex));
}

Value* GamePlan::userRoster() {
  const auto row = userRow(app, app.Roster.size());
  return row ? &app.Roster[*row] : nullptr;
}

Value* GamePlan::editedList() {
  if (app.NowInGame) return app.youAreAtHome ? &app.Home : &app.Away;
  return userRoster();
}

std::vector<int> GamePlan::lineupRowIds() {
  const Value* list = editedList();
  if (!list) return {};
  std::vector<int> ids = model::rosterIds(*list);
  if (app.NowInGame && ids.size() > MatchLineupRows) ids.resize(MatchLineupRows);
  return ids;
}

void GamePlan::AddGamePlan() {
  backdrop_ = display::create("GamePlanBackdrop");
  app.stage.add(backdrop_);
  app.MGImage = display::create("SubsGamePlan");
  app.stage.add(app.MGImage);
  display::Element& p = page();
  auto wire = [&p](std::string_view button, auto handler) {
    p.child(button).onPress = [handler](const display::PointerEvent&) { handler(); };
  };
  wire("LineupBtns/Subs", [this] { FncSubs(); });
  wire("LineupBtns/AutoMins", [this] { FncAutoMins(); });
  wire("GamePlan", [this] { FncGamePlan(); });
  wire("CloseSubs", [this] { FncCloseSubs(); });
  wire("CoachingPageDisplay/ChangeDefence", [this] { FncChangeDefence(); });
  wire("CoachingPageDisplay/OffRebBtn", [this] { sliderFastBreak(); });
  wire("CoachingPageDisplay/DefRebBtn", [this] { sliderGetBack(); });
}

void GamePlan::ShowGamePlan() {
  app.GameVariables[gv::GamePlanSwapPlayer] = -1;
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::GamePlan;
  if (!app.NowInGame) {
    app.shell.ClearScreen();
    AddGamePlan();
  } else {
    app.shell.ClearDisplayArray1();
    app.shell.ClearTouchListen();
    if (!pageShown()) AddGamePlan();
  }
  page().child("DisplayIntensity").visible = true;
  UpdateSubsScreen();
}

void GamePlan::UpdateSubsScreen() {
  const std::vector<int> ids = lineupRowIds();
  for (std::size_t k = 0; k < ids.size(); ++k) DisplaySubsRoster(static_cast<int>(k), ids[k]);
  DisplaySubsDragListen();
}

void GamePlan::layTouchArea(double y, double width, double minY, double maxY) {
  display::ElementPtr area = display::create("DragListen");
  app.varDragListen = area;
  area->alpha = 0;
  app.stage.add(area);
  area->x = 0;
  area->y = y;
  area->width = width;
  app.MinY = minY;
  app.MaxY = maxY;
  app.Spaceing = 60;
  // A new list stands still: a glide left over from the last one must not spoil the first tap.
  app.q = 0;
  area->onTouchBegin = [this](const display::PointerEvent& e) { app.shell.FncDragListen(e); };
  area->onTouchEnd = [this](const display::PointerEvent& e) { app.shell.FncDragListenEnd(e); };
  raisePage();
}

void GamePlan::DisplaySubsDragListen() {
  layTouchArea(LineupTop, LineupTouchWidth, LineupTop, ListBottom);
}

void GamePlan::raisePage() {
  if (!pageShown()) return;
  app.stage.remove(app.MGImage.get());
  app.stage.add(app.MGImage);
}

void GamePlan::FncSubs() {
  ShowGamePlan();
  page().child("CoachingPageDisplay").visible = false;
}

void GamePlan::FncGamePlan() {
  app.shell.ClearTouchListen();
  app.shell.ClearDisplayArray1();
  page().child("CoachingPageDisplay").visible = true;
  UpdateFastBreak();
  BlitzTokens();
  UpdateTokenTrails();
  CoachingScreenDisplay();
}

void GamePlan::removePage() {
  app.shell.ClearDisplayArray1();
  app.shell.ClearTouchListen();
  for (const display::ElementPtr& e : {app.MGImage, backdrop_})
    if (e && app.stage.contains(e.get())) app.stage.remove(e.get());
}

void GamePlan::FncCloseSubs() {
  if (!app.NowInGame) {
    // Everything set on the page is in the records already.
    app.menu.MainGame();
    return;
  }
  removePage();
  SubsButtonApplyFnc();
}

void Match::ShowGamePlan() {
  plan.ShowGamePlan();
}
void Match::SwapThisPlayerSubs() {
  plan.SwapThisPlayerSubs();
}

}  // namespace qx::match

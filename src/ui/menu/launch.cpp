// The launch of a new game: a fresh copy of the default league, then the choice of one of its
// teams or of a founding city on the map, then Accept, after which the new-game set-up runs on
// the launch timer. Nothing is written to the store before that.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "tables/tables.h"
#include "ui/menu/menu_texts.h"

namespace qx::ui {
namespace {

// The list of a choice screen: rows 55 apart from y 105, in a touch area from (70, 100).
constexpr double kRowX = 75;
constexpr double kFirstRowY = 105;
constexpr double kLastRowY = 585;
constexpr double kRowPitch = 55;
constexpr double kTouchX = 70;
constexpr double kTouchY = 100;

// Where the marker stands before a team is chosen.
constexpr double kTeamTargetX = 758;
constexpr double kTeamTargetY = 349;

}  // namespace

void Menu::LaunchThisType() {
  const std::string entry = chosenEntry();
  if (entry == kNewFranchise) {
    app.LoadDefaults();
    StartNewFranchise();
  } else if (entry == kExistingTeam) {
    app.LoadDefaults();
    ExistingFranchise();
  }
}

void Menu::layChoiceScreen(double targetX, double targetY) {
  app.shell.ClearScreen();
  app.BGImage = display::create("CitySelection");
  app.stage.add(app.BGImage);
  display::Element& target = app.BGImage->child("Target");
  target.x = targetX;
  target.y = targetY;
}

void Menu::addChoiceRow(const std::string& city, const Value& ident) {
  display::ElementPtr row = display::create("TeamSelection");
  row->x = kRowX;
  row->y = kFirstRowY + kRowPitch * static_cast<double>(app.ArrayDisp1.size());
  row->child("City").setText(city);
  (*row)["Ident"] = ident;
  app.ArrayDisp1.push_back(row);
  app.stage.add(row);
}

void Menu::layChoiceTouchArea() {
  display::ElementPtr area = display::create("DragListen");
  app.varDragListen = area;
  area->alpha = 0;
  area->x = kTouchX;
  area->y = kTouchY;
  // Over the rows only: the map and its Accept button stay within reach beside the list.
  if (!app.ArrayDisp1.empty()) area->width = app.ArrayDisp1.front()->width + 2 * (kRowX - kTouchX);
  area->height = display::kStageHeight - kTouchY;
  app.stage.add(area);
  app.MinY = kFirstRowY;
  app.MaxY = kLastRowY;
  app.Spaceing = kRowPitch;
  // A glide left over from the last list must not turn the first touch into a drag.
  app.q = 0;
  area->onTouchBegin = [this](const display::PointerEvent& e) { app.shell.FncDragListen(e); };
  area->onTouchEnd = [this](const display::PointerEvent& e) { app.shell.FncDragListenEnd(e); };
}

void Menu::layChoiceTitle(bool founding) {
  display::ElementPtr title = display::create("CitySelectionDisplay");
  app.FGImage = title;
  title->x = 0;
  title->y = 0;
  app.stage.add(title);
  title->child("Custom").visible = founding;
  title->child("Display").visible = !founding;
  app.BGImage->child("Accept").onRelease = [this](const display::PointerEvent&) {
    FncAcceptTeamSelection();
  };
}

void Menu::ExistingFranchise() {
  app.GameVariables[gv::UserTeamIndex] = 0;
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::TeamSelect;
  layChoiceScreen(kTeamTargetX, kTeamTargetY);
  for (std::size_t i = 0; i < app.TeamInfo.size(); ++i) {
    const Value& team = app.TeamInfo.at(i);
    addChoiceRow(team.at(model::TeamCity).text(), team.at(model::TeamIndex));
  }
  layChoiceTouchArea();
  layChoiceTitle(false);
}

void Menu::StartNewFranchise() {
  app.GameVariables[gv::UserTeamIndex] = model::FoundedTeamIndex;
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::TeamSelect;
  // The city table is built by code; a start-up that read no league has not built it yet.
  if (app.USCities.size() != static_cast<std::size_t>(tables::USCityRows))
    tables::LoadUSACities(app.USCities);
  const Value& first = app.USCities.at(0);
  const tables::MapPoint point = tables::MapPointOfCity(first);
  layChoiceScreen(point.x, point.y);
  // In this list a row's place is its city's row in the table.
  for (std::size_t i = 0; i < app.USCities.size(); ++i)
    addChoiceRow(app.USCities.at(i).at(tables::USCityName).text(), static_cast<double>(i));
  layChoiceTouchArea();
  layChoiceTitle(true);
  app.FGImage->child("City").setText(tables::CityAndState(first));
  app.u = 0;
  // The nickname field is the screen's one input: typing reaches it whatever was tapped last.
  app.stage.keepFocusOn(&app.FGImage->child("Custom/CustomName"));
}

void Menu::FncAcceptTeamSelection() {
  // The nickname is taken now: the clear below takes the input away with the screen.
  app.FoundingNickname.clear();
  if (display::ElementPtr title = app.FGImage; title && title->symbol == "CitySelectionDisplay")
    app.FoundingNickname = title->child("Custom/CustomName").text();
  app.shell.ClearScreen();
  // Reset first, so that every Accept of a run launches exactly once.
  app.myTimerLaunch->reset();
  app.myTimerLaunch->start();
}

}  // namespace qx::ui

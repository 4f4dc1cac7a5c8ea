// The tap on a row of the main list, dispatched by the screen on show (ScreenMode). The row's
// Ident is the record its page opens; the page finds the list still under it.
#include "app/franchise_app.h"
#include "model/columns.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "tables/tables.h"

namespace qx::ui {
bool Shell::screenModeIs(std::string_view mode) const {
  return model::holdsText(app.GameVariables.at(gv::ScreenMode), mode);
}

display::ElementPtr Shell::tappedRow() const {
  const double k = num(app.TappedRow);
  if (!(k >= 0) || k >= static_cast<double>(app.ArrayDisp1.size())) return nullptr;
  return app.ArrayDisp1[static_cast<std::size_t>(k)];
}

void Shell::selectTeamOrCity(const Value& id) {
  using namespace model;
  display::Element* title = app.FGImage.get();
  display::Element* map = app.BGImage.get();
  if (num(app.GameVariables.at(gv::UserTeamIndex)) == FoundedTeamIndex) {
    // The founding city: in this list a row's Ident is its row in USCities. The launch reads
    // u, so it only ever takes a city that exists.
    const Value& city = app.USCities.at(id);
    if (city.isUnset()) return;
    app.u = id;
    if (title) title->child("City").setText(tables::CityAndState(city));
    if (map) {
      display::Element& target = map->child("Target");
      const tables::MapPoint point = tables::MapPointOfCity(city);
      target.x = point.x;
      target.y = point.y;
    }
  } else {
    const Value& team = app.TeamInfo.at(id);
    if (team.isUnset()) return;
    app.GameVariables[gv::UserTeamIndex] = id;
    if (title) {
      title->child("City").setText(team.at(TeamCityState).text());
      title->child("Display/TeamNameDisp").setText(team.at(TeamNickname).text());
    }
    const Value& point = team.at(TeamMapPoint);
    if (map && point.isList()) {
      display::Element& target = map->child("Target");
      target.x = num(point.at(TeamMapX));
      target.y = num(point.at(TeamMapY));
    }
  }
  app.stage.markDirty();
}

void Shell::updateSelection() {
  // A country tap only moves the world map: the list goes on scrolling as it was.
  if (!screenModeIs(gv::screen_mode::WorldScout)) stopListTimers();
  display::ElementPtr row = tappedRow();
  if (!row) return;
  const Value id = row->get("Ident");
  namespace mode = gv::screen_mode;

  if (screenModeIs(mode::TeamSelect)) {
    selectTeamOrCity(id);
  } else if (screenModeIs(mode::Customise)) {
    app.PID = id;
    app.GameVariables[gv::CustomiseListIndex] = app.TappedRow;
    app.GameVariables[gv::CustomiseListTeam] = app.DefaultPlayers.at(id).at(model::PlayerTeam);
    ClearTouchListen();
    app.editor.ShowPlayerProfileCustomize();
  } else if (screenModeIs(mode::Staff) || screenModeIs(mode::Unemployed)) {
    app.PID = id;
    // An empty staff post carries "Find Staff" and opens nothing.
    if (num(id) >= 0) {
      ClearTouchListen();
      app.people.ShowCoachProfile();
    }
  } else if (screenModeIs(mode::Scouting) || screenModeIs(mode::InSeasonScouting) ||
             screenModeIs(mode::TheDraft)) {
    app.PID = id;
    if (num(id) >= 0) app.draft.ShowRookiesProfile();
  } else if (screenModeIs(mode::GamePlan)) {
    app.PID = id;
    app.match.SwapThisPlayerSubs();
  } else if (screenModeIs(mode::WorldScout)) {
    app.GameVariables[gv::ScoutRegionNorth] = row->get("North");
    app.GameVariables[gv::ScoutRegionEast] = row->get("East");
    app.GameVariables[gv::ScoutRegionCities] = row->get("TotalCities");
    app.GameVariables[gv::ScoutRegionFirstCity] = row->get("CityID");
    app.draft.MoveWorldMap();
  } else if (screenModeIs(mode::Prospects)) {
    app.GameVariables[gv::RegionExplored] = false;
    app.PID = id;
    if (num(id) >= 0) app.draft.ShowProspectsProfile();
  } else if (screenModeIs(mode::DoubleTeams) || screenModeIs(mode::NoSelection)) {
    // These lists answer no tap.
  } else {
    app.PID = id;
    app.people.ShowPlayerProfile();
  }
}

}  // namespace qx::ui

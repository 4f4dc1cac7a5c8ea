// The world scouting map of the player market: the map and its country list, a tap that moves
// the map to a country and prices the trip, and Explore, which sends the scout there and lists
// the country's prospects in place of the countries.
#include <cmath>

#include "app/franchise_app.h"
#include "draft/world_map_rules.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "platform/display/catalogue.h"

namespace qx::draft {

namespace {
// The country list: rows 55 apart from y 105, the last rising no higher than 520.
constexpr double kCountryRowX = 75;
constexpr double kCountryRowsTop = 105;
constexpr double kCountryRowsBottom = 520;
constexpr double kCountryRowSpacing = 55;
constexpr double kCountryRowWidth = 256;
constexpr std::string_view WorldMapTitle = "World Scouting";
constexpr std::string_view WorldMapHint =
    "Tap a country to see its talent and the trip, then send your scout with Explore.";
constexpr std::string_view ProspectsHint =
    "Tap a prospect to scout him and to invite him to the coming draft.";
}  // namespace

display::Element* Draft::scoutPanel() const {
  // The off-season's trade panel, which also stands in SplashPage2, has no scouting card.
  if (!app.SplashPage2) return nullptr;
  return app.SplashPage2->find("Scout").get();
}

void Draft::showScoutHours() {
  if (display::Element* panel = scoutPanel())
    panel->child("stime").setText(
        ScoutHoursText(userScout() != nullptr, app.GameVariables.at(gv::ScoutHours)));
  app.stage.markDirty();
}

void Draft::takeOff(const display::ElementPtr& layer, std::string_view symbol) {
  if (layer && layer->symbol == symbol && app.stage.contains(layer.get()))
    app.stage.remove(layer.get());
}

void Draft::bringMarketPanelToFront() {
  if (app.SplashPage2 && app.stage.contains(app.SplashPage2.get())) app.stage.add(app.SplashPage2);
}

void Draft::LeaveWorldMap() {
  takeOff(app.FGImage, "ExtendedWorldMap");
  takeOff(app.MGImage, "ScrollBackground");
}

void Draft::ScoutExplore() {
  app.GameVariables[gv::RegionExplored] = false;
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::WorldScout;
  if (display::Element* panel = scoutPanel()) {
    panel->child("Talent").setText(std::string(NoRegionChosen));
    panel->child("Title").setText(std::string(WorldMapTitle));
    panel->child("Hint").setText(std::string(WorldMapHint));
  }
  showScoutHours();

  // Opened again over itself, the map and the list's backdrop replace the ones shown.
  LeaveWorldMap();
  // The screen's header stays above the map, which takes the foreground layer from it.
  const display::ElementPtr header = app.FGImage;
  display::ElementPtr map = display::create("ExtendedWorldMap");
  map->x = WorldMapOpening.x;
  map->y = WorldMapOpening.y;
  app.FGImage = map;
  app.stage.add(map);
  if (header && app.stage.contains(header.get())) app.stage.add(header);

  app.MGImage = display::create("ScrollBackground");
  app.stage.add(app.MGImage);

  const std::vector<WorldCountry> countries = WorldCountries(app.WorldCities);
  for (std::size_t k = 0; k < countries.size(); ++k) {
    const WorldCountry& c = countries[k];
    display::ElementPtr row = display::create("WorldSelection");
    row->x = kCountryRowX;
    row->y = kCountryRowsTop + kCountryRowSpacing * static_cast<double>(k);
    row->child("City").setText(c.country.text());
    (*row)["Ident"] = c.country;
    (*row)["CityID"] = c.cityId;
    (*row)["North"] = c.north;
    (*row)["East"] = c.east;
    (*row)["TotalCities"] = c.totalCities;
    app.ArrayDisp1.push_back(row);
    app.stage.add(row);
  }
  app.shell.setUpTouchArea(kCountryRowX, kCountryRowsTop, kCountryRowWidth, kCountryRowsTop,
                           kCountryRowsBottom, kCountryRowSpacing);
  bringMarketPanelToFront();
}

void Draft::MoveWorldMap() {
  const double north = num(app.GameVariables.at(gv::ScoutRegionNorth));
  const double east = num(app.GameVariables.at(gv::ScoutRegionEast));
  if (app.FGImage && app.FGImage->symbol == "ExtendedWorldMap") {
    const WorldMapPlacement at = PlaceWorldMap(north, east);
    app.FGImage->x = at.x;
    app.FGImage->y = at.y;
  }
  if (display::Element* panel = scoutPanel()) {
    panel->child("etime").setText(TripHoursText(TripHours(north, east)));
    panel->child("Talent").setText(
        std::string(TalentOfRegion(num(app.GameVariables.at(gv::ScoutRegionCities)))));
  }
  showScoutHours();
}

void Draft::FncScoutExplore() {
  Value& vars = app.GameVariables;
  const double hours =
      TripHours(num(vars.at(gv::ScoutRegionNorth)), num(vars.at(gv::ScoutRegionEast)));
  if (vars.at(gv::RegionExplored).truthy()) return;
  if (!userScout()) {
    app.shell.AddAlertPage("Missing Scout", "You must have a scout to explore other regions.");
    return;
  }
  display::Element* panel = scoutPanel();
  if (!panel || panel->child("Talent").text() == NoRegionChosen) {
    app.shell.AddAlertPage("Missing Location", "You must select a location to explore.");
    return;
  }
  // The exact hours count, fraction and all; hours that are no number never suffice.
  if (!(hours <= num(vars.at(gv::ScoutHours)))) {
    app.shell.AddAlertPage("More time needed",
                           "You do not have the time needed to explore this region.");
    return;
  }
  vars[gv::ScoutHours] = num(vars.at(gv::ScoutHours)) - std::floor(hours);
  showScoutHours();
  vars[gv::RegionExplored] = true;
  vars[gv::ScreenMode] = gv::screen_mode::Prospects;

  app.shell.ClearDisplayArrays();
  CreateProspectList();
  joinedClassIndex_.assign(app.Prospects.size(), -1);
  for (std::size_t j = 0; j < app.Prospects.size(); ++j)
    DisplayProspects(static_cast<int>(j), static_cast<int>(j));
  takeOff(app.MGImage, "ScrollBackground");
  if (display::Element* panel = scoutPanel()) {
    // Every prospect of the region was born in its country.
    const Value& country = app.Prospects.at(0).at(model::PlayerHomeCountry);
    panel->child("Title").setText(country.isUnset() ? std::string("Prospects")
                                                    : "Prospects of " + country.text());
    panel->child("Hint").setText(std::string(ProspectsHint));
  }
  app.shell.DisplayPlayerDragListenScout();
  bringMarketPanelToFront();
}

}  // namespace qx::draft

// The draft-class list: the task screen of the off-season's draft scouting, the draft-class tab
// of the player market, and the rows the draft screen shows too.
#include "app/franchise_app.h"
#include "draft/scouting.h"
#include "model/game_variables.h"
#include "model/player_market.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "platform/display/catalogue.h"

namespace qx::draft {
namespace {
// A cell as the row shows it; a cell never written shows nothing.
std::string shown(const Value& cell) {
  return cell.isUnset() ? std::string() : cell.text();
}

bool inRegularSeason(const FranchiseApp& app) {
  return model::holdsText(app.GameVariables.at(gv::SeasonStage), gv::season_stage::RegularSeason);
}
}  // namespace

void Draft::showBadge(display::Element& row, const Value& rookie) {
  const BadgeLook look = ScoutedBadge(model::ScoutedRatingsCount(rookie));
  display::Element& badge = row.child("Scouted");
  badge.visible = look.visible;
  badge.alpha = look.alpha;
  badge.look.glowColour = 0xFFFFFFFF;
  badge.setGlow(look.glow);
}

void Draft::DisplayRookies(int row, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= app.Rookies.size()) return;
  layRookieRow(row, app.Rookies.at(static_cast<std::size_t>(index)), RookieGrade(index));
}

void Draft::layRookieRow(int row, const Value& rookie, std::string_view grade) {
  using namespace model;
  display::ElementPtr line = display::create("RookiePlayerDisp");
  line->x = 10;
  line->y = 90 + 60 * static_cast<double>(row);
  line->child("Name").setText(PlayerShortName(rookie));
  line->child("Age").setText(shown(rookie.at(PlayerAge)));
  line->child("Height").setText(shown(rookie.at(PlayerHeight)));
  line->child("Weight").setText(shown(rookie.at(PlayerWeight)));
  line->child("Grade").setText(std::string(grade));
  line->child("Contract").setText(RookieOrigin(rookie));
  line->child("Position").setText(shown(rookie.at(PlayerPosition)));
  showBadge(*line, rookie);
  (*line)["Ident"] = rookie.at(PlayerID);
  app.ArrayDisp1.push_back(line);
  app.stage.add(line);
}

void Draft::DraftScoutingDispRookies() {
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::Scouting;
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  for (int j = 0; j < static_cast<int>(app.Rookies.size()); ++j) DisplayRookies(j, j);
  app.office.OffSeasonHeader();
  app.menu.LoadPreseasonMenu();
  app.shell.DisplayPlayerDragListen();
}

void Draft::TradeDraftScoutingDispRookies() {
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::InSeasonScouting;
  if (inRegularSeason(app))
    app.menu.LoadMenu();
  else
    app.menu.LoadPreseasonMenu();
  for (int j = 0; j < static_cast<int>(app.Rookies.size()); ++j) DisplayRookies(j, j);
  app.shell.DisplayPlayerDragListen();
  // The market's tabs stay above the list, so the user can leave the class again.
  if (app.SplashPage2 && app.stage.contains(app.SplashPage2.get())) app.stage.add(app.SplashPage2);
}

}  // namespace qx::draft

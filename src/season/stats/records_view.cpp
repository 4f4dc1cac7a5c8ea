// The records view: the league record book, twelve single-game highs of the regular season and
// twelve of the playoffs, each with its holder and year, under the statistics panel.
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "platform/display/catalogue.h"
#include "season/season.h"
#include "season/stats/stats_screen.h"

namespace qx::season {
namespace {
constexpr double kBookX = 10;
constexpr double kBookY = 94;
}  // namespace

void Season::ViewRecords() {
  app.GameVariables[gv::StatsView] = 1;
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  // The regular/playoff choice stays as it is: the book shows both halves.
  display::Element& panel = stats::BuildStatisticsPanel(app);
  for (std::string_view hidden : {"RegularStats", "PlayoffStats", "Switch", "LeadersDisplay",
                                  "Display", "RightArrow", "LeftArrow"})
    panel.child(hidden).visible = false;
  stats::ShowTitle(app, "League Records", "BEST IN ONE GAME", "Records");

  display::ElementPtr book = display::create("StatsRecords");
  app.MGImage = book;
  book->x = kBookX;
  book->y = kBookY;
  app.stage.add(book);
  for (int k = 0; k <= gv::LastLeagueRecord - gv::FirstLeagueRecord; ++k) {
    const Value& entry = app.GameVariables.at(gv::FirstLeagueRecord + k);
    const std::string field = "field" + std::to_string(k);
    book->child(field + "r").setText(stats::RecordEntryText(entry, false));
    book->child(field).setText(stats::RecordEntryText(entry, true));
  }
}

}  // namespace qx::season

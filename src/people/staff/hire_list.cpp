// The hire list: every coach of Unemployed, sorted by one of sixteen keys that the sort bar
// steps through, with the computer teams' pending offers during the staff signing.
#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "people/staff/staff.h"
#include "platform/display/catalogue.h"

namespace qx::people {
namespace {
constexpr double kSortBarX = 0;
constexpr double kSortBarY = 45;

bool stageIs(const FranchiseApp& app, std::string_view stage) {
  return model::holdsText(app.GameVariables.at(gv::SeasonStage), stage);
}

// The position of the hire list's key in the table; a label of another list counts as
// "Value".
std::size_t sortKeyIndex(const Value& label) {
  for (std::size_t k = 0; k < model::CoachSortKeys.size(); ++k)
    if (model::holdsText(label, model::CoachSortKeys[k].label)) return k;
  return 0;
}
}  // namespace

void Staff::ViewUnemployedList() {
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::Unemployed;
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  // The regular season's list has the menu and no header bar. The staff signing's task bar is
  // laid once, above the rows and the sort bar; a second bar below it would be left on the
  // stage under the one the foreground layer names.
  const bool signing = stageIs(app, gv::season_stage::StaffSigning);
  if (stageIs(app, gv::season_stage::RegularSeason)) {
    app.menu.LoadMenu();
  } else {
    if (!signing) app.office.OffSeasonHeader();
    app.menu.LoadPreseasonMenu();
  }
  UnemployedSort();
  const std::size_t rows = app.LeagueLeadersSort.size();
  for (std::size_t k = 0; k < rows; ++k) {
    const double id = num(app.LeagueLeadersSort.at(k).at(model::LeagueLeadersSortIdent));
    DisplayStaffStats(static_cast<int>(k), static_cast<int>(id));
  }
  LoadUnemployedSortList();
  app.shell.DisplayPlayerDragListen();
  if (signing) app.office.OffSeasonHeader();
}

void Staff::UnemployedSort() {
  app.ClearLLS();
  Value& sorted = app.LeagueLeadersSort;
  // A key column outside the coach record sorts nothing: every key reads unset.
  const bool column = app.LLSVar >= 0 && app.LLSVar < model::CoachColumnCount;
  std::size_t n = 0;
  for (int id : model::rosterIds(app.Unemployed)) {
    // An id that names no coach record has no row to show.
    if (static_cast<std::size_t>(id) >= app.Coaches.size()) continue;
    const Value& coach = app.Coaches.at(static_cast<std::size_t>(id));
    model::SetSortRow(sorted, n++,
                      column ? coach.at(static_cast<std::size_t>(app.LLSVar)) : Value(), id);
  }
  // Equal keys keep their Unemployed order.
  model::SortRowsByKeyPasses(sorted);
}

void Staff::LoadUnemployedSortList() {
  display::ElementPtr bar = display::create("CoachSortOptions");
  bar->x = kSortBarX;
  bar->y = kSortBarY;
  bar->child("StatSort").setText(app.StatSorter.text());
  bar->child("plus2").onPress = [this](const display::PointerEvent&) {
    FncUnemployedSortOptionsplus2();
  };
  bar->child("minus2").onPress = [this](const display::PointerEvent&) {
    FncUnemployedSortOptionsminus2();
  };
  app.stage.add(bar);
}

void Staff::steppedSortKey(int step) {
  const std::size_t count = model::CoachSortKeys.size();
  const std::size_t k = (sortKeyIndex(app.StatSorter) + count + step) % count;
  app.StatSorter = model::CoachSortKeys[k].label;
  app.LLSVar = model::CoachSortKeys[k].column;
  ViewUnemployedList();
}

void Staff::FncUnemployedSortOptionsplus2() {
  steppedSortKey(+1);
}

void Staff::FncUnemployedSortOptionsminus2() {
  steppedSortKey(-1);
}

}  // namespace qx::people

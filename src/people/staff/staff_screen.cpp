// The staff screen: the user's head coach, assistant coach and scout in three rows, and the
// Hire Staff button that opens the hire list.
#include <algorithm>

#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/player_texts.h"
#include "model/team_record.h"
#include "people/staff/staff.h"
#include "people/staff/staff_texts.h"
#include "platform/display/catalogue.h"

namespace qx::people {
namespace {
constexpr double kCoachScreenX = 19;
constexpr double kCoachScreenY = 127;
// The staff rows stand 100 px apart from y 240; the hire list's 60 px apart from y 90.
constexpr double kStaffRowX = 32;
constexpr double kStaffRowY = 240;
constexpr double kStaffRowSpacing = 100;
constexpr double kHireRowX = 10;
constexpr double kHireRowY = 90;
constexpr double kHireRowSpacing = 60;
// The value bar: 2 px a point, full at 100.
constexpr double kValuePixels = 2;
constexpr double kValueShownMax = 100;
}  // namespace

Value* Staff::userTeam() {
  const Value& index = app.GameVariables.at(gv::UserTeamIndex);
  if (!(num(index) >= 0) || num(index) != static_cast<double>(index.whole())) return nullptr;
  if (static_cast<std::size_t>(index.whole()) >= app.TeamInfo.size()) return nullptr;
  Value& team = app.TeamInfo[static_cast<std::size_t>(index.whole())];
  return team.isList() ? &team : nullptr;
}

void Staff::ViewCoaches() {
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::Staff;
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  if (model::holdsText(app.GameVariables.at(gv::SeasonStage), gv::season_stage::RegularSeason)) {
    app.menu.LoadHeaderDisplay();
    app.menu.LoadMenu();
  } else {
    app.office.OffSeasonHeader();
    app.menu.LoadPreseasonMenu();
  }
  display::ElementPtr page = display::create("CoachScreen");
  app.MGImage = page;
  page->x = kCoachScreenX;
  page->y = kCoachScreenY;
  page->child("HireStaff").onRelease = [this](const display::PointerEvent&) { FncStaffList(); };
  app.stage.add(page);

  const Value* team = userTeam();
  const int posts[] = {model::TeamHeadCoach, model::TeamAssistantCoach, model::TeamScout};
  for (int row = 0; row < 3; ++row) {
    const double coach = team ? num(team->at(static_cast<std::size_t>(posts[row]))) : -1;
    DisplayCoachStats(row, coach >= 0 ? static_cast<int>(coach) : -1);
  }
  app.shell.DisplayStaffDragListen();
}

display::Element& Staff::layCoachRow(int row, int coach, double x, double y) {
  using namespace model;
  display::ElementPtr line = display::create("CoachDisp");
  std::vector<display::ElementPtr>& rows = app.ArrayDisp1;
  const std::size_t index = static_cast<std::size_t>(std::max(row, 0));
  if (index >= rows.size()) rows.resize(index + 1);
  // A row replaced leaves the stage with it, so no row is left over without its array.
  if (rows[index] && app.stage.contains(rows[index].get())) app.stage.remove(rows[index].get());
  rows[index] = line;
  line->x = x;
  line->y = y;

  // A post may name a coach the records do not hold: it shows as vacant.
  const bool known = coach >= 0 && static_cast<std::size_t>(coach) < app.Coaches.size();
  if (!known) {
    line->child("Name").setText(std::string(staff::EmptyPostName));
    line->child("Age").setText("");
    line->child("Value").width = 1;
    line->child("Position").setText(std::string(coach_position::NoPost));
    (*line)["Ident"] = staff::EmptyPostIdent;
  } else {
    const Value& record = app.Coaches.at(static_cast<std::size_t>(coach));
    line->child("Name").setText(ShortName(record.at(CoachFirstName), record.at(CoachLastName)));
    line->child("Age").setText("Age: " + record.at(CoachAge).text());
    const double value = num(record.at(CoachValue));
    line->child("Value").width = value > 0 ? kValuePixels * std::min(value, kValueShownMax) : 0;
    line->child("Position").setText(record.at(CoachPosition).text());
    (*line)["Ident"] = record.at(CoachIdent);
  }
  app.stage.add(line);
  return *line;
}

void Staff::DisplayCoachStats(int row, int coach) {
  display::Element& line = layCoachRow(row, coach, kStaffRowX, kStaffRowY + kStaffRowSpacing * row);
  if (coach >= 0 && static_cast<std::size_t>(coach) < app.Coaches.size())
    line.child("Contract")
        .setText(staff::StaffRowContract(app.Coaches.at(static_cast<std::size_t>(coach))));
}

void Staff::DisplayStaffStats(int row, int coach) {
  display::Element& line = layCoachRow(row, coach, kHireRowX, kHireRowY + kHireRowSpacing * row);
  if (coach >= 0 && static_cast<std::size_t>(coach) < app.Coaches.size())
    line.child("Contract")
        .setText(
            staff::HireRowContract(app.Coaches.at(static_cast<std::size_t>(coach)), app.TeamInfo));
}

void Staff::FncStaffList() {
  app.StatSorter = model::CoachSortKeys[0].label;
  app.LLSVar = model::CoachSortKeys[0].column;
  // The list opens on the timer's tick, never inside the button's own event.
  if (!app.StaffTimer) return;
  app.StaffTimer->reset();
  app.StaffTimer->start();
}

void Staff::StaffTimerListener() {
  // A tap that left the staff screen before the tick (Next into the draft, another menu
  // button) keeps its own screen: the hire list would be drawn over it with no way back.
  if (!app.MGImage || app.MGImage->symbol != "CoachScreen" ||
      !app.stage.contains(app.MGImage.get()))
    return;
  ViewUnemployedList();
}

}  // namespace qx::people

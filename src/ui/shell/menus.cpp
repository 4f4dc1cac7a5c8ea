// The two side menus at the right edge of the stage: the in-season menu with its ten buttons and
// the off-season menu with the club's money. A button whose screen is not built yet leads to
// that screen's door, which shows nothing.
#include <cmath>

#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "ui/menu/menu_texts.h"

namespace qx::ui {
namespace {
constexpr double kMenuX = 800;
constexpr double kMenuY = 0;

// The side menu in the middle layer, at the right edge.
display::ElementPtr laySideMenu(FranchiseApp& app, std::string_view symbol) {
  display::ElementPtr menu = display::create(symbol);
  app.MGImage = menu;
  menu->x = kMenuX;
  menu->y = kMenuY;
  app.stage.add(menu);
  return menu;
}

// A button of a side menu acts on the press.
template <typename Handler>
void wirePress(display::Element& menu, std::string_view button, Handler handler) {
  menu.child(button).onPress = [handler](const display::PointerEvent&) { handler(); };
}

// The wage of the coach in a staff post; a vacant post (-1) or a post naming no coach adds 0.
double staffWage(const FranchiseApp& app, const Value& post) {
  const double coach = num(post);
  if (!(coach >= 0) || coach >= static_cast<double>(app.Coaches.size())) return 0;
  const double wage = num(app.Coaches.at(post).at(model::CoachSalary));
  return std::isnan(wage) ? 0 : wage;
}
}  // namespace

void Menu::LoadMenu() {
  display::ElementPtr menu = laySideMenu(app, "MainTeamMenu");
  auto wire = [&menu](std::string_view button, auto handler) { wirePress(*menu, button, handler); };
  wire("Btn1", [this] { FncMMBtn1(); });
  wire("Btn2", [this] { FncMMBtn2(); });
  wire("Btn3", [this] { FncMMBtn3(); });
  wire("Btn4", [this] { FncMMBtn4(); });
  wire("Btn5", [this] { FncMMBtn5(); });
  wire("Btn6", [this] { FncMMBtn6(); });
  wire("Btn7", [this] { FncMMBtn7(); });
  wire("Btn8", [this] { FncMMBtn8(); });
  wire("Btn9", [this] { FncMMBtn9(); });
  wire("Btn10", [this] { app.season.FncQuickSimulate(); });
}

void Menu::LoadPreseasonMenu() {
  using namespace model;
  display::ElementPtr menu = laySideMenu(app, "MainMenuPreseason");
  auto wire = [&menu](std::string_view button, auto handler) { wirePress(*menu, button, handler); };
  wire("Btn1", [this] { FncMMBtn1(); });
  wire("Btn2", [this] { FncMMBtn2(); });
  wire("Btn5", [this] { app.office.FncOffSeasonTrades(); });
  wire("Btn8", [this] { FncMMBtn8(); });
  wire("Btn11", [this] { app.office.FncPreSeasonNext(); });

  const Value& vars = app.GameVariables;
  const Value& team = app.TeamInfo.at(vars.at(gv::UserTeamIndex));
  const double salary = num(team.at(TeamSalary));
  const double staff = staffWage(app, team.at(TeamHeadCoach)) +
                       staffWage(app, team.at(TeamAssistantCoach)) +
                       staffWage(app, team.at(TeamScout));
  menu->child("Player").setText(millions(salary));
  menu->child("Staff").setText(millions(staff));
  menu->child("CapRoom").setText(millions(app.office.CapRoom()));
  menu->child("Current").setText(millions(num(vars.at(gv::AvailableFunds))));
}

void Menu::FncMMBtn1() {
  app.office.ViewCurrentRosters();
  app.shell.MoveFGImageToFront();
}

void Menu::FncMMBtn2() {
  // The staff screen sets "Staff" itself as it draws; set here, the mode would outlive a screen
  // not drawn and send the next row tap of the roster on show down the staff branch.
  app.people.ViewCoaches();
}

void Menu::FncMMBtn3() {
  if (model::holdsText(app.playoffsStarted, model::playoffs_started::Nope))
    app.season.ViewSchedule();
  else
    app.season.FncPlayoffTree();
}

void Menu::FncMMBtn4() {
  app.match.ShowGamePlan();
}

void Menu::FncMMBtn5() {
  // The free agents by value, whatever the list was sorted by last.
  app.LLSVar = 28;
  app.StatSorter = "Value";
  app.office.ViewFreeAgentList();
}

void Menu::FncMMBtn6() {
  app.season.ConferenceOnShow = season::East;
  app.season.DisplayStandings();
}

void Menu::FncMMBtn7() {
  app.season.ViewStatistics();
}
void Menu::FncMMBtn8() {
  app.office.ViewFinancials();
}
void Menu::FncMMBtn9() {
  app.office.ViewTeam();
}

}  // namespace qx::ui

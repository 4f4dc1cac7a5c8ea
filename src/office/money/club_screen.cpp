// The club screen: the three facilities bought up level by level, the fan hype and its sources,
// and the history of the club's last seasons.
#include <algorithm>
#include <array>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"
#include "office/money/money.h"
#include "office/money/screens.h"
#include "platform/display/catalogue.h"

namespace qx::office {
namespace {

// One upgradable facility. The screen and the purchase both take level and fee from this row, so
// the price shown is the price charged.
struct Facility {
  int level;           // the GameVariables slot of its level
  double feePerLevel;  // millions a level, times the level before the purchase
  std::string_view button;
};
// The order matters: entry k fills the fields numbered k + 1, such as "Rating1", and the button
// handlers buy by index. Index 0 must stay the arena, since the capacity text and the added seats
// are tied to it.
constexpr std::array<Facility, 3> kFacilities = {{{gv::ArenaRating, 4, "Btn1"},
                                                  {gv::PreventRecoverRating, 1.5, "Btn2"},
                                                  {gv::StaminaMoraleRating, 3, "Btn3"}}};
// The cap works through the buttons: at level 10 a facility's press handler is taken away and its
// fee reads "Max".
constexpr double kMaxLevel = 10;
constexpr double kSeatsPerLevel = 1000;
// A full bar is 10 * 30 = 300 pixels wide.
constexpr double kLevelBarPixels = 30;
// Pixels per percent, so a hype of 100 gives 475.
constexpr double kHypeBarPixels = 4.75;
constexpr std::string_view kUpgradeRefused =
    "You do not have the funds needed to make this upgrade";

constexpr double kHypeRowX = 468;
constexpr double kHypeRowY = 214;
constexpr double kHistoryRowX = 32;
constexpr double kHistoryRowY = 140;
constexpr double kRowSpacing = 32;
// With 15 rows the last one starts at 140 + 14 * 32 = 588.
constexpr std::size_t kHistoryShown = 15;

double level(const FranchiseApp& app, const Facility& f) {
  return num(app.GameVariables.at(static_cast<std::size_t>(f.level)));
}

// Call it after layClubScreen, which clears the screen first. The row is a stage element of its
// own, not a child of the screen, and is also recorded in ArrayDisp1.
display::ElementPtr addRow(FranchiseApp& app, std::string_view symbol, double x, double y) {
  display::ElementPtr row = display::create(symbol);
  row->x = x;
  row->y = y;
  app.ArrayDisp1.push_back(row);
  app.stage.add(row);
  return row;
}

// The points of a hype row as shown: whole, with "+" above 0.
std::string pointsText(double points) {
  // Rounding comes before the sign is chosen, so 0.3 shows as "0" and not "+0", while 2.6 shows as
  // "+3". The test against 0 also turns a negative zero into a plain one.
  const double shown = roundHalfUp(points);
  return (shown > 0 ? "+" : "") + numberText(shown == 0 ? 0 : shown);
}

// Lays the club screen on its backdrop with its buttons wired; the tab on show is lit. A
// facility at the top level has no upgrade button on either tab.
display::Element& layClubScreen(FranchiseApp& app, Office& office, bool history) {
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  display::ElementPtr screen = display::create("FacilitiesMC");
  // UpdateTeamData finds the screen through MGImage, so this must be set before it or any upgrade
  // button runs.
  app.MGImage = screen;
  app.stage.add(screen);
  screen->child("TopLevel").visible = history;
  screen->child("FacilitiesMark").setGlow(!history);
  screen->child("TeamStatsMark").setGlow(history);
  money::OnPress(screen->child("Facilities"), [&office] { office.FncFacilities(); });
  money::OnPress(screen->child("TeamStats"), [&office] { office.FncTeamStats(); });
  money::OnPress(screen->child("Btn1"), [&office] { office.FncTeamBtn1(); });
  money::OnPress(screen->child("Btn2"), [&office] { office.FncTeamBtn2(); });
  money::OnPress(screen->child("Btn3"), [&office] { office.FncTeamBtn3(); });
  money::OnPress(screen->child("Btn5"), [&app] { app.season.FncStatClose(); });
  // Needed here as well as in UpdateTeamData, because the history tab is laid out without calling
  // that method.
  for (const Facility& f : kFacilities)
    if (level(app, f) >= kMaxLevel) screen->child(f.button).onPress = nullptr;
  return *screen;
}

}  // namespace

// Shows the hype rows as UpdateHype left them; it does not recompute them.
void Office::ViewTeam() {
  layClubScreen(app, *this, false);
  const Value& hype = app.TeamHype;
  // Rows past the limit are not drawn, yet they still count in the hype percent.
  const std::size_t shown = std::min<std::size_t>(hype.size(), model::TeamHypeShownRows);
  for (std::size_t k = 0; k < shown; ++k) {
    const Value& source = hype.at(k);
    display::ElementPtr row =
        addRow(app, "PlayerHypeMC", kHypeRowX, kHypeRowY + kRowSpacing * static_cast<double>(k));
    row->child("Trait").setText(source.at(model::TeamHypeTrait).text());
    row->child("Name").setText(source.at(model::TeamHypePlayerName).text());
    row->child("Rating").setText(pointsText(num(source.at(model::TeamHypeRating))));
  }
  UpdateTeamData();
}

void Office::FncFacilities() {
  ViewTeam();
}

// Without a team row or a history list the screen stays up with no rows.
void Office::FncTeamStats() {
  using namespace model;
  layClubScreen(app, *this, true);
  const Value* team = money::UserTeamRow(app);
  if (!team) return;
  const Value& history = team->at(TeamHistory);
  if (!history.isList()) return;
  // Keeps the end of the list: with 20 seasons it starts at index 5 and shows 5 to 19, in stored
  // order. Row positions count from this start, so the first one shown sits at the top.
  const std::size_t first = history.size() > kHistoryShown ? history.size() - kHistoryShown : 0;
  for (std::size_t k = first; k < history.size(); ++k) {
    const Value& season = history.at(k);
    display::ElementPtr row = addRow(app, "TeamStatsMC", kHistoryRowX,
                                     kHistoryRowY + kRowSpacing * static_cast<double>(k - first));
    const double wins = num(season.at(TeamHistoryWin));
    const double losses = num(season.at(TeamHistoryLoss));
    row->child("Year").setText(season.at(TeamHistoryYear).text());
    row->child("Playoffs").setText(season.at(TeamHistoryPlayoffs).text());
    row->child("Win").setText(season.at(TeamHistoryWin).text());
    row->child("Loss").setText(season.at(TeamHistoryLoss).text());
    // 50 wins and 32 losses give 50 / 82, shown as 0.610.
    row->child("WinP").setText(fixed(wins / (wins + losses), 3));
    row->child("AvgAtt").setText(season.at(TeamHistoryAvgAtt).text());
  }
}

// Rewrites the figures on the screen already in place, so a purchase needs no new layout. MGImage
// must hold the club screen.
void Office::UpdateTeamData() {
  display::Element& screen = *app.MGImage;
  const Value* team = money::UserTeamRow(app);
  for (std::size_t k = 0; k < kFacilities.size(); ++k) {
    const Facility& f = kFacilities[k];
    const std::string n = std::to_string(k + 1);
    const double at = level(app, f);
    screen.child("Rating" + n).setText(numberText(at));
    std::string stats;
    if (k == 0)
      stats = (team ? team->at(model::TeamCapacity).text() : std::string()) + " Capacity";
    else
      stats = "+" + numberText(at) + (k == 1 ? " Prevent & Recover" : " Stamina & Morale");
    screen.child("Stats" + n).setText(stats);
    screen.child("Fee" + n).setText(at >= kMaxLevel ? "Max" : money::millions(at * f.feePerLevel));
    screen.child("Bar" + n).width = at * kLevelBarPixels;
    // A purchase that reaches the top level disables its button at once, without waiting for the
    // next layout.
    if (at >= kMaxLevel) screen.child(f.button).onPress = nullptr;
  }
  const double hype = team ? num(team->at(model::TeamHypePercent)) : 0;
  screen.child("Rating4").setText(fixed(hype, 0) + "%");
  screen.child("Bar4").width = hype * kHypeBarPixels;
  screen.touch();
}

// The index is a position in kFacilities. A refused purchase leaves funds, level and capacity as
// they were.
void Office::buyFacility(int index) {
  const Facility& f = kFacilities[static_cast<std::size_t>(index)];
  const double at = level(app, f);
  // The fee rises with the level held: the arena at level 3 costs 3 * 4 = 12, and the step after
  // it 16.
  const double fee = at * f.feePerLevel;
  Value& funds = app.GameVariables[gv::AvailableFunds];
  // Funds equal to the fee are enough and drop to 0.
  if (num(funds) >= fee) {
    funds = num(funds) - fee;
    app.GameVariables[static_cast<std::size_t>(f.level)] = at + 1;
    Value* team = money::UserTeamRow(app);
    // Seats are stored in the team's row and not derived from the level, so they must grow
    // together with it.
    if (index == 0 && team)
      (*team)[model::TeamCapacity] = num(team->at(model::TeamCapacity)) + kSeatsPerLevel;
  } else {
    app.shell.AddAlertPage(money::kNeedFundsTitle, kUpgradeRefused);
  }
  UpdateTeamData();
}

void Office::FncTeamBtn1() {
  buyFacility(0);
}
void Office::FncTeamBtn2() {
  buyFacility(1);
}
void Office::FncTeamBtn3() {
  buyFacility(2);
}

}  // namespace qx::office

// The rookie page over the draft-class list: what the scout has revealed of him, the scouting
// button, the cycle through the list's rows and, in the draft, the pick. Buttons act on press;
// the backdrop and the pick on release, so a finger that slips off the card does nothing.
#include <array>
#include <functional>

#include "app/franchise_app.h"
#include "draft/scouting.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/player_market.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"

namespace qx::draft {
namespace {

using model::Rating;

// One bar whose number is read straight from a record column. A column of -1 is replaced by the
// fatigueColumn that fillScoutedPage receives, so neither -1 in this table is ever used as an
// index.
struct Meter {
  const char* bar;
  int column;
  int flag;  // -1: always shown
};
constexpr std::array<Meter, 5> kMeters = {{
    {"Value", model::PlayerValue, model::PlayerScoutedValue},
    {"Expectation", model::PlayerExpectation, model::PlayerScoutedExpectation},
    {"Personality", model::PlayerPersonality, model::PlayerScoutedPersonality},
    {"Morale", model::PlayerMorale, -1},
    // The page's own energy column: PlayerFatigue on the rookie page.
    {"Fatigue", -1, -1},
}};

// Unlike a Meter, a rating is computed by RatingFrom instead of read from one column, and it has
// no always-shown case, so flag must be a real column.
struct RatingBar {
  const char* bar;
  Rating rating;
  int flag;
};
constexpr std::array<RatingBar, 14> kRatings = {{
    {"ShootingTendency", Rating::ShootingTendency, model::PlayerScoutedShootingTendency},
    {"InsideAttempts", Rating::InsideAttempts, model::PlayerScoutedInsideAttempts},
    {"LongRangeAttempts", Rating::LongRangeAttempts, model::PlayerScoutedLongRangeAttempts},
    {"InsideAccuracy", Rating::InsideAccuracy, model::PlayerScoutedInsideAccuracy},
    {"OutsideAccuracy", Rating::OutsideAccuracy, model::PlayerScoutedOutsideAccuracy},
    {"Rebounding", Rating::Rebounding, model::PlayerScoutedRebounding},
    {"Passing", Rating::Passing, model::PlayerScoutedPassing},
    {"Steals", Rating::Steals, model::PlayerScoutedSteals},
    {"Blocks", Rating::Blocks, model::PlayerScoutedBlocks},
    {"Stamina", Rating::Stamina, model::PlayerScoutedStamina},
    {"Defence", Rating::Defence, model::PlayerScoutedDefence},
    {"FastBreak", Rating::FastBreak, model::PlayerScoutedFastBreak},
    {"BallSecurity", Rating::BallSecurity, model::PlayerScoutedBallSecurity},
    {"Flashiness", Rating::Flashiness, model::PlayerScoutedFlashiness},
}};

// The stat line's per-game texts with one decimal and its fractions with three.
struct StatText {
  const char* text;
  int column;
  int decimals;
};
// Rebounds are missing here because they are the sum of two columns; showStatLine writes them
// separately.
constexpr std::array<StatText, 8> kStatTexts = {{
    {"PPG", model::PlayerStatlinePPG, 1},
    {"AST", model::PlayerStatlineAST, 1},
    {"STL", model::PlayerStatlineSTL, 1},
    {"BLK", model::PlayerStatlineBLK, 1},
    {"TO", model::PlayerStatlineTO, 1},
    {"FGP", model::PlayerStatlineInsideFGP, 3},
    {"TPP", model::PlayerStatlineTPP, 3},
    {"FTP", model::PlayerStatlineFTP, 3},
}};

double cellNum(const Value& record, int column) {
  return num(record.at(static_cast<std::size_t>(column)));
}

// Each bar needs two children on the page: the bar itself and a text named after it with "Disp"
// added, such as "Value" and "ValueDisp".
void showBar(display::Element& page, const std::string& bar, const RookieBar& shown) {
  page.child(bar).width = shown.width;
  page.child(bar + "Disp").setText(shown.text);
}

// A single flag, PlayerScoutedStats, reveals the whole line at once; until then each text shows
// "--". Rebounds add the offensive and defensive columns before rounding, so 1.3 and 4.6 show as
// 5.9.
void showStatLine(display::Element& stats, const Value& rookie) {
  using namespace model;
  const bool revealed = ScoutFlagRevealed(rookie, PlayerScoutedStats);
  for (const StatText& s : kStatTexts)
    stats.child(s.text).setText(revealed ? fixed(cellNum(rookie, s.column), s.decimals) : "--");
  stats.child("REB").setText(
      revealed ? fixed(cellNum(rookie, PlayerStatlineOREB) + cellNum(rookie, PlayerStatlineDREB), 1)
               : "--");
}

}  // namespace

// PID is the index into app.Rookies, not a row of the displayed list. The negated test also turns
// away a NaN, which would pass a plain id < 0 check. The pointer leads into the list itself, so
// scouting through it changes the stored rookie.
Value* Draft::shownRookie() {
  const double id = num(app.PID);
  if (!(id >= 0) || id >= static_cast<double>(app.Rookies.size())) return nullptr;
  return &app.Rookies[static_cast<std::size_t>(id)];
}

// SplashPage3 can be empty, hold a page with another symbol, or hold one no longer on the stage.
// The methods that repaint or cycle test this before touching its children.
bool Draft::rookieBioOpen() const {
  return app.SplashPage3 && app.SplashPage3->symbol == "RookieBio" &&
         app.stage.contains(app.SplashPage3.get());
}

// Gives -1 when the stored index names no row of TeamInfo; a NaN fails both comparisons and ends
// there too.
int Draft::userTeam() const {
  const double team = num(app.GameVariables.at(gv::UserTeamIndex));
  return team >= 0 && team < static_cast<double>(app.TeamInfo.size()) ? static_cast<int>(team) : -1;
}

// Null means no scout: either there is no user team or the team's TeamScout cell names no row of
// Coaches. Callers must test it before reading the scout's abilities.
const Value* Draft::userScout() const {
  const int team = userTeam();
  if (team < 0) return nullptr;
  const double scout = num(app.TeamInfo.at(static_cast<std::size_t>(team)).at(model::TeamScout));
  if (!(scout >= 0) || scout >= static_cast<double>(app.Coaches.size())) return nullptr;
  return &app.Coaches.at(static_cast<std::size_t>(scout));
}

namespace {
bool inTheDraft(const FranchiseApp& app) {
  return model::holdsText(app.GameVariables.at(gv::ScreenMode), gv::screen_mode::TheDraft);
}
bool userOnTheClock(const FranchiseApp& app) {
  return looseEquals(app.GameVariables.at(gv::UserOnTheClock), Value(true));
}
}  // namespace

// PID must already name a rookie, otherwise no page is created. The handlers keep this Draft's
// pointer, so it has to outlive the page.
void Draft::ShowRookiesProfile() {
  if (!shownRookie()) return;
  app.SplashPage3 = display::create("RookieBio");
  app.stage.add(app.SplashPage3);
  // The page has to be on the stage by now, because the update returns at once unless
  // rookieBioOpen finds it there.
  UpdateRookiesBioDisplay();
  display::Element& page = *app.SplashPage3;
  page.child("Background").onRelease = [this](const display::PointerEvent&) {
    app.people.EndCoachViewing();
  };
  page.child("StatsBtn").look.glowColour = 0xFFFFFFFF;
  page.child("StatsBtn").setGlow(true);
  for (const char* hidden : {"ContractPage", "ContractPage2", "ContractBtn"})
    page.child(hidden).visible = false;
  // The action is moved into the handler, which therefore owns it after this function returns;
  // page is captured by reference but used only while the handlers are being attached.
  auto on = [&page](const char* path, std::function<void()> act) {
    page.child(path).onPress = [act = std::move(act)](const display::PointerEvent&) { act(); };
  };
  on("Stats/Offer", [this] { ScoutMore(); });
  on("Stats/CyclePlayersPlus", [this] { fncRookiesCyclePlayersPlus(); });
  on("Stats/CyclePlayersMinus", [this] { fncRookiesCyclePlayersMinus(); });
  page.child("Btn2").onRelease = [this](const display::PointerEvent&) { FncRookiesBtn2Bio(); };
}

// Repaints everything from the current PID, so it serves the opening of the page, each move to
// another row and each successful scouting alike.
void Draft::UpdateRookiesBioDisplay() {
  using namespace model;
  Value* record = shownRookie();
  if (!record || !rookieBioOpen()) return;
  const Value& rookie = *record;
  display::Element& page = *app.SplashPage3;
  display::Element& stats = page.child("Stats");

  // The pick needs all three: the draft screen, a rookie whose team cell still holds -3, and the
  // user's turn.
  const bool pick = inTheDraft(app) && num(rookie.at(PlayerTeam)) == -3 && userOnTheClock(app);
  page.child("DraftBtn").visible = pick;
  page.child("Btn2").visible = pick;

  fillScoutedPage(page, rookie, PlayerFatigue);
  page.child("Height").setText("H. " + rookie.at(PlayerHeight).text() + "    W. " +
                               rookie.at(PlayerWeight).text() + "lbs");

  // No scouting during the draft: the page offers the pick there.
  if (inTheDraft(app)) {
    stats.child("Offer").visible = false;
    stats.child("ScoutingText").visible = false;
  } else {
    showScoutingButton(stats);
  }
  // This must follow fillScoutedPage, which resets the potential to the unknown text for every
  // record; in the other order a revealed grade would be overwritten.
  if (ScoutFlagRevealed(rookie, PlayerScoutedPotential)) ShowPotential();
  page.touch();
}

// Without a scout the cost text carries the notice instead and the button disappears.
void Draft::showScoutingButton(display::Element& stats) {
  display::Element& cost = stats.child("ScoutingText");
  if (!userScout()) {
    cost.setText(std::string(NoScoutText));
    stats.child("Offer").visible = false;
  } else {
    cost.setText(ScoutingCostText(num(app.GameVariables.at(gv::ScoutHours))));
  }
}

// Works from the record it is given, not from PID, and the caller names the energy column to show.
void Draft::fillScoutedPage(display::Element& page, const Value& record, int fatigueColumn) {
  using namespace model;
  display::Element& stats = page.child("Stats");
  page.child("Name").setText(record.at(PlayerFirstName).text() + " " +
                             record.at(PlayerLastName).text());
  page.child("Age").setText(record.at(PlayerAge).text());
  page.child("Contract").setText("");
  page.child("Position").setText(record.at(PlayerPosition).text());
  page.child("Team").setText(RookieOrigin(record));
  stats.child("League").setText(RookieLeague(record));

  for (const Meter& m : kMeters) {
    // The flag is tested for -1 first, so the lookup is skipped for meters that have no flag
    // column.
    const bool revealed = m.flag < 0 || ScoutFlagRevealed(record, m.flag);
    const int column = m.column < 0 ? fatigueColumn : m.column;
    showBar(page, m.bar, RookieBarFor(revealed, cellNum(record, column), 2));
  }
  for (const RatingBar& r : kRatings)
    showBar(page, r.bar,
            RookieBarFor(ScoutFlagRevealed(record, r.flag), RatingFrom(record, r.rating), 3));
  showStatLine(stats, record);
  stats.child("Potential").setText(std::string(PotentialUnknown));
}

void Draft::ShowPotential() {
  Value* rookie = shownRookie();
  if (!rookie || !rookieBioOpen()) return;
  app.SplashPage3->child("Stats/Potential")
      .setText(std::string(model::PotentialGrade(num(rookie->at(model::PlayerPotential)))));
}

void Draft::ScoutMore() {
  Value* rookie = shownRookie();
  if (rookie && scoutAction(*rookie)) UpdateRookiesBioDisplay();
}

// Returns true only when an hour was spent, which is ScoutMore's signal to repaint. The checks
// come before any change, so a refused press leaves the hours and the record as they were.
bool Draft::scoutAction(Value& record) {
  const Value* scout = userScout();
  // The button is shown only with a scout hired; without one it does nothing.
  if (!scout) return false;
  Value& hours = app.GameVariables[gv::ScoutHours];
  if (!(num(hours) > 0)) {
    app.shell.AddAlertPage(NoHoursTitle, NoHoursText);
    return false;
  }
  // hours refers to the stored game variable, so this writes the new count directly: from 1 it
  // falls to 0, and the next press brings the alert.
  hours = num(hours) - 1;
  const ScoutAbilities abilities{num(scout->at(model::CoachFindTalent)),
                                 num(scout->at(model::CoachFindPotential))};
  ScoutRecord(record, abilities, app.random);
  // The list's badge is refreshed only if TappedRow names an existing row; the scouting counts
  // either way.
  const double row = num(app.TappedRow);
  if (row >= 0 && row < static_cast<double>(app.ArrayDisp1.size()))
    showBadge(*app.ArrayDisp1[static_cast<std::size_t>(row)], record);
  return true;
}

// Wraps at both ends. With 70 rows, row 70 becomes 0, while -1 % 70 stays -1 in C++, so adding 70
// and taking the remainder again gives 69. An empty list is refused first, as the remainder would
// divide by zero.
bool Draft::moveToRow(long long row) {
  const long long n = static_cast<long long>(app.ArrayDisp1.size());
  if (n == 0) return false;
  row = ((row % n) + n) % n;
  app.TappedRow = static_cast<double>(row);
  // The identity comes from the row's Ident, so the displayed order need not match that of
  // app.Rookies. TappedRow and PID must change together, or the badge would land on another
  // rookie's row.
  app.PID = app.ArrayDisp1[static_cast<std::size_t>(row)]->get("Ident");
  return true;
}

void Draft::fncRookiesCyclePlayersPlus() {
  if (rookieBioOpen() && moveToRow(app.TappedRow.whole() + 1)) UpdateRookiesBioDisplay();
}
void Draft::fncRookiesCyclePlayersMinus() {
  if (rookieBioOpen() && moveToRow(app.TappedRow.whole() - 1)) UpdateRookiesBioDisplay();
}

void Draft::ProgressYourStaff() {
  // Drawn before the scout check, so the random sequence advances by one whether or not a scout is
  // hired.
  const double u = app.random.next();
  const Value* scout = userScout();
  if (!scout) return;
  Value& hours = app.GameVariables[gv::ScoutHours];
  hours = RefilledScoutHours(num(hours), num(scout->at(model::CoachDedication)), u);
}

}  // namespace qx::draft

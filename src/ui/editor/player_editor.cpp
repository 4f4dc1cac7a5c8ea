// The player editor: one player of the default league, with a stepper for every figure.
#include <array>
#include <cmath>
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "ui/editor/editor.h"
#include "ui/editor/editor_lists.h"
#include "ui/editor/rating_steppers.h"

namespace qx::ui {
namespace {

Value& editedPlayer(FranchiseApp& app) {
  app.DefaultLeagueChanged = true;
  return app.DefaultPlayers[static_cast<std::size_t>(num(app.PID))];
}

// A figure as the page shows it: no decimals.
std::string noDecimals(double v) {
  return std::isfinite(v) ? fixed(v, 0) : std::string();
}

// A bar ends where its track ends, at 100; the ratings' texts stop at 100 with it, the meters'
// texts (value, morale ...) show the whole figure.
void showBar(display::Element& page, const std::string& name, double value, double pixels,
             bool textCapped) {
  const double bar = model::ShownCapped(value);
  page.child(name).width = bar > 0 ? bar * pixels : 0;
  page.child(name + "Disp").setText(noDecimals(textCapped ? bar : value));
}

}  // namespace

void Editor::ShowPlayerProfileCustomize() {
  display::ElementPtr page = display::create("PlayerBioCustom");
  app.SplashPage = page;
  app.stage.add(page);
  UpdateAllDisplays();
  wirePlayerEditor();
}

void Editor::wirePlayerEditor() {
  display::Element& page = *app.SplashPage;
  auto on = [&page](const std::string& name, std::function<void()> act) {
    page.child(name).onPress = [act = std::move(act)](const display::PointerEvent&) { act(); };
  };
  for (const editor::RatingStepper& s : editor::kRatingSteppers) {
    if (!s.hasStepper) continue;
    const int n = s.number;
    on("Plus" + std::to_string(n), [this, n] { fncPlus(n); });
    on("Minus" + std::to_string(n), [this, n] { fncMinus(n); });
  }
  on("CyclePlayersPlus", [this] { fncCyclePlayersPlus(); });
  on("CyclePlayersMinus", [this] { fncCyclePlayersMinus(); });
  on("ChangeTeamPlus", [this] { fncChangeTeamPlus(); });
  on("ChangeTeamMinus", [this] { fncChangeTeamMinus(); });
  on("PositionPlus", [this] { fncPositionPlus(); });
  on("PositionMinus", [this] { fncPositionMinus(); });
  on("PersonalityPlus", [this] { fncPersonalityPlus(); });
  on("PersonalityMinus", [this] { fncPersonalityMinus(); });
  on("AgePlus", [this] { fncAgePlus(); });
  on("AgeMinus", [this] { fncAgeMinus(); });
  // Only a press that began on the backdrop once the page was up closes it: a press that slid
  // off a stepper, or the second tap of a double tap on the row that opened the page, keeps it.
  closeArmed_ = false;
  shownAt_ = app.timerQueue.now();
  display::Element& background = page.child("Background");
  background.onPress = [this](const display::PointerEvent&) {
    closeArmed_ = app.timerQueue.now() - shownAt_ >= kDoubleTapMs;
  };
  background.onRelease = [this](const display::PointerEvent&) {
    if (!closeArmed_) return;
    closeArmed_ = false;
    EndPlayerViewingCustomize();
  };
}

void Editor::UpdateAllDisplays() {
  using namespace model;
  if (!app.SplashPage) return;
  display::Element& page = *app.SplashPage;
  Value& record = editedPlayer(app);
  record[PlayerValue] = PlayerValueFor(record);

  page.child("FirstName").setText(record.at(PlayerFirstName).text());
  page.child("LastName").setText(record.at(PlayerLastName).text());
  page.child("Age").setText(record.at(PlayerAge).text());
  page.child("Position").setText(record.at(PlayerPosition).text());
  const double team = num(record.at(PlayerTeam));
  if (team >= 0 && team == std::floor(team) &&
      static_cast<std::size_t>(team) < app.DefaultTeam.size())
    page.child("Team").setText(
        app.DefaultTeam.at(static_cast<std::size_t>(team)).at(TeamCity).text());
  else
    page.child("Team").setText("Free Agent");

  // The meters: 2 pixels a point.
  showBar(page, "Value", num(record.at(PlayerValue)), 2, false);
  showBar(page, "Morale", num(record.at(PlayerMorale)), 2, false);
  showBar(page, "Fatigue", num(record.at(PlayerFatigue2)), 2, false);
  showBar(page, "Expectation", num(record.at(PlayerExpectation)), 2, false);
  showBar(page, "Personality", num(record.at(PlayerPersonality)), 2, false);
  // The ratings: 3 pixels a point, above 100 shown as 100.
  for (const editor::RatingStepper& s : editor::kRatingSteppers)
    showBar(page, s.bar, RatingFrom(record, s.rating), 3, true);
}

void Editor::fncPlus(int rating) {
  editor::stepRating(editedPlayer(app), rating, +1);
  MovePlayersSaveNames();
  UpdateAllDisplays();
}

void Editor::fncMinus(int rating) {
  editor::stepRating(editedPlayer(app), rating, -1);
  MovePlayersSaveNames();
  UpdateAllDisplays();
}

void Editor::stepDirect(int column, int step, double low, double high) {
  editor::stepColumn(editedPlayer(app), column, step, low, high);
  MovePlayersSaveNames();
  UpdateAllDisplays();
}

void Editor::fncAgePlus() {
  stepDirect(model::PlayerAge, +1, 16, 45);
}
void Editor::fncAgeMinus() {
  stepDirect(model::PlayerAge, -1, 16, 45);
}
void Editor::fncPersonalityPlus() {
  stepDirect(model::PlayerPersonality, +1, 1, 100);
}
void Editor::fncPersonalityMinus() {
  stepDirect(model::PlayerPersonality, -1, 1, 100);
}

void Editor::fncPositionPlus() {
  Value& position = editedPlayer(app)[model::PlayerPosition];
  position = editor::nextPosition(position.text(), +1);
  MovePlayersSaveNames();
  UpdateAllDisplays();
}

void Editor::fncPositionMinus() {
  Value& position = editedPlayer(app)[model::PlayerPosition];
  position = editor::nextPosition(position.text(), -1);
  MovePlayersSaveNames();
  UpdateAllDisplays();
}

void Editor::fncChangeTeamPlus() {
  Value& team = editedPlayer(app)[model::PlayerTeam];
  team = editor::nextClub(num(team), +1);
  MovePlayersSaveNames();
  UpdateAllDisplays();
}

void Editor::fncChangeTeamMinus() {
  Value& team = editedPlayer(app)[model::PlayerTeam];
  team = editor::nextClub(num(team), -1);
  MovePlayersSaveNames();
  UpdateAllDisplays();
}

void Editor::cyclePlayers(int step) {
  MovePlayersSaveNames();
  MovePlayersCustom();
  const Value& list = editor::clubList(app, app.GameVariables.at(gv::CustomiseListTeam));
  const std::vector<int> ids = model::rosterIds(list);
  if (ids.empty()) return;
  const long long count = static_cast<long long>(ids.size());
  long long index = app.GameVariables.at(gv::CustomiseListIndex).whole() + step;
  if (index >= count) index = 0;
  if (index < 0) index = count - 1;
  app.GameVariables[gv::CustomiseListIndex] = static_cast<double>(index);
  app.PID = ids[static_cast<std::size_t>(index)];
  UpdateAllDisplays();
}

void Editor::fncCyclePlayersPlus() {
  cyclePlayers(+1);
}
void Editor::fncCyclePlayersMinus() {
  cyclePlayers(-1);
}

void Editor::EndPlayerViewingCustomize() {
  // The page below is rebuilt from DefaultTeam: a nickname typed before the player was opened
  // goes there first.
  storeNickname();
  MovePlayersSaveNames();
  // The card of a refused move goes over the rebuilt page, where the user can read it.
  const bool refused = MovePlayersCustom(false);
  if (app.SplashPage && app.stage.contains(app.SplashPage.get()))
    app.stage.remove(app.SplashPage.get());
  CustomizeHomeScreen();
  if (refused) editor::showTooFewPlayers(app);
}

}  // namespace qx::ui

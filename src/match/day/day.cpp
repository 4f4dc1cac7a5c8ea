/*
 * Finds the match screen, changes its parts and turns stored team entries into checked row
 * numbers. Screen changes pass through screenPart, which asks matchScreen afresh each time, so no
 * pointer to a replaced screen is kept. When no screen is up the setters do nothing, and the game
 * logic can run without a display.
 */
#include "match/day/day.h"

#include "model/team_record.h"

namespace qx::match::day {

display::Element* matchScreen(FranchiseApp& app) {
  auto isMatchScreen = [](const display::ElementPtr& e) {
    return e && e->symbol == "InGameStats" && e->onStage();
  };
  if (isMatchScreen(app.FGImage)) return app.FGImage.get();
  // A page opened over the match screen may hold the foreground layer.
  const auto& shown = app.stage.root().children();
  // The children are searched from last to first, so if several match screens are on the stage the
  // one added last is found.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    if (isMatchScreen(*it)) return it->get();
  return nullptr;
}

display::Element* screenPart(FranchiseApp& app, std::string_view path) {
  display::Element* screen = matchScreen(app);
  return screen ? &screen->child(path) : nullptr;
}

void setScreenText(FranchiseApp& app, std::string_view path, const std::string& text) {
  if (display::Element* e = screenPart(app, path)) e->setText(text);
}

void showScreenPart(FranchiseApp& app, std::string_view path, bool shown) {
  if (display::Element* e = screenPart(app, path)) e->visible = shown;
}

void showTeamNames(FranchiseApp& app) {
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  for (bool home : {true, false}) {
    const auto team = teamIndex(app, sideTeamOf(app, home));
    // A side that names no valid team gets an empty name, which also wipes the name left by the
    // game before.
    showSideName(app, home,
                 team ? app.TeamInfo.at(*team).at(model::TeamCity).text() : std::string(),
                 looseEquals(sideTeamOf(app, home), user));
  }
}

void showSideName(FranchiseApp& app, bool home, const std::string& name, bool users) {
  display::Element* e = screenPart(app, home ? "HomeTeamName" : "AwayTeamName");
  if (!e) return;
  e->setText(name);
  e->setTextColour(users ? kUserTeamColour : kPlainColour);
}

std::optional<std::size_t> teamIndex(const FranchiseApp& app, const Value& team) {
  const double n = team.num();
  // The negated range test also refuses NaN, and it runs before the cast, so only a number within
  // range is converted. With 30 rows, 29 passes, while 30, -1 and 2.5 give nullopt.
  if (!(n >= 0 && n < static_cast<double>(app.TeamInfo.size())) || n != static_cast<long long>(n))
    return std::nullopt;
  return static_cast<std::size_t>(n);
}

bool userPlays(const FranchiseApp& app) {
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  return looseEquals(sideTeamOf(app, true), user) || looseEquals(sideTeamOf(app, false), user);
}

}  // namespace qx::match::day

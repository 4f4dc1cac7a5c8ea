// A club taken over from the main menu, on the world-scouting tab of the player market, with
// helpers to hire a scout and to tap countries and Explore as a player would.
#pragma once
#include <string>

#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/team_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::menutest {

class WorldMapTest : public MenuTest {
 protected:
  void SetUp() override {
    newExistingTeamGame(1);
    tap("ArrayDisp1[6]");
    tap("CitySelection/Accept");
    ASSERT_TRUE(game->runUntilIdle());
    ASSERT_TRUE(shown("MainTeamMenu"));
    openMap();
  }
  // The hub's Free Agents, then the market's scouting tab.
  void openMap() {
    if (!game->exists("FASortOptions")) tap("MainTeamMenu/Btn5");
    tap("FASortOptions/Btn4");
  }
  // A scout of the given abilities in the user's post: the first unemployed coach.
  void hireScout(double findTalent = 50, double findPotential = 50, double persuasion = 50) {
    const Value id = app().Unemployed.at(0);
    Value& coach = app().Coaches[static_cast<std::size_t>(num(id))];
    coach[model::CoachTeam] = var(gv::UserTeamIndex);
    coach[model::CoachPosition] = "SC";
    coach[model::CoachFindTalent] = findTalent;
    coach[model::CoachFindPotential] = findPotential;
    coach[model::CoachPersuasion] = persuasion;
    userTeam()[model::TeamScout] = id;
  }
  void hours(double h) { app().GameVariables[gv::ScoutHours] = h; }
  std::string panel(std::string_view child) {
    return text("FASortOptions/Scout/" + std::string(child));
  }
  std::string row(std::size_t k) { return "ArrayDisp1[" + std::to_string(k) + "]"; }
  // The row of a country; -1 when the list has none.
  int rowOf(std::string_view country) {
    for (std::size_t k = 0; k < app().ArrayDisp1.size(); ++k)
      if (model::holdsText(app().ArrayDisp1[k]->get("Ident"), country)) return static_cast<int>(k);
    return -1;
  }
  // A tap on a country's row: the row is brought into the list's window first, as a player
  // scrolls to it.
  void tapCountry(std::string_view country) {
    const int k = rowOf(country);
    ASSERT_GE(k, 0) << country;
    layCountryAtTop(static_cast<std::size_t>(k));
    tap(row(static_cast<std::size_t>(k)));
  }
  // Lays the list so that row k stands first, 55 px apart, as a scroll would leave it.
  void layCountryAtTop(std::size_t k) {
    auto& rows = app().ArrayDisp1;
    for (std::size_t i = 0; i < rows.size(); ++i)
      rows[i]->y = 105 + (static_cast<double>(i) - static_cast<double>(k)) * 55;
  }
  void explore() { tap("FASortOptions/Scout/Explore"); }
  bool alertShown() {
    return app().SplashAlert && app().stage.contains(app().SplashAlert.get());
  }
  std::string alertTitle() { return alertShown() ? text("SplashAlert/Title") : std::string(); }
  void closeAlert() {
    if (alertShown()) tap("SplashAlert/Done");
    ASSERT_FALSE(alertShown());
  }
  std::string mode() { return var(gv::ScreenMode).text(); }
};

}  // namespace qx::menutest

// The statistics screen over a league as a new game leaves it, where a test sets the season and
// playoff totals of a few players by hand and opens the screen from the hub.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "ui/menu/menu_fixture.h"

namespace qx::statstest {

// One statistic of a totals block (model::StatPTS ...) and its value.
using Total = std::pair<int, double>;

class StatsTest : public menutest::MenuTest {
 protected:
  static constexpr int kUser = 12;

  void SetUp() override { hubState(kUser, 1); }

  // Writes the given totals of a player's regular-season or playoff block; the rest stay.
  void setTotals(int player, bool playoffs, std::initializer_list<Total> totals) {
    const int block = playoffs ? model::PlayerPlayoffSeconds : model::PlayerSeasonSeconds;
    Value& record = app().players[static_cast<std::size_t>(player)];
    for (const Total& t : totals) record[static_cast<std::size_t>(block + t.first)] = t.second;
  }
  std::vector<int> roster(int team) { return model::rosterIds(app().Roster.at(team)); }
  std::string shortName(int player) {
    return model::PlayerShortName(app().players.at(static_cast<std::size_t>(player)));
  }
  std::string cityOf(int team) { return app().TeamInfo.at(team).at(model::TeamCity).text(); }
  void setPhase(std::string_view playoffs) { app().playoffsStarted = playoffs; }

  // The hub, then its Statistics button.
  void openStats() {
    app().menu.MainGame();
    tap("MainTeamMenu/Btn7");
  }
  std::size_t rows() { return app().ArrayDisp1.size(); }
  std::string row(std::size_t k, std::string_view field) {
    return text("ArrayDisp1[" + std::to_string(k) + "]/" + std::string(field));
  }
  std::string rowSymbol(std::size_t k) { return app().ArrayDisp1.at(k)->symbol; }
  bool panelShows(std::string_view child) { return shown("StatisticsMC/" + std::string(child)); }
  double statsView() { return num(var(gv::StatsView)); }
  bool showsPlayoffs() { return var(gv::StatsShowPlayoffs).truthy(); }
};

}  // namespace qx::statstest

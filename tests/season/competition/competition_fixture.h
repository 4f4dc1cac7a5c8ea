// The hub of a new 30-game season with the user's team 4 and a dealt schedule, where a test sets
// records, rosters and schedule rows by hand and opens the screens from the hub's menu.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/schedule.h"
#include "model/team_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::competitiontest {

class Competition : public menutest::MenuTest {
 protected:
  static constexpr int kUser = 4;

  void SetUp() override {
    hubState(kUser, 1, 30);
    model::ScheduleCreate(app(), app().random);
    app().GameVariables[gv::NextGameIndex] = 0;
    app().GameVariables[gv::SimulationTarget] = 0;
  }

  Value& team(int t) { return app().TeamInfo[static_cast<std::size_t>(t)]; }
  void record(int t, double wins, double losses) {
    team(t)[model::TeamWins] = wins;
    team(t)[model::TeamLosses] = losses;
  }
  std::string nameOf(int t) {
    return team(t).at(model::TeamCity).text() + " " + team(t).at(model::TeamNickname).text();
  }
  // The schedule rows of a team's games, in schedule order.
  std::vector<int> gamesOf(int t) {
    std::vector<int> rows;
    for (std::size_t r = 0; r < app().Schedule.size(); ++r) {
      const Value& row = app().Schedule.at(r);
      if (row.at(0).num() == t || row.at(1).num() == t) rows.push_back(static_cast<int>(r));
    }
    return rows;
  }
  // Keeps the first n entries of a roster; 0 leaves the empty roster [-1].
  void cutRoster(int t, std::size_t n) {
    Value& roster = app().Roster[static_cast<std::size_t>(t)];
    if (n == 0) {
      roster = model::EmptyRoster();
      return;
    }
    while (roster.size() > n) roster.removeAt(roster.size() - 1);
  }
  std::size_t rows() { return app().ArrayDisp1.size(); }
  std::string row(std::size_t k, std::string_view field) {
    return text("ArrayDisp1[" + std::to_string(k) + "]/" + std::string(field));
  }
  std::string lineup(std::size_t k, std::string_view field) {
    return text("ArrayDisp2[" + std::to_string(k) + "]/" + std::string(field));
  }
};

}  // namespace qx::competitiontest

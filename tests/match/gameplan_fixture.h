// A running game at the hub of team 4, with helpers to open the game plan and to read its rows.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league_lists.h"
#include "model/player_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::plantest {

inline constexpr int UserTeam = 4;

class PlanTest : public menutest::MenuTest {
 protected:
  void SetUp() override { hubState(UserTeam, 1); }

  // From the hub's menu, as the player does.
  void openPlan() {
    app().menu.MainGame();
    tap("MainTeamMenu/Btn4");
  }
  Value& roster() { return app().Roster[UserTeam]; }
  std::vector<int> rosterIds() { return model::rosterIds(roster()); }
  Value& player(int id) { return app().players[static_cast<std::size_t>(id)]; }
  std::string row(std::size_t k, std::string_view child) {
    return text("ArrayDisp1[" + std::to_string(k) + "]/" + std::string(child));
  }
  void tapRow(std::size_t k, std::string_view child) {
    tap("ArrayDisp1[" + std::to_string(k) + "]/" + std::string(child));
  }
  // A tap on the row's name part, through the list's touch area.
  void pickRow(std::size_t k) { tapRow(k, "Name"); }
  // A finger that rests a drag tick on the row's name before it is lifted: a tap even right
  // after the list moved.
  void restingTap(std::size_t k) {
    display::Element& name = app().ArrayDisp1.at(k)->child("Name");
    const double x = name.stageX() + name.width / 2;
    const double y = name.stageY() + name.height / 2;
    app().stage.fingerDown(x, y);
    game->advance(70);
    app().stage.fingerUp(x, y);
  }
  std::size_t rows() { return app().ArrayDisp1.size(); }
  int mins(int id) { return static_cast<int>(num(player(id).at(model::PlayerMins))); }
  int rosterMinutes() {
    int total = 0;
    for (int id : rosterIds()) total += mins(id);
    return total;
  }
  // Fills the user's roster from the free agents up to n players.
  void fillRosterTo(int n) {
    std::vector<int> agents = model::rosterIds(app().FreeAgents);
    for (std::size_t k = 0; model::rosterCount(roster()) < n && k < agents.size(); ++k)
      model::rosterAdd(roster(), agents[k]);
    ASSERT_EQ(model::rosterCount(roster()), n);
  }
  void keepFirst(int n) {
    Value kept = Value::emptyList();
    std::vector<int> ids = rosterIds();
    for (int k = 0; k < n; ++k) kept.push(ids.at(static_cast<std::size_t>(k)));
    roster() = kept;
  }
  const Value& teamCell(int column) { return userTeam().at(static_cast<std::size_t>(column)); }
  display::Element& coaching(std::string_view child) {
    return game->element("SubsGamePlan/CoachingPageDisplay/" + std::string(child));
  }
};

}  // namespace qx::plantest

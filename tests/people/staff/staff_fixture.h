// A headless game at the hub of team 4 of the default league, with helpers that give the
// user's three posts and the hire list known coaches.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/club_game_fixture.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::stafftest {

using clubtest::kUser;

class StaffTest : public clubtest::ClubGameTest {
 protected:
  void SetUp() override {
    ClubGameTest::SetUp();
    app.GameVariables[gv::AvailableFunds] = 12;
  }

  // Coach record `id` rewritten with every ability at `ability`, on team `team` (-1: in the
  // pool) in post `code`.
  Value& coach(int id, std::string first, std::string last, int team, std::string_view code,
               double ability = 50) {
    using namespace model;
    Value& c = app.Coaches[static_cast<std::size_t>(id)];
    c[CoachTeam] = team;
    c[CoachFirstName] = first;
    c[CoachLastName] = last;
    c[CoachAge] = 50;
    c[CoachPosition] = code;
    c[CoachSalary] = 1.0;
    c[CoachContractYears] = team >= 0 ? 2 : 0;
    c[CoachOfferTeam] = -1;
    c[CoachMorale] = 60;
    c[CoachAuthority] = 40;
    c[CoachExpectation] = 55;
    c[CoachPersonality] = 45;
    for (int col : CoachAbilities) c[static_cast<std::size_t>(col)] = ability;
    c[CoachValue] = CoachValueFor(c);
    c[CoachIdent] = id;
    return c;
  }
  // The user's posts name these coaches (-1: vacant); the hire list holds exactly `pool`.
  void staff(int head, int assistant, int scout) {
    userTeam()[model::TeamHeadCoach] = head;
    userTeam()[model::TeamAssistantCoach] = assistant;
    userTeam()[model::TeamScout] = scout;
  }
  void pool(std::initializer_list<int> ids) {
    app.Unemployed = Value::emptyList();
    for (int id : ids) model::idListAdd(app.Unemployed, id);
  }
  Value& userTeam() { return app.TeamInfo[kUser]; }
  void stage(std::string_view s) { app.GameVariables[gv::SeasonStage] = s; }

  std::string mode() { return app.GameVariables.at(gv::ScreenMode).text(); }
  bool profileOpen() { return app.SplashPage3 && app.stage.contains(app.SplashPage3.get()); }
  // The number of elements of a symbol on the stage.
  int onStage(std::string_view symbol) {
    int n = 0;
    for (const auto& e : app.stage.root().children()) n += e->symbol == symbol;
    return n;
  }
  // The hire list as the Hire Staff button opens it: on the timer's tick.
  void openHireList() {
    app.people.ViewCoaches();
    game.tap("CoachScreen/HireStaff");
    game.advance(50);
  }
  // The profile of the coach in row k of the list on show, on its Contract tab.
  void openContract(std::size_t k) {
    game.tap("ArrayDisp1[" + std::to_string(k) + "]");
    ASSERT_TRUE(profileOpen());
    game.tap("SplashPage3/Btn5");
  }
  void closeAlert() {
    if (shown("SplashAlert/Done")) game.tap("SplashAlert/Done");
  }
};

}  // namespace qx::stafftest

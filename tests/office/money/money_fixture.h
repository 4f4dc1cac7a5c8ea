// A headless game at the hub state of team 4 of the default league, with helpers that give the
// user's roster and staff known contracts and open the money screens.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/club_game_fixture.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::moneytest {

using clubtest::kUser;

class MoneyTest : public clubtest::ClubGameTest {
 protected:
  void SetUp() override {
    ClubGameTest::SetUp();
    app.GameVariables[gv::SeasonStage] = gv::season_stage::RegularSeason;
  }

  double funds() { return num(var(gv::AvailableFunds)); }
  Value& userTeam() { return app.TeamInfo[kUser]; }
  std::vector<int> roster() { return model::rosterIds(app.Roster.at(kUser)); }

  // The user's roster becomes the players given, in slot order.
  void rosterOf(std::initializer_list<int> ids) {
    Value list = Value::emptyList();
    for (int id : ids) list.push(id);
    app.Roster[kUser] = list;
  }
  // A player record with a plain contract and no traits, statistics or jerseys.
  Value& plainPlayer(int id, double salary, double years) {
    using namespace model;
    Value& p = player(id);
    p[PlayerFirstName] = "Test";
    p[PlayerLastName] = "Player" + std::to_string(id);
    p[PlayerTeam] = kUser;
    p[PlayerSalary] = salary;
    p[PlayerContractYears] = years;
    for (int c = PlayerTraits.first; c <= PlayerTraits.last; ++c)
      p[static_cast<std::size_t>(c)] = 0;
    for (int c = PlayerSeasonBlock.first; c <= PlayerSeasonBlock.last; ++c)
      p[static_cast<std::size_t>(c)] = 0;
    p[PlayerJerseyUnits] = 0;
    p[PlayerJerseysSold] = 0;
    p[PlayerJerseyPrice] = 33;
    return p;
  }
  // The user's head coach, assistant and scout (coach ids or -1) with their wages and years.
  void staffPost(int post, int coach, double salary, double years) {
    userTeam()[static_cast<std::size_t>(post)] = coach;
    if (coach < 0) return;
    Value& c = app.Coaches[static_cast<std::size_t>(coach)];
    c[model::CoachSalary] = salary;
    c[model::CoachContractYears] = years;
  }
  void noStaff() {
    for (int post : {model::TeamHeadCoach, model::TeamAssistantCoach, model::TeamScout})
      staffPost(post, -1, 0, 0);
  }
  void revenue(double ticket, double playoff, double home, double abroad) {
    var(gv::TicketRevenue) = ticket;
    var(gv::PlayoffTicketRevenue) = playoff;
    var(gv::MerchandiseRevenue) = home;
    var(gv::InternationalRevenue) = abroad;
  }

  int rowsOf(std::string_view symbol) {
    int n = 0;
    for (const auto& e : app.stage.root().children()) n += e->symbol == symbol;
    return n;
  }
  std::string row(std::size_t k, std::string_view child) {
    return text("ArrayDisp1[" + std::to_string(k) + "]/" + std::string(child));
  }
  void closeAlert() {
    if (shown("SplashAlert/Done")) game.tap("SplashAlert/Done");
  }
};

}  // namespace qx::moneytest

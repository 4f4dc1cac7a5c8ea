// A headless game of club 4 of the default league in the regular season, with helpers that
// give the free agents known positions and ratings.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/club_game_fixture.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::markettest {

using clubtest::kUser;

class MarketTest : public clubtest::ClubGameTest {
 protected:
  void SetUp() override {
    ClubGameTest::SetUp();
    var(gv::SeasonStage) = gv::season_stage::RegularSeason;
  }

  // FreeAgents becomes the ids given, in that order.
  void freeAgents(std::initializer_list<int> ids) {
    Value list = Value::emptyList();
    for (int id : ids) {
      list.push(id);
      player(id)[model::PlayerTeam] = -1;
    }
    app.FreeAgents = list;
  }
  // A free agent of a position and value, with a plain statline of 10 games of 20 minutes.
  Value& agent(int id, std::string_view position, double value) {
    using namespace model;
    Value& p = player(id);
    p[PlayerPosition] = position;
    p[PlayerValue] = value;
    p[PlayerStatlineGames] = 10;
    p[PlayerStatlineMinutes] = 20;
    p[PlayerContractYears] = 0;
    p[PlayerOfferTeam] = -1;
    return p;
  }
  // The player ids of LeagueLeadersSort, in order.
  std::vector<int> sortedIds() {
    std::vector<int> ids;
    for (const Value& row : app.LeagueLeadersSort.items())
      ids.push_back(static_cast<int>(num(row.at(model::LeagueLeadersSortIdent))));
    return ids;
  }
  // The Ident of every row of the list on show, in order.
  std::vector<int> rowIds() {
    std::vector<int> ids;
    for (const auto& row : app.ArrayDisp1) ids.push_back(static_cast<int>(num(row->get("Ident"))));
    return ids;
  }
  bool onStage(std::string_view symbol) {
    for (const auto& e : app.stage.root().children())
      if (e->symbol == symbol && e->visible) return true;
    return false;
  }
};

}  // namespace qx::markettest

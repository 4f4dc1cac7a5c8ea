// A headless game at the hub state of club 4 of the default league, trading with club 7: both
// rosters made of plain players of known value, salary and contract, and helpers that open the
// trade page, choose rows and submit.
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

namespace qx::tradetest {

using clubtest::kUser;

inline constexpr int kPartner = 7;

class TradeTest : public clubtest::ClubGameTest {
 protected:
  void SetUp() override {
    ClubGameTest::SetUp();
    var(gv::SeasonStage) = gv::season_stage::RegularSeason;
    var(gv::AvailableFunds) = 12;
    var(gv::SalaryCap) = 62.5;
    team(kPartner)[model::TeamRelations] = 50;
  }

  std::vector<int> roster(int t) { return model::rosterIds(app.Roster.at(t)); }

  // A player of the given value, salary and contract years on club t, healthy and without a
  // season behind him.
  int plainPlayer(int id, int t, double value, double salary = 1, double years = 2) {
    using namespace model;
    Value& p = player(id);
    p[PlayerFirstName] = "Test";
    p[PlayerLastName] = "Player" + std::to_string(id);
    p[PlayerTeam] = t;
    p[PlayerValue] = value;
    p[PlayerSalary] = salary;
    p[PlayerContractYears] = years;
    p[PlayerInjuryGames] = 0;
    return id;
  }
  // Club t's roster becomes these players, in slot order.
  void rosterOf(int t, std::initializer_list<int> ids) {
    Value list = Value::emptyList();
    for (int id : ids) list.push(id);
    app.Roster[static_cast<std::size_t>(t)] = list;
  }
  // Club t holds only its own pick in each of the four kinds.
  void ownPicks(int t) { model::ResetPickLists(team(t), t); }
  // Both clubs small and plain: the user's players 0-2 (values 80, 60, 40), the partner's
  // 10-21 (value 70 first, then 30s), every payroll recomputed.
  void plainRosters() {
    rosterOf(kUser, {plainPlayer(0, kUser, 80, 5), plainPlayer(1, kUser, 60, 2),
                     plainPlayer(2, kUser, 40, 1)});
    Value them = Value::emptyList();
    them.push(plainPlayer(10, kPartner, 70, 2));
    for (int id = 11; id < 22; ++id) them.push(plainPlayer(id, kPartner, 30, 1));
    app.Roster[kPartner] = them;
    ownPicks(kUser);
    ownPicks(kPartner);
    recomputePayrolls();
  }
  void recomputePayrolls() {
    for (std::size_t t = 0; t < app.TeamInfo.size(); ++t)
      app.office.CalculateTeamSal(static_cast<int>(t));
  }

  // The off-season trade page, stepped on to the partner.
  void openPage(int partner = kPartner) {
    app.office.FncOffSeasonTrades();
    while (app.office.o != partner) app.office.FncTradeplus1();
  }
  // A tap in the middle of row k of a column.
  void tapRow(bool mine, std::size_t k) {
    const auto& rows = mine ? app.ArrayDisp2 : app.ArrayDisp3;
    ASSERT_LT(k, rows.size());
    const display::Element& row = *rows[k];
    game.tapAt(row.x + 100, row.y + row.height / 2);
    game.runUntilIdle();
  }
  // Submit, then Done on the confirmation card.
  void submit() {
    game.tap("FASortOptionsMC/Trade/Submit");
    game.tap("AlertPageTrade/Done");
  }
  double pageDesire() { return num(var(gv::TradeDesire)); }
  std::string alertTitle() { return shown("AlertPage") ? text("AlertPage/Title") : ""; }
  std::string alertText() { return shown("AlertPage") ? text("AlertPage/Alert") : ""; }
};

}  // namespace qx::tradetest

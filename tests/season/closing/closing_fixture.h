// A league at the end of its finals: the hub's state after the last finals game, where a test
// sets the series, totals and form lists of a few teams and players by hand.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "ui/menu/menu_fixture.h"

namespace qx::closingtest {

class ClosingTest : public menutest::MenuTest {
 protected:
  static constexpr int kUser = 12;
  static constexpr int kOther = 3;

  void SetUp() override {
    hubState(kUser, 1);
    app().playoffsStarted = model::playoffs_started::EndOfYear;
  }

  Value& player(int id) { return app().players[static_cast<std::size_t>(id)]; }
  Value& team(int t) { return app().TeamInfo[static_cast<std::size_t>(t)]; }
  std::vector<int> roster(int t) { return model::rosterIds(app().Roster.at(t)); }
  store::MemoryStore& liveStore() { return static_cast<store::MemoryStore&>(app().QX27()); }

  // Team `winner` beat `loser` 4 to `losses` in the finals; both stand in VornFinals.
  void finals(int winner, int loser, int losses) {
    for (int t : {winner, loser})
      for (int c : {model::TeamRound1Wins, model::TeamRound2Wins, model::TeamConfFinalsWins})
        team(t)[static_cast<std::size_t>(c)] = 4;
    team(winner)[model::TeamFinalsWins] = 4;
    team(winner)[model::TeamFinalsLosses] = losses;
    team(loser)[model::TeamFinalsWins] = losses;
    team(loser)[model::TeamFinalsLosses] = 4;
    app().VornFinals = Value{loser, winner};
    app().VornChampions = winner;
  }
  // Playoff totals giving an award score of `score` points.
  void playoffPoints(int id, double points, double games = 4) {
    player(id)[model::PlayerPlayoffPTS] = points;
    player(id)[model::PlayerPlayoffGP] = games;
  }
  // Fourteen form lists of `entries` entries each, all starting at 50 and ending at 50 + d.
  void formLists(int id, double d, std::size_t entries = 3) {
    for (int c : model::PlayerDevelopedForms) {
      Value list = Value::emptyList();
      for (std::size_t k = 0; k + 1 < entries; ++k) list.push(50.0);
      list.push(50.0 + d);
      player(id)[static_cast<std::size_t>(c)] = list;
    }
  }
  void endSeason() { app().menu.MainGame(); }
};

}  // namespace qx::closingtest

// A league as a new game leaves it with every season total at 0, where a test gives a few
// players their totals by hand before the awards or the All-Star selection run.
#pragma once
#include "season/stats/stats_fixture.h"

namespace qx::awardstest {

using model::StatAST;
using model::StatBLK;
using model::StatDREB;
using model::StatGP;
using model::StatOREB;
using model::StatPTS;
using model::StatSTL;

class AwardsTest : public statstest::StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    for (Value& p : app().players.items())
      for (int c : model::PlayerSeasonBlock) p[static_cast<std::size_t>(c)] = 0;
  }
  Value& player(int id) { return app().players[static_cast<std::size_t>(id)]; }
  double col(int id, int column) { return player(id).at(static_cast<std::size_t>(column)).num(); }
  void set(int id, int column, Value v) { player(id)[static_cast<std::size_t>(column)] = v; }
  // A season of `games` games with these per-game points, rebounds, assists, blocks, steals.
  void season(int id, double games, double pts, double reb = 0, double ast = 0, double blk = 0,
              double stl = 0) {
    setTotals(id, false,
              {{StatGP, games},
               {StatPTS, games * pts},
               {StatDREB, games * reb},
               {StatOREB, 0},
               {StatAST, games * ast},
               {StatBLK, games * blk},
               {StatSTL, games * stl}});
  }
};

}  // namespace qx::awardstest

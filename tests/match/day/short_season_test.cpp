#include <cmath>

#include "match/day/day_fixture.h"

namespace qx::daytest {
namespace {

using namespace model;

class ShortSeason : public MatchDay {
 protected:
  void SetUp() override {
    MatchDay::SetUp();
    app().menu.MainGame();
  }
};

bool holdsNaN(const Value& v) {
  if (v.isNumber()) return std::isnan(v.num());
  for (const Value& e : v.items())
    if (holdsNaN(e)) return true;
  return false;
}

// A season of 30 games a club, played from the hub's Next Game with results switched off once
// the user's games are over, ends on the awards screen after its last row.
TEST_F(ShortSeason, PlaysEveryRowOnceAndEndsWithTheAwards) {
  const std::size_t rows = app().Schedule.size();
  ASSERT_EQ(rows, 450u);
  int presses = 0;
  while (var(gv::NextGameIndex).num() < static_cast<double>(rows) && presses < 200) {
    ++presses;
    declineAnyProposal();
    // After the All-Star game the run goes on to the game it displaced, without the hub.
    if (shown("MainTeamMenu/Btn10")) {
      tap("MainTeamMenu/Btn10");
      game->runUntilIdle();
    }
    pressShown("InGameStats/NextGame");
    // Results are switched off at the first result after the user's last game.
    if (col(userTeam(), TeamWins) + col(userTeam(), TeamLosses) >= 30 && app().ViewMyResults)
      pressShown("InGameStats/ViewResultsBTN");
    pressShown("InGameStats/NextGameBtnToday");
  }
  EXPECT_EQ(var(gv::NextGameIndex).num(), 450);
  EXPECT_EQ(app().FGImage->symbol, "EOYAwardsMC");

  std::vector<int> games(30, 0);
  for (const Value& row : app().Schedule.items()) {
    EXPECT_FALSE(ScheduleRowUnplayed(row));
    EXPECT_NE(row.at(ScheduleHomeScore).text(), row.at(ScheduleAwayScore).text());
    ++games[static_cast<std::size_t>(row.at(0).num())];
    ++games[static_cast<std::size_t>(row.at(1).num())];
  }
  for (int t = 0; t < 30; ++t)
    EXPECT_EQ(col(team(t), TeamWins) + col(team(t), TeamLosses), games[static_cast<std::size_t>(t)])
        << t;
  EXPECT_EQ(col(userTeam(), TeamWins) + col(userTeam(), TeamLosses), 30);
  for (const Value& p : app().players.items())
    for (int c = PlayerGameSeconds; c <= PlayerSeasonGP; ++c)
      EXPECT_FALSE(holdsNaN(p.at(static_cast<std::size_t>(c)))) << c;
  EXPECT_FALSE(holdsNaN(app().TeamInfo));

  // The user's games were saved: the stored schedule holds his last game's score.
  restart();
  app().GameVariables[gv::ActiveSaveSlot] = 1;
  ASSERT_TRUE(app().loadData());
  EXPECT_EQ(col(userTeam(), TeamWins) + col(userTeam(), TeamLosses), 30);
}

}  // namespace
}  // namespace qx::daytest

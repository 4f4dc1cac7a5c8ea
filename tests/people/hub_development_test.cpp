// The development as a new user reaches it: the hub's Next Game, the match screen's simulate
// button, then Continue back to the hub.
#include "match/day/day_fixture.h"
#include "model/player_ratings.h"

namespace qx::daytest {
namespace {

using namespace model;

class DevelopmentThroughTheHub : public MatchDay {
 protected:
  void SetUp() override {
    MatchDay::SetUp();
    app().people.SetAllPlayersFormStats();
    app().menu.MainGame();
  }
  void settle() { game->runUntilIdle(); }
  // The games a team has played in the schedule so far.
  std::size_t gamesOf(int team) {
    std::size_t games = 0;
    for (const Value& row : app().Schedule.items())
      if (!ScheduleRowUnplayed(row) &&
          (row.at(ScheduleHomeTeam).num() == team || row.at(ScheduleAwayTeam).num() == team))
        ++games;
    return games;
  }
};

TEST_F(DevelopmentThroughTheHub, EveryGameAddsOneEntryToEachHistoryOfBothRosters) {
  tap("MainTeamMenu/Btn10");
  settle();
  tap("InGameStats/NextGame");
  settle();
  tap("InGameStats/NextGameBtnToday");
  settle();
  ASSERT_EQ(gamesOf(kUser), 1u);

  for (int team = 0; team < LeagueTeamCount; ++team)
    for (int id : rosterIds(app().Roster.at(static_cast<std::size_t>(team)))) {
      SCOPED_TRACE(id);
      const Value& p = app().players.at(static_cast<std::size_t>(id));
      for (int f : PlayerDevelopedForms) {
        const Value& history = p.at(static_cast<std::size_t>(f));
        ASSERT_EQ(history.size(), 1 + gamesOf(team)) << f;
        EXPECT_NEAR(RatingFrom(p, *RatingOfFormList(f)), history.at(history.size() - 1).num(), 1e-9)
            << f;
      }
    }
  // A healthy free agent does not develop.
  for (int id : rosterIds(app().FreeAgents))
    EXPECT_EQ(app().players.at(static_cast<std::size_t>(id)).at(PlayerFormPassing).size(), 1u);
}

}  // namespace
}  // namespace qx::daytest

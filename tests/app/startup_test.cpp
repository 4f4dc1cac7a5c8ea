#include <gtest/gtest.h>

#include <algorithm>

#include "app/headless_game.h"

using namespace qx;

namespace {
bool traced(const FranchiseApp& app, const std::string& line) {
  return std::find(app.traceLog.begin(), app.traceLog.end(), line) != app.traceLog.end();
}
}  // namespace

TEST(StartUp, EmptyStoreBuildsTheFactoryLeague) {
  HeadlessGame game;
  game.start();
  FranchiseApp& app = game.app();
  EXPECT_TRUE(app.FirstRunThrough.isFlag() && app.FirstRunThrough.truthy());
  EXPECT_FALSE(traced(app, "Saved Data Found"));
  EXPECT_TRUE(app.GameVariables.empty());
  EXPECT_GT(app.stage.count(), 0u);  // the main menu is shown
}

TEST(StartUp, StoredDefaultLeagueIsTrusted) {
  store::MemoryStore disk;
  Value built;
  {
    HeadlessGame first(1, std::make_unique<store::MemoryStore>(disk));
    first.start();
    // The editor changed the default league since the first start.
    first.app().DefaultPlayers[0][0] = "Edited";
    first.app().DefaultLeagueChanged = true;
    ASSERT_TRUE(first.app().saveData());
    built = first.app().DefaultPlayers;
  }
  // Another seed: a factory build would draw other ratings.
  HeadlessGame game(2, std::make_unique<store::MemoryStore>(disk));
  game.start();
  FranchiseApp& app = game.app();
  EXPECT_TRUE(traced(app, "Saved Data Found"));
  EXPECT_TRUE(sameAs(app.DefaultPlayers, built));
  // Only the shared keys were read: no live game, the team rows a copy of the default ones.
  EXPECT_TRUE(app.GameVariables.empty());
  EXPECT_TRUE(app.players.empty());
  EXPECT_TRUE(app.Coaches.empty());
  EXPECT_TRUE(sameAs(app.TeamInfo, app.DefaultTeam));
  EXPECT_FALSE(app.USCities.empty());
  EXPECT_GT(app.stage.count(), 0u);
}

TEST(StartUp, EveryTimerIsStoppedWithItsStartValues) {
  HeadlessGame game;
  game.start();
  FranchiseApp& app = game.app();
  for (timers::Timer* t :
       {app.DragTimerTradeMine, app.GlideTimerTradeMine, app.DragTimerTradeThem,
        app.GlideTimerTradeThem, app.ThisTimer, app.QuarterTimer, app.DraftTimer, app.DragTimer,
        app.GlideTimer, app.myTimerLaunch, app.myTimer, app.StaffTimer}) {
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->running());
  }
  EXPECT_EQ(app.myTimer->delay(), 3500);
  // The draft tick repeats until the draft stops it, however long the game runs.
  EXPECT_EQ(app.DraftTimer->repeatCount(), 0);
  EXPECT_EQ(app.gameSpeedMilliseconds, 3500);
  EXPECT_EQ(app.LLSVar, 28);
  EXPECT_EQ(app.FormStat, 209);
  EXPECT_EQ(app.playoffsStarted.str(), "Nope");
  EXPECT_EQ(app.q.num(), 0);
  EXPECT_TRUE(app.u.isUnset());
  EXPECT_TRUE(game.runUntilIdle());
}

/*
 * Checks which games start by themselves, which wait for a button, and where a run stops. A test
 * stores a mode, a row index and a target in the game variables, and Game() sets up the match of
 * that row. Running until idle then plays it and goes on until a result, a user's game or the hub
 * needs a tap. The index moves past a row once it is played, and the schedule, the timer and the
 * foreground screen show how far a run came. The All-Star game is tested as an extra game that
 * uses up no row.
 */
#include "match/day/day_fixture.h"
#include "model/player_match.h"

namespace qx::daytest {
namespace {

using namespace model;

class RunRules : public MatchDay {
 protected:
  // Finds the first row, at or after the given one, that does or does not involve the user's team.
  // The result is -1 when there is none, and callers have to rule that out before using it as an
  // index.
  int rowOf(bool withUser, int from = 0) {
    for (int r = from; r < static_cast<int>(app().Schedule.size()); ++r) {
      const Value& row = app().Schedule.at(static_cast<std::size_t>(r));
      if ((row.at(0).num() == kUser || row.at(1).num() == kUser) == withUser) return r;
    }
    return -1;
  }
  // All three variables have to be stored before Game(), which decides from them. After this call
  // the match is set up but not yet played; the caller lets it run.
  void run(const char* mode, int index, int target) {
    app().GameVariables[gv::SimulationMode] = mode;
    app().GameVariables[gv::NextGameIndex] = index;
    app().GameVariables[gv::SimulationTarget] = target;
    app().match.Game();
  }
  bool played(int r) {
    return !ScheduleRowUnplayed(app().Schedule.at(static_cast<std::size_t>(r)));
  }
  int index() { return static_cast<int>(var(gv::NextGameIndex).num()); }
  // The cast is unchecked and holds only while the app's live store is a MemoryStore.
  store::MemoryStore& liveStore() { return static_cast<store::MemoryStore&>(app().QX27()); }
};

// A user's game starts by itself only when three things agree: the mode is "SimAll", the target
// lies past the row and the playoff mode is "Round". A target equal to the row is not enough. A
// game between two computer teams starts whatever the three say.
TEST_F(RunRules, StartDecision) {
  struct Case {
    const char* mode;
    bool user;
    int targetAfter;  // the target's distance past the row
    const char* playoffMode;
    bool startsByItself;
  };
  const Case cases[] = {
      {"SimAll", true, 1, "Round", true},     {"SimAll", true, 0, "Round", false},
      {"SimAll", true, -3, "Round", false},   {"SimAll", true, 1, "Simulate", false},
      {"SimAll", true, 1, "Watch", false},    {"SimulateCPU", true, 1, "Round", false},
      {"SimAll", false, 0, "Simulate", true}, {"SimulateCPU", false, -3, "Watch", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.user ? " user " : " cpu ") + c.playoffMode);
    // Searching from row 5 keeps the lowest target, three before the row, at 2 or more.
    const int row = rowOf(c.user, 5);
    app().GameVariables[gv::PlayoffSimulationMode] = c.playoffMode;
    run(c.mode, row, row + c.targetAfter);
    EXPECT_EQ(app().ThisTimer->running(), c.startsByItself);
    // The two buttons are the opposite of a running timer: a game that waits offers them, and one
    // that starts by itself hides them.
    EXPECT_EQ(shown("InGameStats/Watch"), !c.startsByItself);
    EXPECT_EQ(shown("InGameStats/NextGame"), !c.startsByItself);
    if (c.user) {
      EXPECT_EQ(text("InGameStats/GameDisplay"), "Awaiting Tip-Off");
      EXPECT_EQ(text("InGameStats/DisplayGameTime/DisplayMins"), "12:");
      EXPECT_EQ(text("InGameStats/DisplayGameTime/DisplayQuarter"), "Q1");
      EXPECT_EQ(text("InGameStats/HomeScore"), "");
      EXPECT_EQ(text("InGameStats/AwayScore"), "");
    }
    // The timer is stopped so that this game does not play on into the next case.
    app().ThisTimer->stop();
  }
}

// A target already passed does not prevent the game. The row is played, its result waits for a
// tap, and the tap leads to the hub instead of the next row.
TEST_F(RunRules, ATargetBeforeTheIndexPlaysOneRowShowsItAndGoesHome) {
  const int row = rowOf(false, 10);
  run("SimAll", row, 0);
  game->runUntilIdle();
  EXPECT_TRUE(played(row));
  EXPECT_FALSE(played(row + 1));
  EXPECT_TRUE(shown("InGameStats/NextGameBtnToday"));
  tap("InGameStats/NextGameBtnToday");
  game->runUntilIdle();
  EXPECT_EQ(app().FGImage->symbol, "HeaderDisplay");
  EXPECT_EQ(index(), row + 1);
}

TEST_F(RunRules, ComputerGamesWithinTheTargetRunOnUnseen) {
  const int user = rowOf(true, 3);
  run("SimulateCPU", 0, user);
  game->runUntilIdle();
  // Watch from the schedule: every computer result is shown and waits.
  if (user > 0) {
    // One row is played and the run waits at its result, well before the target.
    EXPECT_EQ(index(), 1);
    EXPECT_TRUE(shown("InGameStats/NextGameBtnToday"));
    // Results switched off: the rest run on by themselves up to the user's game.
    tap("InGameStats/ViewResultsBTN");
    EXPECT_FALSE(app().ViewMyResults);
    EXPECT_FALSE(game->element("InGameStats/ViewResultsBTN").glow);
    // Switching results off does not dismiss the one already on show, so it still needs its own
    // tap.
    tap("InGameStats/NextGameBtnToday");
    game->runUntilIdle();
  }
  EXPECT_EQ(index(), user);
  EXPECT_TRUE(shown("InGameStats/Watch"));
}

TEST_F(RunRules, TheSeasonsLastRowOpensTheAwardsUnsaved) {
  const int last = static_cast<int>(app().Schedule.size()) - 1;
  // The last row is made a user's game, so the season's end is reached through one. The target
  // beyond the schedule lets it start without a tap.
  app().Schedule[static_cast<std::size_t>(last)] = NewScheduleRow(kUser, 9);
  run("SimAll", last, last + 5);
  game->runUntilIdle();
  EXPECT_TRUE(played(last));
  EXPECT_EQ(index(), last + 1);
  EXPECT_EQ(app().FGImage->symbol, "EOYAwardsMC");
  // Neither store may hold the schedule, as this path goes to the awards without saving.
  EXPECT_FALSE(store.has("Schedule1"));
  EXPECT_FALSE(liveStore().has("Schedule1"));
  // Past the last row a run ends at the hub at once.
  app().season.FncQuickSimulate();
  game->runUntilIdle();
  EXPECT_EQ(app().FGImage->symbol, "HeaderDisplay");
  EXPECT_FALSE(app().NowInGame);
}

// A negative number, one past the end, a fraction, text and an unset value all lead to the hub
// without a game. They are stored directly because run() takes only an int.
TEST_F(RunRules, AStoredIndexThatNamesNoRowEndsAtTheHub) {
  for (Value stored : {Value(-1), Value(9999), Value(2.5), Value("x"), Value()}) {
    app().GameVariables[gv::NextGameIndex] = stored;
    app().GameVariables[gv::SimulationMode] = "SimAll";
    app().match.Game();
    game->runUntilIdle();
    EXPECT_EQ(app().FGImage->symbol, "HeaderDisplay");
    EXPECT_FALSE(app().NowInGame);
  }
}

TEST_F(RunRules, ASaveThatFailsIsToldAndItsResultWaits) {
  const int row = rowOf(true);
  // With the target equal to the row the user's game waits, so the tap below is what starts it.
  run("SimAll", row, row);
  tap("InGameStats/NextGame");
  // The failure is armed after the start and before the run, so it hits the save that follows the
  // game. With results switched off the run would normally move on; the failed save makes it stop
  // and keep the result on screen.
  liveStore().failNextFlush = true;
  app().ViewMyResults = false;
  game->runUntilIdle();
  EXPECT_EQ(text("SplashAlert/Title"), "Save Failed");
  EXPECT_TRUE(shown("InGameStats/NextGameBtnToday"));
}

TEST_F(RunRules, RequestsAndTheGamePlanPageBelongToTheirGame) {
  const int row = rowOf(true);
  run("SimAll", row, row);
  tap("InGameStats/Watch");
  tap("InGameStats/ApplyCoachingStartGame");
  tap("InGameStats/SubsButton");
  tap("InGameStats/TimeOutButton");
  EXPECT_TRUE(app().pendingSubs);
  EXPECT_TRUE(app().pendingTimeout);
  tap("InGameStats/CoachingButton");
  EXPECT_TRUE(app().SubsScreenUp);
  EXPECT_TRUE(app().match.plan.pageShown());
  // The next set-up drops them all.
  app().GameVariables[gv::NextGameIndex] = rowOf(false);
  app().match.GenerateNewGame();
  EXPECT_FALSE(app().pendingSubs);
  EXPECT_FALSE(app().pendingTimeout);
  EXPECT_FALSE(game->element("InGameStats/SubsButton").glow);
  EXPECT_FALSE(game->element("InGameStats/TimeOutButton").glow);
  EXPECT_FALSE(app().SubsScreenUp);
  EXPECT_FALSE(app().match.plan.pageShown());
  game->runUntilIdle();
  // The computer game was played and its box drawn again.
  EXPECT_FALSE(app().ArrayDisp2.empty());
}

TEST_F(RunRules, AFoundedClubWithFewerGamesRunsOnToTheSeasonsEnd) {
  // The user's club lost its last game from the schedule: it plays 29.
  const int lastUser = [&] {
    int r = -1;
    // The loop does not stop at the first match, so r ends as the user's last row.
    for (int k = 0; k < static_cast<int>(app().Schedule.size()); ++k)
      if (app().Schedule.at(static_cast<std::size_t>(k)).at(0).num() == kUser ||
          app().Schedule.at(static_cast<std::size_t>(k)).at(1).num() == kUser)
        r = k;
    return r;
  }();
  const Value& row = app().Schedule.at(static_cast<std::size_t>(lastUser));
  const int other = row.at(0).num() == kUser ? static_cast<int>(row.at(1).num())
                                             : static_cast<int>(row.at(0).num());
  // The other team gets team 0 as its new opponent, or team 1 if it is team 0 itself, so no team
  // meets itself.
  app().Schedule[static_cast<std::size_t>(lastUser)] = NewScheduleRow(other, other == 0 ? 1 : 0);
  // All the user's games played: the continue step after any result runs on row by row.
  userTeam()[TeamWins] = 20;
  // 20 + 9 = 29 matches the games the club has left in the schedule, so none of its games are
  // still to come.
  userTeam()[TeamLosses] = 9;
  const int next = rowOf(false, lastUser + 1);
  ASSERT_GE(next, 0);
  // Target 0 lies before the row, which would otherwise end the run at the hub after one game.
  // With the user's games all played it goes on to the end of the schedule instead.
  run("SimAll", next, 0);
  game->runUntilIdle();
  tap("InGameStats/ViewResultsBTN");
  tap("InGameStats/NextGameBtnToday");
  game->runUntilIdle();
  EXPECT_EQ(index(), static_cast<int>(app().Schedule.size()));
}

TEST_F(RunRules, AnInjuredStarterNeverTipsOff) {
  const int row = rowOf(false, 2);
  const int home = static_cast<int>(app().Schedule.at(static_cast<std::size_t>(row)).at(0).num());
  const Value starter = app().Roster.at(home).at(1);
  player(starter)[PlayerInjuryGames] = 3;
  // The run is not let go on, so the lineup is checked as the set-up left it. The injured starter
  // has lost slot 1 but is still in the squad, in another slot.
  run("SimAll", row, row + 1);
  EXPECT_FALSE(looseEquals(app().Home.at(1), starter));
  EXPECT_TRUE(findIndexInArray(starter, app().Home).has_value());
  // The roster keeps its order; only the match lineup changed.
  EXPECT_TRUE(looseEquals(app().Roster.at(home).at(1), starter));
}

class AllStarGame : public RunRules {
 protected:
  void SetUp() override {
    RunRules::SetUp();
    // Standing in for the selection: twelve of the East's and twelve of the West's players.
    app().Home = Value::emptyList();
    app().Away = Value::emptyList();
    // The user's team comes first, so the first home player is one of his. Four players from each
    // of three teams make twelve a side.
    for (int t : {kUser, 0, 1})
      for (int s = 0; s < 4; ++s)
        app().Home.push(app().Roster.at(t).at(static_cast<std::size_t>(s)));
    for (int t : {6, 7, 9})
      for (int s = 0; s < 4; ++s)
        app().Away.push(app().Roster.at(t).at(static_cast<std::size_t>(s)));
    for (const Value* side : {&app().Home, &app().Away})
      for (const Value& id : side->items()) {
        Value& p = player(id);
        // Four games give averages that are easy to check: 49 / 4 = 12.25 points, shown as 12.3,
        // and (2 + 8) / 4 = 2.5 rebounds.
        p[PlayerSeasonGP] = 4;
        p[PlayerSeasonPTS] = 49;
        p[PlayerSeasonOREB] = 2;
        p[PlayerSeasonDREB] = 8;
        p[PlayerSeasonAST] = 10;
      }
    app().AllStarWeekend = true;
    app().youAreAtHome = true;
    // The pending flag makes the next set-up an All-Star game instead of the game in the row; the
    // set-up clears it again.
    app().GameVariables[gv::AllStarGamePending] = true;
    userRow = rowOf(true, 4);
  }
  int userRow = 0;
};

TEST_F(AllStarGame, SquadsBonusAndAResultThatBooksNothing) {
  const Value starId = app().Home.at(0);
  const Value& star = player(starId);
  const double morale = col(star, PlayerMorale), value = col(star, PlayerValue),
               fame = col(star, PlayerFlashiness), seasonGames = col(star, PlayerSeasonGP);
  const double wins = col(userTeam(), TeamWins) + col(userTeam(), TeamLosses);
  // The same mode and target would let an ordinary game start by itself. The All-Star game waits
  // for a tap all the same.
  run("SimAll", userRow, userRow + 10);
  EXPECT_FALSE(var(gv::AllStarGamePending).truthy());
  EXPECT_EQ(text("InGameStats/HomeTeamName"), "East Stars");
  EXPECT_EQ(text("InGameStats/AwayTeamName"), "West Stars");
  // Both squads are listed at once, twelve rows each, home first and on the left. The first row
  // shows a position, while the sixth shows just its number.
  ASSERT_EQ(app().ArrayDisp2.size(), 24u);
  display::Element& first = *app().ArrayDisp2.at(0);
  EXPECT_EQ(first.symbol, "AllStar");
  EXPECT_EQ(first.child("Position").text(), "C");
  EXPECT_EQ(app().ArrayDisp2.at(5)->child("Position").text(), "6");
  EXPECT_EQ(first.child("PTS").text(), "12.3");
  EXPECT_EQ(first.child("REB").text(), "2.5");
  EXPECT_EQ(first.child("AST").text(), "2.5");
  EXPECT_LT(app().ArrayDisp2.at(0)->x, app().ArrayDisp2.at(12)->x);
  for (const auto& row : app().ArrayDisp2) {
    const bool mine = row->child("Name").textColour() == 0x00CCFFu;
    // The player is found again by the name in his row. A name that matches nobody leaves -1 and
    // skips the check; otherwise the colour must mark exactly the user's own players.
    int id = -1;
    for (const Value* side : {&app().Home, &app().Away})
      for (const Value& p : side->items())
        if (PlayerShortName(player(p)) == row->child("Name").text()) id = static_cast<int>(p.num());
    if (id >= 0) {
      EXPECT_EQ(mine, col(player(id), PlayerTeam) == kUser);
    }
  }
  EXPECT_TRUE(shown("InGameStats/Watch"));
  EXPECT_FALSE(app().ThisTimer->running());

  // Simulated, it books nothing, keeps its row, is saved and stops at its result.
  EXPECT_TRUE(app().ViewMyResults);
  tap("InGameStats/NextGame");
  game->runUntilIdle();
  // The index stays and the row remains unplayed, because this game took the place of the user's
  // game without using it up.
  EXPECT_EQ(index(), userRow);
  EXPECT_FALSE(played(userRow));
  EXPECT_EQ(col(userTeam(), TeamWins) + col(userTeam(), TeamLosses), wins);
  Value& after = player(starId);
  EXPECT_EQ(col(after, PlayerSeasonGP), seasonGames);
  // Season totals and the team's record do not move, yet taking part is rewarded: 5 morale, 1
  // value, 5 fame and the season's year in the player's award list.
  EXPECT_EQ(col(after, PlayerMorale), morale + 5);
  EXPECT_EQ(col(after, PlayerValue), value + 1);
  EXPECT_EQ(col(after, PlayerFlashiness), fame + 5);
  EXPECT_TRUE(findIndexInArray(var(gv::SeasonYear), after.at(PlayerAwardAllStar)).has_value());
  EXPECT_TRUE(liveStore().has("Schedule1"));
  EXPECT_TRUE(shown("InGameStats/NextGameBtnToday"));
  EXPECT_FALSE(app().AllStarWeekend);

  // The displaced row is the next game set up.
  tap("InGameStats/NextGameBtnToday");
  EXPECT_EQ(index(), userRow);
  // The All-Star flags are gone and the target still lies ten rows ahead, so the user's game in
  // that row now starts by itself.
  EXPECT_TRUE(app().ThisTimer->running());
  EXPECT_EQ(text("InGameStats/HomeTeamName"),
            team(static_cast<int>(app().Schedule.at(static_cast<std::size_t>(userRow)).at(0).num()))
                .at(TeamCity)
                .text());
}

}  // namespace
}  // namespace qx::daytest

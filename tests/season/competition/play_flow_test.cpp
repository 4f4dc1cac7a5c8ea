/*
 * Opens the schedule card from the hub by taps and checks which row each play command hands to the
 * simulation. Simulate and Watch take the game the card shows, while the hub's Next Game goes by
 * the games played and ignores the card's cursor. The founded league repeats this with a 31st team
 * whose game count differs from the usual 30, and also covers a schedule without that team and its
 * place in the standings.
 */
#include "season/competition/competition_fixture.h"

namespace qx::competitiontest {
namespace {

using namespace model;

class PlayFlow : public Competition {
 protected:
  void SetUp() override {
    // The league and its dealt schedule must stand before the hub is opened on them.
    Competition::SetUp();
    app().menu.MainGame();
  }
  int index() { return static_cast<int>(num(var(gv::NextGameIndex))); }
  bool inMatch() { return app().FGImage && app().FGImage->symbol == "InGameStats"; }
  // Every run state left as it was, and no match screen.
  void expectNothingStarted(double target, std::string_view mode, int next) {
    EXPECT_EQ(num(var(gv::SimulationTarget)), target);
    EXPECT_EQ(var(gv::SimulationMode).text(), mode);
    EXPECT_EQ(index(), next);
    EXPECT_FALSE(app().NowInGame);
    EXPECT_FALSE(inMatch());
    EXPECT_EQ(text("SplashAlert/Title"), "Need more players");
    EXPECT_EQ(text("SplashAlert/Alert"),
              "You do not have enough players. you must have at least 9 players to play games.");
  }
};

TEST_F(PlayFlow, TooFewPlayersShowTheCardAndStartNothing) {
  struct Case {
    const char* button;
    std::size_t players;
  };
  // Eight is one below the limit, and 0 leaves the roster [-1], whose single entry is no player.
  // The eights come first because cutRoster only shortens and could not bring an emptied roster
  // back to eight.
  for (Case c : {Case{"ScheduleMC/Simulate", 8}, Case{"ScheduleMC/Watch", 8},
                 Case{"MainTeamMenu/Btn10", 8}, Case{"ScheduleMC/Simulate", 0},
                 Case{"ScheduleMC/Watch", 0}, Case{"MainTeamMenu/Btn10", 0}}) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.players));
    cutRoster(kUser, c.players);
    app().GameVariables[gv::SimulationTarget] = -7;
    // Neither button mode is "Watch", so a command that wrote its mode before counting the players
    // would show here.
    app().GameVariables[gv::SimulationMode] = "Watch";
    tap("MainTeamMenu/Btn3");
    tap(c.button);
    expectNothingStarted(-7, "Watch", 0);
    EXPECT_TRUE(shown("ScheduleMC"));  // the screen stays beneath the card
    tap("SplashAlert/Done");
  }
}

TEST_F(PlayFlow, EachCommandSetsItsTargetAndModeAndOpensTheMatchScreen) {
  // Nine is the smallest roster that may play.
  cutRoster(kUser, 9);
  const std::vector<int> games = gamesOf(kUser);
  struct Case {
    const char* button;
    int pagesOn;
    int target;
    const char* mode;
  };
  // The record stays 0-0, so the card opens on games[0]: two pages on is games[2]. Next Game is
  // tapped three pages on and must still target games[0].
  for (Case c : {Case{"ScheduleMC/Simulate", 2, games[2], "SimAll"},
                 Case{"ScheduleMC/Watch", 1, games[1], "SimulateCPU"},
                 Case{"MainTeamMenu/Btn10", 3, games[0], "SimAll"}}) {
    SCOPED_TRACE(c.button);
    // Leaves the match screen of the round before; opening the schedule again puts the cursor back
    // on Game 1, from where pagesOn counts.
    app().menu.MainGame();
    tap("MainTeamMenu/Btn3");
    for (int k = 0; k < c.pagesOn; ++k) tap("ScheduleMC/NextGame");
    tap(c.button);
    EXPECT_EQ(num(var(gv::SimulationTarget)), c.target);
    EXPECT_EQ(var(gv::SimulationMode).text(), c.mode);
    EXPECT_TRUE(inMatch());
    EXPECT_TRUE(app().NowInGame);
    // The quick simulation kept the cursor it found.
    if (std::string_view(c.button) == "MainTeamMenu/Btn10") {
      EXPECT_EQ(app().season.ScheduleShownOrdinal, c.pagesOn);
    }
  }
}

TEST_F(PlayFlow, NextGameInThePlayoffsOpensTheBracketAndPlaysNothing) {
  app().playoffsStarted = "1st Round";
  app().GameVariables[gv::SimulationTarget] = -7;
  tap("MainTeamMenu/Btn10");
  EXPECT_EQ(num(var(gv::SimulationTarget)), -7);
  EXPECT_EQ(index(), 0);
  EXPECT_FALSE(inMatch());
  // NextGameIndex is 0, so row 0 would be the first game to be played.
  EXPECT_TRUE(ScheduleRowUnplayed(app().Schedule.at(0)));
}

// A founded club's 31-team league: team 30 in "Pacific" with a schedule of its own length.
class FoundedLeague : public Competition {
 protected:
  static constexpr int kFounded = 30;
  void SetUp() override {
    Competition::SetUp();
    Value row = clone(app().TeamInfo.at(28));
    row[TeamIndex] = kFounded;
    row[TeamCity] = "Anchorage";
    row[TeamNickname] = "Founders";
    row[TeamDivision] = "Pacific";
    // The league has 30 teams up to here, so the pushed row lands at index 30, which is kFounded.
    app().TeamInfo.push(row);
    app().Roster[kFounded] = clone(app().Roster.at(28));
    app().GameVariables[gv::UserTeamIndex] = kFounded;
  }
  // The founded club plays `games` games against the West in turn, then the league goes on
  // with two clubs of the East; rows of both kinds alternate.
  void dealSchedule(int games) {
    app().Schedule = Value::emptyList();
    // The club's games fall on the even rows, so an ordinal is never mistaken for a row beyond the
    // first: the last of 29 games is row 56. Opponents start over after fifteen.
    for (int k = 0; k < games; ++k) {
      app().Schedule.push(NewScheduleRow(kFounded, WestConferenceTeams[k % 15]));
      app().Schedule.push(NewScheduleRow(0, 1));
    }
  }
};

TEST_F(FoundedLeague, TheCardAndTheCommandsStayOnTheClubsRealGames) {
  // One below and one above 30. A cursor held at a fixed ordinal 29 would find no game in the
  // first case and miss the last one in the second.
  for (int games : {29, 31}) {
    SCOPED_TRACE(games);
    dealSchedule(games);
    const std::vector<int> rows = gamesOf(kFounded);
    record(kFounded, games, 0);
    app().menu.MainGame();
    tap("MainTeamMenu/Btn3");
    EXPECT_EQ(text("ScheduleMC/GameNumber"), "Game " + std::to_string(games));
    EXPECT_EQ(app().season.ScheduleShownRow, rows.back());
    EXPECT_EQ(text("ScheduleMC/Home"), "Anchorage");
    tap("ScheduleMC/NextGame");
    EXPECT_EQ(app().season.ScheduleShownRow, rows.back());
    app().season.FncQuickSimulate();
    EXPECT_EQ(num(var(gv::SimulationTarget)), rows.back());
    // One game short of the end, the card and the commands find the last game but one.
    record(kFounded, games - 2, 1);
    app().menu.MainGame();
    tap("MainTeamMenu/Btn3");
    // With 29 games the record 27-1 makes 28 played, so the card opens on ordinal 28, row 56.
    // PrevGame goes to row 54, and Simulate must take that one.
    EXPECT_EQ(app().season.ScheduleShownRow, rows.back());
    tap("ScheduleMC/PrevGame");
    tap("ScheduleMC/Simulate");
    EXPECT_EQ(num(var(gv::SimulationTarget)), rows[rows.size() - 2]);
  }
}

TEST_F(FoundedLeague, AScheduleWithoutTheClubShowsRowZero) {
  app().Schedule = Value{NewScheduleRow(0, 1), NewScheduleRow(2, 3)};
  app().menu.MainGame();
  tap("MainTeamMenu/Btn3");
  EXPECT_EQ(text("ScheduleMC/GameNumber"), "Game 1");
  EXPECT_EQ(app().season.ScheduleShownRow, 0);
  tap("ScheduleMC/NextGame");
  EXPECT_EQ(text("ScheduleMC/GameNumber"), "Game 1");
}

TEST_F(FoundedLeague, TheWestHoldsTheClubAfterItsFifteenTeams) {
  // Equal records tie the whole conference at 0.500, so the order of the teams alone decides who
  // comes last.
  for (int t : WestConferenceTeams) record(t, 1, 1);
  record(kFounded, 1, 1);
  app().menu.MainGame();
  tap("MainTeamMenu/Btn6");
  tap("Background3/Next");
  ASSERT_EQ(rows(), 16u);
  EXPECT_EQ(row(15, "Seed"), "16.");
  EXPECT_EQ(row(15, "TeamName"), "Anchorage Founders");
  EXPECT_EQ(row(15, "perc"), "0.500");
  EXPECT_EQ(app().ArrayDisp1[15]->child("TeamName").textColour(), 0x00CCFFu);
  EXPECT_EQ(row(14, "TeamName"), nameOf(28));
  tap("Background3/Next");
  EXPECT_EQ(rows(), 0u);
}

}  // namespace
}  // namespace qx::competitiontest

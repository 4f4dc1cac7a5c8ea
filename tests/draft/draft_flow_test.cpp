// The draft as the user meets it: the board, the draft screen, the computer clubs' picks on the
// 800 ms timer, the user on the clock and his pick from the rookie page, the round change and
// the end into free agency with the class among the players.
#include "draft/draft_fixture.h"

namespace qx::drafttest {
namespace {

using namespace model;

// Drives whole drafts through the screens and the manual clock. SetUp gives the clubs distinct
// records, so the pick order is known in advance; a test then changes records or pick owners,
// starts the draft and runs the clock until the user must act or the draft is over.
class DraftFlow : public DraftTest {
 protected:
  void SetUp() override {
    DraftTest::SetUp();
    var(gv::SeasonStage) = gv::season_stage::RookieDraft;
    // Club t won t games of 80: club 0 picks first, the user's club fifth.
    for (int t = 0; t < 30; ++t) {
      team(t)[TeamWins] = t;
      team(t)[TeamLosses] = 80 - t;
    }
    // Rookie k gets the player id playersBefore + k, so the count has to be taken before the class
    // joins the players.
    playersBefore = app.players.size();
  }
  // The user's picks of the first round go to `to`, and his second round's too when asked.
  void tradePick(int from, int to, bool secondRoundToo) {
    // This works for any club, not just the user's. The lists in a team's row name the clubs whose
    // picks it holds, so the entry moves from one list to the other: tradePick(5, kUser, false)
    // gives club 4 the first-round pick of club 5 and leaves that of the second round.
    for (int column : {TeamThisYearDraftRd1, TeamThisYearDraftRd2}) {
      if (column == TeamThisYearDraftRd2 && !secondRoundToo) continue;
      rosterRemove(team(from)[static_cast<std::size_t>(column)], from);
      rosterAdd(team(to)[static_cast<std::size_t>(column)], from);
    }
  }
  // Opens the board and goes on from it to the draft screen. Records and traded picks are set
  // before this call.
  void startTheDraft() {
    app.office.RookieDraft();
    game.tap("Background2/Next");
  }
  double pick() { return num(var(gv::CurrentDraftPick)); }
  double round() { return num(var(gv::CurrentDraftRound)); }
  bool onTheClock() { return looseEquals(var(gv::UserOnTheClock), Value(true)); }
  bool timerRuns() { return app.DraftTimer->running(); }
  // The user drafts the first undrafted rookie of the list from his page.
  void userPicks() {
    // A team of -3 marks a rookie nobody has drafted. The loop has no bound and needs one such
    // rookie to be left, which holds because 60 picks are made from a class of 70.
    int k = 0;
    while (num(rookie(k).at(PlayerTeam)) != -3) ++k;
    app.TappedRow = k;
    app.PID = k;
    app.draft.ShowRookiesProfile();
    // If the button is not shown the helper returns here, and lastUserPick keeps its former value.
    ASSERT_TRUE(shown("SplashPage3/Btn2"));
    game.tap("SplashPage3/Btn2");
    lastUserPick = k;
  }
  int draftedBy(int t) {
    int n = 0;
    for (const Value& r : app.Rookies.items()) n += num(r.at(PlayerTeam)) == t;
    return n;
  }

  std::size_t playersBefore = 0;
  int lastUserPick = -1;
};

TEST_F(DraftFlow, TheBoardShowsTheFirstRoundWithTheUsersPickLit) {
  app.office.RookieDraft();
  EXPECT_EQ(text("Background2/Draft"), "2014  Draft Selection");
  ASSERT_EQ(app.ArrayDisp2.size(), 30u);
  EXPECT_EQ(app.ArrayDisp2[0]->child("DisplayHere").text(), "1. " + team(0).at(TeamCity).text());
  EXPECT_EQ(app.ArrayDisp2[4]->child("DisplayHere").text(),
            "5. " + team(kUser).at(TeamCity).text());
  EXPECT_TRUE(app.ArrayDisp2[4]->glow);
  EXPECT_EQ(app.ArrayDisp2[4]->child("DisplayHere").textColour(), 0x00CCFFu);
  EXPECT_FALSE(app.ArrayDisp2[3]->glow);
  // Rows 16 and 17 share a column while 15 and 16 do not, so the first column holds picks 1 to 16.
  EXPECT_EQ(app.ArrayDisp2[16]->x, app.ArrayDisp2[17]->x);
  EXPECT_NE(app.ArrayDisp2[15]->x, app.ArrayDisp2[16]->x) << "17 starts the second column";
  EXPECT_FALSE(game.exists("OffSeasonTasks"));
  EXPECT_FALSE(game.exists("MainMenuPreseason"));
}

TEST_F(DraftFlow, TheComputerPicksEvery800MsUntilTheUserIsOnTheClock) {
  startTheDraft();
  EXPECT_EQ(var(gv::ScreenMode).text(), "TheDraft");
  EXPECT_EQ(app.ArrayDisp1.size(), 70u);
  EXPECT_EQ(text("DraftHeader/Round"), "1");
  EXPECT_EQ(text("DraftHeader/Pick"), "1");
  EXPECT_EQ(text("DraftHeader/Team"), team(0).at(TeamCity).text());
  EXPECT_TRUE(timerRuns());

  app.random.script(0.25);  // d = 25: the second candidate
  // One millisecond short of the interval nothing has happened; the next one brings the pick.
  game.advance(799);
  EXPECT_EQ(pick(), 1);
  game.advance(1);
  EXPECT_EQ(pick(), 2);
  // A draw of 25 falls in the band from 20 to 36, which names candidate 1, so rookie 1 goes to
  // club 0.
  EXPECT_EQ(num(rookie(1).at(PlayerTeam)), 0);
  // The roster already holds the id the rookie will have as a player, though his record is added
  // only when the draft ends.
  EXPECT_EQ(rosterIds(app.Roster.at(0)).back(), static_cast<int>(playersBefore) + 1);
  EXPECT_EQ(num(rookie(1).at(PlayerDraftYear)), 2014);
  EXPECT_EQ(num(rookie(1).at(PlayerDraftRound)), 1);
  EXPECT_EQ(num(rookie(1).at(PlayerDraftPick)), 1);
  // Once a rookie is drafted, his scouted potential cell holds the city of his club, and the list
  // shows it in the Grade column.
  EXPECT_EQ(rookie(1).at(PlayerScoutedPotential).text(), team(0).at(TeamCity).text());
  EXPECT_EQ(text("ArrayDisp1[1]/Grade"), team(0).at(TeamCity).text());
  EXPECT_EQ(app.ArrayDisp1[1]->child("Grade").textColour(), 0xFF0000u);
  EXPECT_EQ(text("DraftHeader/Pick"), "2");

  // Clubs 1, 2 and 3 make picks 2 to 4. The timer stops at pick 5, which is the user's, and that
  // lets the run fall idle.
  ASSERT_TRUE(game.runUntilIdle());
  EXPECT_EQ(pick(), 5);
  EXPECT_TRUE(onTheClock());
  EXPECT_FALSE(timerRuns());
  EXPECT_EQ(text("DraftHeader/Team"), team(kUser).at(TeamCity).text());
  EXPECT_EQ(app.players.size(), playersBefore) << "no record is made during the draft";
}

TEST_F(DraftFlow, TheUsersPickFromTheRookiePage) {
  startTheDraft();
  ASSERT_TRUE(game.runUntilIdle());
  const std::size_t rosterBefore = app.Roster.at(kUser).size();
  userPicks();
  EXPECT_FALSE(onTheClock());
  EXPECT_FALSE(app.SplashPage3->visible);
  EXPECT_EQ(num(rookie(lastUserPick).at(PlayerTeam)), kUser);
  EXPECT_EQ(num(rookie(lastUserPick).at(PlayerDraftPick)), 5);
  // The user's own pick is marked in blue on the name, where a computer club's is marked in red on
  // the grade.
  EXPECT_EQ(app.ArrayDisp1[static_cast<std::size_t>(lastUserPick)]->child("Name").textColour(),
            0x00CCFFu);
  ASSERT_EQ(app.Roster.at(kUser).size(), rosterBefore + 1);
  EXPECT_EQ(rosterIds(app.Roster.at(kUser)).back(), static_cast<int>(playersBefore) + lastUserPick);
  EXPECT_EQ(pick(), 6);
  EXPECT_TRUE(timerRuns());
  EXPECT_FALSE(app.DragTimer->running());
  // The glide started for the list stops by itself: the program falls idle at the next stop.
  ASSERT_TRUE(game.runUntilIdle());
  // After his pick the computer clubs make picks 6 to 30 and the first four of the second round,
  // which brings the user up again at pick 5.
  EXPECT_EQ(round(), 2);
  EXPECT_EQ(pick(), 5);
  EXPECT_TRUE(onTheClock());
}

TEST_F(DraftFlow, TheUserOwnsTheFirstPick) {
  team(kUser)[TeamWins] = 0;
  // Club 0 had no wins either and would go first on a tie by index. With 4 wins it falls behind,
  // and the user's 0 of 76 is the lowest percentage.
  team(0)[TeamWins] = 4;
  startTheDraft();
  EXPECT_EQ(text("DraftHeader/Team"), team(kUser).at(TeamCity).text());
  // The first tick puts the user on the clock and makes no pick for him.
  game.advance(800);
  EXPECT_TRUE(onTheClock());
  EXPECT_FALSE(timerRuns());
  EXPECT_EQ(draftedBy(kUser), 0);
}

TEST_F(DraftFlow, TwoPicksInARowKeepTheUserOnTheClock) {
  tradePick(5, kUser, false);  // the sixth pick of the first round
  startTheDraft();
  ASSERT_TRUE(game.runUntilIdle());
  userPicks();
  // The next pick is his too, so he stays on the clock at once and the timer is not started in
  // between.
  EXPECT_TRUE(onTheClock());
  EXPECT_FALSE(timerRuns());
  EXPECT_EQ(pick(), 6);
  userPicks();
  EXPECT_EQ(draftedBy(kUser), 2);
  EXPECT_TRUE(timerRuns());
  // In the second round the sixth slot's pick is club 5's own again.
  ASSERT_TRUE(game.runUntilIdle());
  EXPECT_EQ(round(), 2);
  EXPECT_EQ(pick(), 5);
  userPicks();
  ASSERT_TRUE(game.runUntilIdle());
  // Picks 5 and 6 of the first round and pick 5 of the second make three; club 5 is left with its
  // second-round pick alone.
  EXPECT_EQ(draftedBy(kUser), 3);
  EXPECT_EQ(draftedBy(5), 1);
}

TEST_F(DraftFlow, TheLastPickOfTheFirstRoundMovesTheHeaderToTheSecond) {
  // 79 wins put the user's club behind club 29, so it picks last, at 30, in both rounds.
  team(kUser)[TeamWins] = 79;
  team(kUser)[TeamLosses] = 1;
  tradePick(0, 29, true);  // club 29 picks first in the second round
  startTheDraft();
  ASSERT_TRUE(game.runUntilIdle());
  EXPECT_EQ(pick(), 30);
  userPicks();
  // No time is advanced after the pick: the round, the pick number and the header change with the
  // pick itself. The header names club 29, the owner of the pick, and not club 0, whose slot it
  // is.
  EXPECT_EQ(round(), 2);
  EXPECT_EQ(pick(), 1);
  EXPECT_EQ(text("DraftHeader/Round"), "2");
  EXPECT_EQ(text("DraftHeader/Pick"), "1");
  EXPECT_EQ(text("DraftHeader/Team"), team(29).at(TeamCity).text());
}

TEST_F(DraftFlow, TheLastPickOfTheSecondRoundEndsTheDraft) {
  team(kUser)[TeamWins] = 79;
  team(kUser)[TeamLosses] = 1;
  startTheDraft();
  ASSERT_TRUE(game.runUntilIdle());
  userPicks();
  ASSERT_TRUE(game.runUntilIdle());
  EXPECT_EQ(round(), 2);
  EXPECT_EQ(pick(), 30);
  userPicks();
  EXPECT_EQ(var(gv::SeasonStage).text(), "Free Agency, Week 1");
  // The whole class of 70 joins the players, including the ten who were not drafted.
  EXPECT_EQ(app.players.size(), playersBefore + 70);
  EXPECT_FALSE(timerRuns());
  EXPECT_EQ(num(var(gv::SeasonYear)), 2015);
}

TEST_F(DraftFlow, WithoutAPickTheDraftRunsToItsEnd) {
  tradePick(kUser, 9, true);
  startTheDraft();
  // With no pick of the user's to wait for, the run falls idle only when the draft has ended.
  ASSERT_TRUE(game.runUntilIdle());
  EXPECT_EQ(draftedBy(kUser), 0);
  // Its own two picks and the two from the user's club.
  EXPECT_EQ(draftedBy(9), 4);
  EXPECT_EQ(var(gv::SeasonStage).text(), "Free Agency, Week 1");
  EXPECT_EQ(app.FreeAgencyCounter.num(), 1);
}

TEST_F(DraftFlow, TheClassJoinsThePlayersUnderTheIdsTheRostersHold) {
  // A prospect who joined the class stands behind the 70 and no computer club takes him.
  Value prospect = rookie(69);
  // The copied row still carries the id of row 69, while ids in the class follow the index, so the
  // new last row needs 70.
  prospect[PlayerID] = 70;
  app.Rookies.push(prospect);
  tradePick(kUser, 9, true);
  startTheDraft();
  ASSERT_TRUE(game.runUntilIdle());
  ASSERT_EQ(app.players.size(), playersBefore + 71);
  int drafted = 0;
  for (std::size_t k = 0; k < 71; ++k) {
    const Value& player = app.players.at(playersBefore + k);
    EXPECT_EQ(num(player.at(PlayerID)), static_cast<double>(playersBefore + k));
    const double club = num(player.at(PlayerTeam));
    // An undrafted rookie becomes a player record too, but he is neither on the free agent list
    // nor on a roster.
    if (club == -3) {
      EXPECT_FALSE(findIndexInArray(Value(player.at(PlayerID)), app.FreeAgents).has_value());
      EXPECT_FALSE(rosterTeamOf(app.Roster, static_cast<int>(playersBefore + k)).has_value());
      continue;
    }
    ++drafted;
    EXPECT_EQ(rosterTeamOf(app.Roster, static_cast<int>(playersBefore + k)),
              static_cast<int>(club));
  }
  // 30 clubs with two picks each; 11 of the 71 are left over.
  EXPECT_EQ(drafted, 60);
  EXPECT_EQ(num(app.players.at(playersBefore + 70).at(PlayerTeam)), -3);
}

TEST_F(DraftFlow, EveryDraftOfOneRunRunsToItsEnd) {
  EXPECT_EQ(app.DraftTimer->repeatCount(), 0) << "the draft timer repeats until it is stopped";
  tradePick(kUser, 9, true);
  for (int year = 0; year < 3; ++year) {
    SCOPED_TRACE(year);
    // The draft before this one left the stage at free agency, so each year sets it back and makes
    // a new class.
    var(gv::SeasonStage) = gv::season_stage::RookieDraft;
    app.draft.CreateRookieList();
    // Counted again each year, as every draft adds 70 players.
    playersBefore = app.players.size();
    startTheDraft();
    ASSERT_TRUE(game.runUntilIdle());
    EXPECT_EQ(app.players.size(), playersBefore + 70);
    EXPECT_EQ(var(gv::SeasonStage).text(), "Free Agency, Week 1");
    // Each club gets its own two picks back for the next year, and then the user's go to club 9
    // again; otherwise the draft would stop to wait for him.
    for (int t = 0; t < 30; ++t) {
      team(t)[TeamThisYearDraftRd1] = Value{t};
      team(t)[TeamThisYearDraftRd2] = Value{t};
    }
    tradePick(kUser, 9, true);
  }
}

}  // namespace
}  // namespace qx::drafttest

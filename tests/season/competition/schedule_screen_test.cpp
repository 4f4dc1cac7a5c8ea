/*
 * Opens the schedule card from the hub and compares its texts, lineups and colours with the
 * schedule row, the teams and the rosters behind it. The games played choose the game it opens on,
 * and the paging buttons move the cursor from there within the user's own games. Each test
 * therefore sets records, scores or rosters first and then opens the screen again.
 */
#include "model/player_texts.h"
#include "model/schedule.h"
#include "season/competition/competition_fixture.h"

namespace qx::competitiontest {
namespace {

using namespace model;

class ScheduleScreen : public Competition {
 protected:
  void openSchedule() {
    app().menu.MainGame();
    tap("MainTeamMenu/Btn3");
  }
  std::string shownGame() { return text("ScheduleMC/GameNumber"); }
  std::string city(int t) { return team(t).at(TeamCity).text(); }
  // The card shows the schedule row: teams, venue, and its score once played.
  void expectRowShown(int r) {
    // The expected texts are read from the row itself, so the check holds for whatever schedule
    // was dealt. City and arena come from the home team.
    const Value& game = app().Schedule.at(static_cast<std::size_t>(r));
    const int home = static_cast<int>(num(game.at(ScheduleHomeTeam)));
    const int away = static_cast<int>(num(game.at(ScheduleAwayTeam)));
    EXPECT_EQ(app().season.ScheduleShownRow, r);
    EXPECT_EQ(text("ScheduleMC/Home"), city(home));
    EXPECT_EQ(text("ScheduleMC/Away"), city(away));
    EXPECT_EQ(text("ScheduleMC/City"), team(home).at(TeamCityState).text());
    EXPECT_EQ(text("ScheduleMC/Arena"), team(home).at(TeamArena).text());
    EXPECT_EQ(text("ScheduleMC/AllstarGame"), "");
    // An unplayed row must leave the score and attendance blank.
    const bool played = !ScheduleRowUnplayed(game);
    EXPECT_EQ(text("ScheduleMC/HomeScore"), played ? game.at(ScheduleHomeScore).text() : "");
    EXPECT_EQ(text("ScheduleMC/AwayScore"), played ? game.at(ScheduleAwayScore).text() : "");
    EXPECT_EQ(text("ScheduleMC/Attendance"), played ? game.at(ScheduleAttendance).text() : "");
  }
};

TEST_F(ScheduleScreen, BeforeAnyGameItOpensOnGame1WithBothStartingFives) {
  openSchedule();
  const std::vector<int> games = gamesOf(kUser);
  // The tests below index up to games[29], the user's last game.
  ASSERT_EQ(games.size(), 30u);
  EXPECT_EQ(shownGame(), "Game 1");
  expectRowShown(games[0]);
  // The header and the side menu stay the way off the screen.
  EXPECT_TRUE(shown("HeaderDisplay/SaveBtn"));
  EXPECT_TRUE(shown("MainTeamMenu/Btn1"));

  const Value& game = app().Schedule.at(static_cast<std::size_t>(games[0]));
  ASSERT_EQ(app().ArrayDisp2.size(), 10u);
  const char* positions[] = {"C", "PF", "SF", "SG", "PG"};
  for (std::size_t k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    // The home five come first, then the away five: k = 7 is side 1, slot 2, the away SF at x 408
    // and y 364 + 80 = 444.
    const std::size_t side = k / 5, slot = k % 5;
    const Value& roster = app().Roster.at(game.at(side));
    const Value& player = app().players.at(roster.at(slot));
    EXPECT_EQ(lineup(k, "Name"), PlayerShortName(player));
    EXPECT_EQ(lineup(k, "Position"), positions[slot]);
    EXPECT_EQ(lineup(k, "PTS"), "--  ");
    EXPECT_EQ(app().ArrayDisp2[k]->x, side == 0 ? 24 : 408);
    EXPECT_EQ(app().ArrayDisp2[k]->y, 364 + 40 * static_cast<double>(slot));
  }
}

TEST_F(ScheduleScreen, TheCursorFollowsTheGamesPlayedAndStaysWithinTheUsersGames) {
  const std::vector<int> games = gamesOf(kUser);
  struct Case {
    int wins, losses;
    const char* opens;
    std::size_t ordinal;
  };
  // Five games played open the sixth, ordinal 5. Thirty and forty both lie past the end and are
  // held at ordinal 29.
  for (Case c :
       {Case{3, 2, "Game 6", 5}, Case{20, 10, "Game 30", 29}, Case{40, 0, "Game 30", 29}}) {
    SCOPED_TRACE(c.opens);
    record(kUser, c.wins, c.losses);
    openSchedule();
    EXPECT_EQ(shownGame(), c.opens);
    expectRowShown(games[c.ordinal]);
  }
  // After the last game: NextGame stays on it, its score shows.
  ScheduleWriteResult(app().Schedule[static_cast<std::size_t>(games[29])], "101", "99",
                      Value("Att. 18250"));
  record(kUser, 20, 10);
  // Opened again so that the card is filled after the score was written to the row.
  openSchedule();
  EXPECT_EQ(text("ScheduleMC/HomeScore"), "101");
  EXPECT_EQ(text("ScheduleMC/Attendance"), "Att. 18250");
  tap("ScheduleMC/NextGame");
  EXPECT_EQ(shownGame(), "Game 30");
  expectRowShown(games[29]);
  tap("ScheduleMC/PrevGame");
  EXPECT_EQ(shownGame(), "Game 29");
  expectRowShown(games[28]);
  // Before any game: PrevGame stays on Game 1.
  record(kUser, 0, 0);
  openSchedule();
  tap("ScheduleMC/PrevGame");
  EXPECT_EQ(shownGame(), "Game 1");
  expectRowShown(games[0]);
}

TEST_F(ScheduleScreen, ASaveFromTheHeaderLeavesTheCursor) {
  const std::vector<int> games = gamesOf(kUser);
  openSchedule();
  tap("ScheduleMC/NextGame");
  tap("ScheduleMC/NextGame");
  // Saved while Game 3 is shown. A save that set the cursor back to the record's game would make
  // the next page Game 2, not Game 4.
  tap("HeaderDisplay/SaveBtn");
  tap("ScheduleMC/NextGame");
  EXPECT_EQ(shownGame(), "Game 4");
  expectRowShown(games[3]);
}

TEST_F(ScheduleScreen, ScoringAveragesAndShortRosters) {
  const std::vector<int> games = gamesOf(kUser);
  const Value& game = app().Schedule.at(static_cast<std::size_t>(games[0]));
  const bool userAtHome = num(game.at(ScheduleHomeTeam)) == kUser;
  // The opponent stands in the other of the row's first two columns.
  const int opponent = static_cast<int>(num(game.at(userAtHome ? 1 : 0)));
  Value& centre = app().players[static_cast<std::size_t>(num(app().Roster.at(kUser).at(0)))];
  // 49 / 4 is exactly 12.25, and the card must round this tie up to 12.3.
  centre[PlayerSeasonPTS] = 49;
  centre[PlayerSeasonGP] = 4;
  // A missing fifth player gives no line at all, so the lineups hold 4 + 5 = 9 entries.
  cutRoster(kUser, 4);
  openSchedule();
  // The user's four, then the opponent's five (or the other way round).
  ASSERT_EQ(app().ArrayDisp2.size(), 9u);
  // With the user away, the opponent's full five take entries 0 to 4 and his own begin at 5.
  const std::size_t first = userAtHome ? 0 : 5;
  EXPECT_EQ(lineup(first, "PTS"), "12.3ppg");
  EXPECT_EQ(lineup(first, "Position"), "C");
  EXPECT_EQ(lineup(first + 1, "PTS"), "--  ");

  // Both rosters become [-1]; that entry must be skipped, not looked up as a player.
  cutRoster(kUser, 0);
  cutRoster(opponent, 0);
  openSchedule();
  EXPECT_EQ(app().ArrayDisp2.size(), 0u);
  EXPECT_EQ(shownGame(), "Game 1");
}

TEST_F(ScheduleScreen, TheUsersClubIsNamedInLightBlue) {
  const std::vector<int> games = gamesOf(kUser);
  openSchedule();
  const bool userAtHome =
      num(app().Schedule.at(static_cast<std::size_t>(games[0])).at(ScheduleHomeTeam)) == kUser;
  // Both names are checked, so lighting the wrong club or both of them fails.
  EXPECT_EQ(game->element("ScheduleMC/Home").textColour(), userAtHome ? 0x00CCFFu : 0xFFFFFFu);
  EXPECT_EQ(game->element("ScheduleMC/Away").textColour(), userAtHome ? 0xFFFFFFu : 0x00CCFFu);
}

}  // namespace
}  // namespace qx::competitiontest

// The playoff flow on hand-set series: the seeding, the rows of each round, the advance past
// decided series, the champion, the target moves and the save of each new round.
#include "season/competition/playoffs_series.h"
#include "season/playoffs/playoffs_fixture.h"

namespace qx::playofftest {
namespace {

using namespace model;
using Pair = std::pair<int, int>;

TEST_F(Playoffs, SeedsEachConferenceAndWritesTheFirstRound) {
  seed();
  EXPECT_EQ(state(), "1st Round");
  // Eight series of seven possible games each are written in advance: seven days of eight rows.
  ASSERT_EQ(app().Schedule.size(), 56u);
  EXPECT_EQ(pointer(), 0);
  EXPECT_EQ(var(gv::SimulationTarget).num(), 0);
  // The best records of each conference, in list order.
  for (int k = 0; k < 8; ++k) {
    // The fixture's records fall by one win per place (60-20, 59-21 and so on), so the seeding
    // must repeat the list order.
    EXPECT_EQ(east(k + 1), EastConferenceTeams[static_cast<std::size_t>(k)]);
    EXPECT_EQ(west(k + 1), WestConferenceTeams[static_cast<std::size_t>(k)]);
    EXPECT_EQ(team(east(k + 1)).at(TeamSeed).num(), k + 1);
  }
  // Clubs outside the best eight get seed -1, both the first one to miss and the last of the list.
  EXPECT_EQ(team(EastConferenceTeams[8]).at(TeamSeed).num(), -1);
  EXPECT_EQ(team(WestConferenceTeams[14]).at(TeamSeed).num(), -1);

  struct Case {
    int row;
    Pair teams;
  };
  // Within a day, rows 0 to 3 are the East's series and rows 4 to 7 the West's. The first team of
  // a pair is at home. Row 16 opens day 3 and row 40 day 6, where the lower seed hosts; rows 0, 32
  // and 48 open days 1, 5 and 7 at the higher seed.
  const Case cases[] = {{0, {east(1), east(8)}},  {1, {east(2), east(7)}},
                        {7, {west(4), west(5)}},  {16, {east(8), east(1)}},
                        {32, {east(1), east(8)}}, {40, {east(8), east(1)}},
                        {48, {east(1), east(8)}}, {55, {west(4), west(5)}}};
  for (const Case& c : cases) EXPECT_EQ(row(c.row), c.teams) << "row " << c.row;
  for (int r = 0; r < 56; ++r)
    EXPECT_TRUE(ScheduleRowUnplayed(app().Schedule.at(static_cast<std::size_t>(r))));
}

TEST_F(Playoffs, EighthAndNinthTiedGoToTheEarlierListed) {
  // 53-27 is already the eighth club's record in the fixture; the ninth is raised from 52-28 to
  // tie with it.
  const int eighth = EastConferenceTeams[7], ninth = EastConferenceTeams[8];
  record(eighth, 53, 27);
  record(ninth, 53, 27);
  seed();
  EXPECT_EQ(east(8), eighth);
  EXPECT_EQ(team(ninth).at(TeamSeed).num(), -1);
}

TEST_F(Playoffs, SweptSeriesRowsAreSkippedWhileTheOthersArePlayed) {
  seed();
  wins(east(1), TeamRound1Wins, 4);
  setPointer(32);  // day 5: its first row is the swept series
  EXPECT_TRUE(app().season.CheckPlayoffAdvance());
  // Row 32 is passed over and row 33, the open series of seeds 2 and 7, is the next game to play.
  EXPECT_EQ(pointer(), 33);
  EXPECT_EQ(state(), "1st Round");
  // The winner is entered in its second-round slot at once, though the first round is still going
  // on.
  EXPECT_EQ(id(app().EastRoundPlayoffs, 0), east(1));
  // A row of an open series stays where it is.
  EXPECT_TRUE(app().season.CheckPlayoffAdvance());
  EXPECT_EQ(pointer(), 33);
}

TEST_F(Playoffs, EightSweepsOpenTheSecondRoundAfterDayFour) {
  seed();
  for (int s = 1; s <= 4; ++s) {
    wins(east(s), TeamRound1Wins, 4);
    wins(west(s), TeamRound1Wins, 4);
  }
  app().GameVariables[gv::SimulationTarget] = 55;
  // Days 5 to 7 hold nothing but rows of decided series, so skipping from row 32 runs off the end
  // of the round and opens the next one.
  setPointer(32);
  EXPECT_TRUE(app().season.CheckPlayoffAdvance());
  EXPECT_EQ(state(), "2nd Round");
  // Four series of seven games make 28 rows.
  EXPECT_EQ(app().Schedule.size(), 28u);
  EXPECT_EQ(pointer(), 0);
  // The old target of 55 counted rows of the first round and lies outside the new list, so it
  // restarts at 0 together with the pointer.
  EXPECT_EQ(var(gv::SimulationTarget).num(), 0);
  EXPECT_TRUE(static_cast<bool>(app().saveState.lastSave));
  // Slots 0-3 and 1-2 of each conference, day by day.
  EXPECT_EQ(row(0), Pair(east(1), east(4)));
  // A second-round day has four rows, two for the East and then two for the West; row 3 is
  // therefore the West's series of slots 1 and 2.
  EXPECT_EQ(row(1), Pair(east(2), east(3)));
  EXPECT_EQ(row(3), Pair(west(2), west(3)));
  EXPECT_FALSE(shown("SplashAlert"));
}

TEST_F(Playoffs, FormerEighthSeedHasTheHomeCourtFromSlotZero) {
  seed();
  const int eighth = east(8), fourth = east(4);
  // Winning the 1-8 series puts the eighth seed in slot 0, and seed 4 goes to slot 3.
  wins(eighth, TeamRound1Wins, 4);
  wins(fourth, TeamRound1Wins, 4);
  for (int s : {2, 3}) wins(east(s), TeamRound1Wins, 4);
  for (int s = 1; s <= 4; ++s) wins(west(s), TeamRound1Wins, 4);
  seed();
  ASSERT_EQ(state(), "2nd Round");
  // Row day * 4 is the first East series of that day. Home court follows the slot and not the
  // seed: slot 0 hosts games 1, 2, 5 and 7, even against a better seed.
  for (int day : {0, 1, 4, 6}) EXPECT_EQ(row(day * 4), Pair(eighth, fourth)) << "day " << day + 1;
  for (int day : {2, 3, 5}) EXPECT_EQ(row(day * 4), Pair(fourth, eighth)) << "day " << day + 1;
}

TEST_F(Playoffs, ConferenceFinalsFillTheFinalsOnlyWhenBothAreDecided) {
  app().playoffsStarted = "ConfFinals";
  app().EastConfFinals = Value{0, 1};
  app().WestConfFinals = Value{2, 6};
  // A marker that no series here could produce; as long as it is still there, the Finals have not
  // been filled.
  app().VornFinals = Value{9, 9};
  // Team 1 decides the East while the West's series is open, so the builder must neither change
  // the round nor fill half of the Finals.
  wins(1, TeamConfFinalsWins, 4);
  seed();
  EXPECT_EQ(state(), "ConfFinals");
  EXPECT_EQ(id(app().VornFinals, 0), 9);
  wins(2, TeamConfFinalsWins, 4);
  seed();
  EXPECT_EQ(state(), "VornFinals");
  // The East's winner goes to slot 0 and the West's to slot 1.
  EXPECT_EQ(id(app().VornFinals, 0), 1);
  EXPECT_EQ(id(app().VornFinals, 1), 2);
  EXPECT_EQ(app().Schedule.size(), 7u);
}

// Starts from a Finals already under way between two chosen clubs, without playing or seeding the
// earlier rounds.
class Finals : public Playoffs {
 protected:
  void SetUp() override {
    Playoffs::SetUp();
    // The East champion with the worse record still opens at home.
    record(kEast, 41, 39);
    record(kWest, 70, 10);
    app().playoffsStarted = "VornFinals";
    app().VornFinals = Value{kEast, kWest};
    // The rows are built from the current state and its bracket, so both must be set before this
    // call.
    app().season.BuildSchedule();
  }
  static constexpr int kEast = 11, kWest = 2;
};

TEST_F(Finals, EastChampionAtHomeInGamesOneTwoSixSeven) {
  ASSERT_EQ(app().Schedule.size(), 7u);
  // The Finals are split two, three, two, unlike the earlier rounds, where the host changes after
  // games 2, 4, 5 and 6.
  for (int r : {0, 1, 5, 6}) EXPECT_EQ(row(r), Pair(kEast, kWest)) << "game " << r + 1;
  for (int r : {2, 3, 4}) EXPECT_EQ(row(r), Pair(kWest, kEast)) << "game " << r + 1;
}

TEST_F(Finals, FourOneCrownsTheChampionAfterGameFive) {
  wins(kWest, TeamFinalsWins, 4);
  wins(kEast, TeamFinalsWins, 1);
  // Rows 0 to 4 are the five games played, so the pointer stands on the unneeded sixth.
  setPointer(5);
  EXPECT_TRUE(app().season.CheckPlayoffAdvance());
  EXPECT_EQ(state(), "EndOfYear");
  EXPECT_EQ(app().VornChampions.num(), team(kWest).at(TeamIndex).num());
  // Row 5 still exists in the seven-row list, so the pointer needs no correction.
  EXPECT_EQ(pointer(), 5);
}

TEST_F(Finals, SeventhGameLeavesThePointerOnTheLastRow) {
  wins(kEast, TeamFinalsWins, 4);
  wins(kWest, TeamFinalsWins, 3);
  // After a seventh game the pointer is one past the last row; it is brought back to 6 so that it
  // still names a row.
  setPointer(7);
  EXPECT_TRUE(app().season.CheckPlayoffAdvance());
  EXPECT_EQ(pointer(), 6);
  EXPECT_EQ(state(), "EndOfYear");
  EXPECT_EQ(app().VornChampions.num(), kEast);
}

TEST_F(Finals, OpenSeriesAndOtherStatesChangeNothing) {
  // Three wins decide nothing, so neither the state nor the pointer moves.
  wins(kEast, TeamFinalsWins, 3);
  setPointer(4);
  EXPECT_TRUE(app().season.CheckPlayoffAdvance());
  EXPECT_EQ(state(), "VornFinals");
  EXPECT_EQ(pointer(), 4);
  for (const char* other : {"Nope", "EndOfYear"}) {
    app().playoffsStarted = other;
    // A decided series and a pointer beyond the list are set on purpose: outside the playoff
    // rounds neither may crown a champion or move the pointer.
    wins(kEast, TeamFinalsWins, 4);
    setPointer(9);
    EXPECT_TRUE(app().season.CheckPlayoffAdvance());
    EXPECT_EQ(state(), other);
    EXPECT_EQ(pointer(), 9);
  }
}

TEST_F(Playoffs, StoredBracketOutsideTheLeagueNamesNoTeam) {
  app().playoffsStarted = "VornFinals";
  app().VornFinals = Value{-3, 400};
  app().season.BuildSchedule();
  // Numbers that name no team are written to the schedule as -1, and the advance that follows
  // finds no winner among them.
  EXPECT_EQ(row(0), Pair(-1, -1));
  setPointer(3);
  EXPECT_TRUE(app().season.CheckPlayoffAdvance());
  EXPECT_EQ(state(), "VornFinals");
}

TEST_F(Playoffs, PlayoffSimulatorMovesOneGameDay) {
  struct Case {
    const char* state;
    double from, to;
  };
  // A target moves to the last row of a game day: eight rows a day in the first round, four in the
  // second, two in the conference finals. A target already on a day's last row moves a whole day
  // on, as 7 does to 15. The step does not stop at the schedule's end (55 gives 63), and in the
  // Finals, with one game a day, 2 stays 2.
  const Case cases[] = {{"1st Round", 0, 7},  {"1st Round", 7, 15}, {"1st Round", 55, 63},
                        {"2nd Round", 0, 3},  {"2nd Round", 3, 7},  {"ConfFinals", 0, 1},
                        {"ConfFinals", 1, 3}, {"VornFinals", 2, 2}, {"EndOfYear", 4, 4}};
  for (const Case& c : cases) {
    app().playoffsStarted = c.state;
    app().GameVariables[gv::SimulationTarget] = c.from;
    app().season.PlayoffSimulator();
    EXPECT_EQ(var(gv::SimulationTarget).num(), c.to) << c.state << " from " << c.from;
  }
}

TEST_F(Playoffs, CommandsDoNothingBelowNinePlayers) {
  seed();
  Value& roster = app().Roster[kUser];
  while (roster.size() > 8) roster.removeAt(roster.size() - 1);
  // Were a command to run here, the target would leave 3: one game day leads to 7 and a whole
  // round to 55.
  app().GameVariables[gv::SimulationTarget] = 3;
  app().GameVariables[gv::PlayoffSimulationMode] = "Watch";
  app().GameVariables[gv::SimulationMode] = "Watch";
  app().season.FncSimulateRoundPlayoffs();
  app().season.FncSimulatePlayoffs();
  app().season.FncWatchPlayoffs();
  EXPECT_EQ(var(gv::SimulationTarget).num(), 3);
  EXPECT_EQ(var(gv::PlayoffSimulationMode).text(), "Watch");
  EXPECT_EQ(var(gv::SimulationMode).text(), "Watch");
  EXPECT_FALSE(app().NowInGame);
  EXPECT_FALSE(shown("SplashAlert"));
}

TEST_F(Playoffs, AFailedSeedingSaveIsToldOnTheHub) {
  // The flag fails the next flush, so it is set right before the call that saves.
  liveStore().failNextFlush = true;
  app().season.FncPlayoffSchedule();
  // The seeding is done in memory before the save, so a failed save does not undo it.
  EXPECT_EQ(state(), "1st Round");
  EXPECT_EQ(app().Schedule.size(), 56u);
  EXPECT_EQ(text("SplashAlert/Title"), "Save Failed");
}

TEST_F(Playoffs, AFailedRoundSaveIsReportedAndPlayGoesOn) {
  seed();
  for (int s = 1; s <= 4; ++s) {
    wins(east(s), TeamRound1Wins, 4);
    wins(west(s), TeamRound1Wins, 4);
  }
  // One past the last of the 56 rows, where the pointer stands once the round's final game has
  // been played.
  setPointer(56);
  liveStore().failNextFlush = true;
  // False reports the failed save and not a refused advance: the second round is open all the
  // same, with its pointer at 0.
  EXPECT_FALSE(app().season.CheckPlayoffAdvance());
  EXPECT_EQ(state(), "2nd Round");
  EXPECT_EQ(pointer(), 0);
  // The end of the match tells it, on the screen that stays.
  EXPECT_FALSE(shown("SplashAlert"));
}

// The game that decides the first round's last series, between two computer clubs, with the
// results view switched off: the run would go on to the hub at once.
class RoundEndingGame : public Playoffs {
 protected:
  void SetUp() override {
    Playoffs::SetUp();
    seed();
    for (int s = 1; s <= 4; ++s) wins(east(s), TeamRound1Wins, 4);
    for (int s = 1; s <= 3; ++s) wins(west(s), TeamRound1Wins, 4);
    // West seeds 4 and 5 stand at three wins each, so whoever wins the next game decides the
    // eighth and last series. The outcome of the simulated game does not matter to the tests.
    wins(west(4), TeamRound1Wins, 3);
    wins(west(5), TeamRound1Wins, 3);
    // Row 55 must be the seventh game of that series; with another row the game would not end the
    // round.
    ASSERT_EQ(row(55), Pair(west(4), west(5)));
    setPointer(55);
    // The target equals the pointer, so the run is a single game.
    app().GameVariables[gv::SimulationTarget] = 55;
  }
  void play() {
    app().GameVariables[gv::SimulationMode] = "SimAll";
    app().match.Game();
    // The results view is switched off after Game() and before the queued work runs, so the
    // setting holds when the match ends.
    app().ViewMyResults = false;
    game->runUntilIdle();
  }
};

TEST_F(RoundEndingGame, AFailedRoundSaveStaysOnTheMatchScreen) {
  // Set after SetUp and just before the game, so that the round's own save is the one that fails.
  liveStore().failNextFlush = true;
  play();
  EXPECT_EQ(state(), "2nd Round");
  // Although the results view is off, the failure holds the run on the match screen; without it
  // the run ends on the hub.
  EXPECT_EQ(app().FGImage->symbol, "InGameStats");
  EXPECT_EQ(text("SplashAlert/Title"), "Save Failed");
  EXPECT_TRUE(shown("InGameStats/NextGameBtnToday"));
  // Done, then Next: the hub, and the round's schedule is saved at the next save.
  tap("SplashAlert/Done");
  tap("InGameStats/NextGameBtnToday");
  game->runUntilIdle();
  EXPECT_EQ(app().FGImage->symbol, "HeaderDisplay");
}

TEST_F(RoundEndingGame, ASavedRoundGoesOnToTheHub) {
  play();
  EXPECT_EQ(state(), "2nd Round");
  EXPECT_EQ(app().FGImage->symbol, "HeaderDisplay");
  EXPECT_FALSE(shown("SplashAlert"));
  // The key is the field's name followed by the slot number. Its 28 rows show that the second
  // round's schedule was stored, not the first round's 56.
  const std::optional<Value> saved = liveStore().get("Schedule1");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->size(), 28u);
}

}  // namespace
}  // namespace qx::playofftest

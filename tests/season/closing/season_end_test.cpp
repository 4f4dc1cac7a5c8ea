// The season end through the hub: the champions screen, the history entry, the Finals MVP,
// the resets and the Value change, the save and a second visit.
#include "season/closing/closing_fixture.h"
#include "storage/slots.h"
#include "ui/menu/menu_texts.h"

namespace qx::closingtest {
namespace {

using namespace model;

// Closes a season through the hub and checks what it leaves on the screen, in the league and in
// the save. Each test sets the finals, totals and form lists first, because endSeason() does the
// whole closing in one call: it finds the champion and the Finals MVP, writes the user's history
// entry, clears the player totals, changes the Values and saves. SeasonEndStatus records that the
// closing was saved, and a later visit to the hub goes on to the progression screen instead of
// closing again.
class SeasonEnd : public ClosingTest {};

TEST_F(SeasonEnd, TheUsersTitleOnTheChampionsScreen) {
  finals(kUser, kOther, 1);
  const int star = roster(kUser).at(2);
  // The star stands third in the roster and is the only one given playoff totals, so the score
  // picks him, not his place.
  playoffPoints(star, 120, 6);
  player(star)[PlayerPlayoffOREB] = 12;
  player(star)[PlayerPlayoffDREB] = 18;
  player(star)[PlayerPlayoffAST] = 25;
  player(star)[PlayerFlashiness] = 95;
  player(star)[PlayerMorale] = 50;
  player(star)[PlayerValue] = 98;
  endSeason();

  const std::string year = var(gv::SeasonYear).text();
  EXPECT_EQ(text("VornChampionsDisply/DisplayText"), year + " Champions");
  EXPECT_EQ(text("VornChampionsDisply/DisplayText2"),
            team(kUser).at(TeamCity).text() + " " + team(kUser).at(TeamNickname).text());
  EXPECT_EQ(text("VornChampionsDisply/DisplayText3"), "Congratulations");
  EXPECT_EQ(text("VornChampionsDisply/player0"), PlayerShortName(player(star)));
  // 120 points, 12 + 18 rebounds and 25 assists over 6 games give 20.0, 5.0 and 4.2. The closing
  // also clears the playoff totals, so these figures have to be taken before that.
  EXPECT_EQ(text("VornChampionsDisply/ppg0"), "20.0ppg");
  EXPECT_EQ(text("VornChampionsDisply/reb0"), "5.0reb");
  EXPECT_EQ(text("VornChampionsDisply/ast0"), "4.2ast");
  // Flashiness from 95 and Value from 98 are held at 100; Morale has room and shows its full raise
  // of 3.
  EXPECT_EQ(num(player(star).at(PlayerFlashiness)), 100);
  EXPECT_EQ(num(player(star).at(PlayerMorale)), 53);
  EXPECT_EQ(num(player(star).at(PlayerValue)), 100);
  ASSERT_EQ(player(star).at(PlayerAwardFinalsMVP).size(), 1u);
  EXPECT_EQ(num(player(star).at(PlayerAwardFinalsMVP).at(0)), num(var(gv::SeasonYear)));

  const Value& history = team(kUser).at(TeamHistory);
  ASSERT_EQ(history.size(), 1u);
  // The score of the series comes from the finals wins and losses in the user's team row.
  EXPECT_EQ(history.at(0).at(TeamHistoryPlayoffs).text(), "Champions 4-1");
  EXPECT_TRUE(var(gv::SeasonEndStatus).text() == "Saved");
  EXPECT_FALSE(shown("AlertPage"));
}

TEST_F(SeasonEnd, AnotherTeamsTitleAndTheUsersMissedPlayoffs) {
  finals(kOther, 5, 3);
  userTeam()[TeamWins] = 30;
  userTeam()[TeamLosses] = 50;
  // 615020 visitors over 40 home games are 15375.5 a game, which makes the rounding visible.
  app().GameVariables[gv::RegularSeasonAttendance] = 41 * 15000 + 20;
  app().GameVariables[gv::RegularSeasonHomeGames] = 40;
  endSeason();
  EXPECT_EQ(text("VornChampionsDisply/DisplayText3"), "");
  EXPECT_EQ(text("VornChampionsDisply/DisplayText2"),
            team(kOther).at(TeamCity).text() + " " + team(kOther).at(TeamNickname).text());
  // Nobody of the champion scored in the playoffs: no Finals MVP.
  EXPECT_EQ(text("VornChampionsDisply/player0"), "");
  EXPECT_EQ(text("VornChampionsDisply/ppg0"), "");
  // Without a winner the award lists stay unset; not even an empty list is created.
  for (int id : roster(kOther)) EXPECT_TRUE(player(id).at(PlayerAwardFinalsMVP).isUnset());

  const Value& entry = team(kUser).at(TeamHistory).at(0);
  EXPECT_EQ(num(entry.at(TeamHistoryYear)), num(var(gv::SeasonYear)));
  EXPECT_EQ(entry.at(TeamHistoryPlayoffs).text(), "Did not make the playoffs");
  EXPECT_EQ(num(entry.at(TeamHistoryWin)), 30);
  EXPECT_EQ(num(entry.at(TeamHistoryLoss)), 50);
  // 15375.5 rounds up.
  EXPECT_EQ(num(entry.at(TeamHistoryAvgAtt)), 15376);
  // The records stay until the draft's rollover.
  EXPECT_EQ(num(userTeam().at(TeamWins)), 30);
  // The count of home games is left for the rollover, though the attendance beside it is already
  // cleared.
  EXPECT_EQ(num(var(gv::RegularSeasonHomeGames)), 40);
  EXPECT_EQ(num(var(gv::RegularSeasonAttendance)), 0);
}

TEST_F(SeasonEnd, TheLosingFinalistsEntry) {
  finals(kOther, kUser, 2);
  endSeason();
  // The result is written from the user's side, own wins first: 2-4 for the loser of a 4-2 series.
  EXPECT_EQ(team(kUser).at(TeamHistory).at(0).at(TeamHistoryPlayoffs).text(),
            "Lost Championship 2-4");
}

TEST_F(SeasonEnd, NoHomeGameStoresAnAverageOf0) {
  finals(kOther, 5, 0);
  app().GameVariables[gv::RegularSeasonAttendance] = 0;
  app().GameVariables[gv::RegularSeasonHomeGames] = 0;
  endSeason();
  // A plain division of 0 by 0 would give NaN, so the average is stored as 0 in this case.
  EXPECT_EQ(num(team(kUser).at(TeamHistory).at(0).at(TeamHistoryAvgAtt)), 0);
}

TEST_F(SeasonEnd, TheSlotsOwnChampionWhenTheStoredOneIsAnotherGames) {
  finals(kOther, 5, 2);
  const int star = roster(kOther).at(0);
  playoffPoints(star, 40);
  // 30 names no team row, and 21 names a team that was not in these finals. Both must give way to
  // team 3, which has the 4 finals wins.
  for (const Value& stored : {Value(30), Value(21)}) {
    // Each stored value needs a season not yet closed, since a second endSeason() would only open
    // the progression screen. The finals and totals are therefore set again.
    SetUp();
    finals(kOther, 5, 2);
    playoffPoints(star, 40);
    // This comes after finals(), which stores the right champion itself and would overwrite the
    // value under test.
    app().VornChampions = stored;
    endSeason();
    EXPECT_EQ(num(app().VornChampions), kOther);
    EXPECT_EQ(text("VornChampionsDisply/player0"), PlayerShortName(player(star)));
  }
}

TEST_F(SeasonEnd, NoChampionAtAllShowsNoTeamAndNoMVP) {
  // No finalists and a stored index beyond the last row leave no champion to find; the season must
  // still close and save.
  app().VornFinals = Value::emptyList();
  app().VornChampions = 44;
  endSeason();
  EXPECT_EQ(text("VornChampionsDisply/DisplayText2"), "");
  EXPECT_EQ(text("VornChampionsDisply/player0"), "");
  EXPECT_TRUE(var(gv::SeasonEndStatus).text() == "Saved");
}

TEST_F(SeasonEnd, TheResetsTheCareersAndTheValueChange) {
  // The finals are between two other teams, so no Finals MVP bonus can blur the Values checked on
  // the user's roster.
  finals(kOther, 5, 2);
  const std::vector<int> mine = roster(kUser);
  const int regular = mine.at(0), playoffsOnly = mine.at(1), down = mine.at(2), up = mine.at(3);
  player(regular)[PlayerSeasonGP] = 70;
  player(regular)[PlayerSeasonPTS] = 900;
  player(regular)[PlayerMins] = 34;
  player(regular)[PlayerInjuryGames] = 6;
  player(regular)[PlayerFatigue] = 40;
  player(regular)[PlayerOffIntensity] = 5;
  playoffPoints(regular, 60);
  playoffPoints(playoffsOnly, 30);
  player(down)[PlayerValue] = 6;
  formLists(down, -26.0 / 14);
  player(up)[PlayerValue] = 50;
  formLists(up, 26.0 / 14);
  const double keep = num(player(mine.at(4)).at(PlayerValue));
  // One unset form list is enough to leave this player's Value as it was.
  player(mine.at(4))[PlayerFormInsideShotAttempts] = Value();
  endSeason();

  ASSERT_EQ(player(regular).at(PlayerCareerLists.first).size(), 1u);
  ASSERT_EQ(player(regular).at(PlayerPlayoffCareerLists.first).size(), 1u);
  // Playoff totals without regular-season games bring no career entry, not even in the playoff
  // lists, yet they are cleared like the others.
  EXPECT_TRUE(player(playoffsOnly).at(PlayerCareerLists.first).isUnset());
  EXPECT_TRUE(player(playoffsOnly).at(PlayerPlayoffCareerLists.first).isUnset());
  for (int id : {regular, playoffsOnly}) {
    for (int c : PlayerSeasonBlock) EXPECT_EQ(num(player(id).at(c)), 0);
    for (int c : PlayerPlayoffBlock) EXPECT_EQ(num(player(id).at(c)), 0);
  }
  EXPECT_EQ(num(player(regular).at(PlayerMins)), 0);
  EXPECT_EQ(num(player(regular).at(PlayerInjuryGames)), 0);
  // Fatigue is the exception among these resets: it goes to 100, not to 0.
  EXPECT_EQ(num(player(regular).at(PlayerFatigue)), 100);
  EXPECT_EQ(num(player(regular).at(PlayerOffIntensity)), 0);
  // 6 - 26/13 would be 4 and is held at 5; the next player gets the full change, 50 + 26/13 = 52.
  EXPECT_EQ(num(player(down).at(PlayerValue)), 5);
  EXPECT_DOUBLE_EQ(num(player(up).at(PlayerValue)), 52);
  EXPECT_EQ(num(player(mine.at(4)).at(PlayerValue)), keep);
  // Next season's schedule, unplayed, from its first row.
  EXPECT_GT(app().Schedule.size(), 0u);
  EXPECT_EQ(num(var(gv::NextGameIndex)), 0);
  EXPECT_EQ(num(var(gv::SimulationTarget)), 0);
}

TEST_F(SeasonEnd, ASecondVisitOpensTheProgressionScreenAndChangesNothing) {
  finals(kUser, kOther, 0);
  playoffPoints(roster(kUser).at(0), 50);
  formLists(roster(kUser).at(1), 1);
  endSeason();
  // The state right after the first closing, to show that the second visit adds no history entry,
  // bonus or Value change.
  const Value players = app().players, info = app().TeamInfo, schedule = app().Schedule;
  const Value coaches = app().Coaches, vars = app().GameVariables;
  app().menu.MainGame();
  EXPECT_TRUE(shown("ProgressionMC"));
  EXPECT_FALSE(shown("VornChampionsDisply"));
  EXPECT_TRUE(sameAs(app().players, players));
  EXPECT_TRUE(sameAs(app().TeamInfo, info));
  EXPECT_TRUE(sameAs(app().Schedule, schedule));
  EXPECT_TRUE(sameAs(app().Coaches, coaches));

  // A game continued from the season-end save comes back to the same screen.
  restart();
  choose("Btn4");
  tap("MainMenuImg/Slot1");
  EXPECT_TRUE(shown("ProgressionMC"));
  // The loaded players equal those of the closed season, so the save must come after the resets
  // and the Value change.
  EXPECT_TRUE(sameAs(app().players, players));
  EXPECT_EQ(text("ProgressionMC/Team"), team(kUser).at(TeamCity).text());
}

TEST_F(SeasonEnd, AFailedSaveShowsTheAlertOverTheChampionsScreen) {
  finals(kUser, kOther, 0);
  // The failure has to be armed before endSeason(), because the save happens inside that call.
  liveStore().failNextFlush = true;
  endSeason();
  EXPECT_TRUE(shown("VornChampionsDisply"));
  ASSERT_TRUE(shown("AlertPage"));
  EXPECT_EQ(text("AlertPage/Alert"), storage::SaveFailedAlert);
}

}  // namespace
}  // namespace qx::closingtest

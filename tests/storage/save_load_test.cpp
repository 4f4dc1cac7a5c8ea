/*
 * Saves games, plays on or starts the program again, and checks what a load brings back. The
 * recurring path is a fixture game in a slot, saveData, a snapshot, changes to the live lists,
 * loadData and a comparison with the snapshot. Around it stand checks on which keys a save writes:
 * the shared ones in any case, the slot's own when a valid slot is active, and the bracket's
 * during the playoffs. Further tests cover a flush that fails, lists that must not be shared
 * between game, defaults and store, and the clearing of live and default data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "storage/slots.h"
#include "storage_fixture.h"

using namespace qx;
using namespace qx::storage::testing;
using qx::storage::slotKey;

namespace {

std::set<std::string> KeysOf(store::KeyValueStore& s) {
  auto keys = s.keys();
  return {keys.begin(), keys.end()};
}

// Picks keys by their last character, so slot 2 yields names such as GameVariables2. This works
// for one-digit slots and non-empty keys, and needs shared names that do not end in that digit.
std::set<std::string> SlotKeysOf(store::KeyValueStore& s, int slot) {
  std::set<std::string> out;
  for (const std::string& k : s.keys())
    if (k.back() == static_cast<char>('0' + slot)) out.insert(k);
  return out;
}

bool Traced(const FranchiseApp& app, const std::string& part) {
  return std::any_of(app.traceLog.begin(), app.traceLog.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Play goes on after a save: every kind of list of the game changes.
void PlayOn(FranchiseApp& app) {
  app.players[0][model::PlayerFormInsideShotAttempts].push(70);
  app.players[5][model::PlayerCareerTeam][1] = 9;
  // The list is now longer than the saved one, so a load has to drop the extra record and not
  // merely overwrite the old ones.
  app.players.push(FixturePlayer(FixturePlayers));
  app.TeamInfo[3][model::TeamWins] = 11;
  app.TeamInfo[3][model::TeamMapPoint][0] = 1;
  // Makes the schedule 420 rows longer. Home and away always lie three apart modulo 30, as in 28
  // against 1, so no row has a team play itself.
  for (int r = 0; r < 420; ++r) app.Schedule.push(model::NewScheduleRow(r % 30, (r + 3) % 30));
  app.Roster[0].push(39);
  app.GameVariables[gv::NextGameIndex] = 2;
  app.GameVariables[gv::LeagueRecordPTS][0] = 55;
  // Rookies, and FreeAgents below, shrink to nothing, so a load must also refill lists and not
  // only cut them.
  app.Rookies = Value::emptyList();
  app.LeagueNews.push(Value{"news", 1});
  app.TeamHype[0][2] = 20;
  app.FreeAgents = Value::emptyList();
  app.Unemployed.push(0);
}

// Saved, played on, then loaded: the slot is accepted and gives back what was saved.
::testing::AssertionResult LoadsBackAfterPlayingOn(FranchiseApp& app) {
  if (!app.saveData()) return ::testing::AssertionFailure() << "the save failed";
  // Taken after the save and before PlayOn, so it holds the state that the slot should give back.
  SlotSnapshot saved(app);
  PlayOn(app);
  if (!app.loadData()) return ::testing::AssertionFailure() << "the slot was refused";
  return SameSlotFields(saved, app);
}

TEST(SaveAndLoad, ALoadRestoresTheGameExactlyAsSaved) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 2);
  FranchiseApp& app = game->app();
  ASSERT_TRUE(app.saveData());
  SlotSnapshot saved(app);

  // Without these changes the load could do nothing at all and the comparison would still pass.
  PlayOn(app);
  // The header's Main Menu button, then Continue on slot 2.
  app.GameVariables[gv::ActiveSaveSlot] = 0;
  app.GameVariables[gv::ActiveSaveSlot] = 2;
  ASSERT_TRUE(app.loadData());
  EXPECT_TRUE(SameSlotFields(saved, app));
  // The full length and the unset reserved cell show that gaps in the list survive storage and are
  // not closed up or turned into 0.
  EXPECT_EQ(app.GameVariables.size(), static_cast<std::size_t>(gv::SlotCount));
  EXPECT_TRUE(app.GameVariables[gv::Reserved31].isUnset());
  EXPECT_EQ(app.GameVariables[gv::ActiveSaveSlot].num(), 2);
  // PlayOn had pushed one more entry onto this list; three entries mean that the nested list was
  // replaced as well.
  EXPECT_EQ(app.players[0][model::PlayerFormInsideShotAttempts].size(), 3u);
  EXPECT_EQ(app.players[0][model::PlayerUnused226].size(), 4u);
  EXPECT_TRUE(app.players[0][model::PlayerUnused226][1].isUnset());
  EXPECT_TRUE(app.players[0][model::PlayerUnused226][3].isText());
}

TEST(SaveAndLoad, AProgramStartedAgainContinuesTheSameGame) {
  store::MemoryStore disk;
  // Ends the first game before the second starts, so whatever the second one knows comes from the
  // store.
  SlotSnapshot saved = [&] {
    auto game = GameInSlot(disk, 1);
    EXPECT_TRUE(game->app().saveData());
    return SlotSnapshot(game->app());
  }();
  auto again = StartOn(disk);
  FranchiseApp& app = again->app();
  EXPECT_TRUE(Traced(app, "Saved Data Found"));
  EXPECT_TRUE(sameAs(app.VornChampions, 7));
  EXPECT_EQ(app.DefaultPlayers.size(), static_cast<std::size_t>(FixturePlayers));
  // Before a slot is chosen, the start fills the live teams from the default league.
  EXPECT_TRUE(sameAs(app.TeamInfo, app.DefaultTeam));
  app.GameVariables[gv::ActiveSaveSlot] = 1;
  ASSERT_TRUE(app.loadData());
  EXPECT_TRUE(SameSlotFields(saved, app));
}

TEST(SaveAndLoad, LiveArraysDefaultListsAndStoreShareNothing) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 3);
  FranchiseApp& app = game->app();
  ASSERT_TRUE(app.saveData());
  // Copies to compare with, since the store's own values are what a shared list would silently
  // change.
  Value storedTeams = *disk.get("TeamInfo3");
  Value storedDefaults = *disk.get("DefaultPlayers");

  app.TeamInfo[0][model::TeamThisYearDraftRd1].push(5);  // a pick traded after the save
  // Changes a list nested inside a record, where a copy of the outer list alone would still reach
  // the stored one.
  app.DefaultPlayers[0][model::PlayerFormInsideShotAttempts][0] = 1;
  EXPECT_TRUE(sameAs(*disk.get("TeamInfo3"), storedTeams));
  EXPECT_TRUE(sameAs(*disk.get("DefaultPlayers"), storedDefaults));

  ASSERT_TRUE(app.loadData());
  // The same check after a load: had loadData handed out the store's own lists, this pick would
  // appear in the saved slot.
  app.TeamInfo[1][model::TeamNextYearDraftRd2].push(4);
  app.Schedule[0][model::ScheduleHomeScore] = "1";
  EXPECT_TRUE(sameAs(*disk.get("TeamInfo3"), storedTeams));
  EXPECT_TRUE(sameAs(disk.get("Schedule3")->at(0).at(model::ScheduleHomeScore), "101"));

  // LoadDefaults must copy too. The edits to the live player and map point may not show in the
  // defaults, which keep "First0" and 700.
  app.LoadDefaults();
  app.players[0][model::PlayerFirstName] = "Changed";
  app.TeamInfo[0][model::TeamMapPoint][0] = 0;
  EXPECT_EQ(app.DefaultPlayers[0][model::PlayerFirstName].text(), "First0");
  EXPECT_EQ(app.DefaultTeam[0][model::TeamMapPoint][0].num(), 700);
}

TEST(SaveAndLoad, ASaveWritesTheTenSharedKeysAndTwelveOrNineteenSlotKeys) {
  // Any playoff state, up to and including EndOfYear, adds the seven bracket keys to the twelve of
  // a plain slot: 12 + 7 = 19.
  const struct {
    const char* playoffsStarted;
    std::size_t slotKeys;
  } cases[] = {{"Nope", 12},       {"1st Round", 19},  {"2nd Round", 19},
               {"ConfFinals", 19}, {"VornFinals", 19}, {"EndOfYear", 19}};
  for (const auto& c : cases) {
    store::MemoryStore disk;
    auto game = GameInSlot(disk, 2);
    game->app().playoffsStarted = c.playoffsStarted;
    ASSERT_TRUE(game->app().saveData());
    EXPECT_EQ(SlotKeysOf(disk, 2).size(), c.slotKeys) << c.playoffsStarted;
    std::set<std::string> shared;
    // Whatever does not belong to slot 2 must match the shared names exactly, so a stray key fails
    // the test just as a missing one does.
    for (const std::string& k : KeysOf(disk))
      if (!SlotKeysOf(disk, 2).count(k)) shared.insert(k);
    auto names = SharedKeyNames();
    EXPECT_EQ(shared, std::set<std::string>(names.begin(), names.end())) << c.playoffsStarted;
    EXPECT_TRUE(disk.has("GameVariables2"));
    EXPECT_EQ(disk.has("EastPlayoffs2"), c.slotKeys == 19) << c.playoffsStarted;
  }
}

TEST(SaveAndLoad, WithoutAnActiveSlotASaveWritesTheSharedKeysOnly) {
  // None of these names a slot: 0 and unset mean no slot, 4 is past the last one, "2" is a text
  // although it looks like slot 2, and 1.5 is not whole. None may be rounded or converted into a
  // slot.
  const Value noSlot[] = {0, Value(), 4, "2", 1.5};
  for (const Value& active : noSlot) {
    store::MemoryStore disk;
    auto game = GameInSlot(disk, 0);
    game->app().GameVariables[gv::ActiveSaveSlot] = active;
    ASSERT_TRUE(game->app().saveData());
    auto names = SharedKeyNames();
    EXPECT_EQ(KeysOf(disk), std::set<std::string>(names.begin(), names.end())) << active.text();
  }
}

TEST(SaveAndLoad, ListsAreStoredWholeWithTheirUnsetPositions) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 1);
  FranchiseApp& app = game->app();
  // A playoff state is needed here, as the bracket lists are not written outside the playoffs.
  app.playoffsStarted = "2nd Round";
  // A winner already written into a later position while position 0 is still open.
  app.EastRoundPlayoffs = Value{Value(), 4, Value(), 9};
  // Two unset entries are still a list of length two and must not be stored as an empty one.
  app.VornFinals = Value{Value(), Value()};
  app.FreeAgents = Value::emptyList();
  ASSERT_TRUE(app.saveData());
  EXPECT_TRUE(sameAs(*disk.get("EastRoundPlayoffs1"), Value{Value(), 4, Value(), 9}));
  EXPECT_TRUE(sameAs(*disk.get("VornFinals1"), Value{Value(), Value()}));
  EXPECT_TRUE(sameAs(*disk.get("FreeAgents1"), Value::emptyList()));
}

TEST(SaveAndLoad, ACoachGeneratedDuringPlayIsSavedAndLoadedWithoutASalary) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 2);
  FranchiseApp& app = game->app();
  app.people.GenerateNewCoach();
  // The new coach stands right behind the fixture's own, at index FixtureCoaches. His unset salary
  // is a regular state that the slot check has to accept, while a salary of the wrong kind gets a
  // slot refused.
  ASSERT_TRUE(app.Coaches.at(FixtureCoaches).at(model::CoachSalary).isUnset());
  ASSERT_TRUE(app.saveData());
  SlotSnapshot saved(app);

  storage::SlotCard card = storage::ReadSlotCard(app, 2);
  EXPECT_TRUE(card.readable) << card.problem;
  PlayOn(app);
  ASSERT_TRUE(app.loadData());
  EXPECT_TRUE(SameSlotFields(saved, app));
}

TEST(SaveAndLoad, AClubWithoutPlayersLoadsWhenItHasNoGameToPlayOrIsTheUsers) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 2);
  FranchiseApp& app = game->app();
  // The user's club may stand short, waiting for him to sign players; club 0 has played all its
  // games and has nobody left.
  app.Roster[3] = Value::emptyList();
  // Gives every game of club 0 a result, home or away, so that none is left for it to play. A
  // computer club with an open game and nobody to field would get the slot refused.
  for (Value& row : app.Schedule.items())
    if (row[model::ScheduleHomeTeam].num() == 0 || row[model::ScheduleAwayTeam].num() == 0)
      model::ScheduleWriteResult(row, "90", "88", "15000");
  app.Roster[0] = model::EmptyRoster();
  EXPECT_TRUE(LoadsBackAfterPlayingOn(app));
}

TEST(SaveAndLoad, AComputerClubLeftWithoutPlayersInTheOffSeasonLoads) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 2);
  FranchiseApp& app = game->app();
  // Every contract of club 5 ran out; the next season's schedule already waits.
  app.GameVariables[gv::SeasonStage] = gv::season_stage::ExpiredPlayerContracts;
  // In the regular season an emptied club 5 makes a slot unreadable; here the season stage lets it
  // pass, although the schedule still has games for it.
  app.Roster[5] = model::EmptyRoster();
  EXPECT_TRUE(LoadsBackAfterPlayingOn(app));
}

TEST(SaveAndLoad, BracketKeysComeOnlyFromASaveAndALoadInThePlayoffs) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 1);
  FranchiseApp& app = game->app();
  app.playoffsStarted = "1st Round";
  app.EastPlayoffs = Value{0, 1, 3, 4, 5, 8, 11, 15};
  ASSERT_TRUE(app.saveData());

  // The next season's regular-season save leaves the old bracket keys as they were.
  app.playoffsStarted = "Nope";
  // Differs from the bracket saved before, so a save outside the playoffs that wrote the bracket
  // after all would show in the store.
  app.EastPlayoffs = Value{29, 27};
  ASSERT_TRUE(app.saveData());
  EXPECT_TRUE(sameAs(*disk.get("EastPlayoffs1"), Value{0, 1, 3, 4, 5, 8, 11, 15}));

  // Continuing that "Nope" save keeps the live bracket arrays.
  app.EastPlayoffs = Value{21};
  // The slot still holds the old bracket keys, but its state is "Nope", so the load must not read
  // them and the live value 21 stays.
  ASSERT_TRUE(app.loadData());
  EXPECT_TRUE(sameAs(app.EastPlayoffs, Value{21}));

  // A playoff save continued brings its bracket back.
  app.playoffsStarted = "ConfFinals";
  app.EastPlayoffs = Value{2, 19};
  ASSERT_TRUE(app.saveData());
  // Overwrites the live bracket once more, so that 2 and 19 can only come from the slot.
  app.EastPlayoffs = Value{21};
  ASSERT_TRUE(app.loadData());
  EXPECT_TRUE(sameAs(app.EastPlayoffs, Value{2, 19}));
}

TEST(SaveAndLoad, ContinuingAPlayoffSlotAfterALongSeasonElsewhereKeepsItsOwnSchedule) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 1);
  FranchiseApp& app = game->app();
  app.playoffsStarted = "1st Round";
  app.Schedule = Value::emptyList();
  // Pairs r % 8 with 15 - r % 8, so row 0 is 0 against 15 and row 9 is 1 against 14. The 56 rows
  // are eight pairings of seven games.
  for (int r = 0; r < 56; ++r) app.Schedule.push(model::NewScheduleRow(r % 8, 15 - r % 8));
  Value playoffRows = app.Schedule;
  ASSERT_TRUE(app.saveData());

  FillGame(app, 2);
  app.Schedule = Value::emptyList();
  // With 450 rows the other game's schedule is far longer than the 56 of slot 1. A load that only
  // wrote over the first rows would leave 394 of them behind.
  for (int r = 0; r < 450; ++r) app.Schedule.push(model::NewScheduleRow(r % 30, (r + 1) % 30));
  ASSERT_TRUE(app.saveData());

  app.GameVariables[gv::ActiveSaveSlot] = 1;
  ASSERT_TRUE(app.loadData());
  EXPECT_EQ(app.Schedule.size(), 56u);
  EXPECT_TRUE(sameAs(app.Schedule, playoffRows));
  EXPECT_EQ(app.playoffsStarted.str(), "1st Round");
}

TEST(SaveAndLoad, ALoadWithoutASlotReadsTheSharedKeysOnly) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 1);
  FranchiseApp& app = game->app();
  ASSERT_TRUE(app.saveData());
  // An empty GameVariables names no active slot, so loadData reads no slot keys and leaves the
  // players and variables empty.
  app.GameVariables = Value::emptyList();  // back at the main menu after a start
  app.players = Value::emptyList();
  app.USCities = Value::emptyList();
  // Changed without marking the default league; the load must replace it with the stored "Boston"
  // and fill the live teams from there.
  app.DefaultTeam[0][model::TeamCity] = "Changed";
  ASSERT_TRUE(app.loadData());
  EXPECT_TRUE(app.players.empty());
  EXPECT_TRUE(app.GameVariables.empty());
  EXPECT_EQ(app.DefaultTeam[0][model::TeamCity].text(), "Boston");
  EXPECT_TRUE(sameAs(app.TeamInfo, app.DefaultTeam));
  EXPECT_EQ(app.USCities.size(), static_cast<std::size_t>(tables::USCityRows));
  EXPECT_EQ(app.WorldCities.size(), static_cast<std::size_t>(tables::WorldCityRows));
}

TEST(SaveAndLoad, AFlushThatFailsIsReportedAndKeepsThePreviousSave) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 2);
  FranchiseApp& app = game->app();
  ASSERT_TRUE(app.saveData());
  SlotSnapshot saved(app);

  PlayOn(app);
  app.DefaultTeam[0][model::TeamCity] = "Edited";
  app.DefaultLeagueChanged = true;  // as the editor marks it
  // Makes the next flush fail once; the save after it goes through again.
  MemoryOf(app).failNextFlush = true;
  store::Status st = app.saveData();
  EXPECT_FALSE(st);
  EXPECT_FALSE(st.message.empty());
  EXPECT_FALSE(app.saveState.lastSave);
  EXPECT_TRUE(Traced(app, "Save failed"));
  // The committed contents still show the old city, so nothing of the failed save reached them.
  EXPECT_EQ(disk.get("DefaultTeam")->at(0).at(model::TeamCity).text(), "Boston");

  // The next save writes every key again, also those the failed save had taken for written.
  ASSERT_TRUE(app.saveData());
  EXPECT_TRUE(app.saveState.lastSave);
  EXPECT_EQ(disk.get("DefaultTeam")->at(0).at(model::TeamCity).text(), "Edited");

  auto again = StartOn(disk);
  again->app().GameVariables[gv::ActiveSaveSlot] = 2;
  store::Status loaded = again->app().loadData();
  ASSERT_TRUE(loaded) << loaded.message;
  // Checks both sides: the slot no longer holds the first save, and it does hold the game as
  // played on, so the second save really wrote the slot again.
  EXPECT_FALSE(SameSlotFields(saved, again->app()));
  EXPECT_TRUE(SameSlotFields(SlotSnapshot(app), again->app()));
}

TEST(SaveAndLoad, AChangedDefaultListIsWrittenAtTheNextSave) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 0);
  FranchiseApp& app = game->app();
  ASSERT_TRUE(app.saveData());
  // The editor marks what it changes; its Done saves.
  app.DefaultPlayers[4][model::PlayerFirstName] = "Edited";
  // A save writes the default league only when this mark is set, so any code that edits a default
  // list has to set it.
  app.DefaultLeagueChanged = true;
  ASSERT_TRUE(app.saveData());
  EXPECT_EQ(disk.get("DefaultPlayers")->at(4).at(model::PlayerFirstName).text(), "Edited");
  // The champion needs no such mark. Clearing it must store an unset value under the key, which
  // overwrites the former champion.
  app.VornChampions = Value();
  ASSERT_TRUE(app.saveData());
  EXPECT_TRUE(disk.get("VornChampions")->isUnset());
}

TEST(SaveAndLoad, AFirstSaveThatFailsLeavesNoFirstRunThrough) {
  store::MemoryStore disk;
  {
    // The end of a factory build whose save does not reach the disk.
    HeadlessGame game(1, std::make_unique<store::MemoryStore>(disk));
    FillGame(game.app(), 0);
    FillShared(game.app());
    // The failure hits the very first flush, when no earlier contents exist to fall back on.
    MemoryOf(game.app()).failNextFlush = true;
    EXPECT_FALSE(game.app().saveData());
  }
  // Not one key may be left, above all not FirstRunThrough, which would tell the next start that a
  // league is stored.
  EXPECT_TRUE(disk.keys().empty());
  // So the next start builds the factory league again instead of trusting missing lists.
  auto again = StartOn(disk);
  EXPECT_FALSE(Traced(again->app(), "Saved Data Found"));
}

TEST(ClearingAndDefaults, EachEmptiesExactlyItsLists) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 1);
  FranchiseApp& app = game->app();
  app.EastPlayoffs = Value{1, 2};
  // Given content so that the test can tell a list that ClearAllGameData leaves alone from one
  // that was empty anyway.
  app.Prospects = Value{Value{1}};
  app.ClearAllGameData();
  for (Value* v : {&app.FreeAgents, &app.players, &app.Coaches, &app.Unemployed, &app.Rookies,
                   &app.TeamInfo, &app.GameVariables, &app.LeagueNews})
    EXPECT_TRUE(v->isList() && v->empty());
  // These lists survive the clearing, so code that starts a new game cannot count on them being
  // empty.
  for (Value* v : {&app.Roster, &app.Schedule, &app.TeamHype, &app.Prospects, &app.EastPlayoffs,
                   &app.DefaultPlayers})
    EXPECT_FALSE(v->empty());
  EXPECT_EQ(app.playoffsStarted.str(), "Nope");

  app.LoadDefaults();
  EXPECT_TRUE(sameAs(app.players, app.DefaultPlayers));
  EXPECT_TRUE(sameAs(app.TeamInfo, app.DefaultTeam));
  EXPECT_TRUE(sameAs(app.Coaches, app.DefaultCoaches));
  EXPECT_TRUE(sameAs(app.Roster, app.DefaultRoster));
  EXPECT_TRUE(sameAs(app.FreeAgents, app.DefaultFreeAgents));
  EXPECT_TRUE(sameAs(app.Unemployed, app.DefaultUnemployed));
  // Rookies have no default list to copy from and are left as an empty list.
  EXPECT_TRUE(app.Rookies.isList() && app.Rookies.empty());

  app.ClearAllDefaults();
  for (Value* v : {&app.DefaultPlayers, &app.DefaultTeam, &app.DefaultCoaches, &app.DefaultRoster,
                   &app.DefaultFreeAgents, &app.DefaultUnemployed})
    EXPECT_TRUE(v->isList() && v->empty());
  // The live players outlast the clearing of the defaults, which shows that LoadDefaults gave them
  // a copy of their own.
  EXPECT_FALSE(app.players.empty());
}

}  // namespace

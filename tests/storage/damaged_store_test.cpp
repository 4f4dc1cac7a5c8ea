/*
 * Spoils the committed contents of a store in one way at a time and checks how the next load or
 * start copes. Two tables of damages feed the parameterised suites. A damage to slot 2 must get
 * that slot refused while the running game and slot 1 stay as they were; a damage to the shared
 * keys must make the next start rebuild the factory league and still keep the saved slot. The last
 * champion is treated more mildly: a bad, missing or undecodable one is dropped and the league
 * stays. The tests compare snapshots taken before the damage is met with the game afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "storage/slots.h"
#include "storage_fixture.h"

using namespace qx;
using namespace qx::storage::testing;

namespace {

// Matches a part of any trace line, so a test quotes only the words it depends on.
bool Traced(const FranchiseApp& app, const std::string& part) {
  return std::any_of(app.traceLog.begin(), app.traceLog.end(),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Rewrites one stored key of the committed contents.
void Damage(store::MemoryStore& disk, const std::string& key,
            const std::function<void(Value&)>& change) {
  // The key has to exist already, as the result of get is dereferenced. The change is made on a
  // copy and reaches the store through set and flush, the way a real write would.
  Value v = *disk.get(key);
  change(v);
  disk.set(key, v);
  // A fatal assertion needs a function that returns void, and it ends only this helper, not the
  // test that called it.
  ASSERT_TRUE(disk.flush());
}

// A damage done to the committed contents of a store; `name` names the test case.
struct StoreDamage {
  // GoogleTest builds the test name from it, so it must be unique within its table and hold only
  // letters, digits and underscores.
  const char* name;
  std::function<void(store::MemoryStore&)> apply;
};

// Makes a failing case readable by name, as in Damages/DamagedSlot with the ending MissingKey,
// where GoogleTest would otherwise number the cases.
std::string CaseName(const ::testing::TestParamInfo<StoreDamage>& info) {
  return info.param.name;
}
// GoogleTest finds this by argument-dependent lookup; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const StoreDamage& d, std::ostream* os) {
  *os << d.name;
}

// Every entry works on keys of slot 2 and leaves slot 1 alone, which the test relies on when it
// reads slot 1 at the end.
std::vector<StoreDamage> SlotDamages() {
  // Wraps a change of one key as a damage. The lambda keeps the bare key pointer, which outlives
  // this function because every key passed in is a string literal.
  auto cell = [](const char* key, std::function<void(Value&)> change) {
    return [key, change](store::MemoryStore& d) { Damage(d, key, change); };
  };
  // The entries go from lost or undecodable keys over references that lead nowhere to cells of the
  // wrong kind and lists of the wrong length. Near misses matter as much as wild values:
  // GameVariables is one cell too long, a player id is 40.5, and a team number is the text "3"
  // where a number belongs.
  return {
      {"MissingKey",
       [](store::MemoryStore& d) {
         d.remove("players2");
         ASSERT_TRUE(d.flush());
       }},
      {"UndecodableBytes", [](store::MemoryStore& d) { d.setRaw("Roster2", "\x92\x01"); }},
      {"RosterIdPastThePlayers", cell("Roster2", [](Value& v) { v[4].push(999); })},
      {"RosterWithout31Lists", cell("Roster2", [](Value& v) { v.resize(12); })},
      {"FreeAgentPastThePlayers", cell("FreeAgents2", [](Value& v) { v.push(5000); })},
      {"UnemployedIdBelowZero", cell("Unemployed2", [](Value& v) { v.push(-1); })},
      {"UserTeamPastTheTeams", cell("GameVariables2", [](Value& v) { v[gv::UserTeamIndex] = 99; })},
      {"UserTeamUnset", cell("GameVariables2", [](Value& v) { v[gv::UserTeamIndex] = Value(); })},
      {"GameVariablesNotAList", cell("GameVariables2", [](Value& v) { v = 5; })},
      {"NextGameFarPastTheSchedule",
       cell("GameVariables2", [](Value& v) { v[gv::NextGameIndex] = 1e12; })},
      {"TooFewTeamRows", cell("TeamInfo2", [](Value& v) { v.resize(3); })},
      {"HeadCoachPastTheCoaches",
       cell("TeamInfo2", [](Value& v) { v[5][model::TeamHeadCoach] = 500; })},
      {"PickOfAMissingTeam",
       cell("TeamInfo2", [](Value& v) { v[5][model::TeamThisYearDraftRd1].push(31); })},
      {"ScheduleRowNamingTeam40",
       cell("Schedule2", [](Value& v) { v[3][model::ScheduleAwayTeam] = 40; })},
      {"ScheduleRowNotAList", cell("Schedule2", [](Value& v) { v[3] = "row"; })},
      {"PlayerTeamOfABillion", cell("players2", [](Value& v) { v[2][model::PlayerTeam] = 1e9; })},
      {"PlayerTeamAText", cell("players2", [](Value& v) { v[2][model::PlayerTeam] = "3"; })},
      {"PlayerIdNotWhole", cell("players2", [](Value& v) { v[2][model::PlayerID] = 40.5; })},
      {"OfferOfTeam77", cell("players2", [](Value& v) { v[2][model::PlayerOfferTeam] = 77; })},
      {"CoachTeamPastTheTeams", cell("Coaches2", [](Value& v) { v[0][model::CoachTeam] = 30; })},
      {"RookieDraftedByTeam50", cell("Rookies2", [](Value& v) { v[0][model::PlayerTeam] = 50; })},
      // A club with a game to play and nobody to field: the game would never end.
      {"ComputerClubEmptiedBeforeItsGame",
       cell("Roster2", [](Value& v) { v[5] = Value::emptyList(); })},
      {"ComputerClubOfPlaceholdersBeforeItsGame", cell("Roster2",
                                                       [](Value& v) {
                                                         // The list has two entries but no real player, so
                                                         // looking at its size alone would let it through.
                                                         v[5] = Value{-1, -1};
                                                       })},
      {"UnknownPlayoffState", cell("playoffsStarted2", [](Value& v) { v = "Semis"; })},
      // Cells of the wrong kind, and records of the wrong length.
      {"GameVariablesCutToOneCell", cell("GameVariables2", [](Value& v) { v.resize(1); })},
      {"GameVariablesLongerThanItsSlots",
       cell("GameVariables2", [](Value& v) { v.resize(gv::SlotCount + 1); })},
      {"FundsAText", cell("GameVariables2", [](Value& v) { v[gv::AvailableFunds] = "12"; })},
      {"SeasonYearNaN",
       cell("GameVariables2",
            [](Value& v) { v[gv::SeasonYear] = std::numeric_limits<double>::quiet_NaN(); })},
      {"SeasonStageANumber", cell("GameVariables2", [](Value& v) { v[gv::SeasonStage] = 3; })},
      {"RecordBookEntryCut",
       cell("GameVariables2", [](Value& v) { v[gv::LeagueRecordAST].resize(1); })},
      {"WinsAText", cell("TeamInfo2", [](Value& v) { v[3][model::TeamWins] = "x"; })},
      {"PayrollInfinite",
       cell("TeamInfo2",
            [](Value& v) { v[3][model::TeamSalary] = std::numeric_limits<double>::infinity(); })},
      {"NicknameANumber", cell("TeamInfo2", [](Value& v) { v[4][model::TeamNickname] = 7; })},
      {"TeamRowTooLong",
       cell("TeamInfo2", [](Value& v) { v[4].resize(model::TeamColumnCount + 5); })},
      {"PlayerAgeUnset", cell("players2", [](Value& v) { v[6][model::PlayerAge] = Value(); })},
      {"PlayerNameAList",
       cell("players2", [](Value& v) { v[6][model::PlayerLastName] = Value::emptyList(); })},
      {"FormStepAText",
       cell("players2", [](Value& v) { v[6][model::PlayerFormPassing].push("8"); })},
      {"PlayerRecordTooLong",
       cell("players2", [](Value& v) { v[6].resize(model::PlayerColumnCount + 1); })},
      {"RookieStatisticAText",
       cell("Rookies2", [](Value& v) { v[1][model::PlayerSeasonGP] = "0"; })},
      {"CoachSalaryAFlag", cell("Coaches2", [](Value& v) { v[1][model::CoachSalary] = true; })},
      {"ScheduleRowTooLong", cell("Schedule2", [](Value& v) { v[3].push(0); })},
      {"NewsWithoutItsText", cell("LeagueNews2", [](Value& v) { v[0][0] = 5; })},
      {"PlayoffSaveWithoutItsBracket",
       [](store::MemoryStore& d) {
         // Only the state is changed: the slot now claims a playoff round although it was saved
         // without the bracket keys that such a round needs.
         d.set("playoffsStarted2", "1st Round");
         ASSERT_TRUE(d.flush());
       }},
  };
}

// A store holding the fixture game saved in slots 1 and 2.
const store::MemoryStore& TwoSavedSlots() {
  // Built once, on first use, and handed out as const. Each case damages its own copyOfContents,
  // so no case sees the harm done by another.
  static const store::MemoryStore disk = [] {
    store::MemoryStore d;
    // The game owns a copy of d, yet its saves are found in d afterwards: a copied MemoryStore
    // shares its contents with the one it came from. A test that wants separate contents has to
    // ask for copyOfContents.
    HeadlessGame game(1, std::make_unique<store::MemoryStore>(d));
    FillGame(game.app(), 1);
    FillShared(game.app());
    EXPECT_TRUE(game.app().saveData());
    // The same game is saved a second time, so the slots differ in little more than the active
    // slot number.
    game.app().GameVariables[gv::ActiveSaveSlot] = 2;
    EXPECT_TRUE(game.app().saveData());
    return d;
  }();
  return disk;
}

class DamagedSlot : public ::testing::TestWithParam<StoreDamage> {};

TEST_P(DamagedSlot, ShowsEmptyAndRefusesToLoadLeavingTheGameAlone) {
  store::MemoryStore disk = TwoSavedSlots().copyOfContents();
  GetParam().apply(disk);

  // The game in slot 1 is on show when the player tries to continue slot 2.
  HeadlessGame game(1, std::make_unique<store::MemoryStore>(disk));
  FranchiseApp& app = game.app();
  FillGame(app, 1);
  FillShared(app);
  // Sets the running game apart from both stored ones; without this mark, a refused load that had
  // still copied the players would go unnoticed.
  app.players[0][model::PlayerFirstName] = "Live";
  SlotSnapshot live(app);

  storage::SlotCard card = storage::ReadSlotCard(app, 2);
  // The card tells two things apart: the slot is used, so something is stored there, but it is not
  // readable and carries the problem. Its title is still that of an empty slot.
  EXPECT_TRUE(card.used);
  EXPECT_FALSE(card.readable);
  EXPECT_FALSE(card.problem.empty());
  EXPECT_EQ(card.title, "Empty Save Slot 2");

  app.GameVariables[gv::ActiveSaveSlot] = 2;
  store::Status st = app.loadData();
  EXPECT_FALSE(st);
  EXPECT_FALSE(st.message.empty());
  EXPECT_TRUE(Traced(app, "Save slot 2 unreadable"));
  // Nothing of the refused slot reached the game, and no later save can write over it.
  EXPECT_EQ(app.GameVariables[gv::ActiveSaveSlot].num(), 0);
  // The refused load set the active slot to 0, while the snapshot was taken with slot 1 active.
  // The number is put back so that the comparison covers everything else.
  app.GameVariables[gv::ActiveSaveSlot] = 1;
  EXPECT_TRUE(SameSlotFields(live, app));

  // The other slot is whole.
  EXPECT_TRUE(storage::ReadSlotCard(app, 1).readable);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSlot, ::testing::ValuesIn(SlotDamages()), CaseName);

// Nothing was ever saved in slot 3 here, so the load meets missing keys and not spoilt ones.
TEST(DamagedStore, AnEmptySlotIsRefusedAsWell) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 3);
  SlotSnapshot live(game->app());
  EXPECT_FALSE(game->app().loadData());
  // Restores the slot number that the snapshot holds, as in the DamagedSlot test.
  game->app().GameVariables[gv::ActiveSaveSlot] = 3;
  EXPECT_TRUE(SameSlotFields(live, game->app()));
}

// Here the keys carry no slot number. FirstRunThrough has to be the flag true: both the flag false
// and the text "true" count as damage. A roster id past the players and a name table cut to 10
// entries are as bad as a lost key.
std::vector<StoreDamage> SharedDamages() {
  return {
      {"DefaultPlayersMissing",
       [](store::MemoryStore& d) {
         d.remove("DefaultPlayers");
         ASSERT_TRUE(d.flush());
       }},
      {"FirstRunThroughFalse",
       [](store::MemoryStore& d) {
         d.set("FirstRunThrough", false);
         ASSERT_TRUE(d.flush());
       }},
      {"FirstRunThroughAText",
       [](store::MemoryStore& d) {
         d.set("FirstRunThrough", "true");
         ASSERT_TRUE(d.flush());
       }},
      {"UndecodableDefaultTeam", [](store::MemoryStore& d) { d.setRaw("DefaultTeam", "\xc1"); }},
      {"DefaultRosterIdPastThePlayers",
       [](store::MemoryStore& d) { Damage(d, "DefaultRoster", [](Value& v) { v[0].push(404); }); }},
      {"CutNameTable",
       [](store::MemoryStore& d) { Damage(d, "lastnames", [](Value& v) { v.resize(10); }); }},
      {"NameThatIsNoText",
       [](store::MemoryStore& d) { Damage(d, "FirstNames", [](Value& v) { v[3] = 3; }); }},
  };
}

class DamagedSharedKeys : public ::testing::TestWithParam<StoreDamage> {};

TEST_P(DamagedSharedKeys, RebuildTheFactoryLeagueAndKeepTheSlots) {
  store::MemoryStore disk;
  // The first game lives only inside the lambda, so it is gone before the damage is done and the
  // second one starts. The snapshot is returned by value and outlasts it.
  SlotSnapshot saved = [&] {
    auto first = GameInSlot(disk, 1);
    EXPECT_TRUE(first->app().saveData());
    return SlotSnapshot(first->app());
  }();
  // No entry of SharedDamages touches DefaultCoaches. If the coaches differ after the start, the
  // default league was rebuilt as a whole and not only in the damaged key.
  Value storedCoaches = *disk.get("DefaultCoaches");
  GetParam().apply(disk);

  auto game = StartOn(disk);
  FranchiseApp& app = game->app();
  EXPECT_TRUE(Traced(app, "rebuilding the factory league"));
  EXPECT_FALSE(Traced(app, "Saved Data Found")) << "the trace says what really happened";
  // Both halves are needed: the flag left as false would fail truthy, and the text "true" would
  // fail isFlag.
  EXPECT_TRUE(app.FirstRunThrough.isFlag() && app.FirstRunThrough.truthy());
  // The damaged default league was not taken.
  EXPECT_FALSE(sameAs(app.DefaultCoaches, storedCoaches));
  // The slot is still there and continues the game as saved.
  EXPECT_TRUE(storage::ReadSlotCard(app, 1).readable);
  app.GameVariables[gv::ActiveSaveSlot] = 1;
  ASSERT_TRUE(app.loadData());
  EXPECT_TRUE(SameSlotFields(saved, app));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSharedKeys, ::testing::ValuesIn(SharedDamages()),
                         CaseName);

// The values fail in different ways: 99 is past the teams, -1 lies below them, "Boston" is a text,
// 2.5 is not whole, and Value{3} is a list holding 3 and not the number itself.
TEST(DamagedStore, ABadLastChampionIsForgottenAndTheLeagueKept) {
  const Value bad[] = {99, -1, "Boston", 2.5, Value{3}};
  for (const Value& champion : bad) {
    store::MemoryStore disk;
    // With slot 0 active the save writes the shared keys only, which is all a start needs here.
    GameInSlot(disk, 0)->app().saveData();
    disk.set("VornChampions", champion);
    ASSERT_TRUE(disk.flush());
    auto game = StartOn(disk);
    EXPECT_FALSE(Traced(game->app(), "rebuilding")) << champion.text();
    EXPECT_TRUE(game->app().VornChampions.isUnset()) << champion.text();
    EXPECT_EQ(game->app().DefaultPlayers.size(), static_cast<std::size_t>(FixturePlayers));
  }
}

// Unlike the keys in SharedDamages, the champion may be absent or unreadable without costing the
// default league. Both ways must end with the champion unset.
TEST(DamagedStore, AMissingOrUndecodableLastChampionIsNoDamage) {
  for (bool missing : {true, false}) {
    store::MemoryStore disk;
    GameInSlot(disk, 0)->app().saveData();
    if (missing) {
      disk.remove("VornChampions");
      ASSERT_TRUE(disk.flush());
    } else {
      disk.setRaw("VornChampions", "\xc1");
    }
    auto game = StartOn(disk);
    EXPECT_FALSE(Traced(game->app(), "rebuilding")) << missing;
    EXPECT_TRUE(game->app().VornChampions.isUnset()) << missing;
    // The next save stores the champion as held again.
    game->app().VornChampions = 4;
    // The save must write the key although the store had lost it or held bytes it could not
    // decode.
    ASSERT_TRUE(game->app().saveData());
    EXPECT_TRUE(sameAs(*disk.get("VornChampions"), 4)) << missing;
  }
}

}  // namespace

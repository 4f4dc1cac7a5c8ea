/*
 * Checks what the three save slots show on their cards and what a factory reset leaves in the
 * store. Each test starts a game on a second handle of its local store `disk`, so what the game
 * writes can be read back through `disk`. GameInSlot fills the live league but does not save it,
 * so a card turns used only after saveData, and the slot written is the one ActiveSaveSlot holds
 * at that moment.
 */
#include "storage/slots.h"

#include <gtest/gtest.h>

#include <set>

#include "storage_fixture.h"

using namespace qx;
using namespace qx::storage::testing;

namespace {

TEST(SlotCards, AFirstStartStoresTheSharedKeysAndShowsThreeEmptyCards) {
  store::MemoryStore disk;
  auto game = StartOn(disk);
  auto names = SharedKeyNames();
  auto keys = disk.keys();
  // Comparing as sets ignores key order, and equality in both directions also shows that a first
  // start writes no slot keys.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
            std::set<std::string>(names.begin(), names.end()));
  EXPECT_TRUE(sameAs(*disk.get("FirstRunThrough"), true));
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_EQ(storage::ReadSlotCard(game->app(), slot).title,
              "Empty Save Slot " + std::to_string(slot));
}

TEST(SlotCards, AStoreWithoutGamesShowsThreeEmptyCards) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 0);
  // With slot 0 active the save still has to succeed, yet it must not fill a card.
  ASSERT_TRUE(game->app().saveData());
  for (int slot = 1; slot <= 3; ++slot) {
    storage::SlotCard card = storage::ReadSlotCard(game->app(), slot);
    EXPECT_FALSE(card.used);
    EXPECT_FALSE(card.readable);
    EXPECT_TRUE(card.problem.empty());
    EXPECT_EQ(card.title, "Empty Save Slot " + std::to_string(slot));
    EXPECT_EQ(card.year, "");
    EXPECT_EQ(card.record, "");
  }
  // 0 and 4 lie just outside slots 1 to 3 and must read as unused.
  EXPECT_FALSE(storage::ReadSlotCard(game->app(), 0).used);
  EXPECT_FALSE(storage::ReadSlotCard(game->app(), 4).used);
}

TEST(SlotCards, ASavedGameShowsItsTeamYearAndRecord) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 2);
  FranchiseApp& app = game->app();
  ASSERT_TRUE(app.saveData());
  // What the game does after the save does not reach the card.
  app.TeamInfo[3][model::TeamWins] = 30;
  storage::SlotCard card = storage::ReadSlotCard(app, 2);
  EXPECT_TRUE(card.used);
  EXPECT_TRUE(card.readable);
  // The fixture's user team is row 3, saved with 10 wins and 5 losses, hence "10 - 5" although the
  // live row now holds 30 wins.
  EXPECT_EQ(card.title, "City3 Nick3");
  EXPECT_EQ(card.year, "2016");
  EXPECT_EQ(card.record, "10 - 5");
  EXPECT_FALSE(storage::ReadSlotCard(app, 1).used);
}

TEST(SlotCards, TheEditorsSaveWithNoSlotActiveChangesNoCard) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 1);
  FranchiseApp& app = game->app();
  ASSERT_TRUE(app.saveData());
  app.GameVariables[gv::ActiveSaveSlot] = 0;  // the header's Main Menu button
  app.TeamInfo[3][model::TeamNickname] = "Renamed";
  app.GameVariables[gv::SeasonYear] = 2030;
  ASSERT_TRUE(app.saveData());
  storage::SlotCard card = storage::ReadSlotCard(app, 1);
  EXPECT_EQ(card.title, "City3 Nick3");
  EXPECT_EQ(card.year, "2016");
}

TEST(FactoryReset, EmptiesEverySlotAndKeepsTheLastChampion) {
  store::MemoryStore disk;
  auto game = GameInSlot(disk, 1);
  FranchiseApp& app = game->app();
  ASSERT_TRUE(app.saveData());
  // A second save under another slot gives the reset two used slots to empty, 1 and 3.
  app.GameVariables[gv::ActiveSaveSlot] = 3;
  ASSERT_TRUE(app.saveData());
  app.VornChampions = 12;  // a season finished since the last save

  EXPECT_TRUE(app.FactoryReset());
  for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(storage::ReadSlotCard(app, slot).used);
  EXPECT_TRUE(app.GameVariables[gv::UserTeamIndex].isUnset());
  EXPECT_TRUE(app.FirstRunThrough.isFlag() && app.FirstRunThrough.truthy());
  EXPECT_TRUE(sameAs(app.VornChampions, 12));
  EXPECT_GT(app.stage.count(), 0u);  // the main menu again
  // The store holds the shared keys of the new build, the champion as held, and nothing else.
  auto shared = SharedKeyNames();
  auto keys = disk.keys();
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
            std::set<std::string>(shared.begin(), shared.end()));
  for (const storage::Field& f : storage::SharedFields)
    EXPECT_TRUE(sameAs(*disk.get(std::string(f.name)), app.*f.member)) << f.name;
  // FillShared had set 7, so 12 shows that the reset wrote the value held in memory.
  EXPECT_TRUE(sameAs(*disk.get("VornChampions"), 12));
}

}  // namespace

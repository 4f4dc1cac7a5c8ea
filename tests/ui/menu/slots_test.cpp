/*
 * Saves a game of team 5 from the running program, restarts on the same saved data and checks what
 * the cards show and what loading brings back. Damaged slots and the factory reset are tested the
 * same way. The program works on its own copy of the fixture's store object, and the tests rely on
 * saved data being visible through both.
 */
#include "storage/slots.h"

#include "ui/menu/menu_fixture.h"
#include "ui/menu/menu_texts.h"

namespace qx::menutest {
namespace {

class SaveSlots : public MenuTest {
 protected:
  // A game of team 5 with 3 wins and 2 losses, saved in `slot` by the running program.
  void saveGameInSlot(int slot) {
    // This has to come first: it loads the default league and sets UserTeamIndex. userTeam() finds
    // its row by that index, and wins written earlier would be lost with the old league.
    hubState(5, slot);
    userTeam()[model::TeamWins] = 3;
    userTeam()[model::TeamLosses] = 2;
    // A failed ASSERT leaves only this helper, so the calling test would still run on.
    ASSERT_TRUE(app().saveData());
  }
  // DefaultTeam is there without a loaded slot, and the saved game's names are a copy of it.
  std::string teamName(int team) {
    const Value& row = app().DefaultTeam.at(static_cast<std::size_t>(team));
    return row.at(model::TeamCity).text() + " " + row.at(model::TeamNickname).text();
  }
  // A failing flush has to be set on the store object the program itself flushes. The cast holds
  // because restart() hands over a MemoryStore, and the reference is good only until the next
  // restart.
  store::MemoryStore& liveStore() { return static_cast<store::MemoryStore&>(app().QX27()); }
};

TEST_F(SaveSlots, ASavedGameShowsOnItsCardInBothModes) {
  saveGameInSlot(2);
  restart();
  for (std::string_view entry : {"Btn4", "Btn3"}) {
    choose(entry);
    EXPECT_EQ(text("MainMenuImg/Slot2/Team"), teamName(5));
    EXPECT_EQ(text("MainMenuImg/Slot2/Year"), "2014");
    EXPECT_EQ(text("MainMenuImg/Slot2/Record"), "3 - 2");
    EXPECT_EQ(text("MainMenuImg/Slot2/Slot"), "");
    EXPECT_EQ(text("MainMenuImg/Slot1/Slot"), "Empty Save Slot 1");
    EXPECT_EQ(text("MainMenuImg/Slot3/Slot"), "Empty Save Slot 3");
  }
}

TEST_F(SaveSlots, ContinueRestoresTheSlotIntoTheHub) {
  saveGameInSlot(2);
  restart();
  choose("Btn4");
  tap("MainMenuImg/Slot2");
  EXPECT_EQ(num(var(gv::ActiveSaveSlot)), 2);
  EXPECT_EQ(num(var(gv::UserTeamIndex)), 5);
  ASSERT_TRUE(shown("HeaderDisplay"));
  EXPECT_EQ(text("HeaderDisplay/Team"), teamName(5));
  EXPECT_EQ(text("HeaderDisplay/Win"), "3");
  // 3 wins in 5 games: 3 / (3 + 2) = 0.600.
  EXPECT_EQ(text("HeaderDisplay/WinLoss"), "0.600");
  EXPECT_TRUE(shown("MainTeamMenu"));
  EXPECT_EQ(app().MGImage->x, 800);
}

TEST_F(SaveSlots, AnEmptyCardInContinueModeDoesNothing) {
  choose("Btn4");
  const std::string before = game->dump();
  tap("MainMenuImg/Slot1");
  EXPECT_EQ(game->dump(), before);
  EXPECT_TRUE(isUnset(var(gv::ActiveSaveSlot)));
}

TEST_F(SaveSlots, DamagedOrPartialSlotsShowEmptyAndRefuseToLoad) {
  store.setRaw("GameVariables1", "\xc1\xff");   // not a value
  store.set("GameVariables3", Value{5, 0, 0});  // a slot with no other key
  ASSERT_TRUE(store.flush());
  restart();
  // A card whose slot holds unusable data looks like an empty one but answers differently: a tap
  // brings the alert, where a truly empty card does nothing.
  for (int slot : {1, 3}) {
    choose("Btn4");
    const std::string card = "MainMenuImg/Slot" + std::to_string(slot);
    EXPECT_EQ(text(card + "/Slot"), "Empty Save Slot " + std::to_string(slot));
    EXPECT_EQ(text(card + "/Team"), "");
    tap(card);
    ASSERT_TRUE(shown("AlertPage")) << slot;
    EXPECT_EQ(text("AlertPage/Title"), ui::kSlotUnreadableTitle);
    EXPECT_EQ(text("AlertPage/Alert"), storage::SlotUnreadableAlert);
    EXPECT_EQ(app().FGImage->symbol, "MainMenuImg");
    EXPECT_TRUE(isUnset(var(gv::ActiveSaveSlot)));
    // The alert has to go before the next round, which taps the menu underneath it.
    tap("AlertPage/Done");
    EXPECT_FALSE(shown("AlertPage"));
  }
}

TEST_F(SaveSlots, FactoryResetEmptiesEverySlotAndTheCustomNames) {
  const std::string factoryNickname = app().DefaultTeam.at(0).at(model::TeamNickname).text();
  app().DefaultTeam[0][model::TeamNickname] = "Customised";
  app().DefaultLeagueChanged = true;  // as the editor marks it
  saveGameInSlot(1);
  saveGameInSlot(3);
  restart();
  // Without this check the reset could pass on a custom name that was never saved.
  ASSERT_EQ(app().DefaultTeam.at(0).at(model::TeamNickname).text(), "Customised");
  choose("Btn6");
  EXPECT_EQ(app().FGImage->symbol, "MainMenuImg");
  EXPECT_FALSE(shown("MainMenuImg/MMInfo"));
  EXPECT_FALSE(store.has("GameVariables1"));
  EXPECT_FALSE(store.has("GameVariables3"));
  EXPECT_TRUE(store.has("FirstRunThrough"));
  EXPECT_EQ(app().DefaultTeam.at(0).at(model::TeamNickname).text(), factoryNickname);
  for (std::string_view entry : {"Btn2", "Btn4"}) {
    choose(entry);
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(text("MainMenuImg/Slot" + std::to_string(n) + "/Slot"),
                "Empty Save Slot " + std::to_string(n));
  }
  // The second restart shows that the factory names come from the store and were not just put back
  // in memory.
  restart();
  EXPECT_EQ(app().DefaultTeam.at(0).at(model::TeamNickname).text(), factoryNickname);
}

TEST_F(SaveSlots, AFactoryResetThatCannotBeStoredSaysSo) {
  // Set right before the reset, so that the reset's own flush is the one that fails.
  liveStore().failNextFlush = true;
  choose("Btn6");
  EXPECT_EQ(app().FGImage->symbol, "MainMenuImg");
  ASSERT_TRUE(shown("AlertPage"));
  EXPECT_EQ(text("AlertPage/Title"), ui::kFactoryResetFailedTitle);
}

}  // namespace
}  // namespace qx::menutest

// A double tap on a button that opens a screen: the second tap lands on the new screen at the
// same spot and must meet nothing there, or it would load, launch or overwrite a game.
#include "storage/slots.h"
#include "ui/menu/menu_fixture.h"

namespace qx::menutest {
namespace {

struct Point {
  double x, y;
};

class DoubleTap : public MenuTest {
 protected:
  // The centre of an element's box on the stage.
  Point centreOf(std::string_view path) {
    display::Element& e = game->element(path);
    double x = e.x + e.width / 2, y = e.y + e.height / 2;
    for (const display::Element* p = e.parent(); p && !p->isStageRoot; p = p->parent()) {
      x += p->x;
      y += p->y;
    }
    return {x, y};
  }
  // What a finger at the point would reach: the element whose handler runs, or nullptr.
  const display::Element* answersAt(Point p) {
    for (const display::Element* e = app().stage.hitTest(p.x, p.y); e && !e->isStageRoot;
         e = e->parent())
      if (e->onPress || e->onRelease || e->onTouchBegin || e->onTouchEnd) return e;
    return nullptr;
  }
  std::string describe(const display::Element* e) { return e ? e->describe() : "nothing"; }
  // Taps the element, lets the screen it opens come up, and tells where the second tap falls.
  Point tapAndSettle(std::string_view path) {
    const Point p = centreOf(path);
    game->tapAt(p.x, p.y);
    game->advance(100);
    game->runUntilIdle();
    return p;
  }
  void saveGameInSlot3() {
    hubState(5, 3);
    ASSERT_TRUE(app().saveData());
    restart();
  }
};

TEST_F(DoubleTap, GoMeetsNothingOnTheCardsOrTheLengthSelector) {
  for (std::string_view entry : {"Btn2", "Btn3", "Btn4"}) {
    tap("MainMenuImg/" + std::string(entry));
    const Point go = tapAndSettle("MainMenuImg/MMInfo/Btn0");
    ASSERT_TRUE(shown("MainMenuImg/Slot3")) << entry;
    EXPECT_EQ(answersAt(go), nullptr) << entry << ": " << describe(answersAt(go));
  }
}

TEST_F(DoubleTap, TheStepsThatOverwroteSlot3LeaveItsGameWhole) {
  saveGameInSlot3();
  const Value before = *store.get("GameVariables3");
  tap("MainMenuImg/Btn3");
  const Point go = tapAndSettle("MainMenuImg/MMInfo/Btn0");
  game->tapAt(go.x, go.y);
  game->runUntilIdle();
  EXPECT_FALSE(game->exists("CitySelection")) << "the second tap chose no slot";
  EXPECT_TRUE(shown("MainMenuImg/Slot3"));
  EXPECT_TRUE(sameAs(*store.get("GameVariables3"), before));

  // Continue the same way: the second tap loads nothing.
  tap("MainMenuImg/Btn4");
  const Point again = tapAndSettle("MainMenuImg/MMInfo/Btn0");
  game->tapAt(again.x, again.y);
  EXPECT_TRUE(isUnset(var(gv::ActiveSaveSlot)));
  EXPECT_TRUE(shown("MainMenuImg/Slot3"));
}

TEST_F(DoubleTap, ASlotCardMeetsNothingOnTheChoiceScreen) {
  for (int slot = 1; slot <= 3; ++slot) {
    for (std::string_view entry : {"Btn2", "Btn3"}) {
      game->app().menu.MainMenu();
      choose(entry);
      const Point card = tapAndSettle("MainMenuImg/Slot" + std::to_string(slot));
      ASSERT_TRUE(game->exists("CitySelection"));
      EXPECT_EQ(answersAt(card), nullptr)
          << slot << " " << entry << ": " << describe(answersAt(card));
    }
  }
}

TEST_F(DoubleTap, AcceptMeetsNothingOnTheHubOrTheFirstOffSeasonScreen) {
  for (std::string_view entry : {"Btn3", "Btn2"}) {
    game->app().menu.MainMenu();
    newExistingTeamGame(1);
    if (entry == "Btn2") {
      game->app().menu.MainMenu();
      choose("Btn2");
      tap("MainMenuImg/Slot1");
    }
    const Point accept = tapAndSettle("CitySelection/Accept");
    ASSERT_TRUE(game->exists("MGImage")) << entry;
    EXPECT_EQ(answersAt(accept), nullptr) << entry << ": " << describe(answersAt(accept));
  }
}

TEST_F(DoubleTap, TheOtherButtonsThatOpenAScreenMeetNothing) {
  // Go on "Customize" opens the editor; Go on "Factory Reset" the menu anew.
  tap("MainMenuImg/Btn5");
  Point go = tapAndSettle("MainMenuImg/MMInfo/Btn0");
  ASSERT_TRUE(game->exists("EditTeams"));
  EXPECT_EQ(answersAt(go), nullptr) << describe(answersAt(go));
  const Point done = tapAndSettle("MGImage/Done");
  ASSERT_TRUE(game->exists("MainMenuImg"));
  EXPECT_EQ(answersAt(done), nullptr) << describe(answersAt(done));
  tap("MainMenuImg/Btn6");
  go = tapAndSettle("MainMenuImg/MMInfo/Btn0");
  EXPECT_EQ(answersAt(go), nullptr) << describe(answersAt(go));
  // The hub's Main Menu button opens the title screen.
  hubState(5, 1);
  app().menu.MainGame();
  const Point leave = tapAndSettle("HeaderDisplay/MainMenu");
  ASSERT_TRUE(game->exists("MainMenuImg"));
  EXPECT_EQ(answersAt(leave), nullptr) << describe(answersAt(leave));
}

}  // namespace
}  // namespace qx::menutest

// The roster list of a running game, driven like a finger would: through the main menu into the
// hub, then drags and taps on the real screen.
#include <gtest/gtest.h>

#include "app/headless_game.h"
#include "model/columns.h"
#include "model/game_variables.h"

namespace qx::testing {
namespace {

class RosterListFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    game.start();
    game.tap("MainMenuImg/Btn3");  // Existing Team
    game.tap("MainMenuImg/MMInfo/Btn0");
    game.tap("MainMenuImg/Slot1");
    game.runUntilIdle();
    game.tap("CitySelection/Accept");
    game.runUntilIdle();
  }
  double rowY(std::size_t k) { return app.ArrayDisp1.at(k)->y; }

  HeadlessGame game;
  FranchiseApp& app = game.app();
};

TEST_F(RosterListFlow, TheHubListScrollsToItsEndAndATapPicksThePlayerUnderTheFinger) {
  ASSERT_TRUE(
      model::holdsText(app.GameVariables.at(gv::ScreenMode), gv::screen_mode::DisplayRoster));
  const std::size_t n = app.ArrayDisp1.size();
  ASSERT_GE(n, 10u);  // a roster that can scroll
  game.drag(300, 560, 300, 200, 300);
  game.runUntilIdle();
  EXPECT_EQ(rowY(n - 1), 545);  // snapped at the end
  EXPECT_FALSE(app.DragTimer->running());
  EXPECT_FALSE(app.GlideTimer->running());

  // A finger that rests for a tick: the list stands still, so lifting it is a tap.
  const double y = rowY(n - 2) + 28;
  app.stage.fingerDown(300, y);
  game.advance(70);
  app.stage.fingerUp(300, y);
  EXPECT_EQ(num(app.TappedRow), static_cast<double>(n - 2));
  EXPECT_TRUE(sameAs(app.PID, app.ArrayDisp1[n - 2]->get("Ident")));
  EXPECT_TRUE(app.ArrayDisp1[n - 2]->glow);
}

TEST_F(RosterListFlow, AFingerLiftedOverTheSideMenuEndsTheDrag) {
  const double y = rowY(0);
  app.stage.fingerDown(300, 400);
  app.stage.fingerMove(300, 380);
  game.advance(70);
  app.stage.fingerMove(880, 380);  // off the list, over the side menu
  app.stage.fingerUp(880, 380);
  EXPECT_FALSE(app.DragTimer->running());
  game.runUntilIdle();
  const double after = rowY(0);
  EXPECT_LT(after, y);
  // Later fingers elsewhere leave the list where it is.
  app.stage.fingerMove(880, 100);
  game.advance(500);
  app.stage.fingerMove(880, 600);
  game.advance(500);
  EXPECT_EQ(rowY(0), after);
  EXPECT_TRUE(app.TappedRow.isUnset());
}

}  // namespace
}  // namespace qx::testing

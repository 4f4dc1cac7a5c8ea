/*
 * Checks how the shell takes rows, cards and the touch area off the stage, and how it brings the
 * foreground to the front. Clearing empties the row arrays, but SplashAlert, varDragListen and
 * FGImage go on naming their elements. Later calls therefore have to cope with a reference whose
 * element is no longer on the stage. The stage count shows that nothing else was removed or added.
 */
#include "platform/display/catalogue.h"
#include "ui/shell/shell_fixture.h"

namespace qx::testing {
namespace {

using Layers = ShellTest;

// The returned pointer keeps the element alive after the stage has dropped it, so a test can still
// ask whether it is shown.
display::ElementPtr shown(FranchiseApp& app, std::string_view symbol) {
  display::ElementPtr e = display::create(symbol);
  app.stage.add(e);
  return e;
}

TEST_F(Layers, EmptyingNothingDoesNothing) {
  // Every clear has to work before anything has been shown.
  app.shell.ClearDisplayArrays();
  app.shell.ClearScreen();
  app.shell.ClearTouchListen();
  app.shell.ClearSplashPage4();
  EXPECT_EQ(app.stage.count(), 0u);
  EXPECT_TRUE(app.ArrayDisp1.empty());
}

TEST_F(Layers, ClearScreenEmptiesTheRowsAndTheStageButKeepsTheReferences) {
  rosterList(12);
  app.ArrayDisp2.push_back(shown(app, "TextLineMC"));
  app.ArrayDisp3.push_back(shown(app, "TextLineMC"));
  app.shell.AddAlertPage("Title", "Text");
  display::ElementPtr card = app.SplashAlert;
  app.DragTimer->start();
  app.shell.ClearScreen();
  EXPECT_EQ(app.stage.count(), 0u);
  EXPECT_TRUE(app.ArrayDisp1.empty());
  EXPECT_TRUE(app.ArrayDisp2.empty());
  EXPECT_TRUE(app.ArrayDisp3.empty());
  EXPECT_EQ(app.SplashAlert, card);
  EXPECT_FALSE(card->onStage());
  EXPECT_TRUE(app.DragTimer->running());  // clearing stops no timer
}

TEST_F(Layers, ARowAlreadyOffTheStageIsDroppedFromItsArray) {
  rosterList(3);
  // The row is taken away without the array knowing. The clear must neither stumble over it nor
  // leave it behind in the array.
  app.stage.remove(app.ArrayDisp1[1].get());
  app.shell.ClearDisplayArray1();
  EXPECT_TRUE(app.ArrayDisp1.empty());
  EXPECT_EQ(app.stage.count(), 1u);  // the touch area
}

TEST_F(Layers, ClearingTheSecondListLeavesTheMainListScrolling) {
  rosterList(12);
  for (int k = 0; k < 3; ++k) app.ArrayDisp2.push_back(shown(app, "TextLineMC"));
  app.ArrayDisp3.push_back(shown(app, "TextLineMC"));
  app.shell.ClearDisplayArray2();
  EXPECT_TRUE(app.ArrayDisp2.empty());
  EXPECT_EQ(app.ArrayDisp1.size(), 12u);
  EXPECT_EQ(app.ArrayDisp3.size(), 1u);
  // 12 rows, the touch area and the one line of ArrayDisp3.
  EXPECT_EQ(app.stage.count(), 12u + 1 + 1);
  // Dragging up by 20 has to scroll row 0, which shows that the touch area and its handlers
  // outlived the clear.
  down(100, 400);
  tickAt(100, 380);
  EXPECT_EQ(rowY(0), 70);
}

TEST_F(Layers, ClearTouchListenAfterClearScreenDoesNothing) {
  rosterList(3);
  display::ElementPtr area = app.varDragListen;
  app.shell.ClearScreen();
  // The backdrop gives the stage something to lose: the count of 1 shows that ClearTouchListen
  // removed nothing in place of the missing area.
  app.shell.LoadBackgroundImage();
  app.shell.ClearTouchListen();
  EXPECT_EQ(app.stage.count(), 1u);
  EXPECT_EQ(app.varDragListen, area);
  EXPECT_TRUE(area->onTouchBegin);  // detached only when it was removed by ClearTouchListen
}

TEST_F(Layers, ClearTouchListenTakesTheListsTouchesAway) {
  rosterList(3);
  display::ElementPtr area = app.varDragListen;
  app.shell.ClearTouchListen();
  EXPECT_FALSE(area->onStage());
  EXPECT_FALSE(area->onTouchBegin);
  EXPECT_FALSE(area->onTouchEnd);
  // The rows are still on the stage under this point, so the tap goes unanswered only because the
  // touch area is gone.
  holdTap(100, 100);
  EXPECT_TRUE(app.TappedRow.isUnset());
}

TEST_F(Layers, ClearSplashPage4RemovesOnlyAShownCard) {
  app.SplashPage4 = shown(app, "TextLineMC");
  display::ElementPtr other = shown(app, "TextLineMC");
  app.shell.ClearSplashPage4();
  EXPECT_FALSE(app.SplashPage4->onStage());
  EXPECT_TRUE(other->onStage());
  // SplashPage4 still names the removed card here, so the second call has to see that it is off
  // the stage and leave the other line alone.
  app.shell.ClearSplashPage4();
  EXPECT_EQ(app.stage.count(), 1u);
}

TEST_F(Layers, TheBackdropIsTheStandardOneAndOpaque) {
  app.shell.LoadBackgroundImage();
  ASSERT_TRUE(app.BGImage);
  EXPECT_EQ(app.BGImage->symbol, "Background5");
  EXPECT_EQ(app.BGImage->alpha, 1);
  EXPECT_TRUE(app.BGImage->onStage());
}

TEST_F(Layers, TheForegroundComesAboveTheTouchArea) {
  app.shell.LoadBackgroundImage();
  for (int k = 0; k < 12; ++k) app.players.push(player(k));
  for (int k = 0; k < 12; ++k) app.shell.DisplayPlayer(k, k);
  // A header with a button over the top of the list.
  auto header = std::make_shared<display::Element>("Header", "", display::Kind::Panel);
  auto button = std::make_shared<display::Element>("", "Btn", display::Kind::Button);
  // The button covers x 50 to 150 and y 80 to 120, so the point 100, 100 lies on both the button
  // and the list's touch area.
  button->x = 50;
  button->y = 80;
  button->width = 100;
  button->height = 40;
  int pressed = 0;
  button->onPress = [&](const display::PointerEvent&) { ++pressed; };
  header->addChild(button);
  app.FGImage = header;
  app.stage.add(header);
  app.shell.DisplayPlayerDragListen();
  // The touch area was added after the header and so lies over its button. Until the foreground is
  // moved up, the button cannot be pressed.
  EXPECT_EQ(app.stage.hitTest(100, 100), app.varDragListen.get());
  app.shell.MoveFGImageToFront();
  EXPECT_EQ(app.stage.root().children().back(), header);
  EXPECT_EQ(app.stage.hitTest(100, 100), button.get());
  game.tap("Header/Btn");
  EXPECT_EQ(pressed, 1);
  // A foreground of a cleared screen stays away.
  app.shell.ClearScreen();
  // FGImage still names the header after the clear, so moving it to the front must not put it back
  // on the stage.
  app.shell.MoveFGImageToFront();
  EXPECT_EQ(app.stage.count(), 0u);
}

}  // namespace
}  // namespace qx::testing

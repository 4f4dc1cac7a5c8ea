#include <cmath>

#include "ui/shell/shell_fixture.h"

namespace qx::testing {
namespace {

using ListScroll = ShellTest;

TEST_F(ListScroll, NineRowsNeverScrollAndEveryTouchOverARowIsATap) {
  rosterList(9);
  down(100, 400);
  tickAt(100, 300);  // a step of -90
  tickAt(100, 220);
  EXPECT_EQ(num(app.q), 0);
  EXPECT_EQ(num(app.DragVar), 0);
  for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(rowY(k), 90 + 60.0 * k);
  up(100, 220);  // over row 2 (210 to 266)
  EXPECT_EQ(num(app.TappedRow), 2);
  EXPECT_TRUE(app.ArrayDisp1[2]->glow);
  EXPECT_FALSE(app.DragTimer->running());
  EXPECT_FALSE(app.GlideTimer->running());
}

TEST_F(ListScroll, TenRowsScroll) {
  rosterList(10);
  down(100, 400);
  tickAt(100, 370);
  for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(rowY(k), 60 + 60.0 * k);
  EXPECT_EQ(num(app.DragVar), 1);
  EXPECT_TRUE(app.DragTimer->running());
}

TEST_F(ListScroll, ADragStepOf150MovesTheWindowBy90) {
  rosterList(30);
  down(100, 400);
  tickAt(100, 250);
  EXPECT_EQ(num(app.q), -90);
  // The anchor is row 6 (y 450); the window is rows 0 to 15, the rest waits below.
  for (std::size_t k = 0; k < 16; ++k) EXPECT_EQ(rowY(k), 60.0 * k) << k;
  for (std::size_t k = 16; k < 30; ++k) EXPECT_EQ(rowY(k), 90 + 60.0 * k) << k;
}

TEST_F(ListScroll, TheWindowStartsTenRowsAboveTheAnchor) {
  rosterList(60);
  layFrom(30, 400);  // row 30 is the anchor
  down(100, 400);
  tickAt(100, 390);
  EXPECT_EQ(rowY(19), 400 - 11 * 60.0);
  for (std::size_t k = 20; k < 36; ++k) EXPECT_EQ(rowY(k), 390 + (k - 30.0) * 60) << k;
  EXPECT_EQ(rowY(36), 400 + 6 * 60.0);
}

TEST_F(ListScroll, ADragPastTheTopSnapsAndEndsTheDrag) {
  rosterList(30);
  layFrom(0, 80);
  down(100, 300);
  tickAt(100, 330);  // the first row would come to 110, below MinY
  EXPECT_FALSE(app.DragTimer->running());
  EXPECT_EQ(num(app.DragVar), 0);
  for (std::size_t k = 0; k < 20; ++k) EXPECT_EQ(rowY(k), 90 + 60.0 * k);
  EXPECT_EQ(rowY(20), 80 + 20 * 60.0);  // beyond the snapped rows nothing moves
  tickAt(100, 400);                     // the finger goes on, the list does not
  EXPECT_EQ(rowY(0), 90);
  // Lifting the finger starts a glide that snaps at its first tick and stops.
  up(100, 400);
  EXPECT_TRUE(app.GlideTimer->running());
  game.advance(25);
  EXPECT_FALSE(app.GlideTimer->running());
  EXPECT_EQ(rowY(0), 90);
}

TEST_F(ListScroll, ADragPastTheEndSnapsTheLastTwentyRows) {
  rosterList(30);
  layFrom(29, 560);
  down(100, 300);
  tickAt(100, 280);  // the last row would come to 540, above MaxY
  EXPECT_FALSE(app.DragTimer->running());
  for (std::size_t k = 10; k < 30; ++k) EXPECT_EQ(rowY(k), 545 - (29.0 - k) * 60) << k;
  EXPECT_EQ(rowY(9), 560 - 20 * 60.0);
}

// A list laid with its own spacing (the world map's countries, 55 apart between 105 and 520)
// scrolls and snaps at that spacing.
TEST_F(ListScroll, AListOfItsOwnSpacingSnapsAtThatSpacing) {
  rosterList(30);
  app.shell.setUpTouchArea(75, 105, 260, 105, 520, 55);
  EXPECT_EQ(num(app.Spaceing), 55);
  for (std::size_t k = 0; k < 30; ++k) app.ArrayDisp1[k]->y = 540 - (29.0 - k) * 55;
  down(100, 300);
  tickAt(100, 270);  // the last row would come to 510, above MaxY
  for (std::size_t k = 10; k < 30; ++k) EXPECT_EQ(rowY(k), 520 - (29.0 - k) * 55) << k;
  // The standard set-ups keep their 60.
  app.shell.DisplayPlayerDragListenScout();
  EXPECT_EQ(num(app.Spaceing), 60);
  EXPECT_EQ(num(app.MaxY), 485);
}

TEST_F(ListScroll, AShortListSnapsAllItsRows) {
  rosterList(12);
  layFrom(11, 550);
  down(100, 300);
  tickAt(100, 290);
  for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(rowY(k), 545 - (11.0 - k) * 60) << k;
}

TEST_F(ListScroll, TheGlideSlowsByATenthATickAndStopsBelowThreePixels) {
  rosterList(100);
  layFrom(40, 400);
  down(100, 400);
  tickAt(100, 340);  // one step of -60
  up(100, 340);      // a moving finger lifted: a glide, not a tap
  EXPECT_TRUE(app.TappedRow.isUnset());
  ASSERT_TRUE(app.GlideTimer->running());
  double step = -60;
  int ticks = 0;
  while (app.GlideTimer->running()) {
    // The anchor row moves by exactly the step.
    std::size_t anchor = 0;
    while (rowY(anchor) < 400) ++anchor;
    const double y = rowY(anchor);
    game.advance(25);
    ++ticks;
    if (!app.GlideTimer->running()) break;
    step /= 1.1;
    ASSERT_DOUBLE_EQ(num(app.q), step);
    ASSERT_DOUBLE_EQ(rowY(anchor), y + step) << ticks;
  }
  // 60 / 1.1^32 is the first step below 3; the tick after it stops.
  EXPECT_EQ(ticks, 33);
  EXPECT_NEAR(num(app.q), -60 / std::pow(1.1, 32), 1e-9);
  EXPECT_EQ(num(app.DragVar), 0);
}

TEST_F(ListScroll, AGlideOnAListThatCannotScrollEndsAtItsNextTick) {
  rosterList(5);
  app.q = 40;
  app.GlideTimer->start();
  game.advance(25);
  EXPECT_EQ(num(app.q), 0);
  game.advance(25);
  EXPECT_FALSE(app.GlideTimer->running());
}

TEST_F(ListScroll, OneTickOfMotionThenAStillTickIsATap) {
  rosterList(30);
  down(100, 300);
  tickAt(100, 290);  // rows rise by 10
  game.advance(70);  // still
  up(100, 290);      // row 3 now spans 260 to 316
  EXPECT_EQ(num(app.TappedRow), 3);
  EXPECT_EQ(num(app.PID), 3);
  EXPECT_TRUE(app.ArrayDisp1[3]->glow);
  EXPECT_FALSE(app.GlideTimer->running());
}

TEST_F(ListScroll, TwoTicksOfMotionAreADrag) {
  rosterList(30);
  down(100, 300);
  tickAt(100, 290);
  tickAt(100, 280);
  game.advance(70);
  up(100, 280);
  EXPECT_TRUE(app.TappedRow.isUnset());
  EXPECT_TRUE(app.GlideTimer->running());
}

TEST_F(ListScroll, ATouchBeforeTheFirstTickIsATapOnlyWhenTheListStandsStill) {
  rosterList(30);
  app.q = 2.5;  // what a glide that just stopped leaves behind
  down(100, 100);
  up(100, 100);
  EXPECT_TRUE(app.TappedRow.isUnset());
  ASSERT_TRUE(app.GlideTimer->running());
  game.advance(25);
  EXPECT_FALSE(app.GlideTimer->running());

  app.q = 0;
  down(100, 100);
  up(100, 100);
  EXPECT_EQ(num(app.TappedRow), 0);
}

TEST_F(ListScroll, ATapOnTheEdgeBetweenTwoRowsSelectsNeither) {
  rosterList(30);
  layFrom(0, 90);
  for (auto& row : app.ArrayDisp1) row->height = 60;  // rows that touch
  holdTap(100, 150);  // the bottom edge of row 0, the top edge of row 1
  EXPECT_TRUE(app.TappedRow.isUnset());
  EXPECT_TRUE(app.GlideTimer->running());
  game.advance(25);
  EXPECT_FALSE(app.GlideTimer->running());
  holdTap(10, 120);  // the left edge of row 0
  EXPECT_TRUE(app.TappedRow.isUnset());
}

TEST_F(ListScroll, ANewTouchTakesTheHighlightAway) {
  rosterList(5);
  holdTap(100, 100);
  ASSERT_TRUE(app.ArrayDisp1[0]->glow);
  game.tapAt(2, 320);  // the tap opened the player's profile; its backdrop closes it
  down(100, 400);
  EXPECT_FALSE(app.ArrayDisp1[0]->glow);
}

TEST_F(ListScroll, ATouchEndedOutsideTheListEndsTheDrag) {
  rosterList(60);
  layFrom(20, 400);
  down(300, 400);
  tickAt(300, 380);
  move(800, 380);  // off the touch area, beside the list
  up(800, 380);
  EXPECT_FALSE(app.DragTimer->running());
  EXPECT_TRUE(app.TappedRow.isUnset());
  game.runUntilIdle();
  // A later finger elsewhere, even on the next screen, leaves the list where it is.
  const double y = rowY(20);
  move(800, 100);
  game.advance(500);
  EXPECT_EQ(rowY(20), y);
}

TEST_F(ListScroll, ATouchEndedOffTheListIsNeverATap) {
  rosterList(5);
  down(100, 100);
  move(800, 100);
  up(800, 100);
  EXPECT_TRUE(app.TappedRow.isUnset());
  // The touch area taken away under the finger: the row below takes the touch end.
  down(100, 100);
  app.shell.ClearTouchListen();
  up(100, 100);
  EXPECT_TRUE(app.TappedRow.isUnset());
  EXPECT_FALSE(app.DragTimer->running());
}

TEST_F(ListScroll, AFingerPutDownElsewhereAndLiftedOverTheListIsNoTap) {
  rosterList(5);
  stage().touchBegin(800, 100);
  stage().touchEnd(100, 100);
  EXPECT_TRUE(app.TappedRow.isUnset());
  EXPECT_FALSE(app.GlideTimer->running());
}

// The founding city list: 318 rows. Every visible row stays in its place Spaceing below the row
// before it, whatever the finger did, and a tap selects the row drawn under it.
TEST_F(ListScroll, ALongListScrollsGlidesSnapsAndAnswersTapsInItsWindow) {
  rosterList(318);
  // Each shown row has its neighbours Spaceing away wherever they would show too (a glide moves
  // the rows by fractions of a pixel, so the sums carry rounding noise).
  auto pitchApart = [&](std::size_t upper, std::size_t lower) {
    return std::abs(rowY(lower) - rowY(upper) - 60) < 1e-6;
  };
  auto visibleRowsInOrder = [&]() -> ::testing::AssertionResult {
    const std::size_t n = app.ArrayDisp1.size();
    bool any = false;
    for (std::size_t k = 0; k < n; ++k) {
      const double y = rowY(k);
      if (y + 56 <= 0 || y >= 640) continue;
      any = true;
      if (k + 1 < n && y + 60 < 640 && !pitchApart(k, k + 1))
        return ::testing::AssertionFailure()
               << "row " << k + 1 << " at " << rowY(k + 1) << ", row " << k << " at " << y;
      if (k > 0 && y - 60 + 56 > 0 && !pitchApart(k - 1, k))
        return ::testing::AssertionFailure()
               << "row " << k - 1 << " at " << rowY(k - 1) << ", row " << k << " at " << y;
    }
    if (!any) return ::testing::AssertionFailure() << "no row shown";
    return ::testing::AssertionSuccess();
  };
  auto tapRowAt = [&](double y) {
    app.TappedRow = Value();
    holdTap(300, y);
    game.tapAt(2, 320);  // the tap opened the player's profile; its backdrop closes it
    return app.TappedRow;
  };

  for (int flick = 0; flick < 80 && rowY(317) > 545; ++flick) {
    game.drag(300, 560, 300, 160, 300);
    ASSERT_TRUE(visibleRowsInOrder()) << "flick " << flick;
    game.runUntilIdle();
    ASSERT_TRUE(visibleRowsInOrder()) << "after the glide of flick " << flick;
    // A tap in the middle of a visible row selects that row.
    std::size_t shown = 0;
    while (rowY(shown) < 300) ++shown;
    ASSERT_EQ(num(tapRowAt(rowY(shown) + 20)), static_cast<double>(shown));
    ASSERT_EQ(num(app.PID), static_cast<double>(shown));
  }
  EXPECT_EQ(rowY(317), 545);  // snapped at the end
  for (int flick = 0; flick < 80 && rowY(0) < 90; ++flick) {
    game.drag(300, 160, 300, 560, 300);
    game.runUntilIdle();
    ASSERT_TRUE(visibleRowsInOrder()) << "back, flick " << flick;
  }
  EXPECT_EQ(rowY(0), 90);
  EXPECT_EQ(num(tapRowAt(130)), 0);
}

}  // namespace
}  // namespace qx::testing

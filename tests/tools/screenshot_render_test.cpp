// The renderer behind screenshots and the window, looked at pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/stage.h"
#include "sdl/renderer.h"

using namespace qx::display;

namespace {

// Plain ints, so that at() can give -1 for a missing pixel and near() can subtract channels
// without wrapping.
struct Rgb {
  int r, g, b;
};

// The stage drawn into an output of width x height pixels (by default its own size).
class Shot {
 public:
  // Draws at once, so a Shot keeps the stage as it was at that moment and later changes need
  // another Shot. A failure is reported with EXPECT because the ASSERT macros return from the
  // function, which a constructor does not allow.
  explicit Shot(const Stage& stage, int width = 960, int height = 640) : w(width), h(height) {
    std::string error;
    ok = qx::sdl::renderStageToPixels(stage, width, height, pixels, &error);
    EXPECT_TRUE(ok) << error;
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  }
  Rgb at(int x, int y) const {
    // Keeps the index below inside the buffer, also after a failed drawing, when the size of
    // pixels cannot be relied on.
    if (!ok || x < 0 || y < 0 || x >= w || y >= h) return {-1, -1, -1};
    // Rows follow one another from the top: (1, 2) in a 960 wide output is at 2 * 960 + 1 = 1921.
    // Red is in bits 16 to 23, green and blue below it, and the top byte is ignored.
    std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(x)];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
  }
  int w, h;
  bool ok = false;
  std::vector<std::uint32_t> pixels;
};

// Within a few steps of the colour (blending rounds).
::testing::AssertionResult near(Rgb got, std::uint32_t rgb, int slack = 3) {
  // Takes six digits, 0xRRGGBB, unlike panel with its alpha at the end. Red is not masked, so an
  // eight-digit 0xFF0000FF would ask for a red of 65280 and fail. The slack holds for each channel
  // by itself.
  Rgb want{static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
           static_cast<int>(rgb & 0xFF)};
  if (std::abs(got.r - want.r) <= slack && std::abs(got.g - want.g) <= slack &&
      std::abs(got.b - want.b) <= slack)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << got.r << "," << got.g << "," << got.b
                                       << ", want " << want.r << "," << want.g << "," << want.b;
}

constexpr std::uint32_t kStageBackdrop = 0x060D1B;

// The fill is 0xRRGGBBAA, so an opaque colour ends in FF. The place is counted from the parent's
// corner once the panel is a child.
ElementPtr panel(double x, double y, double w, double h, std::uint32_t rgba) {
  auto e = Element::make("p", Kind::Panel, x, y, w, h);
  e->look.fill = rgba;
  return e;
}

}  // namespace

TEST(ScreenshotRender, BoxesFillsAndTheirTree) {
  Stage stage;
  // An opaque black ground, added first so that it lies under the rest. The colours expected below
  // then hold nothing of the backdrop.
  stage.add(panel(0, 0, 960, 640, 0x000000FF));
  auto flat = panel(20, 20, 100, 100, 0xFF0000FF);
  auto rounded = panel(140, 20, 100, 100, 0x00FF00FF);
  rounded->look.radius = 30;
  // The height of 101 gives the gradient a middle row: it covers rows 20 to 120, and row 70 has
  // fifty on either side, so it should be half way, 0x80.
  auto gradient = panel(260, 20, 100, 101, 0xFFFFFFFF);
  gradient->look.gradient = 0x000000FF;
  auto hidden = panel(380, 20, 100, 100, 0xFFFFFFFF);
  hidden->visible = false;
  auto clear = panel(500, 20, 100, 100, 0xFFFFFFFF);
  clear->alpha = 0;
  auto faded = Element::make("faded", Kind::Panel, 620, 20, 100, 100);
  faded->alpha = 0.5;
  // 0x80 of 0xFF is about 0.5, and the parent's 0.5 makes it 0.25. White at a quarter over black
  // is about 64, the 0x40 expected below.
  faded->addChild(panel(0, 0, 100, 100, 0xFFFFFF80));  // half of a half
  auto bar = panel(20, 200, 200, 20, 0x0000FFFF);
  // The left side stays where it is, so the bar covers x 20 to 120 instead of 220: 110 is lit and
  // 130 is not.
  bar->scaleX = 0.5;
  auto frame = Element::make("frame", Kind::Panel, 300, 200, 100, 100);
  frame->look.clip = true;
  // Uncut, the child would run from x 350 to 650. The frame ends at 400, so 380 shows it and 420
  // does not.
  frame->addChild(panel(50, 0, 300, 100, 0xFFFF00FF));
  auto outlined = panel(500, 200, 100, 100, 0x000000FF);
  outlined->look.border = 0xFFFFFFFF;
  outlined->look.borderWidth = 4;
  for (const auto& e : {flat, rounded, gradient, hidden, clear, faded, bar, frame, outlined})
    stage.add(e);
  Shot shot(stage);

  EXPECT_TRUE(near(shot.at(70, 70), 0xFF0000));
  EXPECT_TRUE(near(shot.at(20, 20), 0xFF0000)) << "a square corner is filled";
  EXPECT_TRUE(near(shot.at(190, 70), 0x00FF00));
  EXPECT_TRUE(near(shot.at(141, 21), 0x000000)) << "a round corner is cut";
  EXPECT_TRUE(near(shot.at(310, 20), 0xFFFFFF, 6)) << "the gradient starts at the fill";
  EXPECT_TRUE(near(shot.at(310, 70), 0x808080, 6));
  EXPECT_TRUE(near(shot.at(310, 120), 0x000000, 6)) << "and ends at its own colour";
  EXPECT_TRUE(near(shot.at(430, 70), 0x000000)) << "hidden";
  EXPECT_TRUE(near(shot.at(550, 70), 0x000000)) << "alpha 0";
  EXPECT_TRUE(near(shot.at(670, 70), 0x404040, 4)) << "alpha multiplies down the tree";
  EXPECT_TRUE(near(shot.at(110, 210), 0x0000FF)) << "a bar is drawn scaled by scaleX";
  EXPECT_TRUE(near(shot.at(130, 210), 0x000000));
  EXPECT_TRUE(near(shot.at(380, 250), 0xFFFF00));
  EXPECT_TRUE(near(shot.at(420, 250), 0x000000)) << "a child is cut to a clipping parent";
  EXPECT_TRUE(near(shot.at(502, 250), 0xFFFFFF)) << "the border lies inside the box";
  EXPECT_TRUE(near(shot.at(506, 250), 0x000000));
}

TEST(ScreenshotRender, NothingShownLeavesTheBackdrop) {
  Stage stage;
  Shot shot(stage);
  EXPECT_TRUE(near(shot.at(0, 0), kStageBackdrop));
  EXPECT_TRUE(near(shot.at(959, 639), kStageBackdrop));
}

TEST(ScreenshotRender, TextsStayInTheirBoxesAndTheFocusedInputShowsItsCaret) {
  Stage stage;
  stage.add(panel(0, 0, 960, 640, 0x000000FF));
  auto label = Element::make("label", Kind::Text, 100, 100, 80, 30);
  label->setText(std::string(60, 'W'));  // far too long even when set smaller
  label->setTextColour(0xFFFFFF);
  auto field = Element::make("field", Kind::Input, 100, 200, 300, 40);
  field->look.padding = 8;
  field->setText("");
  stage.add(label);
  stage.add(field);
  // Has to come before the Shot, which draws the focus as it stands then.
  stage.focus(field.get());
  Shot shot(stage);

  // The right and bottom limits are left out, so 100 to 180 is exactly the label's 80 columns and
  // 180 is the first column outside. Red above 128 counts as ink, which passes over the faint
  // edges of letters.
  auto inked = [&](int x0, int x1, int y0, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += shot.at(x, y).r > 128;
    return count;
  };
  EXPECT_GT(inked(100, 180, 100, 130), 100) << "the text is drawn";
  EXPECT_EQ(inked(180, 400, 95, 135), 0) << "and cut at its box";
  // The padding of 8 puts the start of the text at x 108, within the columns counted here.
  EXPECT_GT(inked(105, 112, 205, 235), 10) << "the caret stands at the start of the empty field";
  EXPECT_EQ(inked(120, 400, 200, 240), 0);
}

TEST(ScreenshotRender, AGlowingRowLightsItsSurroundings) {
  Stage stage;
  stage.add(panel(0, 0, 960, 640, 0x000000FF));
  auto row = panel(100, 100, 300, 40, 0x203040FF);
  row->look.radius = 10;
  stage.add(row);
  Shot plain(stage);
  // The stage holds this very element, so the change shows in the next Shot, while plain is
  // already drawn. The pixel at y 95 is five above the row's top.
  row->setGlow(true);
  Shot glowing(stage);
  EXPECT_TRUE(near(plain.at(250, 95), 0x000000));
  EXPECT_GT(glowing.at(250, 95).r, 60) << "a white halo above the row";
  EXPECT_TRUE(near(glowing.at(250, 120), 0x203040)) << "the row itself keeps its colour";
}

namespace {

// Output sizes the stage is fitted into, as windows of those sizes show it; at each of these
// scales the whole stage pixels of the boxes below land on whole output pixels.
struct Output {
  int w, h;
  // The smaller of w / 960 and h / 640, with the spare room halved: 1000 x 640 gives 1, and 40
  // spare columns put the stage at 20.
  double scale;   // output pixels per stage pixel
  int left, top;  // where the stage lands
};
constexpr Output kOutputs[] = {
    {960, 640, 1, 0, 0},   {1920, 1280, 2, 0, 0}, {1440, 960, 1.5, 0, 0},
    {1000, 640, 1, 20, 0}, {960, 700, 1, 0, 30},
};

std::string describe(const Output& o) {
  return std::to_string(o.w) + "x" + std::to_string(o.h);
}

}  // namespace

TEST(ScreenshotRender, AFullStagePanelCoversEveryPixelOfItsEdges) {
  // A gradient panel over a white one: any pixel of the gradient's edge left uncovered or half
  // covered shows white through.
  Stage stage;
  stage.add(panel(0, 0, 960, 640, 0xFFFFFFFF));
  auto top = panel(0, 0, 960, 640, 0xFF0000FF);
  top->look.gradient = 0x800000FF;
  stage.add(top);
  // Green and blue give the white away, since white is full in red too. Red may go down to the
  // gradient's lower end, 0x80, less 3 for rounding.
  auto redAndOpaque = [](Rgb p) { return p.r >= 0x80 - 3 && p.g <= 3 && p.b <= 3; };
  std::vector<Output> outputs(std::begin(kOutputs), std::end(kOutputs));
  // Added for this test alone: the whole stage fits, 960 * 1.25 = 1200, but a side of 10 would be
  // 12.5 output pixels, which the exact counts in the next test could not take.
  outputs.push_back({1200, 800, 1.25, 0, 0});
  for (const Output& o : outputs) {
    Shot shot(stage, o.w, o.h);
    int right = o.left + static_cast<int>(960 * o.scale) - 1;
    int bottom = o.top + static_cast<int>(640 * o.scale) - 1;
    int uncovered = 0;
    for (int x = o.left; x <= right; ++x)
      uncovered += !redAndOpaque(shot.at(x, o.top)) + !redAndOpaque(shot.at(x, bottom));
    for (int y = o.top; y <= bottom; ++y)
      uncovered += !redAndOpaque(shot.at(o.left, y)) + !redAndOpaque(shot.at(right, y));
    EXPECT_EQ(uncovered, 0) << describe(o) << ", bottom right " << shot.at(right, bottom).r << ","
                            << shot.at(right, bottom).g << "," << shot.at(right, bottom).b;
  }
}

TEST(ScreenshotRender, ABoxOnWholePixelsCoversExactlyItsPixels) {
  // A 10 x 10 box (and a bordered one beside it) at whole stage pixels; every scale of the
  // outputs puts their sides on pixel boundaries.
  Stage stage;
  stage.add(panel(0, 0, 960, 640, 0x000000FF));
  stage.add(panel(100, 100, 10, 10, 0xFFFFFFFF));
  auto frame = Element::make("frame", Kind::Panel, 200, 100, 10, 10);
  frame->look.border = 0xFFFFFFFF;
  frame->look.borderWidth = 2;
  stage.add(frame);
  for (const Output& o : kOutputs) {
    Shot shot(stage, o.w, o.h);
    // Five stage pixels are left around the box, so spilling over a side is counted too. At scale
    // 1.5 the start, 142.5, is cut to 142 and the area reaches 171, which still holds the box at
    // 150 to 164.
    auto lit = [&](int sx) {
      // The pixels of a 20 x 20 stage area around the box at sx, 100: how many are lit, and
      // how many of those are not fully white.
      int count = 0, partial = 0;
      int x0 = o.left + static_cast<int>((sx - 5) * o.scale);
      int y0 = o.top + static_cast<int>(95 * o.scale);
      int span = static_cast<int>(20 * o.scale);
      for (int y = y0; y < y0 + span; ++y) {
        for (int x = x0; x < x0 + span; ++x) {
          Rgb p = shot.at(x, y);
          if (p.r == 0 && p.g == 0 && p.b == 0) continue;
          ++count;
          partial += !(p.r == 255 && p.g == 255 && p.b == 255);
        }
      }
      return std::pair{count, partial};
    };
    // At 1.5 a stage pixel covers 2.25 output pixels, so the filled box has 225. The border, 2
    // wide, leaves 6 x 6 of the 10 x 10 empty: 100 - 36 = 64 stage pixels, or 144 here.
    double px = o.scale * o.scale;  // output pixels a stage pixel covers
    EXPECT_EQ(lit(100), std::pair(static_cast<int>(100 * px), 0)) << describe(o);
    EXPECT_EQ(lit(200), std::pair(static_cast<int>(64 * px), 0)) << describe(o) << ", the border";
  }
}

TEST(ScreenshotRender, SidesBetweenPixelsAndRoundCornersFadeEvenly) {
  Stage stage;
  stage.add(panel(0, 0, 960, 640, 0x000000FF));
  // Runs from x 100.5 to 110.5, so columns 100 and 110 are half covered and the nine between them
  // fully.
  stage.add(panel(100.5, 100, 10, 10, 0xFFFFFFFF));
  auto round = panel(200, 100, 40, 40, 0xFFFFFFFF);
  round->look.radius = 12;
  stage.add(round);
  Shot shot(stage);

  EXPECT_TRUE(near(shot.at(100, 105), 0x808080, 4)) << "half of the first column is covered";
  EXPECT_TRUE(near(shot.at(101, 105), 0xFFFFFF));
  EXPECT_TRUE(near(shot.at(110, 105), 0x808080, 4)) << "and half of the one past the last";
  EXPECT_TRUE(near(shot.at(105, 99), 0x000000)) << "while the whole-pixel top stays sharp";
  EXPECT_TRUE(near(shot.at(105, 100), 0xFFFFFF));

  // The round box: sharp straight sides, corners fading over several pixels, and the four
  // corners alike (nothing leans towards the top left).
  for (auto [x, y] : {std::pair{200, 120}, {239, 120}, {220, 100}, {220, 139}})
    EXPECT_TRUE(near(shot.at(x, y), 0xFFFFFF)) << x << "," << y;
  for (auto [x, y] : {std::pair{199, 120}, {240, 120}, {220, 99}, {220, 140}})
    EXPECT_TRUE(near(shot.at(x, y), 0x000000)) << x << "," << y;
  EXPECT_TRUE(near(shot.at(200, 100), 0x000000)) << "the corner is cut";
  // A hard-edged corner would have only black and white pixels and leave this at 0, so the values
  // well between the two are counted.
  int fading = 0;
  for (int dy = 0; dy < 12; ++dy) {
    for (int dx = 0; dx < 12; ++dx) {
      int v = shot.at(200 + dx, 100 + dy).r;
      fading += v > 8 && v < 247;
      // The box covers 200 to 239 and 100 to 139, so 239 - dx and 139 - dy mirror the top left
      // corner onto the others. The values must be equal, with no slack.
      EXPECT_EQ(shot.at(239 - dx, 100 + dy).r, v) << dx << "," << dy;
      EXPECT_EQ(shot.at(200 + dx, 139 - dy).r, v) << dx << "," << dy;
      EXPECT_EQ(shot.at(239 - dx, 139 - dy).r, v) << dx << "," << dy;
    }
  }
  EXPECT_GE(fading, 12) << "a smooth arc, not a staircase";
}

// The renderer behind screenshots and the window, looked at pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "sdl/renderer.h"

using namespace qx::display;

namespace {

struct Rgb {
  int r, g, b;
};

class Shot {
 public:
  explicit Shot(const Stage& stage) {
    std::string error;
    ok = qx::sdl::renderStageToPixels(stage, pixels, &error);
    EXPECT_TRUE(ok) << error;
    EXPECT_EQ(pixels.size(), 960U * 640U);
  }
  Rgb at(int x, int y) const {
    if (!ok) return {-1, -1, -1};
    std::uint32_t p = pixels[static_cast<std::size_t>(y) * 960 + static_cast<std::size_t>(x)];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
  }
  bool ok = false;
  std::vector<std::uint32_t> pixels;
};

// Within a few steps of the colour (blending rounds).
::testing::AssertionResult near(Rgb got, std::uint32_t rgb, int slack = 3) {
  Rgb want{static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
           static_cast<int>(rgb & 0xFF)};
  if (std::abs(got.r - want.r) <= slack && std::abs(got.g - want.g) <= slack &&
      std::abs(got.b - want.b) <= slack)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << got.r << "," << got.g << "," << got.b
                                       << ", want " << want.r << "," << want.g << "," << want.b;
}

constexpr std::uint32_t kStageBackdrop = 0x060D1B;

ElementPtr panel(double x, double y, double w, double h, std::uint32_t rgba) {
  auto e = Element::make("p", Kind::Panel, x, y, w, h);
  e->look.fill = rgba;
  return e;
}

}  // namespace

TEST(ScreenshotRender, BoxesFillsAndTheirTree) {
  Stage stage;
  stage.add(panel(0, 0, 960, 640, 0x000000FF));
  auto flat = panel(20, 20, 100, 100, 0xFF0000FF);
  auto rounded = panel(140, 20, 100, 100, 0x00FF00FF);
  rounded->look.radius = 30;
  auto gradient = panel(260, 20, 100, 101, 0xFFFFFFFF);
  gradient->look.gradient = 0x000000FF;
  auto hidden = panel(380, 20, 100, 100, 0xFFFFFFFF);
  hidden->visible = false;
  auto clear = panel(500, 20, 100, 100, 0xFFFFFFFF);
  clear->alpha = 0;
  auto faded = Element::make("faded", Kind::Panel, 620, 20, 100, 100);
  faded->alpha = 0.5;
  faded->addChild(panel(0, 0, 100, 100, 0xFFFFFF80));  // half of a half
  auto bar = panel(20, 200, 200, 20, 0x0000FFFF);
  bar->scaleX = 0.5;
  auto frame = Element::make("frame", Kind::Panel, 300, 200, 100, 100);
  frame->look.clip = true;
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
  stage.focus(field.get());
  Shot shot(stage);

  auto inked = [&](int x0, int x1, int y0, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += shot.at(x, y).r > 128;
    return count;
  };
  EXPECT_GT(inked(100, 180, 100, 130), 100) << "the text is drawn";
  EXPECT_EQ(inked(180, 400, 95, 135), 0) << "and cut at its box";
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
  row->setGlow(true);
  Shot glowing(stage);
  EXPECT_TRUE(near(plain.at(250, 95), 0x000000));
  EXPECT_GT(glowing.at(250, 95).r, 60) << "a white halo above the row";
  EXPECT_TRUE(near(glowing.at(250, 120), 0x203040)) << "the row itself keeps its colour";
}

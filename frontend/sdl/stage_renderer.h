// Draws the stage's element tree with an SDL renderer: the window's, or a software renderer on
// an off-screen surface for screenshots. Every element is drawn in tree order (the last child
// on top): its glow, fill (flat, gradient or soft), picture, border and text, then its children,
// cut to its box when it clips. Alpha multiplies down the tree.
#pragma once
#include <SDL.h>

#include <string>

#include "platform/display/stage.h"
#include "sdl/painter.h"
#include "sdl/picture_cache.h"
#include "sdl/text_cache.h"

namespace qx::sdl {

// Where the stage lands in the output: a stage point p lands at p * scale + offset, in output
// pixels (the window's drawable, larger than its size on a high-density screen).
struct View {
  float scale = 1;
  float offsetX = 0, offsetY = 0;
};

// The stage's place in an output of w x h pixels: scaled to fit, centred, letterboxed.
View fitStage(int w, int h);

class StageRenderer {
 public:
  explicit StageRenderer(SDL_Renderer* renderer);

  // False when the fonts could not be loaded.
  bool ok() const { return texts_.ok(); }
  const std::string& error() const { return texts_.error(); }

  // Draws the stage over the stage's area of the output. caretShown: the focused input shows
  // its caret (the window blinks it).
  void draw(const display::Stage& stage, const View& view, bool caretShown);
  // The renderer lost its textures (a device reset): they are made again when needed.
  void lostTextures();

 private:
  void element(const display::Element& e, double originX, double originY, float alpha);
  void own(const display::Element& e, const Box& box, float alpha);
  void text(const display::Element& e, const Box& box, float alpha, bool glyphGlow);
  void setClip(const SDL_Rect& clip);
  Box toOutput(double x, double y, double w, double h) const;

  SDL_Renderer* renderer_;
  Painter painter_;
  TextCache texts_;
  PictureCache pictures_;
  View view_;
  SDL_Rect clip_{};
  const display::Element* focused_ = nullptr;
  bool caretShown_ = false;
};

}  // namespace qx::sdl

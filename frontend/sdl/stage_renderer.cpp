/*
 * Paints the element tree in output pixels, parents before children so that children land on top.
 * draw sets the view, focus and caret state for the frame, and element then walks the tree depth
 * first, carrying down the summed origin and the multiplied alpha. For an element that reaches the
 * clip, own paints the box layers and hands any text on to text. clip_ mirrors the renderer's clip
 * rectangle, so code that narrows it must put the saved one back before siblings are drawn.
 */
#include "sdl/stage_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qx::sdl {
namespace {

using display::Align;
using display::Element;
using display::Kind;
using display::VAlign;

// What shows where nothing covers the stage.
constexpr std::uint32_t kBackdrop = 0x060D1BFF;
// How far a glow reaches beyond its element, in stage pixels.
constexpr float kGlowSpread = 10;
// Output coordinates are kept within this range, so a stray huge box cannot overflow the
// rasteriser; nothing visible lies that far out.
constexpr float kFar = 16384;

bool finite(double v) {
  return std::isfinite(v);
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
  return out;
}

SDL_Rect pixelRect(const Box& b) {
  int x0 = static_cast<int>(std::lround(b.x)), y0 = static_cast<int>(std::lround(b.y));
  int x1 = static_cast<int>(std::lround(b.x + b.w)), y1 = static_cast<int>(std::lround(b.y + b.h));
  return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool overlaps(const Box& b, const SDL_Rect& r, float margin) {
  return b.x - margin < r.x + r.w && b.x + b.w + margin > r.x && b.y - margin < r.y + r.h &&
         b.y + b.h + margin > r.y;
}

// Draws something of its own on its box (and so glows around it rather than around its text).
bool drawsBox(const Element& e) {
  return e.look.fill != 0 || e.look.border != 0 || !e.look.picture.empty();
}

}  // namespace

// The smaller ratio wins so that the whole stage fits: 1920 x 1080 for the 960 x 640 stage gives
// min(2, 1.6875), a drawn width of 1620 and an offsetX of 150.
View fitStage(int w, int h) {
  View v;
  v.scale = static_cast<float>(std::min(w / display::kStageWidth, h / display::kStageHeight));
  if (!(v.scale > 0)) v.scale = 1;
  v.offsetX = std::round((w - static_cast<float>(display::kStageWidth) * v.scale) / 2);
  v.offsetY = std::round((h - static_cast<float>(display::kStageHeight) * v.scale) / 2);
  return v;
}

StageRenderer::StageRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), painter_(renderer), texts_(renderer), pictures_(renderer) {}

void StageRenderer::lostTextures() {
  texts_.clear();
  pictures_.clear();
}

Box StageRenderer::toOutput(double x, double y, double w, double h) const {
  // A bar scaled below zero is drawn to the left of its origin.
  if (w < 0) {
    // The left edge moves and the width turns positive: x 100 with w -30 becomes x 70 with w 30.
    x += w;
    w = -w;
  }
  float s = view_.scale;
  float x0 = std::clamp(static_cast<float>(x) * s + view_.offsetX, -kFar, kFar);
  float y0 = std::clamp(static_cast<float>(y) * s + view_.offsetY, -kFar, kFar);
  float x1 = std::clamp(static_cast<float>(x + w) * s + view_.offsetX, -kFar, kFar);
  float y1 = std::clamp(static_cast<float>(y + h) * s + view_.offsetY, -kFar, kFar);
  return Box{x0, y0, x1 - x0, y1 - y0};
}

// Changes clip_ and the renderer together: culling here reads the one, SDL and Painter::cover the
// other.
void StageRenderer::setClip(const SDL_Rect& clip) {
  clip_ = clip;
  SDL_RenderSetClipRect(renderer_, &clip_);
}

void StageRenderer::draw(const display::Stage& stage, const View& view, bool caretShown) {
  view_ = view;
  focused_ = stage.focused();
  caretShown_ = caretShown;
  SDL_Rect stageRect = pixelRect(toOutput(0, 0, display::kStageWidth, display::kStageHeight));
  setClip(stageRect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kBackdrop >> 24, (kBackdrop >> 16) & 0xFF,
                         (kBackdrop >> 8) & 0xFF, 0xFF);
  SDL_RenderFillRect(renderer_, &stageRect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The walk starts at the root's children, so the root's own look, position and alpha have no
  // effect.
  for (const auto& child : stage.root().children()) element(*child, 0, 0, 1);
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.endFrame();
}

void StageRenderer::element(const Element& e, double originX, double originY, float alpha) {
  if (!e.visible || !finite(e.x) || !finite(e.y) || !finite(e.alpha)) return;
  // An element at alpha 0 still takes touches but shows nothing, and neither do its children.
  alpha *= static_cast<float>(std::clamp(e.alpha, 0.0, 1.0));
  // Below 1/512 the alpha rounds to 0 of 255, so the whole subtree can be skipped.
  if (alpha < 1.0F / 512) return;
  double x = originX + e.x, y = originY + e.y;
  // An element without a finite size paints nothing itself, but its children still need only its
  // position and are drawn.
  bool sized = finite(e.width) && finite(e.height) && finite(e.scaleX);
  Box box = sized ? toOutput(x, y, e.drawnWidth(), e.height) : Box{};
  // The margin keeps an element just outside the clip whose glow reaches in. Children are walked
  // either way, since they may lie outside their parent's box.
  if (sized && overlaps(box, clip_, kGlowSpread * view_.scale)) own(e, box, alpha);
  if (e.children().empty()) return;
  SDL_Rect saved = clip_;
  if (e.look.clip) {
    if (!sized) return;
    // Cutting against the current clip means nested clips can only shrink the visible area; an
    // empty cut ends the subtree before anything has to be restored.
    SDL_Rect cut = intersect(clip_, pixelRect(box));
    if (cut.w <= 0 || cut.h <= 0) return;
    setClip(cut);
  }
  for (const auto& child : e.children()) element(*child, x, y, alpha);
  if (e.look.clip) setClip(saved);
}

// The order of the steps is the stacking order: halo, fill, picture, border, rim, then text on
// top.
void StageRenderer::own(const Element& e, const Box& box, float alpha) {
  const display::Look& look = e.look;
  float s = view_.scale;
  float radius = look.radius * s;
  bool boxed = drawsBox(e);
  // Text without a box glows around its letters, which text() draws; any other glow gets the halo
  // here.
  bool glyphGlow = e.glow && !boxed && !e.text().empty();
  if (e.glow && !glyphGlow) {
    // The highlight of a tapped row: a soft halo around it and a bright rim.
    painter_.halo(box, radius, kGlowSpread * s, look.glowColour, alpha * 0.8F);
  }
  if (look.fill != 0) {
    Paint paint{look.fill, look.gradient != 0 ? look.gradient : look.fill, alpha};
    painter_.fill(box, radius, paint, look.soft * s);
  }
  if (!look.picture.empty()) {
    if (SDL_Texture* picture = pictures_.get(look.picture)) {
      if (radius > 0) {
        painter_.fillTextured(box, radius, picture, alpha);
      } else {
        // The cached texture is shared by every element showing this picture, so its alpha is set
        // anew for each copy.
        SDL_SetTextureAlphaMod(picture, static_cast<Uint8>(std::lround(alpha * 255)));
        SDL_FRect dst{box.x, box.y, box.w, box.h};
        SDL_RenderCopyF(renderer_, picture, nullptr, &dst);
      }
    }
  }
  if (look.border != 0 && look.borderWidth > 0)
    painter_.stroke(box, radius, look.borderWidth * s, look.border, alpha);
  if (e.glow && boxed) {
    // The rim reaches a pixel past the box, over the seam between the halo and the fill.
    Box rim{box.x - s, box.y - s, box.w + 2 * s, box.h + 2 * s};
    // At scale 1 the rim starts one pixel outside the box and is 3 wide, so it covers two pixels
    // inside.
    painter_.stroke(rim, radius + s, 3 * s, look.glowColour, alpha * 0.9F);
  }
  // The caret alone is reason enough to call text(), so an empty focused input still shows where
  // typing starts.
  bool caret = e.kind == Kind::Input && &e == focused_ && caretShown_;
  if (!e.text().empty() || caret) text(e, box, alpha, glyphGlow);
}

void StageRenderer::text(const Element& e, const Box& box, float alpha, bool glyphGlow) {
  const display::Look& look = e.look;
  float s = view_.scale;
  bool input = e.kind == Kind::Input;
  bool focused = input && &e == focused_;
  float pad = std::max(0.0F, look.padding * s);
  float left = box.x + pad, right = box.x + box.w - pad;
  float room = right - left;
  TextRequest rq;
  rq.pixelSize = std::max(1, static_cast<int>(std::lround(look.fontSize * s)));
  rq.bold = look.bold;
  rq.align = look.align == Align::Center ? 1 : look.align == Align::Right ? 2 : 0;
  // An input that does not wrap gets no width limit: its full image is needed so that the end can
  // be scrolled into view below.
  if (look.wrap && room >= 1) {
    rq.wrapWidth = static_cast<int>(room);
  } else if (!input && room >= 1) {
    rq.maxWidth = static_cast<int>(room);
  }
  const TextImage* img = texts_.get(e.text(), rq);
  // Without an image, as may happen for an empty input, the font's line height stands in so the
  // caret still has a place and a size.
  int lineH = img ? img->lineHeight : texts_.lineHeight(rq.pixelSize, rq.bold);
  float tw = img ? static_cast<float>(img->w) : 0;
  float th = img ? static_cast<float>(img->h) : static_cast<float>(lineH);
  float caretW = std::max(1.0F, std::round(1.5F * s));
  float tx = look.align == Align::Center  ? left + (room - tw) / 2
             : look.align == Align::Right ? right - tw
                                          : left;
  // A focused input longer than its box shows its end, where the typing goes on.
  if (focused && tw + caretW > room) tx = right - tw - caretW;
  float ty = look.valign == VAlign::Top      ? box.y
             : look.valign == VAlign::Bottom ? box.y + box.h - th
                                             : box.y + (box.h - th) / 2;
  // Whole-pixel positions, with the image drawn at its own size, keep the letters from being
  // blurred by resampling.
  tx = std::round(tx);
  ty = std::round(ty);

  // Text stays within its box from side to side (an input within its padding).
  SDL_Rect saved = clip_;
  // A box without width sets no side limits, so its text is cut only by the current clip. The band
  // takes its top and height from the clip, so text taller than its box is not cut to it.
  if (box.w > 0) {
    Box band = input ? Box{left, clip_.y * 1.0F, room, clip_.h * 1.0F}
                     : Box{box.x, clip_.y * 1.0F, box.w, clip_.h * 1.0F};
    SDL_Rect cut = intersect(clip_, pixelRect(band));
    if (cut.w <= 0 || cut.h <= 0) return;
    setClip(cut);
  }
  std::uint32_t rgb = e.textColour();
  if (img) {
    SDL_FRect dst{tx, ty, tw, th};
    if (glyphGlow) {
      // A text on its own glows around its letters.
      std::uint32_t g = look.glowColour;
      SDL_SetTextureColorMod(img->texture, g >> 24, (g >> 16) & 0xFF, (g >> 8) & 0xFF);
      float ga = alpha * static_cast<float>(g & 0xFF) / 255;
      // Each ring stamps the image in eight directions, 45 degrees apart, and wider rings are
      // fainter. At scale 1 the first diagonal offset, 0.707, rounds to a full pixel.
      for (auto [r, strength] : {std::pair{1.0F * s, 0.3F}, {2.2F * s, 0.18F}, {3.5F * s, 0.1F}}) {
        SDL_SetTextureAlphaMod(img->texture, static_cast<Uint8>(std::lround(ga * 255 * strength)));
        for (int k = 0; k < 8; ++k) {
          float a = static_cast<float>(k) * 0.785398F;
          SDL_FRect d{dst.x + std::round(r * std::cos(a)), dst.y + std::round(r * std::sin(a)),
                      dst.w, dst.h};
          SDL_RenderCopyF(renderer_, img->texture, nullptr, &d);
        }
      }
    }
    // Colour and alpha stay on the texture between copies, so both must be set again after the
    // glow. This colour is 0xRRGGBB, whereas the glow's carries alpha in its low byte.
    SDL_SetTextureColorMod(img->texture, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    SDL_SetTextureAlphaMod(img->texture, static_cast<Uint8>(std::lround(alpha * 255)));
    SDL_RenderCopyF(renderer_, img->texture, nullptr, &dst);
  }
  if (focused && caretShown_) {
    // The caret is four fifths of a line high and centred in it: a line of 30 gives 24, starting 3
    // down.
    float ch = std::round(static_cast<float>(lineH) * 0.8F);
    // In an image of several lines the caret belongs to the last one.
    float cy = img && img->h > lineH ? ty + th - lineH : ty;
    Box caretBox{tx + tw + std::round(s), cy + std::round((static_cast<float>(lineH) - ch) / 2),
                 caretW, ch};
    // Paint wants 0xRRGGBBAA, so the text colour moves up a byte and gets full alpha; the
    // element's alpha is applied separately.
    std::uint32_t c = (rgb << 8) | 0xFF;
    painter_.fill(caretBox, 0, Paint{c, c, alpha});
  }
  setClip(saved);
}

}  // namespace qx::sdl

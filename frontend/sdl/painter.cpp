#include "sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace qx::sdl {
namespace {

// 1 at t = 0 falling smoothly to 0 at t = 1: the profile of soft edges and halos.
float fade(float t) {
  return 1 - t * t * (3 - 2 * t);
}

std::uint8_t channel(std::uint32_t c, int shift) {
  return (c >> shift) & 0xFF;
}

// Points a rounded corner of that radius needs to look round: the chords stay within a
// twentieth of a pixel of the arc.
int segmentsFor(float radius) {
  if (radius <= 0.25F) return 1;
  float step = 2 * std::acos(std::max(0.0F, 1 - 0.05F / radius));
  return std::clamp(static_cast<int>(std::ceil(0.5F * std::numbers::pi_v<float> / step)) + 1, 2,
                    64);
}

// The share of the pixel at column px, row py that the rounded box covers: exact along the
// straight sides, and at a round corner one minus how far the pixel's centre lies outside the
// arc, within a pixel.
float covered(const Box& b, float radius, int px, int py) {
  float x = static_cast<float>(px), y = static_cast<float>(py);
  float across = std::clamp(std::min(x + 1, b.x + b.w) - std::max(x, b.x), 0.0F, 1.0F);
  float down = std::clamp(std::min(y + 1, b.y + b.h) - std::max(y, b.y), 0.0F, 1.0F);
  float share = across * down;
  if (radius > 0 && share > 0) {
    // The nearest point of the box shrunk by the radius: away from the centre only in a corner.
    float mx = x + 0.5F, my = y + 0.5F;
    float kx = std::min(std::max(mx, b.x + radius), b.x + b.w - radius);
    float ky = std::min(std::max(my, b.y + radius), b.y + b.h - radius);
    if (mx != kx && my != ky) {
      float dx = mx - kx, dy = my - ky;
      float arc = radius + 0.5F - std::sqrt(dx * dx + dy * dy);
      share = std::min(share, std::clamp(arc, 0.0F, 1.0F));
    }
  }
  return share;
}

// The columns of row py where the rounded box's share may change from one pixel to the next,
// as [from, to) pairs: around its left and right sides, and in a corner's rows around the arc.
// Between them the share stays the same.
void changing(const Box& b, float radius, int py, std::vector<std::pair<int, int>>& out) {
  float my = static_cast<float>(py) + 0.5F;
  float right = b.x + b.w;
  float leftFrom = b.x - 0.5F, leftTo = b.x + 0.5F;  // pixel centres, not columns
  float rightFrom = right - 0.5F, rightTo = right + 0.5F;
  float dy = radius > 0 ? std::max({b.y + radius - my, my - (b.y + b.h - radius), 0.0F}) : 0;
  if (dy > 0) {
    // In a corner's rows only the centres within half a pixel of the arc, between the circles
    // of radius +- 0.5: those further out are dark, those further in fully lit (and so is any
    // pixel the side crosses, had it its centre further in).
    auto half = [&](float r) { return dy < r ? std::sqrt(r * r - dy * dy) : 0.0F; };
    float outer = half(radius + 0.5F), inner = half(radius - 0.5F);
    leftFrom = b.x + radius - outer;
    leftTo = b.x + radius - inner;
    rightFrom = right - radius + inner;
    rightTo = right - radius + outer;
  }
  // The columns of those centres, and a pixel to spare on either hand.
  auto column = [](float centre) { return static_cast<int>(std::floor(centre - 0.5F)); };
  out.emplace_back(column(leftFrom) - 1, column(leftTo) + 2);
  out.emplace_back(column(rightFrom) - 1, column(rightTo) + 2);
}

// Rings from offset `from` (alpha 1) to `to` (alpha 0) along the fade profile.
std::vector<float> fadeSteps(float from, float to, int steps) {
  std::vector<float> out;
  for (int i = 0; i <= steps; ++i)
    out.push_back(from + (to - from) * static_cast<float>(i) / steps);
  return out;
}

}  // namespace

SDL_Color Painter::colourAt(const Box& box, const Paint& paint, float y, float alpha) const {
  float t = box.h > 0 ? std::clamp((y - box.y) / box.h, 0.0F, 1.0F) : 0;
  auto mix = [&](int shift) {
    float a = channel(paint.top, shift);
    float b = channel(paint.bottom, shift);
    return a + (b - a) * t;
  };
  float a = mix(0) * paint.alpha * alpha;
  return SDL_Color{static_cast<Uint8>(std::lround(mix(24))),
                   static_cast<Uint8>(std::lround(mix(16))),
                   static_cast<Uint8>(std::lround(mix(8))),
                   static_cast<Uint8>(std::lround(std::clamp(a, 0.0F, 255.0F)))};
}

void Painter::outline(const Box& box, float radius, float offset, int segs,
                      std::vector<SDL_FPoint>& out) {
  float x0 = box.x - offset, x1 = box.x + box.w + offset;
  float y0 = box.y - offset, y1 = box.y + box.h + offset;
  // A box shrunk past its middle is a line or a point at the middle.
  if (x1 < x0) x0 = x1 = box.x + box.w / 2;
  if (y1 < y0) y0 = y1 = box.y + box.h / 2;
  float r = std::max(0.0F, radius + offset);
  r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
  const float corners[4][3] = {{x0 + r, y0 + r, std::numbers::pi_v<float>},
                               {x1 - r, y0 + r, 1.5F * std::numbers::pi_v<float>},
                               {x1 - r, y1 - r, 0},
                               {x0 + r, y1 - r, 0.5F * std::numbers::pi_v<float>}};
  for (const auto& c : corners) {
    for (int i = 0; i < segs; ++i) {
      float a = c[2] + (segs == 1 ? 0.25F : static_cast<float>(i) / (segs - 1)) * 0.5F *
                           std::numbers::pi_v<float>;
      out.push_back({c[0] + r * std::cos(a), c[1] + r * std::sin(a)});
    }
  }
}

void Painter::mesh(const Box& box, float radius, const Paint& paint, const std::vector<Ring>& rings,
                   bool fillCentre) {
  if (rings.empty() || !(box.w > 0) || !(box.h > 0)) return;
  radius = std::clamp(radius, 0.0F, std::min(box.w, box.h) / 2);
  float grow = 0;
  for (const Ring& r : rings) grow = std::max(grow, r.offset);
  int segs = segmentsFor(radius + grow);
  vertices_.clear();
  indices_.clear();
  auto vertex = [&](SDL_FPoint p, float alpha) {
    vertices_.push_back(SDL_Vertex{p, colourAt(box, paint, p.y, alpha), {0, 0}});
  };
  // Triangles without area are left out: collapsed rings and square corners make many, and
  // the software renderer mistakes some pairs of them for rectangles.
  auto triangle = [&](int a, int b, int c) {
    auto same = [&](int i, int j) {
      return std::abs(vertices_[i].position.x - vertices_[j].position.x) < 1e-4F &&
             std::abs(vertices_[i].position.y - vertices_[j].position.y) < 1e-4F;
    };
    if (same(a, b) || same(b, c) || same(a, c)) return;
    indices_.insert(indices_.end(), {a, b, c});
  };
  int n = 0;
  for (std::size_t k = 0; k < rings.size(); ++k) {
    points_.clear();
    outline(box, radius, rings[k].offset, segs, points_);
    n = static_cast<int>(points_.size());
    for (const SDL_FPoint& p : points_) vertex(p, rings[k].alpha);
    if (k == 0) continue;
    int inner = static_cast<int>(k - 1) * n, outer = static_cast<int>(k) * n;
    for (int j = 0; j < n; ++j) {
      int a = inner + j, b = inner + (j + 1) % n, c = outer + j, d = outer + (j + 1) % n;
      triangle(a, c, d);
      triangle(a, d, b);
    }
  }
  if (fillCentre) {
    int centre = static_cast<int>(vertices_.size());
    vertex({box.x + box.w / 2, box.y + box.h / 2}, rings[0].alpha);
    for (int j = 0; j < n; ++j) triangle(centre, j, (j + 1) % n);
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void Painter::cover(const Box& box, float radius, float inset, const Paint& paint,
                    SDL_Texture* texture) {
  if (!(box.w > 0) || !(box.h > 0)) return;
  // The most opaque the fill gets, in steps of alpha: pixels whose shares come out at the same
  // step are drawn alike.
  const float opacity = static_cast<float>(std::max(paint.top & 0xFF, paint.bottom & 0xFF)) *
                        std::clamp(paint.alpha, 0.0F, 1.0F);
  if (!(opacity >= 0.5F)) return;
  radius = std::clamp(radius, 0.0F, std::min(box.w, box.h) / 2);
  // A band leaves out the box shrunk by its width, whose corners are rounded that much less;
  // a band as wide as half the box fills it.
  Box hole{box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset};
  bool banded = inset > 0 && hole.w > 0 && hole.h > 0;
  float holeRadius = banded ? std::clamp(radius - inset, 0.0F, std::min(hole.w, hole.h) / 2) : 0;
  auto step = [&](int px, int py) {
    float s = covered(box, radius, px, py);
    if (banded && s > 0) s -= covered(hole, holeRadius, px, py);
    return static_cast<int>(std::lround(std::max(s, 0.0F) * opacity));
  };

  // Rows further than `reach` inside the top and bottom see only straight sides left and
  // right, so they are all lit as the first of them is.
  const float reach = std::ceil(banded ? std::max(radius, inset) : radius) + 1;
  int x0 = static_cast<int>(std::floor(box.x)), x1 = static_cast<int>(std::ceil(box.x + box.w));
  int y0 = static_cast<int>(std::floor(box.y)), y1 = static_cast<int>(std::ceil(box.y + box.h));
  int yt = static_cast<int>(std::ceil(box.y + reach));
  int yb = static_cast<int>(std::floor(box.y + box.h - reach));
  if (yb <= yt) yt = yb = y1;
  // Likewise the columns further than `reach` inside the left and right: every row is cut
  // where they begin and end, so the middle of the box grows into one quad down the rows.
  int xl = static_cast<int>(std::ceil(box.x + reach));
  int xr = static_cast<int>(std::floor(box.x + box.w - reach));
  if (xr <= xl) xl = xr = x1;
  // Only the pixels that can show are looked at: those within the clip, or the output.
  SDL_Rect shown{0, 0, 0, 0};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_RenderGetClipRect(renderer_, &shown);
  } else {
    SDL_GetRendererOutputSize(renderer_, &shown.w, &shown.h);
  }
  x0 = std::max(x0, shown.x);
  x1 = std::min(x1, shown.x + shown.w);
  y0 = std::max(y0, shown.y);
  y1 = std::min(y1, shown.y + shown.h);
  if (x1 <= x0 || y1 <= y0) return;

  vertices_.clear();
  indices_.clear();
  auto vertex = [&](float x, float y, SDL_Color colour) {
    SDL_Vertex v{{x, y}, colour, {0, 0}};
    if (texture) {
      v.tex_coord.x = std::clamp((x - box.x) / box.w, 0.0F, 1.0F);
      v.tex_coord.y = std::clamp((y - box.y) / box.h, 0.0F, 1.0F);
    }
    vertices_.push_back(v);
  };
  auto quad = [&](const Run& run, int bottom) {
    int at = static_cast<int>(vertices_.size());
    auto l = static_cast<float>(run.from), r = static_cast<float>(run.to);
    auto t = static_cast<float>(run.top), b = static_cast<float>(bottom);
    float share = std::min(1.0F, static_cast<float>(run.step) / opacity);
    SDL_Color above = colourAt(box, paint, t, share), below = colourAt(box, paint, b, share);
    vertex(l, t, above);
    vertex(r, t, above);
    vertex(r, b, below);
    vertex(l, b, below);
    if (!texture) {
      indices_.insert(indices_.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
      return;
    }
    // The software renderer copies two triangles sharing corners that make a rectangle as a
    // picture cut to whole texels, which loses rows thinner than a texel: pictures get
    // triangles of their own.
    vertices_.push_back(vertices_[at]);
    vertices_.push_back(vertices_[at + 2]);
    indices_.insert(indices_.end(), {at, at + 1, at + 2, at + 4, at + 5, at + 3});
  };

  // Row by row, the pixels near the sides one by one and the stretches between them at once,
  // as runs of pixels at the same step; a run the row above had as well grows down instead.
  runs_.clear();
  auto rows = [&](int top, int sample) {
    spans_.clear();
    changing(box, radius, sample, spans_);
    if (banded) changing(hole, holeRadius, sample, spans_);
    spans_.emplace_back(xl, xl);
    spans_.emplace_back(xr, xr);
    std::sort(spans_.begin(), spans_.end());
    row_.clear();
    auto cell = [&](int px, int s) {
      bool cut = px == xl || px == xr;
      if (!row_.empty() && row_.back().step == s && row_.back().to == px && !cut) {
        row_.back().to = px + 1;
      } else {
        row_.push_back(Run{px, px + 1, s, top});
      }
    };
    int px = x0;
    for (auto [from, to] : spans_) {
      from = std::clamp(from, px, x1);
      to = std::clamp(to, from, x1);
      if (px < from) {  // the same all the way to `from`
        cell(px, step(px, sample));
        row_.back().to = from;
      }
      for (px = from; px < to; ++px) cell(px, step(px, sample));
    }
    if (px < x1) {
      cell(px, step(px, sample));
      row_.back().to = x1;
    }
    std::erase_if(row_, [](const Run& r) { return r.step <= 0; });
    std::size_t j = 0;
    for (Run& run : row_) {
      for (; j < runs_.size() && runs_[j].from < run.from; ++j) quad(runs_[j], top);
      if (j < runs_.size() && runs_[j].from == run.from) {
        const Run& above = runs_[j++];
        if (above.to == run.to && above.step == run.step) {
          run.top = above.top;
        } else {
          quad(above, top);
        }
      }
    }
    for (; j < runs_.size(); ++j) quad(runs_[j], top);
    runs_.swap(row_);
  };
  for (int py = y0; py < std::min(yt, y1); ++py) rows(py, py);
  int middle = std::max(yt, y0), below = std::max(std::min(yb, y1), middle);
  if (middle < below) rows(middle, middle);
  for (int py = std::max(below, y0); py < y1; ++py) rows(py, py);
  for (const Run& run : runs_) quad(run, y1);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void Painter::fill(const Box& box, float radius, const Paint& paint, float soft) {
  std::vector<Ring> rings;
  if (soft >= 1) {
    int steps = std::clamp(static_cast<int>(soft / 3), 4, 32);
    std::vector<float> at = fadeSteps(-soft, 0, steps);
    for (int i = 0; i <= steps; ++i) rings.push_back({at[i], fade(static_cast<float>(i) / steps)});
    mesh(box, radius, paint, rings, true);
  } else {
    cover(box, radius, 0, paint);
  }
}

void Painter::fillTextured(const Box& box, float radius, SDL_Texture* texture, float alpha) {
  cover(box, radius, 0, Paint{0xFFFFFFFF, 0xFFFFFFFF, alpha}, texture);
}

void Painter::stroke(const Box& box, float radius, float width, std::uint32_t colour, float alpha) {
  // A line thinner than a pixel lights its pixels by the share it covers, so it looks fainter.
  if (width > 0) cover(box, radius, width, Paint{colour, colour, alpha});
}

void Painter::halo(const Box& box, float radius, float spread, std::uint32_t colour, float alpha) {
  if (!(spread > 0)) return;
  int steps = std::clamp(static_cast<int>(spread / 2), 3, 12);
  std::vector<float> at = fadeSteps(0, spread, steps);
  std::vector<Ring> rings;
  for (int i = 0; i <= steps; ++i) rings.push_back({at[i], fade(static_cast<float>(i) / steps)});
  mesh(box, radius, Paint{colour, colour, alpha}, rings, false);
}

}  // namespace qx::sdl

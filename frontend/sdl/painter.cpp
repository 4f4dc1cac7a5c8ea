#include "sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
                   bool fillCentre, SDL_Texture* texture) {
  if (rings.empty() || !(box.w > 0) || !(box.h > 0)) return;
  radius = std::clamp(radius, 0.0F, std::min(box.w, box.h) / 2);
  float grow = 0;
  for (const Ring& r : rings) grow = std::max(grow, r.offset);
  int segs = segmentsFor(radius + grow);
  vertices_.clear();
  indices_.clear();
  auto vertex = [&](SDL_FPoint p, float alpha) {
    SDL_Vertex v{p, colourAt(box, paint, p.y, alpha), {0, 0}};
    if (texture) {
      v.tex_coord.x = std::clamp((p.x - box.x) / box.w, 0.0F, 1.0F);
      v.tex_coord.y = std::clamp((p.y - box.y) / box.h, 0.0F, 1.0F);
    }
    vertices_.push_back(v);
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
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void Painter::fill(const Box& box, float radius, const Paint& paint, float soft) {
  std::vector<Ring> rings;
  if (soft >= 1) {
    int steps = std::clamp(static_cast<int>(soft / 3), 4, 32);
    std::vector<float> at = fadeSteps(-soft, 0, steps);
    for (int i = 0; i <= steps; ++i) rings.push_back({at[i], fade(static_cast<float>(i) / steps)});
  } else {
    rings = {{-0.5F, 1}, {0.5F, 0}};
  }
  mesh(box, radius, paint, rings, true);
}

void Painter::fillTextured(const Box& box, float radius, SDL_Texture* texture, float alpha) {
  mesh(box, radius, Paint{0xFFFFFFFF, 0xFFFFFFFF, alpha}, {{-0.5F, 1}, {0.5F, 0}}, true, texture);
}

void Painter::stroke(const Box& box, float radius, float width, std::uint32_t colour, float alpha) {
  if (!(width > 0)) return;
  // Lines thinner than a pixel are drawn a pixel wide and fainter.
  float w = std::max(width, 1.0F);
  alpha *= width / w;
  mesh(box, radius, Paint{colour, colour, alpha},
       {{-w - 0.5F, 0}, {-w + 0.5F, 1}, {-0.5F, 1}, {0.5F, 0}}, false);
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

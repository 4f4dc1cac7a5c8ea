// Shapes drawn as triangle meshes through SDL_RenderGeometry, so the same code draws into the
// window and into an off-screen surface: rounded boxes with anti-aliased edges, vertical
// gradients, borders, soft edges and glows. Coordinates are output pixels.
//
// Boxes, pictures and borders are laid out on whole pixels, each lit by the share of it the
// shape covers: a side on a pixel boundary is sharp and covers its pixels fully, a side between
// boundaries and a round corner fade over the pixels they cross. (The software renderer puts
// every corner of a triangle on a whole pixel, so a mesh edge between pixels would drift.)
#pragma once
#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace qx::sdl {

// A box in output pixels.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
};

// A colour as 0xRRGGBBAA with a factor for the alpha (the element's alpha down the tree).
struct Paint {
  std::uint32_t top = 0;     // colour at the top edge of the box
  std::uint32_t bottom = 0;  // colour at the bottom edge (equal to top: a flat colour)
  float alpha = 1;
};

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The box filled, its corners rounded by radius; soft >= 1 fades the fill out towards the
  // edge over that width (a spotlight), otherwise the pixels of the edge are lit by the share
  // the box covers.
  void fill(const Box& box, float radius, const Paint& paint, float soft = 0);
  // A textured box (a picture) with rounded corners; the texture is stretched to the box.
  void fillTextured(const Box& box, float radius, SDL_Texture* texture, float alpha);
  // An outline of the given width drawn inside the box.
  void stroke(const Box& box, float radius, float width, std::uint32_t colour, float alpha);
  // A halo outside the box that fades out over spread pixels.
  void halo(const Box& box, float radius, float spread, std::uint32_t colour, float alpha);

 private:
  // One ring of the mesh: the box grown by offset (negative: shrunk), at an alpha factor.
  struct Ring {
    float offset;
    float alpha;
  };
  // Fills between consecutive rings; with fillCentre the innermost ring is filled as well.
  void mesh(const Box& box, float radius, const Paint& paint, const std::vector<Ring>& rings,
            bool fillCentre);
  // The pixels the rounded box covers, each at its share: the whole box, or with inset > 0
  // only a band of that width inside its edge. The texture, if any, is stretched to the box.
  void cover(const Box& box, float radius, float inset, const Paint& paint,
             SDL_Texture* texture = nullptr);
  // Points of the box's outline grown by offset, corner by corner, segs points a corner.
  void outline(const Box& box, float radius, float offset, int segs, std::vector<SDL_FPoint>& out);
  // Pixels side by side in a row, from column `from` to before `to`, lit at the same step of
  // alpha, from row `top` down.
  struct Run {
    int from, to, step, top;
  };
  SDL_Color colourAt(const Box& box, const Paint& paint, float y, float alpha) const;

  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_FPoint> points_;
  std::vector<std::pair<int, int>> spans_;
  std::vector<Run> runs_, row_;
};

}  // namespace qx::sdl

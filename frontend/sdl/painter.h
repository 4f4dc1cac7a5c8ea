// Shapes drawn as triangle meshes through SDL_RenderGeometry, so the same code draws into the
// window and into an off-screen surface: rounded boxes with anti-aliased edges, vertical
// gradients, borders, soft edges and glows. Coordinates are output pixels.
#pragma once
#include <SDL.h>

#include <cstdint>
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

  // The box filled, its corners rounded by radius; soft > 0 fades the fill out towards the
  // edge over that width (a spotlight), otherwise the edge is anti-aliased over one pixel.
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
            bool fillCentre, SDL_Texture* texture = nullptr);
  // Points of the box's outline grown by offset, corner by corner, segs points a corner.
  void outline(const Box& box, float radius, float offset, int segs, std::vector<SDL_FPoint>& out);
  SDL_Color colourAt(const Box& box, const Paint& paint, float y, float alpha) const;

  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_FPoint> points_;
};

}  // namespace qx::sdl

// Screenshots: the same renderer as the window's, on SDL's software renderer drawing into a
// surface, so it needs no display (SDL_VIDEODRIVER=dummy or none at all).
#include "sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "sdl/stage_renderer.h"

namespace qx::sdl {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Returns false so that a caller can report and return in one statement; error may be null when no
// reason is wanted.
bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// The stage fitted into a fresh surface of w x h pixels; nullptr with a reason.
Surface renderToSurface(const display::Stage& stage, int w, int h, std::string* error) {
  if (w <= 0 || h <= 0) {
    fail(error, "no pixels to draw on");
    return nullptr;
  }
  // ARGB8888 puts each pixel in one 32-bit word as 0xAARRGGBB, the layout renderStageToPixels
  // hands out, so rows can be copied without conversion.
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    fail(error, std::string("no surface to draw on: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  if (!renderer) {
    fail(error, std::string("no software renderer: ") + SDL_GetError());
    return nullptr;
  }
  bool drawn = false;
  {
    // The inner block ends the StageRenderer's life before SDL_DestroyRenderer, because the
    // textures in its caches belong to that renderer and must be freed first.
    StageRenderer painter(renderer);
    if (painter.ok()) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0xFF);
      SDL_RenderClear(renderer);
      painter.draw(stage, fitStage(w, h), true);
      // SDL may queue draw calls; the flush makes the pixels arrive in the surface before it is
      // read.
      SDL_RenderFlush(renderer);
      drawn = true;
    } else {
      fail(error, painter.error());
    }
  }
  // Reached whether or not the drawing worked. The surface outlives its renderer and is freed by
  // its own pointer when nullptr is returned.
  SDL_DestroyRenderer(renderer);
  if (!drawn) return nullptr;
  return surface;
}

}  // namespace

constexpr int kWidth = static_cast<int>(display::kStageWidth);
constexpr int kHeight = static_cast<int>(display::kStageHeight);

bool renderStageToPng(const display::Stage& stage, const std::string& path, std::string* error) {
  Surface surface = renderToSurface(stage, kWidth, kHeight, error);
  if (!surface) return false;
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
    return fail(error, "cannot write " + path + ": " + IMG_GetError());
  return true;
}

bool renderStageToPixels(const display::Stage& stage, std::vector<std::uint32_t>& pixels,
                         std::string* error) {
  return renderStageToPixels(stage, kWidth, kHeight, pixels, error);
}

bool renderStageToPixels(const display::Stage& stage, int width, int height,
                         std::vector<std::uint32_t>& pixels, std::string* error) {
  Surface surface = renderToSurface(stage, width, height, error);
  if (!surface) return false;
  // The vector ends up with exactly width x height entries whatever it held before; a failure
  // above leaves it untouched.
  pixels.assign(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h), 0);
  if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
  // Copied row by row because pitch, the surface's bytes per row, may exceed width * 4, while the
  // vector has no padding.
  for (int row = 0; row < surface->h; ++row)
    std::memcpy(&pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->w)],
                static_cast<const char*>(surface->pixels) + row * surface->pitch,
                static_cast<std::size_t>(surface->w) * 4);
  if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());
  return true;
}

}  // namespace qx::sdl

/*
 * Turns a named asset into a texture on the first request and answers later requests from the map.
 */
#include "sdl/picture_cache.h"

#include <SDL_image.h>

#include <iostream>

#include "platform/assets.h"

namespace qx::sdl {

SDL_Texture* PictureCache::get(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  // The empty entry goes in before loading, so a failed name stays as nullptr and is neither
  // retried nor reported again until clear().
  SDL_Texture*& texture = textures_[name];
  std::string_view bytes = assets::find("pictures/" + name);
  SDL_RWops* rw =
      bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream to IMG_Load_RW, which closes it on failure too.
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (surface) {
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  } else {
    std::cerr << "display: cannot draw the picture " << name << ": "
              << (bytes.empty() ? "not in assets/pictures" : IMG_GetError()) << '\n';
  }
  return texture;
}

void PictureCache::clear() {
  for (auto& [name, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
  textures_.clear();
}

}  // namespace qx::sdl

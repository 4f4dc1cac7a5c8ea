// The pictures of assets/pictures, decoded from the program's own bytes once and kept as
// textures for as long as the renderer lives.
#pragma once
#include <SDL.h>

#include <map>
#include <string>

namespace qx::sdl {

class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PictureCache() { clear(); }
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The picture by its name in assets/pictures ("court.png"); nullptr when it cannot be read
  // (the failure is reported once).
  SDL_Texture* get(const std::string& name);
  // Drops every texture (the renderer lost them).
  void clear();

 private:
  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace qx::sdl

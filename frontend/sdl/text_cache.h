// Texts drawn with DejaVu Sans (regular and bold, compiled into the program), kept as textures
// so a frame only draws: a text is rendered once in white for its size, weight and wrap width,
// and tinted to its colour when drawn. Textures not used for a while are let go.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace qx::sdl {

// A rendered text: its texture (white on transparent) and size in output pixels.
struct TextImage {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  int lineHeight = 0;  // the height of one line at the size it was rendered at
  int pixelSize = 0;   // the font size it was rendered at (smaller than asked when fitted)
};

// How a text is laid out: one line (fitted into maxWidth by shrinking it a little when it is
// too long; 0: as it comes) or wrapped at wrapWidth with its lines aligned.
struct TextRequest {
  int pixelSize = 16;
  bool bold = false;
  int wrapWidth = 0;  // > 0: wrap
  int maxWidth = 0;   // one line: shrink to fit, down to three quarters of the size
  int align = 0;      // wrapped lines: 0 left, 1 centre, 2 right
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // False when the fonts could not be loaded (a broken build).
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  // The rendered text, or nullptr for an empty text or a failure.
  const TextImage* get(const std::string& text, const TextRequest& request);
  // The height of one line at that size.
  int lineHeight(int pixelSize, bool bold);

  // A frame ends: textures unused for several frames are let go once the cache is large.
  void endFrame();
  // Drops every texture (the renderer lost them).
  void clear();

 private:
  TTF_Font* font(int pixelSize, bool bold);
  using Key = std::tuple<std::string, int, bool, int, int, int>;
  struct Entry {
    TextImage image;
    std::uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<Key, Entry> texts_;
  std::uint64_t frame_ = 0;
  bool ok_ = true;
  bool started_ = false;
  std::string error_;
};

}  // namespace qx::sdl

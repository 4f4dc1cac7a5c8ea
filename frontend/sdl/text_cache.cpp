/*
 * Renders text through SDL_ttf into white textures and keeps them in a map keyed by the text and
 * its layout request. get() looks the key up first and, on a miss, takes a font from font(), fits
 * or wraps the text and stores the result. It stamps each entry with the frame counter that
 * endFrame() advances and evicts by. A pointer from get() holds until endFrame() drops that entry
 * or clear() runs.
 */
#include "sdl/text_cache.h"

#include <algorithm>

#include "platform/assets.h"

namespace qx::sdl {
namespace {

constexpr int kLargestFont = 400;
// Once the cache holds this many texts, those unused for kKeepFrames frames are let go.
constexpr std::size_t kSoftLimit = 1500;
constexpr std::uint64_t kKeepFrames = 30;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (TTF_Init() != 0) {
    ok_ = false;
    error_ = std::string("the font library does not start: ") + TTF_GetError();
    return;
  }
  started_ = true;
  // Opening both weights now lets ok() report a missing or unreadable font before anything is
  // drawn.
  for (bool bold : {false, true})
    if (!font(16, bold)) ok_ = false;
}

TextCache::~TextCache() {
  // Fonts must be closed before TTF_Quit, and the renderer must still exist for its textures to be
  // destroyed.
  clear();
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
  if (started_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, kLargestFont);
  auto key = std::make_pair(pixelSize, bold);
  // A failed open is stored as null too, so it is not tried again.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const char* file = bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf";
  std::string_view bytes = assets::find(file);
  TTF_Font* f = nullptr;
  if (bytes.empty()) {
    error_ = std::string("the program carries no ") + file;
  } else {
    // SDL reads the font from these bytes without copying them, so they must outlive it. The 1
    // below makes SDL_ttf close rw.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!f) error_ = std::string("cannot read ") + file + ": " + TTF_GetError();
  }
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;
  return f;
}

int TextCache::lineHeight(int pixelSize, bool bold) {
  TTF_Font* f = font(pixelSize, bold);
  return f ? TTF_FontHeight(f) : pixelSize;
}

const TextImage* TextCache::get(const std::string& text, const TextRequest& rq) {
  if (text.empty() || !ok_) return nullptr;
  Key key{text, rq.pixelSize, rq.bold, rq.wrapWidth, rq.maxWidth, rq.align};
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.image.texture ? &it->second.image : nullptr;
  }
  // The entry is made before rendering, so a failure is remembered as an entry without a texture
  // and later calls return nullptr at once.
  Entry& entry = texts_[key];
  entry.lastUsed = frame_;
  int size = std::clamp(rq.pixelSize, 1, kLargestFont);
  bool lines = rq.wrapWidth > 0 || text.find('\n') != std::string::npos;
  TTF_Font* f = font(size, rq.bold);
  if (!f) return nullptr;
  if (!lines && rq.maxWidth > 0) {
    // A text a little too long for its box is set a little smaller rather than cut.
    int smallest = std::max(1, size * 3 / 4);
    int w = 0, h = 0;
    // At size 40 with maxWidth 180, a width of 200 gives 40 * 180 / 200 = 36, then it is measured
    // again. Taking at least one off each time ends the loop; at the floor of 30 the text may
    // still be too wide.
    while (size > smallest && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0 && w > rq.maxWidth) {
      size = std::max(smallest, std::min(size - 1, size * rq.maxWidth / std::max(w, 1)));
      f = font(size, rq.bold);
      if (!f) return nullptr;
    }
  }
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = nullptr;
  if (lines) {
    // The alignment stays set on the shared font, so it is set before each wrapped rendering.
    TTF_SetFontWrappedAlign(f, rq.align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                               : rq.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_LEFT);
    surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white,
                                             static_cast<Uint32>(std::max(rq.wrapWidth, 0)));
  } else {
    surface = TTF_RenderUTF8_Blended(f, text.c_str(), white);
  }
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entry.image = TextImage{texture, surface->w, surface->h, TTF_FontHeight(f), size};
  }
  SDL_FreeSurface(surface);
  return texture ? &entry.image : nullptr;
}

void TextCache::endFrame() {
  ++frame_;
  if (texts_.size() < kSoftLimit) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // An entry last used in frame 100 goes when frame_ reaches 131.
    if (it->second.lastUsed + kKeepFrames < frame_) {
      if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextCache::clear() {
  for (auto& [key, entry] : texts_)
    if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
  texts_.clear();
}

}  // namespace qx::sdl

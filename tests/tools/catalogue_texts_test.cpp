// Every symbol of the screen catalogue, opened once: its default texts fit their boxes at their
// own size with the font the window draws them in.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "platform/assets.h"
#include "platform/display/catalogue.h"

using namespace qx::display;

namespace {

// The program's own fonts, opened at each size once.
class Fonts {
 public:
  Fonts() { ok_ = TTF_Init() == 0; }
  ~Fonts() {
    for (auto& [key, font] : fonts_)
      if (font) TTF_CloseFont(font);
    if (ok_) TTF_Quit();
  }
  bool ok() const { return ok_; }
  TTF_Font* font(int size, bool bold) {
    auto& f = fonts_[{size, bold}];
    if (!f) {
      std::string_view bytes =
          qx::assets::find(bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf");
      f = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
      if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    return f;
  }

 private:
  bool ok_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

// The problems of one element's default text, "" when it fits: one line within the box less its
// padding (the window sets a line a little smaller, down to three quarters of its size, rather
// than cut it), a wrapped text within the box's height.
std::string Misfit(Fonts& fonts, const Element& e) {
  const Look& look = e.look;
  const int size = static_cast<int>(std::lround(look.fontSize));
  TTF_Font* f = fonts.font(size, look.bold);
  if (!f) return "no font";
  const int room = static_cast<int>(e.drawnWidth() - 2 * look.padding);
  if (look.wrap) {
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(
        f, e.text().c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(std::max(room, 1)));
    if (!s) return "cannot be drawn";
    const int h = s->h;
    SDL_FreeSurface(s);
    if (h > e.height + 1)
      return "wraps to " + std::to_string(h) + " px in a box " + std::to_string(e.height) +
             " px high";
    return "";
  }
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, e.text().c_str(), &w, &h) != 0) return "cannot be measured";
  for (int smaller = size - 1; w > room && smaller >= std::max(1, size * 3 / 4); --smaller) {
    int sw = 0, sh = 0;
    if (TTF_Font* sf = fonts.font(smaller, look.bold);
        sf && TTF_SizeUTF8(sf, e.text().c_str(), &sw, &sh) == 0 && sw <= room)
      w = sw;
  }
  if (w > room)
    return "is " + std::to_string(w) + " px wide in " + std::to_string(room) + " px of room";
  if (h > e.height + 4)
    return "is " + std::to_string(h) + " px high in a box " + std::to_string(e.height) + " px high";
  return "";
}

void CheckTree(Fonts& fonts, const Element& e, const std::string& path, std::string& report) {
  if (!e.text().empty())
    if (std::string why = Misfit(fonts, e); !why.empty())
      report += "  " + path + " \"" + e.text() + "\" " + why + "\n";
  for (const auto& c : e.children())
    CheckTree(fonts, *c, path + "/" + (c->name.empty() ? "(unnamed)" : c->name), report);
}

}  // namespace

TEST(CatalogueTexts, EveryDefaultTextFitsItsBox) {
  Fonts fonts;
  ASSERT_TRUE(fonts.ok()) << TTF_GetError();
  const Catalogue& catalogue = Catalogue::shared();
  ASSERT_FALSE(catalogue.symbols().empty());
  std::string report;
  for (const std::string& symbol : catalogue.symbols()) {
    ElementPtr e = catalogue.create(symbol);
    ASSERT_EQ(e->symbol, symbol);
    CheckTree(fonts, *e, symbol, report);
  }
  EXPECT_TRUE(report.empty()) << "texts that do not fit:\n" << report;
}

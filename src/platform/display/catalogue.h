// The screen catalogue: every symbol the game creates by name, with its look and its named
// children, read from the data files in assets/catalogue/ (compiled into the program).
//
// A file is one JSON object. Its keys are symbol names, plus two optional theme sections:
//
//   "@colours": { "navy": "#0E1B33", "glass": "#FFFFFF14", ... }
//       Named colours, usable in every file as "@navy". A colour is "#RRGGBB", "#RRGGBBAA"
//       or "@name".
//   "@styles": { "title": { "size": 26, "bold": true, "color": "@text" }, ... }
//       Named sets of look and text fields; an element with "style": "title" takes them, and
//       its own fields win. A style may hold only the fields marked (s) below.
//
// A symbol is an element object with "w" and "h" (required) and no name or position; its
// "kind" may be any kind but "symbol" (default "panel"). A child is an element object in the
// "children" list of a symbol, panel, button, icon or picture, drawn in list order (the last on
// top), at "x", "y" relative to its parent. Fields:
//
//   note        text    a comment for people; ignored
//   name        text    the name the code finds it by ("MMInfo/Header"); unnamed children are
//                       decoration; named siblings must differ
//   kind        text    panel | text | input | bar | button | icon | picture | symbol
//   x, y        number  position in the parent (default 0)
//   w, h        number  size; required, except for kind "symbol" (default: the symbol's)
//   style       text    a style of "@styles"
//   fill (s)    colour  box fill; none by default
//   gradient(s) colour  the fill fades to this colour at the bottom edge
//   border (s)  colour  box outline, drawn inside the box
//   borderWidth (s)     number, default 1 when a border is given
//   radius (s)  number  corner radius of fill and border
//   soft (s)    number  width of a soft edge that fades the fill out (a spotlight, a shadow)
//   clip (s)    flag    children are cut to the box
//   picture (s) text    a PNG of assets/pictures ("court.png"), stretched to the box
//   size (s)    number  font size in pixels (default 16)
//   bold (s)    flag
//   align (s)   text    left | center | right (buttons: center)
//   valign (s)  text    top | middle | bottom (default middle)
//   wrap (s)    flag    text wraps within the box (otherwise it must fit on one line)
//   padding (s) number  room kept free left and right of the text (inputs 8, buttons 6)
//   color (s)   colour  text colour, without alpha (default white)
//   glowColor (s)       colour of the glow highlight (default white)
//   text        text    the default text
//   visible     flag    default true
//   alpha       number  0 to 1, default 1; multiplies down the tree
//   glow        flag    starts highlighted
//   maxLength   number  inputs only: the most characters typing may make (0: no limit)
//   touchSize   number  buttons only: the least width and height of the touch box, centred on
//                       the drawn box (a small stepper stays easy to hit)
//   symbol      text    kind "symbol" only: the nested symbol, created in place under "name";
//                       such a child takes only note, name, kind, symbol, x, y, w, h, visible,
//                       alpha and glow
//   children    list    child elements (symbols, panels, buttons, icons, pictures)
//
// Touches: an element takes touches on its own box when it has a fill, a border or a picture,
// or is a button or an input; bare containers and plain texts let them through.
//
// Unknown keys, wrong types, out-of-range numbers, duplicate symbol or theme names, unknown
// colours, styles, pictures or nested symbols and cycles of nested symbols are errors naming
// the file and the symbol.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/element.h"

namespace qx::display {

struct CatalogueSources;

class Catalogue {
 public:
  Catalogue();
  ~Catalogue();
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  // The catalogue of the program's own assets (every assets/catalogue/*.json), loaded and
  // validated on first use. A broken catalogue fails like a missing child: it throws under the
  // Throw policy; otherwise it is written to stderr and the symbols that built are kept.
  static const Catalogue& shared();

  // Adds the symbols and theme entries of one data file; false with a message naming the file
  // and symbol on a malformed entry (nothing of the file is kept then).
  bool load(std::string_view fileName, std::string_view json, std::string& error);
  // Resolves colours, styles, pictures and nested symbols of everything loaded and builds the
  // symbols; false with every problem, one a line. The symbols without problems are built.
  bool validate(std::string& error);

  bool has(std::string_view symbol) const;
  std::vector<std::string> symbols() const;
  // The file a symbol was loaded from ("" when unknown).
  std::string fileOf(std::string_view symbol) const;
  // A fresh element tree of the symbol; an unknown symbol fails loudly like a missing child.
  ElementPtr create(std::string_view symbol) const;

 private:
  std::unique_ptr<CatalogueSources> sources_;
  std::map<std::string, ElementPtr, std::less<>> prototypes_;
};

// Shorthand for Catalogue::shared().create(symbol).
ElementPtr create(std::string_view symbol);

}  // namespace qx::display

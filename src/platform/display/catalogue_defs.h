// The catalogue's entries as read from the data files, before colours, styles and nested
// symbols are resolved (that needs every file loaded). Private to the catalogue.
#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/element.h"

namespace qx::display {

namespace def {

// The fields a style may set; colours are still "#..." or "@name".
struct LookFields {
  std::optional<std::string> fill, gradient, border, color, glowColor;
  std::optional<double> borderWidth, radius, size, padding, soft;
  std::optional<bool> bold, wrap, clip;
  std::optional<Align> align;
  std::optional<VAlign> valign;
  std::optional<std::string> picture;
};

struct ElementDef {
  std::string name;
  std::string where;  // "symbol X, child A/B" for messages
  std::optional<Kind> kind;
  double x = 0, y = 0;
  std::optional<double> w, h;
  std::string style;
  std::string symbol;  // kind symbol: the nested symbol
  LookFields look;
  std::optional<std::string> text;
  std::optional<bool> visible, glow;
  std::optional<double> alpha;
  std::optional<std::size_t> maxLength;
  std::optional<double> touchSize;
  std::vector<ElementDef> children;
};

template <class T>
struct FromFile {
  std::string file;
  T value;
};

}  // namespace def

struct CatalogueSources {
  std::map<std::string, def::FromFile<def::ElementDef>, std::less<>> symbols;
  std::map<std::string, def::FromFile<std::string>, std::less<>> colours;
  std::map<std::string, def::FromFile<def::LookFields>, std::less<>> styles;
};

namespace def {

// Reads one data file into fresh sources; false with a message naming file and symbol.
bool parseFile(std::string_view file, std::string_view json, CatalogueSources& out,
               std::string& error);
// "#RRGGBB" or "#RRGGBBAA" as 0xRRGGBBAA.
std::optional<Colour> parseHex(std::string_view spec);

}  // namespace def
}  // namespace qx::display

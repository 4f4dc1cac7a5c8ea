// One element of the display tree: a screen asset created by symbol name, or one of its
// named children. Elements are shared: the stage owns what is shown, and a layer reference may
// outlive the element's removal and still be read.
//
// Redrawing: text, text colour, glow and the children report their changes through touch();
// geometry, visibility and alpha are plain fields. The stage counts itself changed after every
// event it dispatched to a handler and the window redraws after every timer tick that ran, so
// code running in a handler or a tick needs nothing more; code that changes a plain field at
// any other time calls touch() afterwards.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace qx::display {

class Element;
using ElementPtr = std::shared_ptr<Element>;

// What the catalogue says an element is; the renderer draws each kind its own way.
enum class Kind : std::uint8_t { Panel, Text, Input, Bar, Button, Icon, Picture, Symbol };

enum class Align : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

// 0xRRGGBBAA; 0 means "none".
using Colour = std::uint32_t;

// How an element looks, filled from the catalogue; code changes only text, colour and state.
struct Look {
  Colour fill = 0;      // 0: no fill
  Colour gradient = 0;  // 0: a flat fill; otherwise the fill fades to this colour at the bottom
  Colour border = 0;    // 0: no border
  float borderWidth = 0;
  float radius = 0;     // corner radius of fill and border
  std::string picture;  // a picture of assets/pictures ("court.png"), drawn to the element's box
  float fontSize = 16;
  bool bold = false;
  Align align = Align::Left;
  VAlign valign = VAlign::Middle;
  bool wrap = false;  // text wraps within the box
  float padding = 0;  // room kept free at the left and right of the text
  float soft = 0;     // width of a soft edge that fades the fill out (0: a crisp edge)
  bool clip = false;  // children are cut to the element's box
  Colour glowColour = 0xFFFFFFFF;
};

// A pointer or touch event in stage coordinates.
struct PointerEvent {
  double stageX = 0;
  double stageY = 0;
  Element* target = nullptr;   // the element hit
  Element* current = nullptr;  // the element whose handler runs
};

using Handler = std::function<void(const PointerEvent&)>;

class Element : public std::enable_shared_from_this<Element> {
 public:
  explicit Element(std::string symbol = {}, std::string name = {}, Kind kind = Kind::Panel);
  ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  // A new shared element with a box (tests and code-built elements).
  static ElementPtr make(std::string name, Kind kind, double x, double y, double w, double h);

  // Identity: the symbol it was created from ("" for plain children) and its name in its parent.
  std::string symbol;
  std::string name;
  Kind kind;
  Look look;

  // Geometry relative to the parent. scaleX scales the drawn width (bars are drawn by width or
  // by scaleX); children are not scaled.
  double x = 0, y = 0, width = 0, height = 0;
  double scaleX = 1;
  bool visible = true;
  // Multiplies down the tree; an element at alpha 0 is not drawn but still takes touches.
  double alpha = 1;
  bool glow = false;
  void setGlow(bool on);

  // Text and its colour (0xRRGGBB, as the game sets it).
  const std::string& text() const { return text_; }
  void setText(std::string t);
  std::uint32_t textColour() const { return textColour_; }
  void setTextColour(std::uint32_t rgb);
  // Input elements: the longest text typing may make, in characters (0: no limit).
  std::size_t maxLength = 0;
  // Buttons: the least width and height of the touch box, centred on the drawn box (0: the
  // drawn box). The grown part takes touches only over what lies beneath the button.
  double touchSize = 0;

  // User data carried by the element (Ident, North, CityID ...).
  std::map<std::string, Value, std::less<>> data;
  Value& operator[](std::string_view key);
  // Unset when the element carries no such data.
  const Value& get(std::string_view key) const;

  // Children, drawn in order (the last on top).
  const std::vector<ElementPtr>& children() const { return children_; }
  Element* parent() const { return parent_; }
  // Re-adding brings it to the front; a child of another parent moves here.
  void addChild(ElementPtr child);
  // False when it is not a child of this element.
  bool removeChild(Element* child);
  void removeAllChildren();
  // A direct child.
  bool contains(const Element* child) const;
  // This element or one of its descendants.
  bool holds(const Element* e) const;
  // The child at a path of names separated by '/' ("MMInfo/Btn0"); the first child of a name
  // at each step. A missing child fails loudly (see MissingChildPolicy); find() returns nullptr.
  Element& child(std::string_view path);
  ElementPtr childPtr(std::string_view path);
  ElementPtr find(std::string_view path) const;

  // Handlers. An event reaches the nearest element, from the one hit up to the stage, that has
  // a handler for it.
  Handler onPress, onRelease, onTouchBegin, onTouchEnd;
  bool hasHandlers() const { return onPress || onRelease || onTouchBegin || onTouchEnd; }

  // Position of this element's top-left corner on the stage (parents' offsets added).
  double stageX() const;
  double stageY() const;
  // Drawn width on the stage.
  double drawnWidth() const { return width * scaleX; }
  // Shown: this element and every ancestor visible.
  bool shown() const;
  // On the stage: its chain of parents reaches the stage root.
  bool onStage() const;
  // The top of the tree the element hangs in (itself when it has no parent).
  Element* root();
  const Element* root() const;
  // Whether a point on the element's own box hits it: it draws something of its own (a fill,
  // a border, a picture) or is a button or an input. Bare containers and plain texts let
  // touches through to what lies below; their children still take them.
  bool takesTouches() const;

  // Deep copy of an element tree without handlers (the catalogue's prototypes are copied per
  // creation).
  ElementPtr cloneTree() const;

  // Marks the tree as changed, so the frontend redraws.
  void touch();
  // The stage root sets this to receive change notices.
  std::function<void()> onChange;
  bool isStageRoot = false;

  // "symbol MainMenuImg, child MMInfo/Header": where this element sits, for messages.
  std::string describe() const;

 private:
  std::string text_;
  std::uint32_t textColour_ = 0xFFFFFF;
  std::vector<ElementPtr> children_;
  Element* parent_ = nullptr;
};

// What a missing child does: in tests (the default before setMissingChildPolicy) it throws
// std::logic_error naming the symbol and path; in the program it writes to stderr and returns a
// detached dummy, so a player never sees a crash.
enum class MissingChildPolicy : std::uint8_t { Throw, Dummy };
void setMissingChildPolicy(MissingChildPolicy p);
MissingChildPolicy missingChildPolicy();
// Applies the policy to a failure described by message; returns the dummy (Dummy policy).
ElementPtr failMissing(const std::string& message, std::string_view dummyName);

}  // namespace qx::display

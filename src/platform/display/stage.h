// The stage: the root of the display tree, hit-testing, and the finger's events.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/element.h"

namespace qx::display {

// The size of the stage in logical pixels; the window scales it with letterboxing.
inline constexpr double kStageWidth = 960;
inline constexpr double kStageHeight = 640;

class Stage {
 public:
  Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Element& root() { return *root_; }
  const Element& root() const { return *root_; }
  const ElementPtr& rootPtr() const { return root_; }
  // Adds an element on top of everything shown; re-adding brings it to the front.
  void add(const ElementPtr& e) { root_->addChild(e); }
  void remove(Element* e) { root_->removeChild(e); }
  bool contains(const Element* e) const { return root_->contains(e); }
  void clear() { root_->removeAllChildren(); }
  std::size_t count() const { return root_->children().size(); }

  // The topmost shown element under a stage point, or nullptr. Later elements lie above earlier
  // ones and children above their parent; hidden subtrees are skipped, alpha 0 is not (the
  // invisible touch areas of the lists). Only elements that take touches are hit (see
  // Element::takesTouches).
  Element* hitTest(double x, double y) const;

  // The finger. Down delivers touch begin, then pointer press; up delivers touch end, then
  // pointer release. A release fires only on an element the press began inside (a click), so a
  // press that removes the element under it fires no release behind it. Move delivers the
  // stage-wide touch move.
  void fingerDown(double x, double y);
  void fingerMove(double x, double y);
  void fingerUp(double x, double y);
  // Touch and pointer halves on their own (scripted press and release).
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void touchBegin(double x, double y);
  void touchEnd(double x, double y);

  // Every touch move anywhere on the stage.
  std::function<void(double x, double y)> onTouchMove;
  // Every touch end anywhere on the stage, after the element's own touch-end handler.
  std::function<void(double x, double y)> onTouchEndAnywhere;

  // Text input: a pressed input element takes the focus and receives typed text; a press
  // anywhere else drops it, and so does the input's leaving the stage or being hidden.
  Element* focused() const;
  void focus(Element* input);
  // An input that holds the typing while it is shown, whatever else was pressed: the screen's
  // one text field. Another input pressed takes the focus only until it leaves the screen.
  void keepFocusOn(Element* input);
  // Appends UTF-8 text to the focused input, up to its maxLength in characters; control
  // characters and malformed bytes are left out.
  void typeText(std::string_view utf8);
  // Removes the last character of the focused input.
  void backspace();

  // Set by every change of the tree and after every dispatched event; the frontend redraws
  // and clears it.
  bool dirty() const { return dirty_; }
  void clearDirty() { dirty_ = false; }
  void markDirty() { dirty_ = true; }

 private:
  // Runs the handler of the nearest element from target upward that has one; false when none.
  bool dispatch(Element* target, Handler Element::*which, double x, double y,
                Element* mustHoldPress = nullptr);
  ElementPtr root_;
  std::weak_ptr<Element> pressTarget_;
  std::weak_ptr<Element> focus_;
  std::weak_ptr<Element> homeInput_;
  bool dirty_ = true;
};

}  // namespace qx::display

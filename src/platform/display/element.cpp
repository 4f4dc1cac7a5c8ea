/*
 * Keeps the tree of screen elements: building and rearranging it, finding elements by path, and
 * reporting changes. A parent owns its children through shared pointers, while a child points back
 * with a plain pointer that must be set exactly while it is in that parent's list. The setters and
 * the methods that change the tree end in touch(), which climbs to the root and calls its
 * onChange. A path that leads nowhere ends in failMissing(), which throws or supplies a
 * placeholder panel, depending on the global policy.
 */
#include "platform/display/element.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace qx::display {
namespace {

MissingChildPolicy gPolicy = MissingChildPolicy::Throw;

// The dummies handed out for missing children stay alive for the program's run, since the
// code that asked for one may keep its reference.
std::vector<ElementPtr>& dummies() {
  static std::vector<ElementPtr> kept;
  return kept;
}

// Looks at direct children only and returns the first match. The pointer leads into the child
// list, so it is valid only until that list changes.
const ElementPtr* findStep(const Element& from, std::string_view name) {
  for (const auto& c : from.children())
    if (c->name == name) return &c;
  return nullptr;
}

}  // namespace

void setMissingChildPolicy(MissingChildPolicy p) {
  gPolicy = p;
}
MissingChildPolicy missingChildPolicy() {
  return gPolicy;
}

ElementPtr failMissing(const std::string& message, std::string_view dummyName) {
  if (gPolicy == MissingChildPolicy::Throw) throw std::logic_error(message);
  std::cerr << "display: " << message << '\n';
  // Each failed lookup gets a new panel, so what is written to one does not show up in the next.
  auto dummy = std::make_shared<Element>("", std::string(dummyName), Kind::Panel);
  dummies().push_back(dummy);
  return dummy;
}

Element::Element(std::string symbol_, std::string name_, Kind kind_)
    : symbol(std::move(symbol_)), name(std::move(name_)), kind(kind_) {}

Element::~Element() {
  // A child kept alive by a layer reference must not point at its dead parent.
  for (auto& c : children_) c->parent_ = nullptr;
}

ElementPtr Element::make(std::string name, Kind kind, double x, double y, double w, double h) {
  auto e = std::make_shared<Element>("", std::move(name), kind);
  e->x = x;
  e->y = y;
  e->width = w;
  e->height = h;
  return e;
}

void Element::setGlow(bool on) {
  // Setting the same value again does not trigger onChange; the other setters follow the same
  // rule.
  if (glow == on) return;
  glow = on;
  touch();
}

void Element::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  touch();
}

void Element::setTextColour(std::uint32_t rgb) {
  // Masked before the comparison, so 0xFF112233 and 0x112233 count as the same colour.
  rgb &= 0xFFFFFF;
  if (rgb == textColour_) return;
  textColour_ = rgb;
  touch();
}

// Creates an empty entry for an unknown key, unlike get(), and does not report a change.
Value& Element::operator[](std::string_view key) {
  auto it = data.find(key);
  if (it == data.end()) it = data.emplace(std::string(key), Value()).first;
  return it->second;
}

const Value& Element::get(std::string_view key) const {
  // One shared empty value for all misses, so a reference can be returned without adding an entry.
  static const Value unset;
  auto it = data.find(key);
  return it == data.end() ? unset : it->second;
}

void Element::addChild(ElementPtr child) {
  if (!child) throw std::logic_error("addChild: no element given to " + describe());
  // True when child is this element or one of its ancestors. Hanging it here would make a ring of
  // owners that is never freed and on which root() would loop forever.
  if (child->holds(this))
    throw std::logic_error("addChild: " + child->describe() + " cannot hang inside itself");
  // Keeps the child alive while it leaves its old place.
  ElementPtr keep = child;
  // An element has one parent at a time, so adding it elsewhere moves it. Adding it again to the
  // same parent puts it last in the list.
  if (child->parent_) {
    auto& siblings = child->parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), child));
    child->parent_->touch();
  }
  child->parent_ = this;
  children_.push_back(std::move(keep));
  touch();
}

// Compares addresses, not names, and looks at direct children only; for others it returns false
// and changes nothing.
bool Element::removeChild(Element* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const ElementPtr& c) { return c.get() == child; });
  if (it == children_.end()) return false;
  ElementPtr keep = *it;  // the child may hold the last reference to itself elsewhere
  children_.erase(it);
  keep->parent_ = nullptr;
  touch();
  return true;
}

void Element::removeAllChildren() {
  if (children_.empty()) return;
  std::vector<ElementPtr> gone;
  // The list is emptied before the children are let go, and the change is reported once, not per
  // child.
  gone.swap(children_);
  for (auto& c : gone) c->parent_ = nullptr;
  touch();
}

bool Element::contains(const Element* child) const {
  return child && child->parent_ == this;
}

// Climbs from e towards the root, so it covers all depths and counts the element itself; null
// gives false. contains() accepts direct children only.
bool Element::holds(const Element* e) const {
  for (; e; e = e->parent_)
    if (e == this) return true;
  return false;
}

// Follows one name per level: for "MMInfo/Header" the first step is "MMInfo", then start is 7 and
// the last step is "Header". An empty step, as in "/A", "A//B" or "A/", gives null.
ElementPtr Element::find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Element* at = this;
  const ElementPtr* found = nullptr;
  std::size_t start = 0;
  for (;;) {
    std::size_t slash = path.find('/', start);
    std::string_view step =
        path.substr(start, slash == std::string_view::npos ? path.size() - start : slash - start);
    found = step.empty() ? nullptr : findStep(*at, step);
    if (!found) return nullptr;
    if (slash == std::string_view::npos) return *found;
    at = found->get();
    start = slash + 1;
  }
}

ElementPtr Element::childPtr(std::string_view path) {
  if (auto found = find(path)) return found;
  std::size_t slash = path.rfind('/');
  // The placeholder gets the last step as its name: "Header" for "MMInfo/Header".
  std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return failMissing("missing child \"" + std::string(path) + "\" in " + describe(), last);
}

Element& Element::child(std::string_view path) {
  // The reference outlives the temporary pointer because the tree, or the list of kept
  // placeholders, still holds the element.
  return *childPtr(path);
}

// Adds up the offsets to the parents, leaving out the stage root's own: a child at 5 in a panel at
// 100 gives 105. Scale is not applied. In a tree off the stage the sum runs to its top element.
double Element::stageX() const {
  double sx = 0;
  for (const Element* e = this; e && !e->isStageRoot; e = e->parent_) sx += e->x;
  return sx;
}

double Element::stageY() const {
  double sy = 0;
  for (const Element* e = this; e && !e->isStageRoot; e = e->parent_) sy += e->y;
  return sy;
}

// One hidden ancestor is enough to hide an element. A detached tree can still count as shown, so
// onStage() is a separate question.
bool Element::shown() const {
  for (const Element* e = this; e; e = e->parent_)
    if (!e->visible) return false;
  return true;
}

bool Element::onStage() const {
  return root()->isStageRoot && !isStageRoot;
}

Element* Element::root() {
  Element* e = this;
  while (e->parent_) e = e->parent_;
  return e;
}

const Element* Element::root() const {
  const Element* e = this;
  while (e->parent_) e = e->parent_;
  return e;
}

// A colour value of 0 means no fill or border, so such a box lets touches through.
bool Element::takesTouches() const {
  return look.fill != 0 || look.border != 0 || !look.picture.empty() || kind == Kind::Button ||
         kind == Kind::Input;
}

// Copies field by field, so a new field of Element must be added here or clones lose it. The
// parent, onChange and the stage-root mark are not copied: the clone starts as a detached tree.
ElementPtr Element::cloneTree() const {
  auto copy = std::make_shared<Element>(symbol, name, kind);
  copy->look = look;
  copy->x = x;
  copy->y = y;
  copy->width = width;
  copy->height = height;
  copy->scaleX = scaleX;
  copy->visible = visible;
  copy->alpha = alpha;
  copy->glow = glow;
  copy->text_ = text_;
  copy->textColour_ = textColour_;
  copy->maxLength = maxLength;
  copy->touchSize = touchSize;
  copy->data = data;
  copy->children_.reserve(children_.size());
  for (const auto& c : children_) {
    auto cc = c->cloneTree();
    // Linked directly instead of through addChild(), since a fresh copy has no old parent and
    // nobody to notify.
    cc->parent_ = copy.get();
    copy->children_.push_back(std::move(cc));
  }
  return copy;
}

// Only the topmost element's handler is called, and a tree without one stays silent. Writing
// fields such as x or visible directly does not come through here.
void Element::touch() {
  Element* top = root();
  if (top->onChange) top->onChange();
}

std::string Element::describe() const {
  // The path from the nearest element that was created from a symbol.
  std::string path;
  const Element* e = this;
  // Collects names upwards, giving for example "symbol Menu, child MMInfo/Header". The element
  // where the climb stops adds its symbol, not its name.
  for (; e && e->symbol.empty() && !e->isStageRoot; e = e->parent_)
    path = path.empty() ? e->name : e->name + "/" + path;
  if (e && !e->symbol.empty()) {
    std::string out = "symbol " + e->symbol;
    if (!path.empty()) out += ", child " + path;
    return out;
  }
  return path.empty() ? std::string("an element without symbol")
                      : "element " + path + " (no symbol)";
}

}  // namespace qx::display

#include "platform/display/stage.h"

#include <algorithm>
#include <cmath>

#include "platform/display/utf8.h"

namespace qx::display {
namespace {

bool inBox(const Element& e, double px, double py, double ex, double ey) {
  // A bar scaled by scaleX below zero still covers its drawn box.
  double w = e.drawnWidth();
  double left = w < 0 ? ex + w : ex;
  double right = w < 0 ? ex : ex + w;
  return px >= left && px < right && py >= ey && py < ey + e.height;
}

Element* hitIn(const Element& e, double px, double py, double ox, double oy) {
  if (!e.visible) return nullptr;
  double ex = ox + e.x;
  double ey = oy + e.y;
  bool inside = inBox(e, px, py, ex, ey);
  // Children cut to the box are not there to be touched outside it.
  if (e.look.clip && !inside) return nullptr;
  const auto& kids = e.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (Element* hit = hitIn(**it, px, py, ex, ey)) return hit;
  return inside && e.takesTouches() ? const_cast<Element*>(&e) : nullptr;
}

}  // namespace

Stage::Stage() : root_(std::make_shared<Element>("", "stage", Kind::Panel)) {
  root_->isStageRoot = true;
  root_->width = kStageWidth;
  root_->height = kStageHeight;
  root_->onChange = [this] { dirty_ = true; };
}

namespace {

// The search for a grown touch box that holds a point, in paint order: a parent before its
// children, children in order. Only boxes painted after `below` count, so a card laid over a
// small button keeps its touches.
struct GrownBoxSearch {
  double px, py;
  const Element* below;
  bool passedBelow = false;
  Element* best = nullptr;
  double bestDistance = 0;

  void walk(const Element& e, double ox, double oy) {
    if (!e.visible) return;
    const double ex = ox + e.x;
    const double ey = oy + e.y;
    if (&e == below) passedBelow = true;
    if (e.touchSize > 0 && (passedBelow || !below)) consider(e, ex, ey);
    if (e.look.clip && !inBox(e, px, py, ex, ey)) return;
    for (const ElementPtr& child : e.children()) walk(*child, ex, ey);
  }

  void consider(const Element& e, double ex, double ey) {
    const double w = std::abs(e.drawnWidth());
    const double left = e.drawnWidth() < 0 ? ex - w : ex;
    const double growX = std::max(0.0, (e.touchSize - w) / 2);
    const double growY = std::max(0.0, (e.touchSize - e.height) / 2);
    if (px < left - growX || px >= left + w + growX || py < ey - growY ||
        py >= ey + e.height + growY)
      return;
    // Between two grown boxes the nearer button takes the point; on a tie the later one.
    const double dx = std::max({left - px, 0.0, px - (left + w)});
    const double dy = std::max({ey - py, 0.0, py - (ey + e.height)});
    const double distance = dx * dx + dy * dy;
    if (!best || distance <= bestDistance) {
      best = const_cast<Element*>(&e);
      bestDistance = distance;
    }
  }
};

bool onButtonOrInput(const Element* e) {
  for (; e && !e->isStageRoot; e = e->parent())
    if (e->kind == Kind::Button || e->kind == Kind::Input) return true;
  return false;
}

}  // namespace

Element* Stage::hitTest(double x, double y) const {
  Element* exact = nullptr;
  const auto& kids = root_->children();
  for (auto it = kids.rbegin(); it != kids.rend() && !exact; ++it) exact = hitIn(**it, x, y, 0, 0);
  // A point on a button or an input is its own; elsewhere a grown box may claim it.
  if (onButtonOrInput(exact)) return exact;
  GrownBoxSearch search{x, y, exact};
  for (const ElementPtr& child : kids) search.walk(*child, 0, 0);
  return search.best ? search.best : exact;
}

bool Stage::dispatch(Element* target, Handler Element::*which, double x, double y,
                     Element* mustHoldPress) {
  for (Element* e = target; e && !e->isStageRoot; e = e->parent()) {
    if (!(e->*which)) continue;
    if (mustHoldPress && !e->holds(mustHoldPress)) return false;
    // The handler may remove its own element, dropping the last reference to it.
    ElementPtr keep = e->weak_from_this().lock();
    Handler handler = e->*which;
    PointerEvent ev{x, y, target, e};
    handler(ev);
    dirty_ = true;
    return true;
  }
  return false;
}

void Stage::fingerDown(double x, double y) {
  touchBegin(x, y);
  pointerDown(x, y);
}

void Stage::fingerMove(double x, double y) {
  if (onTouchMove) {
    onTouchMove(x, y);
    dirty_ = true;
  }
}

void Stage::fingerUp(double x, double y) {
  touchEnd(x, y);
  pointerUp(x, y);
}

void Stage::touchBegin(double x, double y) {
  Element* hit = hitTest(x, y);
  if (hit) dispatch(hit, &Element::onTouchBegin, x, y);
}

void Stage::touchEnd(double x, double y) {
  Element* hit = hitTest(x, y);
  if (hit) dispatch(hit, &Element::onTouchEnd, x, y);
  if (onTouchEndAnywhere) {
    onTouchEndAnywhere(x, y);
    dirty_ = true;
  }
}

void Stage::pointerDown(double x, double y) {
  Element* hit = hitTest(x, y);
  pressTarget_ = hit ? hit->weak_from_this() : std::weak_ptr<Element>();
  Element* input = hit;
  while (input && input->kind != Kind::Input) input = input->parent();
  focus(input);
  if (hit) dispatch(hit, &Element::onPress, x, y);
}

void Stage::pointerUp(double x, double y) {
  ElementPtr pressed = pressTarget_.lock();
  pressTarget_.reset();
  Element* hit = hitTest(x, y);
  // A release without a press on the stage (it began on nothing, or what it began on has
  // left the stage) is no click.
  if (!hit || !pressed || !pressed->onStage()) return;
  dispatch(hit, &Element::onRelease, x, y, pressed.get());
}

Element* Stage::focused() const {
  for (const std::weak_ptr<Element>& held : {focus_, homeInput_}) {
    ElementPtr f = held.lock();
    if (f && f->onStage() && f->shown()) return f.get();
  }
  return nullptr;
}

void Stage::keepFocusOn(Element* input) {
  homeInput_ =
      input && input->kind == Kind::Input ? input->weak_from_this() : std::weak_ptr<Element>();
  focus(input);
}

void Stage::focus(Element* input) {
  std::weak_ptr<Element> next;
  if (input && input->kind == Kind::Input) next = input->weak_from_this();
  if (next.lock() == focus_.lock()) return;
  focus_ = next;
  dirty_ = true;
}

void Stage::typeText(std::string_view utf8) {
  Element* f = focused();
  if (!f) return;
  std::string text = f->text();
  std::size_t count = utf8::length(text);
  utf8::forEachChar(utf8, [&](std::string_view ch) {
    if (f->maxLength != 0 && count >= f->maxLength) return;
    if (static_cast<unsigned char>(ch[0]) < 0x20 || ch == "\x7f") return;
    text += ch;
    ++count;
  });
  f->setText(std::move(text));
}

void Stage::backspace() {
  Element* f = focused();
  if (!f || f->text().empty()) return;
  std::string text = f->text();
  text.erase(utf8::lastCharStart(text));
  f->setText(std::move(text));
}

}  // namespace qx::display

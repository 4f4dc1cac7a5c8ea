// The touch area over the main list and the finger on it: a touch begin arms the drag tick, a
// touch end is a tap on a row or lets the list glide.
#include "app/franchise_app.h"
#include "platform/display/catalogue.h"

namespace qx::ui {

void Shell::setUpTouchArea(double x, double y, double width, double minY, double maxY,
                           double spacing) {
  display::ElementPtr area = display::create("DragListen");
  app.varDragListen = area;
  area->alpha = 0;
  // Above the rows drawn before it, so the touches over them reach the list.
  app.stage.add(area);
  area->x = x;
  area->y = y;
  area->width = width;
  // Down to the stage's bottom, wherever it starts: every row drawn answers a tap.
  area->height = display::kStageHeight - y;
  app.MinY = minY;
  app.MaxY = maxY;
  app.Spaceing = spacing;
  area->onTouchBegin = [this](const display::PointerEvent& e) { FncDragListen(e); };
  area->onTouchEnd = [this](const display::PointerEvent& e) { FncDragListenEnd(e); };
}

void Shell::DisplayPlayerDragListen() {
  setUpTouchArea(10, 90, 700, 90, 545);
  app.q = 0;
}

void Shell::DisplayPlayerDragListenScout() {
  setUpTouchArea(10, 90, 700, 90, 485);
}

void Shell::DisplayStaffDragListen() {
  setUpTouchArea(10, 230, 700, 90, 545);
}

void Shell::DisplayPlayerCustomzieListen() {
  setUpTouchArea(10, 10, 700, 0, 545);
}

void Shell::stopListTimers() {
  if (app.DragTimer) app.DragTimer->stop();
  if (app.GlideTimer) app.GlideTimer->stop();
}

void Shell::BeginListTouch(const ScrollList& list) {
  if (list.dragTimer) list.dragTimer->stop();
  if (list.glideTimer) list.glideTimer->stop();
  app.DragVar = 0;
  touchedList_ = list;
  if (list.dragTimer) list.dragTimer->start();
  app.stage.markDirty();
}

void Shell::FncDragListen(const display::PointerEvent& event) {
  for (const display::ElementPtr& row : app.ArrayDisp1)
    if (row) row->setGlow(false);
  app.DragX1 = event.stageX;
  app.DragY1 = event.stageY;
  app.DragY2 = event.stageY;
  BeginListTouch(MainList());
}

void Shell::FncTouchPosition(double x, double y) {
  app.DragX1 = x;
  app.DragY1 = y;
}

std::optional<std::size_t> Shell::rowUnderFinger(
    const std::vector<display::ElementPtr>& rows) const {
  const double x = num(app.DragX1);
  const double y = num(app.DragY1);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const display::Element* row = rows[k].get();
    if (!row) continue;
    // Strictly inside: a finger exactly on the edge between two rows chooses neither.
    if (row->x < x && x < row->x + row->drawnWidth() && row->y < y && y < row->y + row->height)
      return k;
  }
  return std::nullopt;
}

std::optional<std::size_t> Shell::EndListTouch(const ScrollList& list) {
  // A finger put down elsewhere and lifted over the list is no touch of the list.
  if (!touchedList_ || touchedList_->rows != list.rows) return std::nullopt;
  touchedList_.reset();
  if (list.dragTimer) list.dragTimer->stop();
  // A tap: at most one tick with motion, and the list standing still at the end.
  if (num(app.DragVar) <= 1 && num(app.q) == 0)
    if (std::optional<std::size_t> k = rowUnderFinger(*list.rows)) return k;
  if (list.glideTimer) list.glideTimer->start();
  return std::nullopt;
}

void Shell::FncDragListenEnd(const display::PointerEvent&) {
  if (std::optional<std::size_t> k = EndListTouch(MainList())) {
    display::Element& row = *app.ArrayDisp1[*k];
    row.look.glowColour = 0xFFFFFFFF;
    row.setGlow(true);
    app.TappedRow = static_cast<double>(*k);
    updateSelection();
  }
}

void Shell::FncTouchEndAnywhere(double, double) {
  // The touch area's own touch end has run already when the finger was lifted over it; lifted
  // anywhere else (or after the area was taken away) the drag tick would go on scrolling the
  // list at the next touch. End the drag there, never as a tap.
  if (!touchedList_) return;
  const ScrollList list = *touchedList_;
  touchedList_.reset();
  if (list.dragTimer) list.dragTimer->stop();
  if (list.glideTimer) list.glideTimer->start();
}

}  // namespace qx::ui

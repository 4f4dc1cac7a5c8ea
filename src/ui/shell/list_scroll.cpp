// Scrolling a list: the drag tick follows the finger, the glide tick lets it run out, and at
// either end the rows snap into place. The main list moves only a window of rows around the
// visible part, so a list of hundreds of rows costs the same as a short one.
#include <algorithm>
#include <cmath>

#include "app/franchise_app.h"

namespace qx::ui {
namespace {
// The fastest the main list follows the finger, in pixels per drag tick.
constexpr double kMaxStep = 90;
// The rows a windowed list lays into place at either end.
constexpr std::size_t kSnapRows = 20;
// The rows moved by one step, and where they start: ten above the first row at or below y 400.
constexpr std::size_t kWindowRows = 16;
constexpr std::size_t kRowsAboveAnchor = 10;
constexpr double kAnchorY = 400;
// The glide slows by this factor a tick and stops below kGlideStop pixels.
constexpr double kGlideFriction = 1.1;
constexpr double kGlideStop = 3;
}  // namespace

ScrollList Shell::MainList() {
  return {&app.ArrayDisp1, app.DragTimer, app.GlideTimer, kMaxStep, true};
}

bool Shell::listCanScroll(const ScrollList& list) const {
  return static_cast<double>(list.rows->size()) * num(app.Spaceing) > num(app.MaxY);
}

void Shell::FncDragTimer() {
  ListDragTick(MainList());
}

void Shell::FncGlideTimer() {
  ListGlideTick(MainList());
}

void Shell::MoveMCDrag(double step) {
  MoveList(MainList(), step);
}

void Shell::ListDragTick(const ScrollList& list) {
  app.DragVar = num(app.DragVar) + 1;
  double step = std::clamp(num(app.DragY1) - num(app.DragY2), -list.maxStep, list.maxStep);
  if (std::isnan(step)) step = 0;
  app.q = step;
  // DragVar counts only the ticks in which the finger moved.
  if (step == 0) app.DragVar = num(app.DragVar) - 1;
  if (listCanScroll(list)) {
    MoveList(list, step);
  } else {
    app.q = 0;
    app.DragVar = 0;
  }
  app.DragY2 = app.DragY1;
}

void Shell::ListGlideTick(const ScrollList& list) {
  const double step = num(app.q);
  if (!(step <= -kGlideStop || step >= kGlideStop)) {
    // The small step stays in q, so a touch right after is not taken for a tap.
    if (list.glideTimer) list.glideTimer->stop();
    app.DragVar = 0;
  } else if (listCanScroll(list)) {
    app.q = step / kGlideFriction;
    MoveList(list, num(app.q));
  } else {
    app.q = 0;
    app.DragVar = 0;
  }
}

void Shell::layRows(std::vector<display::ElementPtr>& rows, std::size_t from, std::size_t to,
                    double y) {
  const double pitch = num(app.Spaceing);
  for (std::size_t k = from; k < to; ++k)
    if (rows[k]) rows[k]->y = y + static_cast<double>(k - from) * pitch;
}

void Shell::MoveList(const ScrollList& list, double step) {
  std::vector<display::ElementPtr>& rows = *list.rows;
  if (rows.empty() || !rows.front() || !rows.back() || std::isnan(step)) return;
  const std::size_t n = rows.size();
  const double minY = num(app.MinY);
  const double maxY = num(app.MaxY);
  const double pitch = num(app.Spaceing);
  app.stage.markDirty();

  const bool pastEnd = rows.back()->y + step < maxY;
  if (pastEnd || rows.front()->y + step > minY) {
    // Either end stops the list and the finger's drag with it.
    if (list.dragTimer) list.dragTimer->stop();
    if (list.glideTimer) list.glideTimer->stop();
    app.DragVar = 0;
    const std::size_t count = list.windowed ? std::min(kSnapRows, n) : n;
    if (pastEnd)
      layRows(rows, n - count, n, maxY - static_cast<double>(count - 1) * pitch);
    else
      layRows(rows, 0, count, minY);
    return;
  }

  if (!list.windowed) {
    for (const display::ElementPtr& row : rows)
      if (row) row->y += step;
    return;
  }
  // The anchor is the first row at or below y 400; the list's last row always is, since it
  // never rises above MaxY, but a list laid elsewhere falls back to its last row.
  std::size_t anchor = n - 1;
  for (std::size_t k = 0; k < n; ++k)
    if (rows[k] && rows[k]->y >= kAnchorY) {
      anchor = k;
      break;
    }
  const std::size_t first = anchor > kRowsAboveAnchor ? anchor - kRowsAboveAnchor : 0;
  const std::size_t last = std::min(n, first + kWindowRows);
  const double anchorY = rows[anchor] ? rows[anchor]->y : 0;
  for (std::size_t k = first; k < last; ++k)
    if (rows[k])
      rows[k]->y = anchorY + (static_cast<double>(k) - static_cast<double>(anchor)) * pitch + step;
}

}  // namespace qx::ui

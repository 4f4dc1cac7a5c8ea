// Scrolling the main list: the drag tick follows the finger, the glide tick lets it run out, and
// every move re-lays only a window of rows around the visible part, so a list of hundreds of
// rows costs the same as a short one.
#include <algorithm>
#include <cmath>

#include "app/franchise_app.h"

namespace qx::ui {
namespace {
// The fastest a list follows the finger, in pixels per drag tick.
constexpr double kMaxStep = 90;
// The rows laid into place at either end of the list.
constexpr std::size_t kSnapRows = 20;
// The rows moved by one step, and where they start: ten above the first row at or below y 400.
constexpr std::size_t kWindowRows = 16;
constexpr std::size_t kRowsAboveAnchor = 10;
constexpr double kAnchorY = 400;
// The glide slows by this factor a tick and stops below kGlideStop pixels.
constexpr double kGlideFriction = 1.1;
constexpr double kGlideStop = 3;
}  // namespace

bool Shell::listCanScroll() const {
  return static_cast<double>(app.ArrayDisp1.size()) * num(app.Spaceing) > num(app.MaxY);
}

void Shell::FncDragTimer() {
  app.DragVar = num(app.DragVar) + 1;
  double step = std::clamp(num(app.DragY1) - num(app.DragY2), -kMaxStep, kMaxStep);
  if (std::isnan(step)) step = 0;
  app.q = step;
  // DragVar counts only the ticks in which the finger moved.
  if (step == 0) app.DragVar = num(app.DragVar) - 1;
  if (listCanScroll()) {
    MoveMCDrag(step);
  } else {
    app.q = 0;
    app.DragVar = 0;
  }
  app.DragY2 = app.DragY1;
}

void Shell::FncGlideTimer() {
  const double step = num(app.q);
  if (!(step <= -kGlideStop || step >= kGlideStop)) {
    // The small step stays in q, so a touch right after is not taken for a tap.
    if (app.GlideTimer) app.GlideTimer->stop();
    app.DragVar = 0;
  } else if (listCanScroll()) {
    app.q = step / kGlideFriction;
    MoveMCDrag(num(app.q));
  } else {
    app.q = 0;
    app.DragVar = 0;
  }
}

void Shell::layRows(std::size_t from, std::size_t to, double y) {
  const double pitch = num(app.Spaceing);
  for (std::size_t k = from; k < to; ++k)
    if (app.ArrayDisp1[k]) app.ArrayDisp1[k]->y = y + static_cast<double>(k - from) * pitch;
}

void Shell::MoveMCDrag(double step) {
  std::vector<display::ElementPtr>& rows = app.ArrayDisp1;
  if (rows.empty() || !rows.front() || !rows.back() || std::isnan(step)) return;
  const std::size_t n = rows.size();
  const double minY = num(app.MinY);
  const double maxY = num(app.MaxY);
  const double pitch = num(app.Spaceing);
  app.stage.markDirty();

  const bool pastEnd = rows.back()->y + step < maxY;
  if (pastEnd || rows.front()->y + step > minY) {
    // Either end stops the list and the finger's drag with it.
    stopListTimers();
    app.DragVar = 0;
    if (pastEnd) {
      const std::size_t count = std::min(kSnapRows, n);
      layRows(n - count, n, maxY - static_cast<double>(count - 1) * pitch);
    } else {
      layRows(0, std::min(kSnapRows, n), minY);
    }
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

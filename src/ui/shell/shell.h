// The screen shell: the layers of the stage and their clearing, the scrolling main list with its
// taps, and the alert and news cards. Every screen of the game is built with these.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "platform/display/element.h"
#include "platform/timers/timer.h"

namespace qx {
class FranchiseApp;
}

namespace qx::ui {

// A scrolling list as the shared drag and glide rules see it. Every list on screen scrolls by
// the same touch state (DragX1, DragY1, DragY2, DragVar, q) and the bounds MinY, MaxY and
// Spaceing the list on show set.
struct ScrollList {
  std::vector<display::ElementPtr>* rows = nullptr;
  timers::Timer* dragTimer = nullptr;
  timers::Timer* glideTimer = nullptr;
  // The most one drag tick moves the list, either way.
  double maxStep = 0;
  // Long lists move only a window of rows around the visible part, and snap only the rows
  // near the end they reach; short ones move and snap every row.
  bool windowed = false;
};

class Shell {
 public:
  explicit Shell(FranchiseApp& app);

  // --- Layers and clearing ---------------------------------------------------------------
  // Empties the three row arrays, then takes everything else off the stage. Layer references
  // keep pointing at the removed elements.
  void ClearScreen();
  void ClearDisplayArrays();
  void ClearDisplayArray1();
  void ClearDisplayArray2();
  void ClearDisplayArray3();
  // Removes the trait card of a profile, when one is shown.
  void ClearSplashPage4();
  // Takes the main list's touch area away, so the list no longer scrolls or answers taps.
  void ClearTouchListen();
  // The standard backdrop Background5 as the background layer.
  void LoadBackgroundImage();
  // Brings the foreground layer above the list rows and the touch area.
  void MoveFGImageToFront();

  // --- The main list ---------------------------------------------------------------------
  // One standard player row, row `row` of ArrayDisp1, for players record `player`.
  void DisplayPlayer(int row, int player);
  // The touch-area set-ups: each lays a new transparent DragListen over the list drawn before it
  // and sets the list bounds.
  void DisplayPlayerDragListen();
  void DisplayPlayerDragListenScout();
  void DisplayStaffDragListen();
  void DisplayPlayerCustomzieListen();
  // Lays a new touch area at x, y with the given width and sets the list bounds: the first row
  // at minY, the last rising no higher than maxY, rows `spacing` apart.
  void setUpTouchArea(double x, double y, double width, double minY, double maxY,
                      double spacing = 60);
  // Touch begin and touch end on a list's touch area (other rooms attach these too).
  void FncDragListen(const display::PointerEvent& event);
  void FncDragListenEnd(const display::PointerEvent& event);
  // Every touch move anywhere on the stage: the finger's position for the list ticks.
  void FncTouchPosition(double x, double y);
  // Every touch end anywhere on the stage: ends a list drag whose finger was lifted off the
  // touch area (never a tap).
  void FncTouchEndAnywhere(double x, double y);
  // The 70 ms drag tick and the 25 ms glide tick.
  void FncDragTimer();
  void FncGlideTimer();
  // Moves the main list by step pixels (positive moves the rows down), snapping at either end.
  void MoveMCDrag(double step);
  // Opens what the screen named by ScreenMode opens for the tapped row TappedRow.
  void updateSelection();

  // --- The rules every scrolling list shares -------------------------------------------
  // The main list: ArrayDisp1 with DragTimer and GlideTimer.
  ScrollList MainList();
  // A touch begins on the list: its ticks stop, the finger is recorded and the drag arms.
  void BeginListTouch(const ScrollList& list);
  // The touch on the list ends: the row tapped, when the touch was a tap on a row (at most one
  // tick with motion and the list standing still); otherwise none and the list glides. A touch
  // that began elsewhere is no touch of this list and does nothing.
  std::optional<std::size_t> EndListTouch(const ScrollList& list);
  // One drag tick: the list follows the finger's motion since the last tick.
  void ListDragTick(const ScrollList& list);
  // One glide tick: the list runs out, slowing, and stops once the step is small.
  void ListGlideTick(const ScrollList& list);
  // Moves the list by step pixels (positive moves the rows down); past either end the rows
  // snap to that end and the list's ticks stop.
  void MoveList(const ScrollList& list, double step);

  // --- Cards -----------------------------------------------------------------------------
  // An alert card with a title, a text and Done, above everything.
  void AddAlertPage(const Value& title, const Value& text);
  // Done of an alert card (on release): takes that card away.
  void FncCloseAlert(const display::ElementPtr& card);
  // The news card on the first page of LeagueNews, 13 lines a page.
  void AddAlertList();
  // Done of the news card (on press): the next page, or the end of the news.
  void FncCloseAlert2(const display::ElementPtr& card);

  // The number of LeagueNews rows when the news card was opened; decides whether a page follows.
  int NewsCardCount = 0;

 private:
  // Empties one row array, taking its rows off the stage in list order.
  void emptyRows(std::vector<display::ElementPtr>& rows);
  // The list is taller than its window.
  bool listCanScroll(const ScrollList& list) const;
  // Stops the drag and glide ticks of the main list.
  void stopListTimers();
  // The first row whose box strictly contains the finger.
  std::optional<std::size_t> rowUnderFinger(const std::vector<display::ElementPtr>& rows) const;
  // Lays rows [from, to) `Spaceing` apart, row `from` at y.
  void layRows(std::vector<display::ElementPtr>& rows, std::size_t from, std::size_t to, double y);
  // The branches of updateSelection that need more than one line.
  void selectTeamOrCity(const Value& id);
  bool screenModeIs(std::string_view mode) const;
  display::ElementPtr tappedRow() const;

  FranchiseApp& app;
  // The list a touch began on, while the touch has not ended.
  std::optional<ScrollList> touchedList_;
};

}  // namespace qx::ui

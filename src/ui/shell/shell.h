// The screen shell: the layers of the stage and their clearing, the scrolling main list with its
// taps, and the alert and news cards. Every screen of the game is built with these.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "platform/display/element.h"

namespace qx {
class FranchiseApp;
}

namespace qx::ui {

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
  // Lays a new touch area at x, y with the given width and sets the list bounds.
  void setUpTouchArea(double x, double y, double width, double minY, double maxY);
  // The list is taller than its window.
  bool listCanScroll() const;
  // Stops the drag and glide ticks of the main list.
  void stopListTimers();
  // The first row of ArrayDisp1 whose box strictly contains the finger; -1 for none.
  int rowUnderFinger() const;
  // Lays rows [from, to) of ArrayDisp1 `Spaceing` apart, row `from` at y.
  void layRows(std::size_t from, std::size_t to, double y);
  // The branches of updateSelection that need more than one line.
  void selectTeamOrCity(const Value& id);
  bool screenModeIs(std::string_view mode) const;
  display::ElementPtr tappedRow() const;

  FranchiseApp& app;
  // A touch began on a list's touch area and has not ended yet.
  bool touchOnList_ = false;
};

}  // namespace qx::ui

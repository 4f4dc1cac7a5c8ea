// The touch handling of the two trade columns. Each column scrolls with its own 25 ms drag and
// glide ticks by the rules every list shares, without the main list's limit on one step and
// moving all its rows; a touch begin leaves the chosen rows lit, and a tap chooses a row or
// takes it back.
#include <limits>

#include "app/franchise_app.h"
#include "model/player_record.h"
#include "office/trade/trade_columns.h"
#include "office/trade/trade_state.h"
#include "platform/display/catalogue.h"

namespace qx::office {
namespace {

// Describes one column to the shell's shared list functions: its row array by address, its own
// drag and glide timers, and an infinite step limit. It is built anew for every call, so it picks
// up whatever timers app holds at that moment.
ui::ScrollList column(FranchiseApp& app, bool mine) {
  return {mine ? &app.ArrayDisp2 : &app.ArrayDisp3,
          mine ? app.DragTimerTradeMine : app.DragTimerTradeThem,
          mine ? app.GlideTimerTradeMine : app.GlideTimerTradeThem,
          std::numeric_limits<double>::infinity(), false};
}

// The touch area lies over its rows, so a press on a row's Bio button reaches the area; it hands
// the press on to the button under the finger.
void pressButtonUnder(FranchiseApp& app, bool mine, const display::PointerEvent& event) {
  // Compares the finger with each button in stage coordinates, because the event arrives through
  // the area and not through the row. The right and bottom edges are exclusive: a button at x 100
  // with width 40 takes 100 up to, but not including, 140.
  for (const display::ElementPtr& row : mine ? app.ArrayDisp2 : app.ArrayDisp3) {
    display::ElementPtr bio = row ? row->find("Bio") : nullptr;
    // Empty row slots, rows without the button, hidden buttons and buttons with no handler are
    // passed over.
    if (!bio || !bio->shown() || !bio->onPress) continue;
    const double x = bio->stageX();
    const double y = bio->stageY();
    if (event.stageX >= x && event.stageX < x + bio->width && event.stageY >= y &&
        event.stageY < y + bio->height) {
      // The handler is copied before the call, so a press that clears or replaces the button's own
      // onPress does not destroy the function while it runs. The return right after it matters
      // too: the press may rebuild the row array this loop is walking.
      const display::Handler press = bio->onPress;
      press(event);
      return;
    }
  }
}

// Lays the touch area of one column and ties its begin and end to that column's handlers. The
// handlers hold references to app and its office, so both must outlive the area.
void layTouchArea(FranchiseApp& app, bool mine) {
  display::ElementPtr area = display::create("DragListen");
  (mine ? app.varDragListen2 : app.varDragListen3) = area;
  // Fully transparent, so the rows beneath stay visible.
  area->alpha = 0;
  area->x = mine ? trade::kMineX : trade::kThemX;
  area->y = trade::kColumnTop;
  area->width = trade::kColumnWidth;
  area->height = display::kStageHeight - trade::kColumnTop;
  app.stage.add(area);
  // These three fields are shared by both columns. Each call writes the same values, so the order
  // in which the two areas are laid does not matter.
  app.MinY = trade::kColumnTop;
  app.MaxY = trade::kColumnBottom;
  app.Spaceing = trade::kRowPitch;
  area->onPress = [&app, mine](const display::PointerEvent& e) { pressButtonUnder(app, mine, e); };
  Office& office = app.office;
  if (mine) {
    area->onTouchBegin = [&office](const display::PointerEvent& e) {
      office.FncDragListenTradeMine(e);
    };
    area->onTouchEnd = [&office](const display::PointerEvent& e) {
      office.FncDragListenEndTradeMine(e);
    };
  } else {
    area->onTouchBegin = [&office](const display::PointerEvent& e) {
      office.FncDragListenTradeThem(e);
    };
    area->onTouchEnd = [&office](const display::PointerEvent& e) {
      office.FncDragListenEndTradeThem(e);
    };
  }
}

// Halts the main list's timers before the column's touch starts, since the drag coordinates below
// are common fields that a running tick could still be using.
void beginTouch(FranchiseApp& app, bool mine, const display::PointerEvent& event) {
  if (app.DragTimer) app.DragTimer->stop();
  if (app.GlideTimer) app.GlideTimer->stop();
  app.DragX1 = event.stageX;
  app.DragY1 = event.stageY;
  // Both Y values start at the finger, so the first difference between them is zero and the list
  // does not jump.
  app.DragY2 = event.stageY;
  app.shell.BeginListTouch(column(app, mine));
}

}  // namespace

void Office::TradeDragListenMine() {
  layTouchArea(app, true);
}
void Office::TradeDragListenThem() {
  layTouchArea(app, false);
}

void Office::FncDragListenTradeMine(const display::PointerEvent& event) {
  beginTouch(app, true, event);
}
void Office::FncDragListenTradeThem(const display::PointerEvent& event) {
  beginTouch(app, false, event);
}

void Office::FncDragListenEndTradeMine(const display::PointerEvent&) {
  // A row number comes back only when the touch counts as a tap; after a scroll the result is
  // empty and the choice stays as it was.
  if (std::optional<std::size_t> row = app.shell.EndListTouch(column(app, true)))
    updateSelectionTradeMine(static_cast<int>(*row));
}
void Office::FncDragListenEndTradeThem(const display::PointerEvent&) {
  if (std::optional<std::size_t> row = app.shell.EndListTouch(column(app, false)))
    updateSelectionTradeThem(static_cast<int>(*row));
}

void Office::FncDragTimerTradeMine() {
  app.shell.ListDragTick(column(app, true));
}
void Office::FncGlideTimerTradeMine() {
  app.shell.ListGlideTick(column(app, true));
}
void Office::FncDragTimerTradeThem() {
  app.shell.ListDragTick(column(app, false));
}
void Office::FncGlideTimerTradeThem() {
  app.shell.ListGlideTick(column(app, false));
}

void Office::MoveMCDragTradeMine(double step) {
  app.shell.MoveList(column(app, true), step);
}
void Office::MoveMCDragTradeThem(double step) {
  app.shell.MoveList(column(app, false), step);
}

void Office::updateSelectionTradeMine(int row) {
  chooseTradeRow(true, row);
}
void Office::updateSelectionTradeThem(int row) {
  chooseTradeRow(false, row);
}

// Toggles one row. The row number indexes both the displayed rows and the freshly computed items,
// so the rows must have been laid in the order ItemsOf gives. The choice lists store these row
// numbers, not player ids.
void Office::chooseTradeRow(bool mine, int row) {
  std::vector<display::ElementPtr>& rows = mine ? app.ArrayDisp2 : app.ArrayDisp3;
  const std::vector<trade::Item> items =
      trade::ItemsOf(app.players, app.Roster, app.TeamInfo, mine ? trade::UserTeam(app) : o);
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size() ||
      static_cast<std::size_t>(row) >= items.size() || !rows[static_cast<std::size_t>(row)])
    return;
  display::Element& e = *rows[static_cast<std::size_t>(row)];
  Value& choices = mine ? app.UsToTrade : app.ThemToTrade;
  // Taking back is handled before the limit and the contract test, so a chosen row can be released
  // even when the side is full. The row's flag and its number in choices must change together:
  // with choices 2, 5, 7, a second tap on row 5 leaves 2, 7.
  if (e.get("Selected").truthy()) {
    e.setGlow(false);
    e["Selected"] = false;
    if (std::optional<std::size_t> at = findIndexInArray(row, choices)) choices.removeAt(*at);
    UpdateTradePage();
    return;
  }
  const trade::Item& item = items[static_cast<std::size_t>(row)];
  // A full side ignores the tap without any message, and the row stays unlit.
  if (static_cast<int>(choices.size()) >= trade::kMostItems) return;
  // A player whose contract has run out cannot be traded by hand; picks always can.
  if (item.kind == trade::ItemKind::Player &&
      !(num(app.players.at(static_cast<std::size_t>(item.value)).at(model::PlayerContractYears)) >
        0))
    return;
  MarkTradeRowChosen(e);
  choices.push(row);
  UpdateTradePage();
}

// Sets only the row's look and flag; the caller has to enter the row number in the choice list
// itself.
void Office::MarkTradeRowChosen(display::Element& row) {
  row.look.glowColour = 0xFFFFFFFF;
  row.setGlow(true);
  row["Selected"] = true;
}

}  // namespace qx::office

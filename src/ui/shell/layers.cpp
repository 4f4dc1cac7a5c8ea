// The layers of the stage and their clearing. A full screen starts from an empty stage; the layer
// references outlive their elements, so whatever removes a layer on its own tests the stage first.
#include "app/franchise_app.h"
#include "platform/display/catalogue.h"

namespace qx::ui {

Shell::Shell(FranchiseApp& app) : app(app) {
  // A finger lifted off the list's touch area gives that area no touch end; the stage still
  // tells us, so the drag cannot outlive the touch.
  app.stage.onTouchEndAnywhere = [this](double x, double y) { FncTouchEndAnywhere(x, y); };
}

void Shell::emptyRows(std::vector<display::ElementPtr>& rows) {
  // A row already taken off the stage (by an earlier clear) is only dropped.
  for (const display::ElementPtr& row : rows)
    if (row && app.stage.contains(row.get())) app.stage.remove(row.get());
  rows.clear();
}

void Shell::ClearDisplayArray1() {
  emptyRows(app.ArrayDisp1);
}
void Shell::ClearDisplayArray2() {
  emptyRows(app.ArrayDisp2);
}
void Shell::ClearDisplayArray3() {
  emptyRows(app.ArrayDisp3);
}

void Shell::ClearDisplayArrays() {
  ClearDisplayArray1();
  ClearDisplayArray2();
  ClearDisplayArray3();
}

void Shell::ClearScreen() {
  ClearDisplayArrays();
  app.stage.clear();
}

void Shell::ClearSplashPage4() {
  if (app.SplashPage4 && app.stage.contains(app.SplashPage4.get()))
    app.stage.remove(app.SplashPage4.get());
}

void Shell::ClearTouchListen() {
  display::ElementPtr area = app.varDragListen;
  if (!area || !app.stage.contains(area.get())) return;
  area->onTouchBegin = nullptr;
  area->onTouchEnd = nullptr;
  app.stage.remove(area.get());
}

void Shell::LoadBackgroundImage() {
  app.BGImage = display::create("Background5");
  app.BGImage->alpha = 1;
  app.stage.add(app.BGImage);
}

void Shell::MoveFGImageToFront() {
  // Re-adding a stale foreground would bring a cleared screen's header back.
  if (!app.FGImage || !app.stage.contains(app.FGImage.get())) return;
  app.stage.remove(app.FGImage.get());
  app.stage.add(app.FGImage);
}

}  // namespace qx::ui

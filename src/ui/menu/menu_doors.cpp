// Door of the main menu until it is built: the title screen's backdrop.
#include "app/franchise_app.h"
#include "platform/display/catalogue.h"

namespace qx::ui {

void Menu::MainMenu() {
  app.shell.ClearScreen();
  app.BGImage = display::create("Background1");
  app.stage.add(app.BGImage);
}

}  // namespace qx::ui

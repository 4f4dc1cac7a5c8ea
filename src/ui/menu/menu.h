// The main menu, the save slots and the launch of a new or saved game.
#pragma once

namespace qx {
class FranchiseApp;
}

namespace qx::ui {

class Menu {
 public:
  explicit Menu(FranchiseApp& app) : app(app) {}
  void MainMenu();

 private:
  FranchiseApp& app;
};

}  // namespace qx::ui

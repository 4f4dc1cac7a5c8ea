// The customisation editor of the default league.
#pragma once

namespace qx {
class FranchiseApp;
}

namespace qx::ui {

class Editor {
 public:
  explicit Editor(FranchiseApp& app) : app(app) {}
  // The player editor for DefaultPlayers record PID.
  void ShowPlayerProfileCustomize();

 private:
  FranchiseApp& app;
};

}  // namespace qx::ui

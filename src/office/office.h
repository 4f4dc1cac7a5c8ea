// The front office: off-season tasks, finances, trades and free agency.
#pragma once

namespace qx {
class FranchiseApp;
}

namespace qx::office {

class Office {
 public:
  explicit Office(FranchiseApp& app) : app(app) {}

  void FncDragTimerTradeMine();
  void FncGlideTimerTradeMine();
  void FncDragTimerTradeThem();
  void FncGlideTimerTradeThem();
  void StartPreSeason();

 private:
  FranchiseApp& app;
};

}  // namespace qx::office

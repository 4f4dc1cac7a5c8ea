// The match engine and match day.
#pragma once

namespace qx {
class FranchiseApp;
}

namespace qx::match {

class Match {
 public:
  explicit Match(FranchiseApp& app) : app(app) {}
  void timerListen();
  void QuarterTimerListen();
  void timerListener();
  // Rebuilds the team's roster as its depth chart and plans every player's minutes; a roster
  // of fewer than 8 players, or one naming no record, is left as it is.
  void AutoReorderRostersPlaya(int team);
  // The two-tap swap of the game-plan list, for the player PID.
  void SwapThisPlayerSubs();
  // The game-plan page in its line-up view.
  void ShowGamePlan();

 private:
  FranchiseApp& app;
};

}  // namespace qx::match

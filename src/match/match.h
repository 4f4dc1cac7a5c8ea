// The match engine and match day.
#pragma once

namespace qx {
class FranchiseApp;
class Value;
}  // namespace qx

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
  // The half-time orderings of a match lineup, Home (homeSide) or Away, which each replaces: by
  // planned minutes, then into five starters and at most seven on the bench.
  void SortViaMins(const Value& lineup, bool homeSide);
  void AutoOrderRostersViaMins(const Value& lineup, bool homeSide);
  // Re-seats the five on court of a lineup into their positional slots; the bench stays.
  void AutoOrderTopFive(Value& lineup);
  // The two-tap swap of the game-plan list, for the player PID.
  void SwapThisPlayerSubs();
  // The game-plan page in its line-up view.
  void ShowGamePlan();

 private:
  FranchiseApp& app;
};

}  // namespace qx::match

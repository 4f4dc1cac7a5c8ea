// The match engine and match day.
#pragma once

#include "core/value.h"
#include "match/gameplan/gameplan.h"

namespace qx {
class FranchiseApp;
}  // namespace qx

namespace qx::match {

class Match {
 public:
  explicit Match(FranchiseApp& app) : plan(app), app(app) {}
  // The game-plan page and the user's pauses of a watched match.
  GamePlan plan;
  void timerListen();
  void QuarterTimerListen();
  void timerListener();

  // --- Match day ---------------------------------------------------------------------------
  // Plays the scheduled games from NextGameIndex on the match screen, up to SimulationTarget.
  void Game();
  // Before a game of the user: the crowd and its gate, the jersey sales, the two team names and
  // the side whose box shows first.
  void ProvideAttendance();
  // At the tip-off: both lineups' game blocks emptied, the streaks carried over, the one-game
  // modifiers applied.
  void ClearStatsBeforeGame();
  // After the final buzzer of every game but the All-Star game: the totals, form, fame, news
  // and records of everyone who took part, then the development steps.
  void UpdatePlayerStats();
  // The scores, the rows of the side DisplayBoxScores and its team totals; no rows while the
  // game-plan page is open.
  void UpdateBoxScores();
  // The box of the other side.
  void SwitchBoxScoresFNC();
  // Both scores summed from the players' game columns, into the numbers and the score texts.
  void UpdateTeamScores();
  // A side's players in booking order: the lineup in slot order, then those who tipped off
  // but were left out of it since.
  Value TookPart(bool homeSide) const;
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

// Season and competition: standings, playoffs, awards, records, the season end.
#pragma once

namespace qx {
class FranchiseApp;
}

namespace qx::season {

// The conferences of the standings screen.
inline constexpr int East = 0;
inline constexpr int West = 1;

class Season {
 public:
  explicit Season(FranchiseApp& app) : app(app) {}

  // The season end after the finals; the hub hands over to it while the playoffs are over.
  void EndSeasonResetStats();
  // The schedule screen, the playoff bracket, the standings of ConferenceOnShow, the
  // statistics screens, and the quick simulation to the user's next game.
  void ViewSchedule();
  void FncPlayoffTree();
  void DisplayStandings();
  void ViewStatistics();
  void FncQuickSimulate();
  // The conference the standings screen shows: East or West.
  int ConferenceOnShow = East;

 private:
  FranchiseApp& app;
};

}  // namespace qx::season

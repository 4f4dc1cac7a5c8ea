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
  // The schedule row of the user's game with that ordinal (counted from 0 in schedule order),
  // or row 0 when the schedule holds no more than `ordinal` of his games.
  int FindGameNumber(int ordinal) const;

  // --- What the end of a match calls ----------------------------------------------------
  // Books the finished match into the two teams' win and loss columns.
  void UpdateWinner();
  // Fills Home and Away with the All-Star squads and raises AllStarWeekend.
  void AllStarSelection();
  // Moves the playoffs on past decided series.
  void CheckPlayoffAdvance();
  // The record book and the player's career highs from his game block.
  void CheckRecords(int player);
  void CheckPlayoffRecords(int player);
  // The awards screen after the regular season's last game.
  void EOYAwards();
  // The conference the standings screen shows: East or West.
  int ConferenceOnShow = East;

 private:
  FranchiseApp& app;
};

}  // namespace qx::season

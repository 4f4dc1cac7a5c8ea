// Season and competition: standings, playoffs, awards, records, the season end.
#pragma once
#include <array>
#include <optional>
#include <vector>

#include "core/value.h"
#include "model/player_match.h"

namespace qx {
class FranchiseApp;
}

namespace qx::season {

// The conferences of the standings screen.
inline constexpr int East = 0;
inline constexpr int West = 1;

// The record book and the players' highs after a game, checked for its players one after
// another in one half of the book (regular season or playoffs). The book's highs of that half
// are read at the first check and raised with every record the checks set (nothing else writes
// the book while a game is booked), so a player who breaks none is passed over without reading
// the book again; a record falls only by the book entry's own test.
class GameRecordCheck {
 public:
  GameRecordCheck(FranchiseApp& app, bool playoffs) : app(app), playoffs(playoffs) {}
  // From the player's game block as the booking has just read it.
  void Check(int player, const model::GameBox& box);

 private:
  FranchiseApp& app;
  bool playoffs;
  std::optional<std::array<double, model::SingleGameStatisticCount>> highs;
};

class Season {
 public:
  explicit Season(FranchiseApp& app) : app(app) {}

  // The season end after the finals; the hub hands over to it while the playoffs are over.
  void EndSeasonResetStats();
  // The year rollover at the end of the draft: team records cleared, next year's picks moved
  // into this year's lists, the season year advanced.
  void ClearTeamStats();
  // The progression screen, opened by Next of the champions screen or by a season end already
  // saved this year, and its buttons (all on press).
  void ShowPlayerProgression();
  void NextBtnFncFnc();
  void UpdateProgressionsDisp();
  void FncNextTeamProgress();
  void FncPrevTeamProgress();
  void FncAdvancePreSeason();
  // The team row whose players the progression screen lists.
  int ProgressionTeamShown = 0;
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
  // How many games of the user's team the schedule holds. In a 31-team league a club can have
  // fewer or more than SeasonLength; its last game is the one with this count.
  int UserScheduledGames() const;
  // The ordinals of the user's last game and of his next one (the games he has played, capped
  // at his last).
  int UsersLastGameOrdinal() const;
  int UsersNextGameOrdinal() const;

  // --- The schedule screen ----------------------------------------------------------------
  void ScheduleDisplayFunction();
  void UpdateScheduleDisplay();
  void DisplayMatchupTeams();
  // The card's buttons: page through the user's games, or play the league up to the game on
  // show, simulated or with each result shown.
  void FncScheduleMCNextGame();
  void FncScheduleMCPrevGame();
  void FncSimulate();
  void FncWatch();
  // The cursor: which of the user's games is on show, and its schedule row. Only the opening
  // of the screen and its paging buttons move it.
  int ScheduleShownOrdinal = 0;
  int ScheduleShownRow = 0;

  // --- Standings --------------------------------------------------------------------------
  // Ranks East or West by win fraction into TeamThisConf and LeagueLeadersSort and returns the
  // ranked teams, best first; a team that has played no game takes no place.
  std::vector<int> PlayoffStandings(int conference);
  // The rows of the ranked conference on show, and the Next button that shows the other one.
  void LStandings();
  void FncEastWestToggle();

  // --- What the end of a match calls ----------------------------------------------------
  // Books the finished match into the two teams' win and loss columns.
  void UpdateWinner();
  // Fills Home and Away with the All-Star squads and raises AllStarWeekend.
  void AllStarSelection();
  // Moves the playoffs on past decided series, opens the next round once the last series of a
  // round is decided, and crowns the champion at the fourth finals win. False when the save of
  // a round it opened did not reach the disk: the end of the match tells it.
  [[nodiscard]] bool CheckPlayoffAdvance();
  // The record book and the player's career highs from his game block.
  void CheckRecords(int player);
  void CheckPlayoffRecords(int player);
  // The awards screen after the regular season's last game; its Next seeds the playoffs.
  void EOYAwards();
  void FncPlayoffSchedule();
  // The conference the standings screen shows: East or West.
  int ConferenceOnShow = East;

  // --- The playoffs -----------------------------------------------------------------------
  // Seeds the fields before the first round, and opens the next round once every series of
  // the current one is decided.
  void FncPlayoffScheduleBuilder();
  // The seven game days of the current round in place of the schedule, then a save.
  void BuildSchedule();
  // The bracket screen's buttons, and the move of the target one game day on.
  void FncClosePlayoffTree();
  void FncSimulateRoundPlayoffs();
  void FncSimulatePlayoffs();
  void FncWatchPlayoffs();
  void PlayoffSimulator();

  // --- The statistics screen --------------------------------------------------------------
  // The panel: from the phase (opening, leaders, news) or from the choice and the view on show.
  void LoadStatisticMenu();
  void UpdateStatisticMenu();
  // Redraws the team view that StatsView names for the shown team.
  void RefreshPlayerStatsDisp();
  // The rows of the shown team's roster: per-game averages and shooting, from regular-season
  // or playoff totals.
  void DisplayPlayerStatsbyTeam();
  void DisplayPlayerStatsbyTeamPlayoffs();
  void DisplayMinorStats();
  void DisplayMinorStatsPlayoffs();
  // The panel's buttons.
  void FncStatPlayers();
  void FncStatSwitch();
  void FncRightArrow();
  void FncLeftArrow();
  void FncRegStats();
  void FncPlayStats();
  void FncStatRecords();
  void FncStatNews();
  void FncStatLeaders();
  // Back to the hub in the regular season, otherwise to the current off-season task; also the
  // close of the finances and club screens.
  void FncStatClose();
  // The leaders' seven categories: points, rebounds, assists, steals, blocks, turnovers,
  // minutes, from the block StatsShowPlayoffs chooses.
  void BtnAction41();
  void BtnAction42();
  void BtnAction43();
  void BtnAction44();
  void BtnAction45();
  void BtnAction46();
  void BtnAction47();
  // Ranks the league by one total column per game of its block into LeagueLeadersSort, then
  // draws the leaders; rebounds add the two rebound columns.
  void LLSort(int column);
  void LLSortForReb();
  void LLSortForRebPlayoffs();
  // The first fifteen places of LeagueLeadersSort as rows of regular-season or playoff averages.
  void LLS();
  void LLSPlayoffs();
  // The league record book.
  void ViewRecords();
  // The team whose players the team views list.
  int StatsShownTeam = 0;

 private:
  // A round's save that did not reach the disk, told on the screen the player sees next.
  void showPlayoffSaveFailure();
  bool playoffSaveFailed = false;

  FranchiseApp& app;
};

// The award score of a player's regular-season or playoff totals: PTS + OREB + DREB + 3 x BLK +
// 4 x STL + 1.5 x AST. Every selection by it keeps the first of its search order on a tie and
// never picks a score of 0 (nor a player whose totals hold no number).
double AwardScore(const Value& player, bool playoffs);

}  // namespace qx::season

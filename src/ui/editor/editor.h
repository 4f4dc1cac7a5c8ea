// The customisation editor of the default league: one page per team and one for the free
// agents, and the player editor over them. It changes the Default* lists only; a running game
// is never touched, and the edits reach a game when the next new game is set up.
#pragma once
#include <string>

namespace qx {
class FranchiseApp;
}

namespace qx::ui {

class Editor {
 public:
  explicit Editor(FranchiseApp& app) : app(app) {}

  // --- Team pages ----------------------------------------------------------------------------
  // Opens the editor on the first team page; the main menu's "Customize".
  void CustomizeGame();
  // Draws the page CustomisePage: backdrop, panel, the page's list and its touch area.
  void CustomizeHomeScreen();
  void CustomizeMenu();
  void UpdateRosterCustomize();
  void DisplayPlayerCustomize(int row, int player);
  void PlayerCustomNext();
  void PlayerCustomPrev();
  void PlayerCustomDone();
  // Applies a club change of the player PID to the lists. A move that would leave its source
  // list with fewer than 9 players is undone; the "Too few players" card then opens at once,
  // or is left to the caller when cardNow is false. Returns whether the move was refused.
  bool MovePlayersCustom(bool cardNow = true);
  // Stores the typed first and last names of the player editor into DefaultPlayers[PID].
  void MovePlayersSaveNames();

  // --- Player editor -------------------------------------------------------------------------
  // The player editor for DefaultPlayers record PID, over the list page.
  void ShowPlayerProfileCustomize();
  // Recomputes PlayerValue of the player and refreshes every text and bar of the page.
  void UpdateAllDisplays();
  // The steppers of the ratings 2 to 18 (rating 1 follows ratings 2 and 3).
  void fncPlus(int rating);
  void fncMinus(int rating);
  void fncAgePlus();
  void fncAgeMinus();
  void fncPersonalityPlus();
  void fncPersonalityMinus();
  void fncPositionPlus();
  void fncPositionMinus();
  void fncChangeTeamPlus();
  void fncChangeTeamMinus();
  void fncCyclePlayersPlus();
  void fncCyclePlayersMinus();
  void EndPlayerViewingCustomize();

  // The page on show: 0-29 a team of DefaultTeam, 30 the default free agents.
  int CustomisePage = 0;
  static constexpr int FreeAgentPage = 30;

 private:
  void wirePlayerEditor();
  // The nickname field of a team page into that team's row of DefaultTeam.
  void storeNickname();
  void stepDirect(int column, int step, double low, double high);
  void cyclePlayers(int step);
  FranchiseApp& app;
  // A press began on the player editor's backdrop since the page was shown, and when it was
  // shown: a press sooner than a double tap's second tap belongs to the tap that opened it.
  static constexpr double kDoubleTapMs = 300;
  bool closeArmed_ = false;
  double shownAt_ = 0;
};

}  // namespace qx::ui

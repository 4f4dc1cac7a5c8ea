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
  // Enters the off-season of the user's team at its first stage.
  void StartPreSeason();
  // The yearly ageing: one year older and one contract year less for every player and coach.
  void AgePlayersandContracts();
  // Adds the off-season task bar, naming the stage, on top of the current screen.
  void OffSeasonHeader();

  // --- Payroll -----------------------------------------------------------------------------
  // Recomputes TeamSalary of the team: its roster's wages under running contracts, plus the
  // dead money of DroppedPlayerSalary for the user's team. Every check between two
  // recomputations reads the figure last computed, which may lag behind the roster.
  void CalculateTeamSal(int team);
  // The user's cap room: SalaryCap minus his TeamSalary as last computed; negative above the
  // cap. Every screen that shows or checks the room reads it here.
  double CapRoom() const;

  // --- What the hub and its menus call -----------------------------------------------------
  // Rebuilds the user's fan-hype rows and TeamHypePercent; every visit of the hub.
  void UpdateHype();
  // Before every game of the user, for each of his players: the jerseys the game's crowd buys,
  // by the divisor given.
  void FncSellMerchandise(int player, double divisor, double crowd);
  // The chance of a computer team's trade proposal at a hub visit, while 70 % of the season or
  // less has been played: a draw in [0, 100) below 400 / SeasonLength opens one.
  void CheckCPUTrade();
  // Draws a computer team's proposal and shows it, or returns to the hub when none is found.
  void CPUTradeSetup();
  // The roster screen: the user's players, the header and side menu of the stage, the touch
  // area.
  void ViewCurrentRosters();
  void ViewFreeAgentList();
  void ViewFinancials();
  void ViewTeam();
  // The off-season menu's trade button and its Next (the next off-season task).
  void FncOffSeasonTrades();
  void FncPreSeasonNext();
  // The task bar's Current Task: the screen of the stage the off-season stands at.
  void FncCurrentTask();

 private:
  FranchiseApp& app;
};

}  // namespace qx::office

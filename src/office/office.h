// The front office: off-season tasks, finances, trades and free agency.
#pragma once
#include <functional>
#include <string_view>

#include "core/value.h"
#include "platform/display/element.h"

namespace qx {
class FranchiseApp;
}

namespace qx::office {

class Office {
 public:
  explicit Office(FranchiseApp& app) : app(app) {}

  // --- The off-season: its stages, one after the other in SeasonStage ---------------------
  // Enters the off-season: the league ages a year, retirements, the first task screen (an
  // empty list passes on to the next), and the payroll without last season's dead money.
  void StartPreSeason();
  // The yearly ageing: one year older and one contract year less for every player and coach.
  void AgePlayersandContracts();
  // Adds the off-season task bar, naming the stage, on top of the current screen.
  void OffSeasonHeader();
  // Next of the task bar and of the off-season menu: the stage's bookkeeping, then the next
  // stage and its task screen. Does nothing in a stage that Next does not leave.
  void FncPreSeasonNext();
  // Current Task of the task bar; FncCurrentTaskFnc is the same for the screens that close
  // back onto the off-season. Re-opens the task screen of the stage; outside the off-season's
  // task stages it does nothing.
  void FncCurrentTask();
  void FncCurrentTaskFnc();
  // The task screens of the stages, each opened by Next on entering the stage and by Current
  // Task.
  void StaffSigning();
  void DraftScouting();
  void RookieDraft();
  // The free-agent list of a free-agency week. Every call counts in FreeAgencyCounter, and
  // only the first five of an off-season run a bidding pass of the computer teams.
  void FreeAgency();
  // Next of the final week: the new season's draft class, depth charts and form, the computer
  // rosters trimmed and filled, and the hub, which saves the new season.
  void EndOfOffSeason();
  // Cuts every computer roster to 13 and fills it from the free agents, at most one a pass in
  // three passes, by a falling value bar; then the depth charts. The user's roster is left.
  void AddNDropRosters();

  // The retirements of the off-season's start: players and coaches by age, some retiring
  // players into the coach pool, last year's retirees out of the league, and the pool topped up
  // to 30 coaches without offers.
  void TestRetiredPlayers();
  // The "Retired" task screen: this year's retired players, then coaches; taps open nothing.
  // With nobody to list it passes on as Next does.
  void RetiredPlayers();
  // The "Expired player contracts" task screen: the user's players whose contracts ran out, each
  // opening his page. With nobody to list it passes on as Next does.
  void ExpiredPlayers();
  // Prunes the long-unsigned from a long free-agent pool, then releases every expired contract
  // of the league; the computer clubs re-offer most of their own players.
  void RemovePlayersNotOnTeams();
  // The coaches' contracts end: the computer clubs re-offer most of theirs and make offers for
  // their empty head-coach and assistant posts; the user's expired coaches join the pool.
  void MakeOffersToCoaches();
  // Signs every pending staff offer, then fills the computer clubs' empty head-coach and
  // assistant posts straight from the pool.
  void AssignAllCoaches();
  // Free agency's work.
  void ResetOffersMadeLimit();
  void FAIncrementWeek();
  void UpdateContractOffers();
  void FASignPlayers();
  void FASignPlayersFinal();

  // Every step that a stage hands to other work passes here by its name first (the stage
  // handlers, the stages' own work, the screens of other rooms, the news card). A test puts a
  // recorder here; when it returns true it stood in for the step, which then does not run.
  std::function<bool(std::string_view step)> StepStandIn;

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
  // The hub's list: the roster screen.
  void RefreshPlayerDisplay();

  // --- The player market (office/market) ----------------------------------------------------
  // The free-agent screen: the free agents of PositionSorter ranked by StatSorter, under the
  // market panel with its tabs, and the menus of the stage. Every build presets the trade tab's
  // partner and cash.
  void ViewFreeAgentList();
  // LeagueLeadersSort := [key, id] of every free agent of the position, in FreeAgents order,
  // ranked by StatSorter, largest key first; equal keys keep their FreeAgents order.
  void FASort(const Value& position);
  // Adds the market panel as SplashPage2 with the sort settings shown, and wires its steppers.
  void LoadFASortList();
  // The steppers of position (1) and ranking (2); each rebuilds the screen.
  void FncFASortOptionsplus1();
  void FncFASortOptionsminus1();
  void FncFASortOptionsplus2();
  void FncFASortOptionsminus2();
  // The tabs of free agents, draft class and world scouting; the trade tab and Back are the
  // trade page's below.
  void FncFASortBtn1();
  void FncFASortBtn3();
  void FncFASortBtn4();
  // The finances screen (financials, jerseys, sales) and the club screen (facilities, hype,
  // history); their Close buttons go back by FncStatClose.
  void ViewFinancials();
  void ViewTeam();
  // The off-season menu's trade button.
  void FncOffSeasonTrades();

  // --- Trades (office/trade) ---------------------------------------------------------------
  // The trade under way: the partner club (0-29, never the user's), the cash in millions
  // (positive given, negative taken, -10 to 10 in halves). UsToTrade and ThemToTrade hold the
  // item numbers chosen on either side, in the order they were chosen.
  int o = 0;
  double p = 0;
  // The trade tab of the market panel: refused past the trade deadline.
  void FncFASortBtn2();
  // Back from the trade page: the hub in season, the current off-season task otherwise.
  void FncFASortBtn5();
  // The partner and cash steppers of the trade page.
  void FncTradeplus1();
  void FncTrademinus1();
  void FncTradeplus2();
  void FncTrademinus2();
  // The refresh after every change: desire, figures, texts and bars. TradeDesire then holds the
  // page desire (the partner's raw desire less 200).
  void UpdateTradePage();
  // Both columns' rows for the current partner and their touch areas; the old rows are gone.
  void UpdateTradeArrays();
  void UpdateTradeDesire();
  void CalcTradeFigures();
  // Submit: the confirmation card; its Done carries the trade out (or the partner rejects it),
  // its Cancel changes nothing.
  void FncTradeSubmit();
  void FncExecuteTrade();
  void FncCancelTrade();
  void ExecuteTrade();
  // Declines a computer club's proposal.
  void FncEndCPUTrade();
  // The player card of a trade row's Bio button.
  void LoadSimpleBio(int player);
  void UpdateSimpleBioDisplay();
  void FncRemoveBasicBio();
  // The two trade columns' touch areas and touch handling, each column with its own drag and
  // glide ticks; a tap on a row chooses it or takes it back.
  void TradeDragListenMine();
  void TradeDragListenThem();
  void FncDragListenTradeMine(const display::PointerEvent& event);
  void FncDragListenTradeThem(const display::PointerEvent& event);
  void FncDragListenEndTradeMine(const display::PointerEvent& event);
  void FncDragListenEndTradeThem(const display::PointerEvent& event);
  void MoveMCDragTradeMine(double step);
  void MoveMCDragTradeThem(double step);
  void updateSelectionTradeMine(int row);
  void updateSelectionTradeThem(int row);
  void FncDragTimerTradeMine();
  void FncGlideTimerTradeMine();
  void FncDragTimerTradeThem();
  void FncGlideTimerTradeThem();

  // --- Club money (office/money) -----------------------------------------------------------
  // The season-end settlement: AvailableFunds becomes the projected funds of this moment,
  // before the contract years are counted down. Nothing clamps it.
  void UpdateAllFunds();
  void DisplayFinancialData();
  void FncFinancials();
  void FncMerchandise();
  void FncSales();
  void UpdateMerchandiseDisplay();
  void FncMerchminus2();
  void FncMerchplus2();
  void FncMerchPrintBtn();
  void FncFacilities();
  void FncTeamStats();
  void UpdateTeamData();
  void FncTeamBtn1();
  void FncTeamBtn2();
  void FncTeamBtn3();

 private:
  // Runs one step of a stage, unless StepStandIn stands in for it.
  template <typename Work>
  void Step(std::string_view name, Work&& work) {
    if (StepStandIn && StepStandIn(name)) return;
    work();
  }
  // The stage's text is this one.
  bool StageIs(std::string_view stage) const;
  void SetStage(std::string_view stage);
  // Shows the news card when LeagueNews holds rows.
  void NewsCardIfAny();
  // The depth charts of the clubs 0 to 29, and of a founded club, whose rosters hold more than
  // 7 entries.
  void ReorderDepthCharts();

  // The market panel's trade page: its Trade sub-panel shown, the other two and the side menu
  // hidden. The off-season's own trade panel has only the one sub-panel.
  void ShowTradeSubPanel();
  // The user's regular-season games have passed 70 % of the season.
  bool PastTradeDeadline() const;
  // The partner a trade page opens with: club 0, or 1 when the user's club is 0.
  int FirstPartner() const;
  // The stand-alone trade panel at (0, 45) with its controls wired (the off-season page and the
  // computer clubs' proposals).
  void LayTradePanel();
  // A new partner: no cash, nothing chosen, both columns rebuilt from the top.
  void newPartner();
  // The choice rule on a tapped row of either column: at most four items a side, a player only
  // under a running contract.
  void chooseTradeRow(bool mine, int row);
  // A chosen row: lit white and Selected.
  static void MarkTradeRowChosen(display::Element& row);
  // The sort settings one stepper step on, and the screen rebuilt.
  void stepPosition(int step);
  void stepRanking(int step);
  // Shows one sub-panel of the market panel (none for an empty name) and hides the others.
  void showMarketPage(std::string_view page);
  // Lights the mark under the tab of the market page on show.
  void markMarketTab();

  FranchiseApp& app;
  // The roster slot shown on the jersey page; 0 whenever the page opens.
  int MerchCursor = 0;
  void buyFacility(int facility);
};

}  // namespace qx::office

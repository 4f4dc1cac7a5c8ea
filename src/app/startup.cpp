// The start-up routine: runs once per program run, before any input is handled.
#include "app/franchise_app.h"

namespace qx {

void FranchiseApp::StartUp() {
  // 1. The timers, each stopped, with their tick handlers.
  auto make = [this](double delay, int ticks, std::function<void()> handler) {
    timers::Timer& t = timerQueue.create(delay, ticks);
    t.onTick = std::move(handler);
    return &t;
  };
  DragTimerTradeMine = make(25, 0, [this] { office.FncDragTimerTradeMine(); });
  GlideTimerTradeMine = make(25, 0, [this] { office.FncGlideTimerTradeMine(); });
  DragTimerTradeThem = make(25, 0, [this] { office.FncDragTimerTradeThem(); });
  GlideTimerTradeThem = make(25, 0, [this] { office.FncGlideTimerTradeThem(); });
  ThisTimer = make(1, 1, [this] { match.timerListen(); });
  QuarterTimer = make(10, 1, [this] { match.QuarterTimerListen(); });
  DraftTimer = make(800, 0, [this] { draft.DraftTick(); });
  DragTimer = make(70, 0, [this] { shell.FncDragTimer(); });
  GlideTimer = make(25, 0, [this] { shell.FncGlideTimer(); });
  myTimerLaunch = make(50, 1, [this] { FncmyTimerLaunch(); });

  // 2. Touch input arrives as single touch points: the stage delivers begin, move and end.

  // 3. The start-up values of the match, list and sorting fields.
  static_cast<MatchFields&>(*this) = MatchFields{};
  static_cast<ListFields&>(*this) = ListFields{};

  // 4. The pace timer takes its delay from gameSpeedMilliseconds, so it comes after step 3.
  myTimer = make(gameSpeedMilliseconds, 1, [this] { match.timerListener(); });
  StaffTimer = make(50, 1, [this] { people.StaffTimerListener(); });

  // 5. The empty lists; the playoff state and the tap counter.
  for (Value* list :
       {&EastPlayoffs, &WestPlayoffs, &EastRoundPlayoffs, &WestRoundPlayoffs, &EastConfFinals,
        &WestConfFinals, &VornFinals, &TeamThisConf, &TempRosterSpot})
    *list = Value::emptyList();
  DisplayBoxScores = nullptr;
  TempInGameRosterCPU = nullptr;
  playoffsStarted = "Nope";
  q = 0;
  TempLLS = Value::emptyList();
  ArrayDisp1.clear();
  ArrayDisp2.clear();
  ArrayDisp3.clear();
  ThemToTrade = Value::emptyList();
  UsToTrade = Value::emptyList();
  for (Value* list : {&GameVariables,
                      &Rookies,
                      &Prospects,
                      &Schedule,
                      &TeamHype,
                      &LeagueNews,
                      &USCities,
                      &WorldCities,
                      &Coaches,
                      &players,
                      &TeamInfo,
                      &Roster,
                      &FreeAgents,
                      &Unemployed,
                      &DefaultCoaches,
                      &DefaultPlayers,
                      &DefaultTeam,
                      &DefaultRoster,
                      &DefaultFreeAgents,
                      &DefaultUnemployed,
                      &lastnames,
                      &FirstNames,
                      &Home,
                      &Away,
                      &todaysGames,
                      &LeagueLeadersSort})
    *list = Value::emptyList();
  DefaultLeagueChanged = true;

  // 6. The store "QX27" was opened by the platform and handed to the application.

  // 7. The main menu reads no record, so it is shown before any data is loaded.
  menu.MainMenu();

  // 8. Every touch move anywhere on the stage.
  stage.onTouchMove = [this](double x, double y) { shell.FncTouchPosition(x, y); };

  // 9.-11. A stored default league is trusted; otherwise the factory build makes one.
  if (QX27().has("FirstRunThrough")) loadData();
  // Only a league read from the store was found; one rebuilt from the factory rows was not.
  if (saveState.sharedFromStore) trace("Saved Data Found");
  // A stored flag that is not true vouches for nothing.
  if (!(FirstRunThrough.isFlag() && FirstRunThrough.truthy())) LoadFactoryData();

  // 12. Once per run, over the menu: why the saved games could not be used.
  if (!startNoticeTitle_.empty()) {
    shell.AddAlertPage(startNoticeTitle_, startNoticeText_);
    startNoticeTitle_.clear();
  }
}

}  // namespace qx

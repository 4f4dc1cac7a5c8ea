// The fields of the application object, grouped by the subsystem that owns them. Their values
// after start-up are set by StartUp.
#pragma once
#include <vector>

#include "core/value.h"
#include "model/player_record.h"
#include "platform/display/element.h"
#include "platform/timers/timer.h"

namespace qx {

// The timers, created once at start-up and alive for the whole run.
struct TimerFields {
  timers::Timer* DragTimerTradeMine = nullptr;
  timers::Timer* GlideTimerTradeMine = nullptr;
  timers::Timer* DragTimerTradeThem = nullptr;
  timers::Timer* GlideTimerTradeThem = nullptr;
  timers::Timer* ThisTimer = nullptr;
  timers::Timer* QuarterTimer = nullptr;
  timers::Timer* DraftTimer = nullptr;
  timers::Timer* DragTimer = nullptr;
  timers::Timer* GlideTimer = nullptr;
  timers::Timer* myTimerLaunch = nullptr;
  timers::Timer* myTimer = nullptr;
  timers::Timer* StaffTimer = nullptr;
};

// Match and match-screen state (owner: the match, unless noted).
struct MatchFields {
  bool TradesPossible = false;  // owner: front office
  int gameMins = 11;
  int gameSeconds = 60;
  Value gameQuarter = "Q1";
  int OTVariable = 0;
  int AwayScoreVar = 0;
  int HomeScoreVar = 0;
  Value VarGameText;
  Value NextGamePlay;
  bool youAreAtHome = false;
  // The next replacement pick is forced (a foul-out, an injury, an injured starter).
  Value MustSub;
  // The lineup the replacement picker swaps in: Home or Away itself, never a copy.
  Value* TempInGameRosterCPU = nullptr;
  bool Skiptime = false;
  bool possesion = true;
  bool SubsScreenUp = false;
  bool runOnce = false;
  bool SubsPossible = false;
  bool pendingTimeout = false;
  bool pendingSubs = false;
  bool DisplayOfBoxScores = true;
  bool AllStarWeekend = false;
  int DoubleTeamsTotal = 0;
  int FTC = 2;
  int FTShot = 0;
  bool ViewMyResults = true;
  bool StartOfQuarter = false;
  bool TimeOutActive = false;
  bool StartOfGame = true;
  int gameSpeedMilliseconds = 3500;
  bool NowInGame = false;
  Value tempplayoffs;
  // The lineup whose box score is shown: Home or Away itself, never a copy.
  Value* DisplayBoxScores = nullptr;
  Value TempRosterSpot = Value::emptyList();
  // The shooter of the free-throw trip under way. PID names him too, but a tap on the game-plan
  // list also writes PID, and the trip must not change hands.
  Value FTShooter;
  // Set at the final buzzer and cleared at the next tip-off: nothing plays on after the end.
  bool MatchOver = false;
  // Each side's lineup as it tipped off: everyone who took part, also after the half-time cut
  // left some of them out. Empty before the first tip-off.
  Value TipOffHome = Value::emptyList();
  Value TipOffAway = Value::emptyList();
};

// List, sorting and page state.
struct ListFields {
  Value FreeAgencyCounter;
  int LLSVar = model::PlayerValue;
  int FormStat = model::PlayerFormInsideShotAttempts;
  Value PositionSorter = "PG";
  Value StatSorter = "Value";
  Value PID;
  Value ThemToTrade = Value::emptyList();
  Value UsToTrade = Value::emptyList();
};

// Screen layers and touch state (owner: the screen shell; written by every screen builder).
// A layer reference goes on pointing at its element after the element left the stage.
struct LayerFields {
  display::ElementPtr BGImage, MGImage, FGImage;
  display::ElementPtr SplashPage, SplashPage2, SplashPage3, SplashPage4;
  display::ElementPtr SplashAlert;
  display::ElementPtr varDragListen, varDragListen2, varDragListen3;
  Value DragX1, DragY1, DragY2, DragVar;
  Value MinY, MaxY, Spaceing;
  // The row elements of the main list and of a second and a third list on screen.
  std::vector<display::ElementPtr> ArrayDisp1, ArrayDisp2, ArrayDisp3;
  // The row index of the last tapped row (a hand-over from the touch handler to the dispatcher).
  Value TappedRow;
};

// The shared counters that carry a value from one method to another: u is the founding city's
// row while a team is being founded, q the list's scroll step (0 while a touch may be a tap).
struct CounterFields {
  Value i, j, k, l, m, n, o, p, q, r, s, u, v;
};

}  // namespace qx

// The match engine and match day: what other rooms may call.
//
// A match runs possession by possession. Every play names the next one in the play state
// (NextGamePlay, Skiptime, possesion) and returns; one driver loop then runs the clock step or
// the next play in turn. The loop stops when the period ends (QuarterTimer armed), when the
// match pauses for the user (time-out, substitutions, a break of a watched match), when a
// watched match waits for its next pace tick (myTimer armed), or at the final buzzer. So the
// nesting never grows with the number of plays, and at most one play runs at a time.
//
// The way in: the set-up fills Home, Away and todaysGames and starts ThisTimer; its tick
// (timerListen) tips off, and the match then runs by itself through QuarterTimer's ticks in the
// simulation modes, or one play per myTimer tick in "Watch". A handler that resumes a paused
// match (the continue button, the closing of the game-plan page) calls NextGamePlayChoice.
// After the final buzzer (MatchOver) every entry does nothing until the next tip-off.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/value.h"
#include "match/engine/hot.h"
#include "match/engine/play_text.h"
#include "match/gameplan/gameplan.h"
#include "model/team_record.h"

namespace qx {
class FranchiseApp;
namespace display {
class Element;
}
}  // namespace qx

namespace qx::match {

class Match {
 public:
  explicit Match(FranchiseApp& app);
  ~Match();
  // The game-plan page and the user's pauses of a watched match.
  GamePlan plan;

  // --- Entries of a match ------------------------------------------------------------------
  // The tick of ThisTimer: the tip-off of the match that was set up.
  void timerListen();
  // The tick of QuarterTimer: the end of a period; the next period, overtime or the end.
  void QuarterTimerListen();
  // The tick of myTimer: one step of a watched match.
  void timerListener();
  // Per-game reset, jump ball and the first possession; then the match runs.
  void startGame();
  // Runs the pending play (after a time-out or substitution test) and the match on from it.
  // Does nothing after the final buzzer; called from inside a play it only asks for the play.
  void NextGamePlayChoice();
  // Swaps the player out of TempInGameRosterCPU for a bench player: forced (the first fit
  // candidate) while MustSub is set, which the call clears; otherwise by the free tests.
  void SubThisPlayerNow(const Value& player);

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
  // Both scores summed from every player who took part, into the numbers and the score texts.
  void UpdateTeamScores();
  // A side's players in booking order: the current lineup in slot order, then the players of
  // its tip-off list that the half-time cut left out.
  Value TookPart(bool homeSide) const;
  // The match screen's buttons: all but the speed buttons hidden; the current pace glowing.
  void HideAllGameScreenButtons();
  void UpdateGameSpeedIcons();
  // Sets up the game at NextGameIndex (or the All-Star game in its place); a run whose index
  // names no row ends at the hub.
  void GenerateNewGame();
  void ChooseSideandStart();
  void ChooseSideandStartAllStar();
  // After the final buzzer: the booking, the save after a game of the user, and the next game
  // of the run or its result on the screen.
  void EndTheGame();
  // The continue step after a shown result: the next game of the run, or the hub. The first is
  // the button's, the second the same step when results are not waited for.
  void FncNextGameBtnToday();
  void AUTOFncNextGameBtnToday();
  // The match screen's buttons, on press.
  void FncWatchBtn();
  void FncNextGameBtn();
  void FncApplyCoachingStartGame();
  void FncCoachingButton();
  void FncSubsButton();
  void FncTimeOutButton();
  void FncNextQuarterBtnCont();
  void FncViewResultsBTN();
  void FncGameSpeed(int milliseconds);

  // --- Rotation ----------------------------------------------------------------------------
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

  // --- Engine steps: the engine runs them itself; tests drive them one by one ---------------
  void jumpball();
  // The play continuation: names the next step of the driver loop, or arms myTimer.
  void GamePlayWatching();
  void inbound();
  void StartPossesion();
  // lineup is Home or Away: the side that has the ball.
  void offense(const Value& lineup);
  void attemptShot(const Value& shooter);
  void rebound();
  void freeBallFnc();
  void TurnOverOutcome(const Value& player, bool newPossesion, bool steal);
  void FreeThrows(const Value& shooter, int awarded, int taken);
  // The clock step and its display, and the period end's helpers.
  void MoveTime();
  void updateTimeDisplay();
  void increaseFatigue();
  void ChangeFatigueForTraining();
  void CheckFoulOut(const Value& player, bool homeSide);
  void CheckInjury();
  void textForInjury(const Value& player);
  void CPUsubs(Value& lineup, bool homeSide);
  // The clock step over one lineup: t seconds (more than 0) played on court, and the energy
  // change.
  void energyStep(Value& lineup, int t);

  // What the driver loop runs next.
  enum class Step { None, Clock, Play };
  Step pendingStep() const { return next_; }

 private:
  friend struct Screen;
  FranchiseApp& app;
  Step next_ = Step::None;
  bool driving_ = false;
  // The match screen's texts and buttons, looked up once per screen.
  std::unique_ptr<struct Screen> screen_;
  // The box rows of the last redraw with their parts (box_score.cpp).
  std::shared_ptr<struct BoxRows> box_;

  // The driver loop: clock step and play in turn until nothing is pending.
  void drive();
  // The clock step's parts over one lineup, inside a session that is already open: MoveTime
  // runs them for both sides in its own. What the computer's substitutions consider stays the
  // same for both sides of a clock step.
  struct SubRules {
    bool q4;
    double fewMinutes, regularAbove;
  };
  SubRules subRules() const;
  void substitute(Value& lineup, bool homeSide, const SubRules& rules);
  void spendEnergy(Value& lineup, int t);
  // The dispatcher's body: the time-out test, the substitution test, then the pending play.
  void runPendingPlay();
  void loseBall(const Value& player, bool steal);
  // The shooter choice of Home or Away and the shot, with the five on court of either side as
  // the play before looked them up: nothing changes a lineup between the two.
  void offense(const Value& side, const std::array<Hot*, 5>& five,
               const std::array<Hot*, 5>& defenders);
  // The shot of the player in a slot of the side with the ball (home or away); a shooter not on
  // court shoots as himself against the defender in slot 0.
  void shoot(const Value& shooter, bool home, int slot, bool onCourt,
             const std::array<Hot*, 5>& attackers, const std::array<Hot*, 5>& defenders);
  // A trip of free throws for the shooter, who keeps it whatever else changes PID meanwhile.
  void awardFreeThrows(const Value& shooter, int awarded);

  // The plays of NextGamePlay and the simulation modes, compared as names instead of texts.
  enum class Play : std::uint8_t {
    Other,
    Offense,
    StartPossesion,
    Inbound,
    Rebound,
    LooseBall,
    FreeThrows
  };
  enum class Mode : std::uint8_t { Other, SimAll, SimulateCPU, Watch };
  // While a session lasts only the plays name the next play and nothing changes the mode: the
  // session keeps the play it read or named, and writes its text into NextGamePlay when it
  // hands over (handOver); the mode it read stands until then. After a hand-over both are read
  // from their texts again.
  Play pendingPlay() { return sessions_ > 0 && playIn_ == epoch_ ? play_ : readPlay(); }
  Play readPlay();
  // Names the next play; the same play again keeps its text.
  void setPlay(Play next);
  Mode mode() { return sessions_ > 0 && modeIn_ == epoch_ ? mode_ : readMode(); }
  Mode readMode();
  Play play_ = Play::Other;
  Mode mode_ = Mode::Other;
  std::uint32_t playIn_ = 0, modeIn_ = 0;
  // The play named differs from NextGamePlay's text.
  bool playUnwritten_ = false;
  // Period ends.
  void overtimeBreak();
  void endOfMatch();
  void halfTime();
  void nextQuarter(const char* label);
  void breakOfTheMode();
  void minutesReactions();
  // The orderings' result: the lineup's entries in the order given, into TempRosterSpot and
  // Home (homeSide) or Away.
  void setLineup(const Value& lineup, const std::vector<int>& order, bool homeSide);
  // The match screen part, or nullptr while no match screen is on the stage. Looked up once per
  // session: nothing takes the screen off the stage while one lasts.
  display::Element* part(int which) {
    if (sessions_ > 0 && partsFoundIn_ == epoch_) return partsFound_[which];
    return findPart(which);
  }
  display::Element* findPart(int which);
  // The score and clock numbers on the screen. While a session lasts only the engine writes
  // those parts and nothing draws the screen, so the session keeps the last number of each
  // and its write-back (flushHot) shows them; outside a session a number is shown at once.
  enum ShownNumber { ShownHomeScore, ShownAwayScore, ShownMins, ShownSeconds, ShownNumbers };
  void show(ShownNumber which, int number) {
    if (sessions_ == 0) return showNumber(which, number);
    toShow_[static_cast<std::size_t>(which)] = number;
    toShowPending_ |= 1u << which;
  }
  void showNumber(ShownNumber which, int number);
  void showPendingNumbers();
  std::array<int, ShownNumbers> toShow_{};
  unsigned toShowPending_ = 0;
  // The parts found in the session partsFoundIn_ (the screen cache's own list).
  display::Element* const* partsFound_ = nullptr;
  std::uint32_t partsFoundIn_ = 0;

  // Match day's own steps.
  void wireMatchScreen(display::Element& screen);
  // What every set-up starts from: no request, page or double team of the last game.
  void freshSetUp();
  void showClockAtTipOff();
  void startTipOffTimer();
  void showResult(bool saveFailed);
  bool userPlayedAllGames() const;
  // A watched game stands before its tip-off, at a period break or in a time-out.
  bool atBreak() const;

  // A session of the engine: the driver loop, or a step called on its own. While one lasts the
  // plays read their players through hot(); at its end (and before any call that leaves the
  // engine) the live values go back to the records.
  struct Session {
    explicit Session(Match& m) : m(m) {
      if (m.sessions_++ == 0) m.beginSession();
    }
    ~Session() {
      if (--m.sessions_ == 0) m.handOver();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    Match& m;
  };
  friend struct Session;
  void beginSession();
  // Before anything outside the engine runs: the next play and the last play's text into their
  // cells, and the players' live values into the records (flushHot). Only the plays write
  // VarGameText while a session lasts.
  void handOver();
  Hot& hot(const Value& id) {
    const double n = id.num();
    if (n >= 0 && n < static_cast<double>(hot_.size())) {
      Hot& h = hot_[static_cast<std::size_t>(n)];
      if (h.epoch == epoch_) return h;
    }
    return loadHot(id);
  }
  Hot& loadHot(const Value& id);
  // The player in a slot of Home or Away: the slots' players are looked up once until the
  // lineup changes (a substitution, a re-seating) or the session writes back.
  Hot& hotAt(const Value& side, int slot) {
    const SlotCache& c = slots_[&side == homeLineup_ ? 0 : 1];
    if (c.side == &side && slot < c.count) return *c.at[static_cast<std::size_t>(slot)];
    return refillSlots(side, slot);
  }
  Hot& refillSlots(const Value& side, int slot);
  // A lineup changed in a way its slot cache does not follow: both are looked up again. Also
  // at the start and the write-back of every session, since the players are then loaded anew.
  void lineupChanged() {
    for (SlotCache& c : slots_) c.side = nullptr;
  }
  struct SlotCache {
    // The lineup the cache holds; nullptr once it no longer holds it as it stands.
    const Value* side = nullptr;
    int count = 0;
    // The five on court re-seat to themselves (AutoOrderTopFive would move nobody).
    bool seated = false;
    std::array<Hot*, 16> at{};
  };
  // The slot cache of Home or Away while it holds the lineup as it stands, else nullptr.
  SlotCache* validSlots(const Value& side) {
    SlotCache& c = slots_[&side == homeLineup_ ? 0 : 1];
    return c.side == &side ? &c : nullptr;
  }
  // The five on court of a lineup as the engine holds them, in slot order: for a loop over the
  // five that changes no lineup.
  std::array<Hot*, 5> court(const Value& side) {
    if (const SlotCache* c = validSlots(side); c && c->count >= 5)
      return {c->at[0], c->at[1], c->at[2], c->at[3], c->at[4]};
    return courtOfAnySide(side);
  }
  std::array<Hot*, 5> courtOfAnySide(const Value& side);
  // Every slot of a lineup as the engine holds it, for a loop that changes no lineup; nullptr
  // when the slot cache does not hold the whole lineup, and the loop then takes hotAt.
  Hot* const* slotsOf(const Value& side) {
    if (side.empty()) return nullptr;
    hotAt(side, 0);
    const SlotCache* c = validSlots(side);
    return c && c->count == static_cast<int>(side.size()) ? c->at.data() : nullptr;
  }
  // Swaps two slots of a lineup; its slot cache follows instead of being looked up again.
  void swapSlots(Value& side, int a, int b);
  std::array<SlotCache, 2> slots_{};
  // The ends of the shooter choice's bands for the five on court of Home (0) or another side
  // (1). The weights are fixed while the players stay loaded, so the ends hold while the same
  // five stand on court within the same load (epoch).
  struct ShotBands {
    std::uint32_t epoch = 0;
    std::array<Hot*, 5> five{};
    std::array<double, 4> ends{};
  };
  std::array<ShotBands, 2> shotBands_{};
  const Value* homeLineup_ = nullptr;
  void flushHot();
  // The scores as the plays keep them while a session lasts, home first: taken from the
  // players at its start, then raised by every basket and free throw made.
  std::array<int, 2> running_{};
  void recountScores();
  void scored(bool home, int points) { running_[home ? 0 : 1] += points; }
  // The running scores into the numbers and the score texts.
  void showScores();
  // A defence-set value of the user's club when the side is the user's, else 0.
  double mod(bool home, int column) const {
    return userSideIs(home) ? userMods_[static_cast<std::size_t>(column - model::TeamOffRebMod)]
                            : 0;
  }
  bool userSideIs(bool home) const { return user_ != 0 && (user_ == 1) == home; }
  std::vector<Hot> hot_;
  std::vector<std::size_t> touched_;
  std::uint32_t epoch_ = 0;
  int sessions_ = 0;
  Hot scratch_;
  // Of the session: the user's side (+1 home, -1 away, 0 none) and his club's defence set.
  int user_ = 0;
  std::array<double, 9> userMods_{};
  // Also of the session: the period under way. Only a period end changes it, and none runs
  // while a session lasts.
  enum class Period : std::uint8_t { Other, Fourth, Overtime };
  Period period_ = Period::Other;
  // The text of the play being written.
  PlayText playText_;
};

}  // namespace qx::match

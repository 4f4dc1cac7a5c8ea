// The game-plan page: the line-up view (order, planned minutes, intensities) and the coaching
// view (defence set, tempo, double teams), between games over an empty stage and in a watched
// match over the match screen; and the pauses of a watched match for the user's time-out and
// substitutions.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/value.h"
#include "platform/display/element.h"

namespace qx {
class FranchiseApp;
}

namespace qx::match {

// --- The page's rules ----------------------------------------------------------------------

// An intensity setting as a row shows it: "Max", "High", "Norm" (also any value not listed),
// "Low" or "Min", and its colour 0xRRGGBB.
struct IntensityLook {
  std::string_view label;
  std::uint32_t colour;
};
IntensityLook IntensityLookOf(const Value& setting);
// One press of a selector: 0 -> 2 -> 5 -> -5 -> -2 -> 0; a value outside the cycle gives 2.
int NextIntensity(const Value& setting);

// One press of a tempo button: 0 -> 3 -> 5 -> -5 -> -3 -> 0; a value outside the cycle gives 5.
int NextTempo(const Value& setting);
// A tempo bar about its centre mark: where it starts and how wide it is.
struct TempoBar {
  double x;
  double width;
};
TempoBar TempoBarOf(const Value& setting);

// The five position tokens of the formation diagram, in the order of the diagram table.
inline constexpr std::array<std::string_view, 5> TokenNames = {"PGToken", "SGToken", "SFToken",
                                                               "PFToken", "CToken"};
// How much shorter each token's trails are drawn than the setting: the guards run furthest.
inline constexpr std::array<int, 5> TrailDivisors = {4, 4, 5, 6, 7};

// A defence set: its name, the nine modifiers of team columns 40 to 48, and the centres of the
// tokens PG, SG, SF, PF, C.
struct DefenceSet {
  std::string_view name;
  std::array<int, 9> modifiers;
  std::array<std::pair<int, int>, 5> tokens;
};
inline constexpr int DefenceSetCount = 7;
// The set of a scheme number 1 to 7; none for any other value.
const DefenceSet* DefenceSetOf(const Value& scheme);

// --- The page ------------------------------------------------------------------------------

class GamePlan {
 public:
  explicit GamePlan(FranchiseApp& app) : app(app) {}

  // Opens the line-up view, or rebuilds it; ends a pending swap.
  void ShowGamePlan();
  // Creates the page over whatever is on the stage and wires its buttons.
  void AddGamePlan();
  // The line-up rows and their touch area.
  void UpdateSubsScreen();
  void DisplaySubsDragListen();
  // One line-up row, row `row` of ArrayDisp1, for players record `player`.
  void DisplaySubsRoster(int row, int player);
  // Rewrites every line-up row's contents in place; wires nothing.
  void UpdateArrayChangesSubs();
  // One tap of the two-tap swap, for the player PID.
  void SwapThisPlayerSubs();

  // The row buttons (on press); the pressed button carries the player id.
  void FncPlusMinutes(const display::PointerEvent& event);
  void FncMinusMinutes(const display::PointerEvent& event);
  void FncSelectorOff(const display::PointerEvent& event);
  void FncSelectorDef(const display::PointerEvent& event);
  // The page buttons (on press).
  void FncSubs();
  void FncAutoMins();
  void FncGamePlan();
  void FncCloseSubs();

  // --- The coaching view ---
  // Applies DefenceScheme: its name, the diagram and the modifiers of the user's team.
  void BlitzTokens();
  void FncChangeDefence();
  void sliderFastBreak();
  void sliderGetBack();
  // Both tempo bars, the trail copies of the settings, then the trails.
  void UpdateFastBreak();
  void UpdateTokenTrails();
  // The opponents' rows (in a match), their touch area and the screen mode.
  void CoachingScreenDisplay();
  void DisplayMatchup(int row, int player);
  void DisplayMatchupsDragListen();
  void FncChangeDouble(const display::PointerEvent& event);
  void UpdateArrayMatchups();

  // --- The pauses of a watched match ---
  // The user's time-out comes due: play stays paused until the continue button.
  void GoForTimeout();
  // The user's substitution comes due, or Subs was pressed at a break: opens the line-up view.
  void GoForSubs();
  // The in-match part of closing the page: the match screen's buttons, and play resumes.
  void SubsButtonApplyFnc();

  // The page is on the stage.
  bool pageShown() const;

 private:
  // The list the line-up view edits: the user's roster between games, his lineup in a match.
  // None when the user's team index names no roster.
  Value* editedList();
  Value* userRoster();
  // The player ids the line-up rows show, in row order.
  std::vector<int> lineupRowIds();
  // Steps 3 to 8 of a line-up row: everything but the ids and the wiring.
  void fillLineupRow(display::Element& line, int row, int player);
  // The player record a pressed row button names; nullptr for an id that names none.
  Value* pressedPlayer(const display::PointerEvent& event);
  // A transparent touch area over a list of the page, with the list bounds.
  void layTouchArea(double y, double width, double minY, double maxY);
  // Puts the page above its rows, so rows scrolled past either end pass under its bars.
  void raisePage();
  // Takes the rows, their touch area, the page and its backdrop off the stage.
  void removePage();
  display::Element& page();
  Value* userTeam();
  bool userPlayer(const Value& player) const;

  FranchiseApp& app;
  display::ElementPtr backdrop_;
};

}  // namespace qx::match

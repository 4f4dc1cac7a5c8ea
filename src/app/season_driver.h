// A season played headless through the real buttons only, from wherever the running game stands,
// with the league's invariants checked when the awards open, after the finals and after the
// season end. The season tests, the scripted-run tool and the season benchmark share it.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/league_invariants.h"

namespace qx {

class FranchiseApp;
class HeadlessGame;

// Where a run can stop, in the order a season reaches them.
enum class SeasonMark {
  Awards,       // the awards screen after the regular season's last game
  Champions,    // the champions screen: the season end has run and saved
  Progression,  // the progression screen
  OffSeason,    // the off-season's first stage, entered by the progression screen's Advance
};
// The mark a script names: "awards", "champions", "progression" or "off-season".
std::optional<SeasonMark> SeasonMarkNamed(std::string_view name);

struct SeasonRun {
  bool reached = false;
  // Why the run stopped short: the first broken invariant, the card on show with its texts,
  // the screen it could not get past, or the step limit.
  std::string stoppedBy;
  int presses = 0;
};

class SeasonDriver {
 public:
  explicit SeasonDriver(HeadlessGame& game) : game(game) {}

  // Off for a benchmark that measures the play alone.
  bool checkInvariants = true;
  // A loop that never reaches its mark stops after this many presses.
  int pressLimit = 20000;

  // Presses on until `mark` shows. A driver can be asked again for a later mark.
  SeasonRun playUntil(SeasonMark mark);
  // Presses on until `done` holds between two presses (after the timers have run).
  SeasonRun playUntil(const std::function<bool(const FranchiseApp&)>& done);

 private:
  enum class Screen {
    Card,
    Proposal,
    Hub,
    Match,
    Bracket,
    Awards,
    Champions,
    Progression,
    OffSeason,
    Other
  };
  SeasonRun play(const std::function<bool(Screen)>& done);
  Screen screenOnShow();
  static bool reached(SeasonMark mark, Screen screen);
  // One press on the screen on show; false when the driver knows no way on from it.
  bool pressOn(Screen screen);
  bool pressOnHub();
  bool pressOnMatch();
  bool shown(std::string_view path);
  void press(std::string_view path);
  std::optional<std::string> check(Screen screen);
  std::string describeCard();
  std::string describeStage();

  HeadlessGame& game;
  int presses = 0;
  bool awardsChecked = false;
  bool finalsChecked = false;
  bool seasonEndChecked = false;
  bool advanced = false;
  std::optional<LeagueSnapshot> beforeSeasonEnd;
};

}  // namespace qx

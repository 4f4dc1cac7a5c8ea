// The application object: owns the platform services, every record and global of the game, and
// one object per subsystem that does its work.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/fields.h"
#include "core/random.h"
#include "draft/draft.h"
#include "match/match.h"
#include "model/league.h"
#include "office/office.h"
#include "people/people.h"
#include "platform/display/stage.h"
#include "platform/store/store.h"
#include "platform/timers/timer.h"
#include "season/season.h"
#include "storage/save_state.h"
#include "ui/editor/editor.h"
#include "ui/menu/menu.h"
#include "ui/shell/shell.h"

namespace qx {

// What the platform gives the program: the store, the clock, the random source, the outside
// links and the debug trace.
struct Services {
  std::unique_ptr<store::KeyValueStore> store;
  bool manualClock = false;
  std::uint64_t seed = 0;
  // Hands a fixed link to the system (the window opens it; headless runs record it).
  std::function<void(const std::string&)> openLink;
  // Keeps the trace lines in traceLog (tests); the program writes them to stderr in debug builds.
  bool captureTrace = false;
  // What the player is told once, on the alert card over the first screen: why his saved
  // games could not be used (empty: nothing to tell).
  std::string startNoticeTitle;
  std::string startNoticeText;
};

class FranchiseApp : public model::League,
                     public TimerFields,
                     public MatchFields,
                     public ListFields,
                     public LayerFields,
                     public CounterFields {
 public:
  explicit FranchiseApp(Services services);
  ~FranchiseApp();
  FranchiseApp(const FranchiseApp&) = delete;
  FranchiseApp& operator=(const FranchiseApp&) = delete;

  // Platform services.
  display::Stage stage;
  timers::TimerQueue timerQueue;
  Random random;
  store::KeyValueStore& QX27() { return *store_; }
  void openLink(const std::string& link);
  // Developer messages; never shown to the player.
  void trace(std::string_view message);
  std::vector<std::string> traceLog;
  std::vector<std::string> openedLinks;

  // Runs once per program run: timers, start-up values, the store, the main menu, the data.
  void StartUp();

  // Subsystem 1: the factory league, the new game, saving and loading.
  void LoadFactoryData();
  // Empties the store and builds the factory league again; whether the store was cleared and
  // the new shared keys reached the disk.
  store::Status FactoryReset();
  // The tick of myTimerLaunch: sets up the new game and enters it, the hub for an existing
  // team (saved into the active slot first), the first off-season stage for a founded one.
  void FncmyTimerLaunch();
  // The founded team's nickname as typed, taken from the founding screen when Accept is
  // pressed: the screen is gone by the time the launch runs.
  std::string FoundingNickname;
  // Builds the live league of the new game from the default league.
  void StartNewSeason();
  // Writes TeamDivision of team record 30 from the position of city row u.
  void FindCitysDivision();
  // Whether the last saveData reached the disk, and why not.
  store::Status saveData();
  // Reads the shared keys and the active slot's; a failure names why the slot was refused (the
  // live game is then untouched and no slot is active).
  store::Status loadData();
  void LoadDefaults();
  void ClearAllGameData();
  void ClearAllDefaults();
  // What saveData knows of the store between saves, and the outcome of the last save.
  storage::SaveState saveState;

  // One object per subsystem.
  ui::Shell shell;
  ui::Menu menu;
  ui::Editor editor;
  match::Match match;
  season::Season season;
  people::People people;
  office::Office office;
  draft::Draft draft;

 private:
  std::unique_ptr<store::KeyValueStore> store_;
  std::function<void(const std::string&)> linkOpener_;
  bool captureTrace_;
  std::string startNoticeTitle_;
  std::string startNoticeText_;
};

}  // namespace qx

/*
 * Resolves the match screen's parts in one pass, then serves them by index until that screen
 * leaves the stage; the next lookup searches again and gives null if no screen is found.
 */
#include "match/engine/screen.h"

#include "app/franchise_app.h"
#include "match/day/day.h"

namespace qx::match {

const char* screenPartPath(ScreenPart part) {
  // Indexed by ScreenPart, so the order must follow the enum.
  static constexpr std::array<const char*, ScreenPartCount> Paths = {
      "HomeScore",
      "AwayScore",
      "DisplayGameTime/DisplayMins",
      "DisplayGameTime/DisplaySeconds",
      "DisplayGameTime/DisplayQuarter",
      "GameDisplay",
      "TimeOutButton",
      "SubsButton",
      "CoachingButton",
      "NextQuarterBtnCont"};
  return Paths[part];
}

Match::Match(FranchiseApp& app) : plan(app), app(app), screen_(std::make_unique<Screen>()) {}
Match::~Match() = default;

display::Element* Match::findPart(int which) {
  Screen& s = *screen_;
  if (!s.screen || !s.screen->onStage()) {
    // Cleared before the search, so a failed one leaves no pointers into the old screen.
    s.screen = nullptr;
    s.parts.fill(nullptr);
    display::Element* found = day::matchScreen(app);
    if (!found) return nullptr;
    s.screen = found->shared_from_this();
    for (int p = 0; p < ScreenPartCount; ++p)
      s.parts[static_cast<std::size_t>(p)] =
          &found->child(screenPartPath(static_cast<ScreenPart>(p)));
  }
  // The table's address is noted only while a session is open, stamped with the current epoch.
  if (sessions_ > 0) {
    partsFound_ = s.parts.data();
    partsFoundIn_ = epoch_;
  }
  return s.parts[static_cast<std::size_t>(which)];
}

}  // namespace qx::match

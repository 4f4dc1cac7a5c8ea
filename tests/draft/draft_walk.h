// The draft as a player with default choices runs it from the board: Next, then each time his
// club is on the clock, the page of the list's first row, the cycle button to the first rookie
// still to be had, and the pick.
#pragma once
#include <gtest/gtest.h>

#include "app/headless_game.h"
#include "model/game_variables.h"

namespace qx::drafttest {

// Returns the user's picks; the draft has ended into free agency when it returns.
inline int RunTheDraftAsAPlayer(HeadlessGame& game) {
  FranchiseApp& app = game.app();
  auto inTheDraft = [&app] {
    return model::holdsText(app.GameVariables.at(gv::SeasonStage), gv::season_stage::RookieDraft);
  };
  auto pickOnPage = [&game] {
    display::Element* pick = game.find("SplashPage3/Btn2");
    return pick && pick->shown();
  };
  game.tap("Background2/Next");
  int picks = 0;
  // Two rounds hold at most 62 picks.
  for (int turn = 0; turn < 62; ++turn) {
    EXPECT_TRUE(game.runUntilIdle());
    if (!inTheDraft()) return picks;
    EXPECT_TRUE(looseEquals(app.GameVariables.at(gv::UserOnTheClock), Value(true)));
    game.tap("ArrayDisp1[0]");
    for (std::size_t k = 0; k < app.Rookies.size() && !pickOnPage(); ++k)
      game.tap("SplashPage3/Stats/CyclePlayersPlus");
    if (!pickOnPage()) {
      ADD_FAILURE() << "no rookie left to draft";
      return picks;
    }
    game.tap("SplashPage3/Btn2");
    ++picks;
  }
  ADD_FAILURE() << "the draft did not end";
  return picks;
}

}  // namespace qx::drafttest

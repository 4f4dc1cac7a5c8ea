// A whole off-season walked as a player with default choices walks it, from whatever stage it
// stands in to the hub of the next regular season: Next on every task screen, the draft from its
// board with the first rookie still to be had on each of the user's turns, every card closed.
// The league's invariants are checked after every stage.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/headless_game.h"
#include "draft/draft_walk.h"
#include "draft/league_invariants.h"

namespace qx::drafttest {

// Closes the alert and news cards on top, one after the other.
inline void CloseEveryCard(HeadlessGame& game) {
  FranchiseApp& app = game.app();
  for (int k = 0; k < 200 && app.SplashAlert && app.stage.contains(app.SplashAlert.get()); ++k)
    game.tap("SplashAlert/Done");
}

struct OffSeasonWalked {
  std::vector<std::string> stages;
  int userPicks = 0;
};

inline OffSeasonWalked WalkTheOffSeason(HeadlessGame& game) {
  FranchiseApp& app = game.app();
  OffSeasonWalked walked;
  auto stage = [&app] { return app.GameVariables.at(gv::SeasonStage).text(); };
  bool staffsSigned = false;
  // Every stage, the weeks of free agency and the draft: a dozen steps, with room to spare.
  for (int step = 0; step < 30 && stage() != gv::season_stage::RegularSeason; ++step) {
    CloseEveryCard(game);
    const std::string now = stage();
    SCOPED_TRACE(now);
    walked.stages.push_back(now);
    staffsSigned = staffsSigned || now == gv::season_stage::DraftScouting;
    ExpectASoundLeague(app, staffsSigned, now == gv::season_stage::RookieDraft);
    if (now.starts_with("Free Agency")) ExpectPayrollsMatchTheContracts(app);
    if (now == gv::season_stage::RookieDraft) {
      const std::size_t playersBefore = app.players.size();
      const double yearBefore = num(app.GameVariables.at(gv::SeasonYear));
      walked.userPicks += RunTheDraftAsAPlayer(game);
      ExpectTheDraftsTraces(app, playersBefore, yearBefore);
      continue;
    }
    game.tap("OffSeasonTasks/Next");
  }
  CloseEveryCard(game);
  EXPECT_EQ(stage(), gv::season_stage::RegularSeason);
  ExpectASoundLeague(app, true);
  ExpectASeasonStart(app);
  return walked;
}

}  // namespace qx::drafttest

// A whole off-season through the real screens: a club founded from the main menu walks every
// stage, the draft included, into its first season, with the league's invariants after every
// stage.
#include <algorithm>

#include "draft/whole_offseason_walk.h"

namespace qx::drafttest {
namespace {

TEST(WholeOffSeason, AFoundedClubFromTheMainMenuIntoItsFirstSeason) {
  HeadlessGame game(5);
  game.start();
  game.tap("MainMenuImg/Btn2");
  game.tap("MainMenuImg/MMInfo/Btn0");
  game.tap("MainMenuImg/Slot1");
  game.type("Comets");
  game.tap("CitySelection/Accept");
  ASSERT_TRUE(game.runUntilIdle());
  FranchiseApp& app = game.app();
  const std::size_t rookies = app.Rookies.size();

  const OffSeasonWalked walked = WalkTheOffSeason(game);
  for (const char* stage : {"Staff Signing", "Draft Scouting", "Rookie Draft",
                            "Free Agency, Week 1", "Free Agency, Final Week"})
    EXPECT_NE(std::find(walked.stages.begin(), walked.stages.end(), stage), walked.stages.end())
        << stage;
  // A founded club holds its own two picks in its first draft; both rookies are his.
  EXPECT_EQ(walked.userPicks, 2);
  const Value& roster = app.Roster.at(model::FoundedTeamIndex);
  EXPECT_GE(model::rosterCount(roster), 2);
  for (int id : model::rosterIds(roster)) {
    const Value& p = app.players.at(static_cast<std::size_t>(id));
    if (num(p.at(model::PlayerDraftYear)) != 2014) continue;
    EXPECT_GE(static_cast<std::size_t>(id), app.players.size() - rookies);
  }
  EXPECT_TRUE(game.exists("HeaderDisplay"));
  EXPECT_GT(num(app.TeamInfo.at(model::FoundedTeamIndex).at(model::TeamSalary)), 0);
}

}  // namespace
}  // namespace qx::drafttest

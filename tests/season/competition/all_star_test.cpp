// The All-Star selection: the pools of the two conferences in list and slot order, the twelve
// places by the award score, and the side the user's team stands on.
#include "season/closing/awards_fixture.h"
#include "season/season.h"

namespace qx::awardstest {
namespace {

using namespace model;

class AllStars : public AwardsTest {
 protected:
  // A season whose award score is `score` (points only).
  void scored(int id, double score) { setTotals(id, false, {{StatGP, 20}, {StatPTS, score}}); }
  std::vector<int> squad(const Value& side) { return rosterIds(side); }
};

TEST_F(AllStars, PlacesGoByScoreThenByListTeamAndSlot) {
  // A signed free agent fills slot 12, the first of the injured slots.
  rosterAdd(app().Roster[8], rosterIds(app().FreeAgents).at(0));
  const std::vector<int> r16 = roster(16), r2 = roster(2), r5 = roster(5), r8 = roster(8);
  ASSERT_EQ(r8.size(), 13u);
  scored(r2[0], 500);
  scored(r16[0], 500);  // team 16 stands before team 2 in the East list
  scored(r5[3], 400);
  scored(r5[1], 400);
  scored(r8[12], 450);  // on the injured slots
  app().season.AllStarSelection();
  EXPECT_EQ(squad(app().Home), (std::vector<int>{r16[0], r2[0], r8[12], r5[1], r5[3]}));
  // A conference with nobody who played sends nobody.
  EXPECT_TRUE(app().Away.empty());
  EXPECT_TRUE(app().AllStarWeekend);
}

TEST_F(AllStars, TwelveAPlaceTheBestFirstAndNeverAScoreOfZero) {
  std::vector<int> west;
  for (int team : WestConferenceTeams)
    for (int id : roster(team)) west.push_back(id);
  for (std::size_t i = 0; i < 20; ++i) scored(west[i], 100 + static_cast<double>(i));
  app().season.AllStarSelection();
  const std::vector<int> away = squad(app().Away);
  ASSERT_EQ(away.size(), 12u);
  for (std::size_t p = 0; p < 12; ++p) EXPECT_EQ(away[p], west[19 - p]) << p;
}

TEST_F(AllStars, TheUsersSideFollowsHisDivision) {
  struct Case {
    int user;
    std::vector<int> games;
    bool atHome;
  };
  for (const Case& c : {Case{1, {1, 0}, true}, Case{4, {4, 1}, true}, Case{12, {1, 12}, false}}) {
    app().GameVariables[gv::UserTeamIndex] = c.user;
    app().season.AllStarSelection();
    EXPECT_EQ(rosterIds(app().todaysGames), c.games) << c.user;
    EXPECT_EQ(app().youAreAtHome, c.atHome) << c.user;
  }
}

// A founded team in the Pacific division is pooled with the West after the fifteen listed teams
// and plays on the away side.
TEST_F(AllStars, AFoundedPacificTeamJoinsTheWestLast) {
  Value founded = app().TeamInfo.at(28);
  founded[TeamDivision] = "Pacific";
  while (app().TeamInfo.size() < 31) app().TeamInfo.push(founded);
  const int own = roster(28)[0];
  const int last = roster(28)[1];
  rosterRemove(app().Roster[28], own);
  app().Roster[30] = Value{own};
  app().GameVariables[gv::UserTeamIndex] = 30;
  scored(own, 300);
  scored(last, 300);
  app().season.AllStarSelection();
  EXPECT_EQ(squad(app().Away), (std::vector<int>{last, own}));
  EXPECT_EQ(rosterIds(app().todaysGames), (std::vector<int>{1, 30}));
  EXPECT_FALSE(app().youAreAtHome);
}

}  // namespace
}  // namespace qx::awardstest

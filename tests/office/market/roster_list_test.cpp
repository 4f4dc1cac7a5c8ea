// The roster screen: the user's players in slot order, under the bars of the stage.
#include "office/market/market_fixture.h"

namespace qx::markettest {
namespace {

// Opens the roster screen and compares its rows and bars with the user's roster, for an empty one,
// a full one and the off-season.
class RosterList : public MarketTest {};

TEST_F(RosterList, AnEmptyRosterShowsNoRowsButTheScreenAroundThem) {
  app.Roster[kUser] = model::EmptyRoster();
  app.menu.MainGame();
  game.tap("MainTeamMenu/Btn1");
  EXPECT_TRUE(app.ArrayDisp1.empty());
  EXPECT_TRUE(onStage("HeaderDisplay"));
  EXPECT_TRUE(onStage("MainTeamMenu"));
  EXPECT_TRUE(onStage("DragListen"));
}

TEST_F(RosterList, FifteenPlayersShowFifteenRowsInSlotOrder) {
  // Ids 100 to 114 replace the whole roster, so the expected rows are known and their order is
  // simply the order of the pushes.
  Value list = Value::emptyList();
  std::vector<int> ids;
  for (int id = 100; id < 115; ++id) {
    list.push(id);
    ids.push_back(id);
    player(id)[model::PlayerTeam] = kUser;
  }
  app.Roster[kUser] = list;
  app.menu.MainGame();
  game.tap("MainTeamMenu/Btn1");
  EXPECT_EQ(rowIds(), ids);
  EXPECT_EQ(var(gv::ScreenMode).text(), "Display Roster");
}

// The screen is called directly here because the season's menu is not laid. The default roster is
// kept, so the row count is compared with the roster itself and not with a fixed number.
TEST_F(RosterList, TheOffSeasonShowsTheTaskBarAndItsMenu) {
  var(gv::SeasonStage) = gv::season_stage::DraftScouting;
  app.office.ViewCurrentRosters();
  EXPECT_EQ(game.textOf("FGImage/Task"), "Draft Scouting");
  EXPECT_TRUE(onStage("MainMenuPreseason"));
  EXPECT_FALSE(onStage("HeaderDisplay"));
  EXPECT_EQ(rowIds().size(), model::rosterIds(app.Roster.at(kUser)).size());
}

}  // namespace
}  // namespace qx::markettest

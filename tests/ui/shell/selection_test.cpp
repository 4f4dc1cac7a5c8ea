/*
 * Checks what a tap on a list row does on different screens. The touch sets TappedRow, and
 * updateSelection then acts on that row according to the ScreenMode slot of GameVariables.
 * Depending on the mode, the row's Ident goes to PID, other row data goes to GameVariables, or the
 * title and map of the choice screen change. ScreenMode and the touch area must therefore be in
 * place before the finger is lifted. TapDispatch works on the standard player list, ChoiceScreen
 * on a hand-built screen for choosing a team or city.
 */
#include "model/team_record.h"
#include "tables/tables.h"
#include "ui/shell/shell_fixture.h"

namespace qx::testing {
namespace {

namespace mode = gv::screen_mode;

// A tap on row 2 of a list of five rows whose Idents are 10, 11, "Find Staff", 13, 14.
class TapDispatch : public ShellTest {
 protected:
  void SetUp() override {
    // The base SetUp starts the game and clears the stage, so it has to run before the list is
    // laid.
    ShellTest::SetUp();
    rosterList(5);
    // The Idents differ from the row numbers, so a PID taken from the Ident cannot be mistaken for
    // one taken from the row.
    app.ArrayDisp1[0]->data["Ident"] = 10;
    app.ArrayDisp1[1]->data["Ident"] = 11;
    app.ArrayDisp1[2]->data["Ident"] = "Find Staff";
    app.ArrayDisp1[3]->data["Ident"] = 13;
    app.ArrayDisp1[4]->data["Ident"] = 14;
    // No row has Ident 99, so a PID still at 99 shows that the tap left it alone.
    app.PID = 99;
  }
  // 28 is half the row height of 56, which puts the finger in the middle of the row: row 0 at 90
  // is tapped at 118.
  void tapRow(std::size_t k, const Value& screenMode) {
    app.GameVariables[gv::ScreenMode] = screenMode;
    holdTap(100, rowY(k) + 28);
  }
  bool touchAreaShown() { return app.varDragListen->onStage(); }
};

TEST_F(TapDispatch, EveryScreenModeOnATappedRow) {
  struct Case {
    Value screenMode;
    std::size_t row;
    Value pid;  // unset: PID stays 99
    bool keepsTouchArea;
  };
  // Staff and Unemployed take the touch area away, except on the text row "Find Staff", which
  // keeps it. WorldScout, DoubleTeams and NoSelection leave PID alone, but the row is still
  // highlighted.
  const Case cases[] = {
      {Value(mode::DisplayRoster), 1, 11, true},
      {Value(mode::FAList), 3, 13, true},
      {Value(), 4, 14, true},  // the expired-contracts list leaves the slot empty
      {Value(mode::Standings), 0, 10, true},
      {Value(mode::Staff), 1, 11, false},
      {Value(mode::Unemployed), 3, 13, false},
      {Value(mode::Staff), 2, "Find Staff", true},
      {Value(mode::Unemployed), 2, "Find Staff", true},
      {Value(mode::Scouting), 1, 11, true},
      {Value(mode::InSeasonScouting), 2, "Find Staff", true},
      {Value(mode::TheDraft), 4, 14, true},
      {Value(mode::GamePlan), 3, 13, true},
      {Value(mode::Prospects), 0, 10, true},
      {Value(mode::WorldScout), 1, Value(), true},
      {Value(mode::DoubleTeams), 1, Value(), true},
      {Value(mode::NoSelection), 1, Value(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenMode.text() + ", row " + std::to_string(c.row));
    // The cases share one fixture, so without this reset the PID of an earlier case would still be
    // there when a later one expects 99.
    app.PID = 99;
    // A staff case removes the touch area, and without it the next touch could not become a tap.
    if (!touchAreaShown()) app.shell.DisplayPlayerDragListen();
    tapRow(c.row, c.screenMode);
    EXPECT_EQ(num(app.TappedRow), static_cast<double>(c.row));
    EXPECT_TRUE(app.ArrayDisp1[c.row]->glow);
    if (c.pid.isUnset())
      EXPECT_EQ(num(app.PID), 99);
    else
      EXPECT_TRUE(sameAs(app.PID, c.pid)) << app.PID.text();
    EXPECT_EQ(touchAreaShown(), c.keepsTouchArea);
    EXPECT_FALSE(app.DragTimer->running());
    EXPECT_FALSE(app.GlideTimer->running());
  }
}

TEST_F(TapDispatch, AProspectTapForgetsTheExploredRegion) {
  app.GameVariables[gv::RegionExplored] = true;
  tapRow(3, Value(mode::Prospects));
  EXPECT_TRUE(sameAs(app.GameVariables[gv::RegionExplored], Value(false)));
}

TEST_F(TapDispatch, AWorldRegionRowChoosesTheRegion) {
  display::Element& row = *app.ArrayDisp1[3];
  // The tap copies these four fields into the ScoutRegion slots, CityID becoming the first city.
  // The row still has Ident 13, so PID at 99 shows that this mode ignores the Ident.
  row["North"] = 48.85;
  row["East"] = 2.35;
  row["TotalCities"] = 12;
  row["CityID"] = 140;
  tapRow(3, Value(mode::WorldScout));
  EXPECT_EQ(num(app.GameVariables[gv::ScoutRegionNorth]), 48.85);
  EXPECT_EQ(num(app.GameVariables[gv::ScoutRegionEast]), 2.35);
  EXPECT_EQ(num(app.GameVariables[gv::ScoutRegionCities]), 12);
  EXPECT_EQ(num(app.GameVariables[gv::ScoutRegionFirstCity]), 140);
  EXPECT_EQ(num(app.PID), 99);
}

// A country tap only moves the map: a glide under way goes on; any other list stops it.
TEST_F(TapDispatch, ACountryTapLeavesTheListTimersRunning) {
  for (const auto& [screen, keepsGliding] :
       {std::pair{mode::WorldScout, true}, std::pair{mode::Prospects, false}}) {
    SCOPED_TRACE(std::string(screen));
    app.GameVariables[gv::ScreenMode] = Value(screen);
    // Setting TappedRow by hand and calling updateSelection directly leaves the finger handling
    // out, so only the screen mode decides whether the glide goes on.
    app.TappedRow = 1;
    app.GlideTimer->start();
    app.shell.updateSelection();
    EXPECT_EQ(app.GlideTimer->running(), keepsGliding);
    app.GlideTimer->stop();
  }
}

TEST_F(TapDispatch, AnEditorRowOpensThePlayerEditorWithoutTheTouchArea) {
  app.DefaultPlayers = Value::emptyList();
  // Row 3 has Ident 13, which is used as an index into DefaultPlayers, so the table needs at least
  // 14 records.
  for (int k = 0; k < 14; ++k) app.DefaultPlayers.push(player(k));
  // player() puts everyone in team 3, so 21 can only come from record 13.
  app.DefaultPlayers[13][model::PlayerTeam] = 21;
  tapRow(3, Value(mode::Customise));
  EXPECT_EQ(num(app.PID), 13);
  // The list index is the row number 3, not the Ident 13.
  EXPECT_EQ(num(app.GameVariables[gv::CustomiseListIndex]), 3);
  EXPECT_EQ(num(app.GameVariables[gv::CustomiseListTeam]), 21);
  EXPECT_FALSE(touchAreaShown());
}

// The team and city choice: a title panel in FGImage and a map with its marker in BGImage.
class ChoiceScreen : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    map = display::Element::make("Map", display::Kind::Panel, 0, 0, 960, 640);
    map->addChild(display::Element::make("Target", display::Kind::Icon, 0, 0, 20, 20));
    title = display::Element::make("Title", display::Kind::Panel, 0, 0, 960, 90);
    title->addChild(display::Element::make("City", display::Kind::Text, 0, 0, 300, 30));
    auto shownTeam = display::Element::make("Display", display::Kind::Panel, 0, 40, 300, 40);
    shownTeam->addChild(display::Element::make("TeamNameDisp", display::Kind::Text, 0, 0, 300, 40));
    title->addChild(shownTeam);
    // ClearScreen empties the stage, so it comes before the map is added.
    app.shell.ClearScreen();
    app.BGImage = map;
    app.FGImage = title;
    app.stage.add(map);
    app.GameVariables[gv::ScreenMode] = Value(mode::TeamSelect);
  }
  // Rows of the choice list, each carrying its index as Ident.
  void rows(int n) {
    // Row k covers 56 pixels from 90 + 60 * k: row 1 spans 150 to 206, so a tap at y 170 lands on
    // it.
    for (int k = 0; k < n; ++k) {
      auto row = display::Element::make("Row", display::Kind::Panel, 10, 90 + 60.0 * k, 700, 56);
      (*row)["Ident"] = k;
      app.ArrayDisp1.push_back(row);
      app.stage.add(row);
    }
    app.shell.DisplayPlayerDragListen();
    app.stage.add(title);
  }
  display::ElementPtr map, title;
};

TEST_F(ChoiceScreen, AFoundedTeamChoosesACity) {
  // With 30 in this slot the Ident goes to u as a city index and the slot keeps its value. With 0,
  // as in the next test, the Ident replaces the slot itself.
  app.GameVariables[gv::UserTeamIndex] = 30;
  app.USCities = Value::emptyList();
  app.USCities.push(Value{"Albany", "NY", 98000, 42.65, 73.75});
  app.USCities.push(Value{"Denver", "CO", 716000, 39.74, 104.99});
  app.u = 0;
  rows(2);
  holdTap(100, 170);
  EXPECT_EQ(num(app.u), 1);
  EXPECT_EQ(num(app.GameVariables[gv::UserTeamIndex]), 30);
  EXPECT_EQ(title->child("City").text(), "Denver, CO");
  // The marker is computed from the last two numbers of the city's entry: x is 1618 - 1070.898 =
  // 547.102 and y is 700 - 405.348 = 294.652.
  EXPECT_DOUBLE_EQ(map->child("Target").x, 1618 - 104.99 * 10.2);
  EXPECT_DOUBLE_EQ(map->child("Target").y, 700 - 39.74 * 10.2);
}

TEST_F(ChoiceScreen, AnExistingTeamIsChosenByItsIdent) {
  using namespace model;
  app.GameVariables[gv::UserTeamIndex] = 0;
  app.TeamInfo[4][TeamCityState] = "Boston, MA";
  app.TeamInfo[4][TeamNickname] = "Harbor";
  // A team carries its marker position ready made, so 612 and 244 reach the map without any
  // conversion.
  app.TeamInfo[4][TeamMapPoint] = Value{612, 244};
  rows(6);
  holdTap(100, rowY(4) + 28);
  EXPECT_EQ(num(app.GameVariables[gv::UserTeamIndex]), 4);
  EXPECT_EQ(title->child("City").text(), "Boston, MA");
  EXPECT_EQ(title->child("Display/TeamNameDisp").text(), "Harbor");
  EXPECT_EQ(map->child("Target").x, 612);
  EXPECT_EQ(map->child("Target").y, 244);
}

TEST_F(ChoiceScreen, ARowNamingNoCityChangesNothing) {
  app.GameVariables[gv::UserTeamIndex] = 30;
  app.USCities = Value::emptyList();
  app.USCities.push(Value{"Albany", "NY", 98000, 42.65, 73.75});
  app.u = 0;
  rows(2);
  holdTap(100, 170);  // Ident 1, beyond the city table
  // The table holds only city 0, so Ident 1 has to be refused before u or the title is written.
  EXPECT_EQ(num(app.u), 0);
  EXPECT_EQ(title->child("City").text(), "");
}

}  // namespace
}  // namespace qx::testing

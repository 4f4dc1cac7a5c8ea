/*
 * Walks the main menu to the team screen, takes a team or a founded city there and checks the
 * screen that follows along with what the store holds. The fixture's helpers reach the screen,
 * taps on the rows of ArrayDisp1 move the choice, and accept() launches the game. Accept itself
 * only empties the stage, so nothing of the new game can be checked until the launch tick has run.
 * An existing team's game is in its slot right after the launch, while a founded team's game is
 * not.
 */
#include "model/league_lists.h"
#include "tables/tables.h"
#include "ui/menu/menu_fixture.h"

namespace qx::menutest {
namespace {

class Launch : public MenuTest {
 protected:
  display::Element& target() { return app().BGImage->child("Target"); }
  // The name is put together from the running game's TeamInfo, so it covers a founded team too
  // once that row exists.
  std::string teamName(int team) {
    const Value& row = app().TeamInfo.at(static_cast<std::size_t>(team));
    return row.at(model::TeamCity).text() + " " + row.at(model::TeamNickname).text();
  }
  // Both checks are EXPECTs, so a failed launch is reported and the test still goes on to its own
  // checks of the next screen.
  void accept() {
    tap("CitySelection/Accept");
    EXPECT_EQ(app().stage.count(), 0u);  // nothing shows until the launch tick
    EXPECT_TRUE(game->runUntilIdle());
  }
};

TEST_F(Launch, TheTeamScreenListsTheLeagueAndFollowsTheTaps) {
  newExistingTeamGame(2);
  EXPECT_EQ(var(gv::ScreenMode).text(), "Team Select");
  EXPECT_EQ(num(var(gv::UserTeamIndex)), 0);
  EXPECT_EQ(app().BGImage->symbol, "CitySelection");
  EXPECT_EQ(target().x, 758);
  EXPECT_EQ(target().y, 349);
  ASSERT_EQ(app().ArrayDisp1.size(), 30u);
  // Rows lie 55 apart from y 105: row 1 is at 160 and row 29 at 105 + 55 * 29 = 1700. Ident has to
  // equal the row's index in TeamInfo.
  for (std::size_t i = 0; i < 30; ++i) {
    const display::Element& row = *app().ArrayDisp1[i];
    EXPECT_EQ(row.x, 75);
    EXPECT_EQ(row.y, 105 + 55 * static_cast<double>(i));
    EXPECT_EQ(num(row.get("Ident")), static_cast<double>(i));
    EXPECT_EQ(row.find("City")->text(), app().TeamInfo.at(i).at(model::TeamCity).text());
  }
  EXPECT_EQ(num(app().MinY), 105);
  EXPECT_EQ(num(app().MaxY), 585);
  EXPECT_EQ(num(app().Spaceing), 55);
  // The touch area begins 5 to the left of the first row and 5 above it.
  EXPECT_EQ(app().varDragListen->x, 70);
  EXPECT_EQ(app().varDragListen->y, 100);
  EXPECT_TRUE(shown("CitySelectionDisplay/Display"));
  EXPECT_FALSE(shown("CitySelectionDisplay/Custom"));
  EXPECT_EQ(app().FGImage->x, 0);
  EXPECT_EQ(app().FGImage->y, 0);

  // Team 4 comes before team 1, so the second tap has to replace a choice further down the list
  // and not just add to a fresh screen.
  for (int team : {4, 1}) {
    tap("ArrayDisp1[" + std::to_string(team) + "]");
    const Value& row = app().TeamInfo.at(static_cast<std::size_t>(team));
    EXPECT_EQ(num(var(gv::UserTeamIndex)), team);
    EXPECT_EQ(text("CitySelectionDisplay/City"), row.at(model::TeamCityState).text());
    EXPECT_EQ(text("CitySelectionDisplay/Display/TeamNameDisp"),
              row.at(model::TeamNickname).text());
    // The marker goes to the point stored in the team's own row, as an x and y pair.
    EXPECT_EQ(target().x, num(row.at(model::TeamMapPoint).at(0)));
    EXPECT_EQ(target().y, num(row.at(model::TeamMapPoint).at(1)));
  }
}

TEST_F(Launch, AnExistingTeamGameInSlot2With60GamesOpensTheHub) {
  newExistingTeamGame(2, "Med");
  tap("ArrayDisp1[3]");
  // Nothing reaches the store before the launch.
  EXPECT_FALSE(store.has("GameVariables2"));
  accept();
  EXPECT_EQ(num(var(gv::UserTeamIndex)), 3);
  EXPECT_EQ(num(var(gv::SeasonLength)), 60);
  EXPECT_EQ(num(var(gv::ActiveSaveSlot)), 2);
  ASSERT_TRUE(store.has("GameVariables2"));
  // The other two slots are checked as well, since a save under the wrong number would otherwise
  // go unnoticed.
  EXPECT_FALSE(store.has("GameVariables1"));
  EXPECT_FALSE(store.has("GameVariables3"));
  EXPECT_EQ(num(store.get("GameVariables2")->at(gv::SeasonLength)), 60);

  ASSERT_TRUE(shown("HeaderDisplay"));
  const Value& team = app().TeamInfo.at(3);
  EXPECT_EQ(text("HeaderDisplay/Team"), teamName(3));
  EXPECT_EQ(text("HeaderDisplay/City"), team.at(model::TeamCityState).text());
  EXPECT_EQ(text("HeaderDisplay/Year"), "2014");
  EXPECT_EQ(text("HeaderDisplay/Win"), "0");
  EXPECT_EQ(text("HeaderDisplay/Loss"), "0");
  // With 0 wins and 0 losses there is no ratio to work out, so the field shows dashes in place of
  // a number such as 0.600.
  EXPECT_EQ(text("HeaderDisplay/WinLoss"), "--");
  EXPECT_EQ(text("HeaderDisplay/Attendance"), "--");
  EXPECT_EQ(text("HeaderDisplay/Salary"), fixed(num(team.at(model::TeamSalary)), 1) + "mil");
  // Cap is the room left under 62.5, to one decimal: a salary of 50.0 gives 12.5mil, and a salary
  // above 62.5 gives a negative room.
  EXPECT_EQ(text("HeaderDisplay/Cap"), fixed(62.5 - num(team.at(model::TeamSalary)), 1) + "mil");
  EXPECT_EQ(text("HeaderDisplay/Funds"), "12.0mil");
  EXPECT_TRUE(shown("MainTeamMenu"));
  EXPECT_EQ(app().ArrayDisp1.size(),
            static_cast<std::size_t>(model::rosterCount(app().Roster.at(3))));

  // The saved game is on its card after a restart, and continues into the same hub.
  restart();
  choose("Btn4");
  // No slot is loaded yet at this point, so teamName reads the TeamInfo of a freshly started
  // program. The check relies on that league and the saved one naming team 3 alike.
  EXPECT_EQ(text("MainMenuImg/Slot2/Team"), teamName(3));
  EXPECT_EQ(text("MainMenuImg/Slot2/Record"), "0 - 0");
  tap("MainMenuImg/Slot2");
  EXPECT_EQ(text("HeaderDisplay/Team"), teamName(3));
}

// The screen opens with UserTeamIndex at 0, so Accept has a team to take even when no row was
// tapped.
TEST_F(Launch, AcceptWithoutATapTakesTeam0) {
  newExistingTeamGame(1);
  accept();
  EXPECT_EQ(num(var(gv::UserTeamIndex)), 0);
  EXPECT_EQ(text("HeaderDisplay/Team"), teamName(0));
}

TEST_F(Launch, ANewGameOnAnOccupiedSlotReplacesIt) {
  newExistingTeamGame(1);
  tap("ArrayDisp1[2]");
  accept();
  tap("HeaderDisplay/MainMenu");
  choose("Btn3");
  EXPECT_EQ(text("MainMenuImg/Slot1/Team"), teamName(2));
  // The card of an occupied slot leads straight on to the team screen in new-game mode. The slot's
  // old game, with team 2, is replaced by the launch with team 6.
  tap("MainMenuImg/Slot1");
  tap("ArrayDisp1[6]");
  accept();
  EXPECT_EQ(num(store.get("GameVariables1")->at(gv::UserTeamIndex)), 6);
}

TEST_F(Launch, AFoundedTeamStartsItsOffSeasonWithTheTypedNickname) {
  choose("Btn2");
  tap("MainMenuImg/Slot1");
  EXPECT_EQ(var(gv::ScreenMode).text(), "Team Select");
  // The league's own teams are 0 to 29, so the founded team gets index 30 and TeamInfo has 31 rows
  // after the launch.
  EXPECT_EQ(num(var(gv::UserTeamIndex)), 30);
  EXPECT_EQ(num(app().u), 0);
  ASSERT_EQ(app().ArrayDisp1.size(), 318u);
  EXPECT_EQ(app().ArrayDisp1[317]->find("City")->text(),
            app().USCities.at(317).at(tables::USCityName).text());
  EXPECT_TRUE(shown("CitySelectionDisplay/Custom"));
  EXPECT_FALSE(shown("CitySelectionDisplay/Display"));
  const Value& first = app().USCities.at(0);
  EXPECT_EQ(text("CitySelectionDisplay/City"),
            first.at(tables::USCityName).text() + ", " + first.at(tables::USCityState).text());
  // The marker's place is worked out from the city's row here, not read from a team's TeamMapPoint
  // as on the existing-team screen.
  EXPECT_EQ(target().x, tables::MapPointOfCity(first).x);
  EXPECT_EQ(target().y, tables::MapPointOfCity(first).y);

  // The nickname input has the focus at once.
  game->type("Comets");
  // The nickname is typed before the city changes, which shows that a new choice updates the city
  // panel without emptying the input.
  tap("ArrayDisp1[5]");
  const Value& city = app().USCities.at(5);
  EXPECT_EQ(num(app().u), 5);
  EXPECT_EQ(text("CitySelectionDisplay/City"),
            city.at(tables::USCityName).text() + ", " + city.at(tables::USCityState).text());
  EXPECT_EQ(target().x, tables::MapPointOfCity(city).x);
  EXPECT_EQ(target().y, tables::MapPointOfCity(city).y);
  EXPECT_EQ(text("CitySelectionDisplay/Custom/CustomName"), "Comets");

  accept();
  EXPECT_EQ(app().FoundingNickname, "Comets");
  ASSERT_EQ(app().TeamInfo.size(), 31u);
  EXPECT_EQ(app().TeamInfo.at(30).at(model::TeamNickname).text(), "Comets");
  EXPECT_EQ(app().TeamInfo.at(30).at(model::TeamCity).text(), city.at(tables::USCityName).text());
  // The aged league has its retirees: the first task is their list.
  EXPECT_EQ(var(gv::SeasonStage).text(), "Retired");
  EXPECT_TRUE(shown("MainMenuPreseason"));
  EXPECT_EQ(text("FGImage/Task"), "Retired");
  // With start position 0, rfind can match only at the very beginning, so this is a prefix check:
  // city, blank, nickname, then whatever follows.
  EXPECT_EQ(text("FGImage/Team").rfind(city.at(tables::USCityName).text() + " Comets", 0), 0u);
  EXPECT_TRUE(shown("OffSeasonTasks/Next"));
  // A founded team's game reaches its slot only at the end of its first off-season.
  EXPECT_FALSE(store.has("GameVariables1"));
}

// Nothing is tapped or typed, so the launch has to accept the first city and a blank nickname as
// they are, with no name put in its place.
TEST_F(Launch, AFoundedTeamAcceptedAtOnceTakesCity0AndAnEmptyNickname) {
  choose("Btn2");
  tap("MainMenuImg/Slot3");
  accept();
  EXPECT_EQ(app().FoundingNickname, "");
  EXPECT_EQ(app().TeamInfo.at(30).at(model::TeamCity).text(),
            app().USCities.at(0).at(tables::USCityName).text());
}

TEST_F(Launch, TypingOnTheFoundingScreenAlwaysReachesTheNickname) {
  choose("Btn2");
  tap("MainMenuImg/Slot1");
  // The reference is taken once and compared by address at the end, so the test also needs the
  // taps to leave this same element in place.
  display::Element& field = game->element("CitySelectionDisplay/Custom/CustomName");
  game->type("Sea");
  // Each tap between the typed parts lands on something else: a row, the map, the city label. If
  // one of them took the focus, the letters after it would be missing from the name.
  tap("ArrayDisp1[3]");
  game->type("hawk");
  game->tapAt(600, 400);  // the map
  game->type("s");
  tap("CitySelectionDisplay/City");
  EXPECT_EQ(app().stage.focused(), &field) << "the caret stays in the field";
  EXPECT_EQ(field.text(), "Seahawks");
  accept();
  EXPECT_EQ(app().TeamInfo.at(30).at(model::TeamNickname).text(), "Seahawks");
}

TEST_F(Launch, NoCityMarkerLiesUnderTheTitlePanel) {
  choose("Btn2");
  tap("MainMenuImg/Slot1");
  const display::Element* title = app().FGImage.get();
  for (std::size_t i = 0; i < app().USCities.size(); ++i) {
    const tables::MapPoint p = tables::MapPointOfCity(app().USCities.at(i));
    // hitTest gives the element found at the point, which may be a part inside the panel, so the
    // walk up through the parents recognises the panel from any of its parts. It ends when there
    // is no parent left.
    for (const display::Element* hit = app().stage.hitTest(p.x, p.y); hit; hit = hit->parent())
      ASSERT_NE(hit, title) << app().USCities.at(i).at(tables::USCityName).text();
  }
}

TEST_F(Launch, EveryAcceptOfARunLaunchesOnce) {
  // Both rounds use one running program and slot 3. The teams differ, so the second round cannot
  // pass on what the first one left on the screen or in the store.
  for (int team : {7, 9}) {
    newExistingTeamGame(3);
    tap("ArrayDisp1[" + std::to_string(team) + "]");
    accept();
    EXPECT_EQ(text("HeaderDisplay/Team"), teamName(team));
    EXPECT_EQ(num(store.get("GameVariables3")->at(gv::UserTeamIndex)), team);
    tap("HeaderDisplay/MainMenu");
  }
}

}  // namespace
}  // namespace qx::menutest

// The editor as a player reaches it from the main menu, and a new game started from the edits.
#include <gtest/gtest.h>

#include "model/player_record.h"
#include "model/team_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::menutest {
namespace {

class EditorFlow : public MenuTest {
 protected:
  void retype(const std::string& field, std::string_view text) {
    tap(field);
    for (int k = 0; k < 20; ++k) game->backspace();
    game->type(text);
  }
  // On the first team page: types a nickname, opens the first player and types his last name.
  int renameTeamAndFirstPlayer() {
    retype("MGImage/CustTeamName", "Comets");
    tap("ArrayDisp1[0]");
    game->runUntilIdle();
    retype("SplashPage/LastName", "Okonkwo-Brandt");
    return static_cast<int>(num(app().PID));
  }
};

TEST_F(EditorFlow, ClosingThePlayerPageKeepsTheTypedNamesAndTheStoredNickname) {
  choose("Btn5");
  ASSERT_TRUE(shown("MGImage/CustTeamName"));
  EXPECT_EQ(text("MGImage/CustCityName"), app().DefaultTeam.at(0).at(model::TeamCity).text());
  const int edited = renameTeamAndFirstPlayer();
  game->advance(400);
  game->tapAt(4, 4);  // the page's backdrop closes it
  EXPECT_FALSE(app().stage.contains(app().SplashPage.get()));
  EXPECT_EQ(
      app().DefaultPlayers.at(static_cast<std::size_t>(edited)).at(model::PlayerLastName).text(),
      "Okonkwo-Brandt");
  // The nickname typed before the player was opened survives the page's rebuild.
  EXPECT_EQ(app().DefaultTeam.at(0).at(model::TeamNickname).text(), "Comets");
  EXPECT_EQ(text("MGImage/CustTeamName"), "Comets");
}

TEST_F(EditorFlow, DoneSavesTheEditsForTheNextRunAndTheNextNewGame) {
  choose("Btn5");
  const int edited = renameTeamAndFirstPlayer();
  tap("SplashPage/AgePlus");
  game->advance(400);
  game->tapAt(4, 4);
  tap("MGImage/Done");
  EXPECT_TRUE(shown("MainMenuImg"));
  EXPECT_FALSE(store.has("GameVariables1"));

  restart();
  EXPECT_EQ(app().DefaultTeam.at(0).at(model::TeamNickname).text(), "Comets");
  newExistingTeamGame(1);
  tap("CitySelection/Accept");  // team 0
  game->runUntilIdle();
  EXPECT_EQ(app().TeamInfo.at(0).at(model::TeamNickname).text(), "Comets");
  EXPECT_EQ(app().players.at(static_cast<std::size_t>(edited)).at(model::PlayerLastName).text(),
            "Okonkwo-Brandt");
}

}  // namespace
}  // namespace qx::menutest

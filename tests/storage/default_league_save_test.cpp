// The default league is stored only when something changed it since the last save: the saves of
// a running game leave it as the store holds it, and every change the editor makes reaches the
// store and the next run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/player_record.h"
#include "model/team_record.h"
#include "platform/store/store.h"
#include "storage/keys.h"
#include "ui/menu/menu_fixture.h"

namespace qx::menutest {
namespace {

class DefaultLeagueSave : public MenuTest {
 protected:
  const std::vector<std::string>& lastWritten() {
    return static_cast<store::MemoryStore&>(app().QX27()).keysWrittenByLastFlush();
  }
  bool wroteDefaultLeague() {
    for (const storage::Field& f : storage::SharedFields)
      if (f.defaultLeague && std::count(lastWritten().begin(), lastWritten().end(), f.name))
        return true;
    return false;
  }
  void retype(const std::string& field, std::string_view text) {
    tap(field);
    for (int k = 0; k < 20; ++k) game->backspace();
    game->type(text);
  }
  // A new game in slot 1 with team 0, played one game, then back to the main menu.
  void playAGameAndLeave() {
    newExistingTeamGame(1);
    tap("CitySelection/Accept");
    game->runUntilIdle();
    ASSERT_TRUE(app().saveData());
    EXPECT_FALSE(wroteDefaultLeague());
    EXPECT_FALSE(lastWritten().empty());
    tap("HeaderDisplay/MainMenu");
  }
  std::size_t player(int id) { return static_cast<std::size_t>(id); }
};

TEST_F(DefaultLeagueSave, ARunningGameLeavesItAndEveryEditReachesTheNextRun) {
  playAGameAndLeave();
  choose("Btn5");
  retype("MGImage/CustTeamName", "Comets");
  tap("ArrayDisp1[0]");
  game->runUntilIdle();
  const int edited = static_cast<int>(num(app().PID));
  const double age = num(app().DefaultPlayers.at(player(edited)).at(model::PlayerAge));
  retype("SplashPage/LastName", "Okonkwo-Brandt");
  tap("SplashPage/AgePlus");
  tap("SplashPage/Plus2");
  tap("SplashPage/ChangeTeamPlus");  // to team 1
  game->advance(400);
  game->tapAt(4, 4);  // the page closes and the move is made
  const Value edits = app().DefaultPlayers.at(player(edited));
  const Value rosters = app().DefaultRoster;
  ASSERT_EQ(num(edits.at(model::PlayerTeam)), 1);
  tap("MGImage/Done");
  EXPECT_TRUE(wroteDefaultLeague());

  restart();
  const Value& stored = app().DefaultPlayers.at(player(edited));
  EXPECT_EQ(app().DefaultTeam.at(0).at(model::TeamNickname).text(), "Comets");
  EXPECT_EQ(stored.at(model::PlayerLastName).text(), "Okonkwo-Brandt");
  EXPECT_EQ(num(stored.at(model::PlayerAge)), age + 1);
  EXPECT_TRUE(sameAs(stored, edits));
  EXPECT_TRUE(sameAs(app().DefaultRoster, rosters));
}

TEST_F(DefaultLeagueSave, AnEditWhoseSaveFailedIsStoredByTheNextSave) {
  playAGameAndLeave();
  choose("Btn5");
  retype("MGImage/CustTeamName", "Comets");
  static_cast<store::MemoryStore&>(app().QX27()).failNextFlush = true;
  tap("MGImage/Done");
  ASSERT_FALSE(app().saveState.lastSave);
  tap("AlertPage/Done");
  // The new game's save stores the edit with the default league it copied.
  newExistingTeamGame(2);
  tap("CitySelection/Accept");
  game->runUntilIdle();
  EXPECT_EQ(app().TeamInfo.at(0).at(model::TeamNickname).text(), "Comets");
  EXPECT_TRUE(app().saveState.lastSave);
  EXPECT_TRUE(wroteDefaultLeague());
  restart();
  EXPECT_EQ(app().DefaultTeam.at(0).at(model::TeamNickname).text(), "Comets");
}

}  // namespace
}  // namespace qx::menutest

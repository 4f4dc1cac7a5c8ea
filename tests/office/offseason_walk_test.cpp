// The off-season as a player walks it: a club founded from the main menu, and a club taken over
// entering its off-season, go through every stage by the task bar and the off-season menu, and
// the draft from its board, back to the hub in the regular season, saved in their slot.
#include "draft/draft_walk.h"
#include "draft/whole_offseason_walk.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::menutest {
namespace {

class OffSeasonWalk : public MenuTest {
 protected:
  std::string task() { return text("FGImage/Task"); }
  // Next of the task bar, or of the off-season menu.
  void next(bool fromMenu) { tap(fromMenu ? "MainMenuPreseason/Btn11" : "OffSeasonTasks/Next"); }
  void expectTaskScreen(std::string_view stage) {
    EXPECT_EQ(var(gv::SeasonStage).text(), stage);
    EXPECT_EQ(task(), stage);
    EXPECT_TRUE(shown("MainMenuPreseason"));
    EXPECT_FALSE(game->exists("HeaderDisplay"));
  }
  // From "Staff Signing" to the hub, Current Task once in every task stage.
  void walkFromTheStaffSigning() {
    const char* stages[] = {"Staff Signing",          "Draft Scouting",      "Free Agency, Week 1",
                            "Free Agency, Week 2",    "Free Agency, Week 3", "Free Agency, Week 4",
                            "Free Agency, Final Week"};
    bool fromMenu = false;
    for (const char* stage : stages) {
      SCOPED_TRACE(stage);
      // The week's news card lies over the task screen until it is closed.
      drafttest::CloseEveryCard(*game);
      expectTaskScreen(stage);
      tap("OffSeasonTasks/CurrentTask");
      expectTaskScreen(stage);
      next(fromMenu);
      fromMenu = !fromMenu;
      if (std::string_view(stage) == "Draft Scouting") {
        EXPECT_EQ(var(gv::SeasonStage).text(), "Rookie Draft");
        EXPECT_TRUE(shown("Background2"));
        EXPECT_GE(drafttest::RunTheDraftAsAPlayer(*game), 2);
      }
    }
    drafttest::CloseEveryCard(*game);
  }
  void expectTheSavedHub(int slot) {
    EXPECT_EQ(var(gv::SeasonStage).text(), "Regular Season");
    EXPECT_EQ(app().playoffsStarted.text(), "Nope");
    EXPECT_TRUE(shown("HeaderDisplay"));
    EXPECT_TRUE(shown("MainTeamMenu"));
    EXPECT_FALSE(game->exists("OffSeasonTasks"));
    const std::string key = "GameVariables" + std::to_string(slot);
    ASSERT_TRUE(store.has(key));
    EXPECT_EQ(store.get(key)->at(gv::SeasonStage).text(), "Regular Season");
    // The computer clubs start the season with 13 or 14.
    for (int t = 0; t < 30; ++t) {
      if (looseEquals(var(gv::UserTeamIndex), t)) continue;
      EXPECT_LE(app().Roster.at(static_cast<std::size_t>(t)).size(), 14u) << t;
    }
  }
};

TEST_F(OffSeasonWalk, AFoundedClubFromTheMainMenuBackToTheHub) {
  choose("Btn2");
  tap("MainMenuImg/Slot2");
  game->type("Comets");
  tap("CitySelection/Accept");
  ASSERT_TRUE(game->runUntilIdle());
  // The aged league's retirees; the empty roster has no contract to run out.
  expectTaskScreen("Retired");
  tap("OffSeasonTasks/CurrentTask");
  expectTaskScreen("Retired");
  next(false);
  walkFromTheStaffSigning();
  expectTheSavedHub(2);
  EXPECT_NE(text("HeaderDisplay/Team").find("Comets"), std::string::npos);
  EXPECT_EQ(store.get("TeamInfo2")->size(), 31u);
}

TEST_F(OffSeasonWalk, AClubTakenOverFromItsExpiredContractsBackToTheHub) {
  hubState(4, 3);
  app().GameVariables[gv::SeasonStage] = "Regular Season";
  app().playoffsStarted = "EndOfYear";
  app().draft.CreateRookieList();
  // One of the user's contracts runs out with the ageing.
  const int leaving = model::rosterIds(app().Roster.at(4)).front();
  for (int id : model::rosterIds(app().Roster.at(4))) {
    Value& player = app().players[static_cast<std::size_t>(id)];
    player[model::PlayerContractYears] = id == leaving ? 1 : 3;
    // Too young to retire.
    player[model::PlayerAge] = 25;
  }
  app().office.StartPreSeason();
  expectTaskScreen("Retired");
  next(false);
  expectTaskScreen("Expired player contracts");
  tap("OffSeasonTasks/CurrentTask");
  expectTaskScreen("Expired player contracts");
  next(true);
  walkFromTheStaffSigning();
  expectTheSavedHub(3);
  EXPECT_GT(
      num(app()
              .players.at(static_cast<std::size_t>(model::rosterIds(app().Roster.at(4)).front()))
              .at(model::PlayerMins)),
      0);
}

}  // namespace
}  // namespace qx::menutest

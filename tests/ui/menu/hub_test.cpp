/*
 * Checks the team hub: what it draws, what it saves, and where its buttons lead. Setup prepares a
 * running game without drawing it, so a test can change the live records first and then call
 * enter(), which runs the menu's MainGame. Results are read from the texts on the stage, from the
 * app's variables and from the store, where a difference between live records and stored keys
 * tells whether a save happened. Entering the hub does more than draw: it clears fouls, may save
 * at a season's start and may draw a chance for a trade proposal, so each call to enter() counts.
 */
#include "model/coach_record.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "storage/slots.h"
#include "ui/menu/menu_fixture.h"
#include "ui/menu/menu_texts.h"

namespace qx::menutest {
namespace {

class Hub : public MenuTest {
 protected:
  // The tests below rely on both numbers: the user's club is team 4, and saves go to keys ending
  // in 2.
  void SetUp() override { hubState(4, 2); }
  void enter() { app().menu.MainGame(); }
  // The store object the app itself holds, as the switch that fails a flush must be set on the one
  // that is about to save.
  store::MemoryStore& liveStore() { return static_cast<store::MemoryStore&>(app().QX27()); }
};

// The last child of the stage root is drawn on top, so the header has to be added after the rows
// and the touch area. Added earlier, it would lie beneath them.
TEST_F(Hub, ShowsTheRosterUnderTheHeaderAndTheSideMenu) {
  enter();
  EXPECT_EQ(app().GameVariables.at(gv::ScreenMode).text(), "Display Roster");
  EXPECT_EQ(app().BGImage->symbol, "Background5");
  EXPECT_EQ(app().ArrayDisp1.size(),
            static_cast<std::size_t>(model::rosterCount(app().Roster.at(4))));
  // The header lies above the rows and the list's touch area.
  const auto& shownNow = app().stage.root().children();
  ASSERT_FALSE(shownNow.empty());
  EXPECT_EQ(shownNow.back(), app().FGImage);
  EXPECT_EQ(app().FGImage->symbol, "HeaderDisplay");
  EXPECT_EQ(app().MGImage->symbol, "MainTeamMenu");
  EXPECT_TRUE(app().stage.contains(app().varDragListen.get()));
}

TEST_F(Hub, HeaderTexts) {
  struct Case {
    int wins, losses;
    double attendance, homeGames, salary;
    const char *winLoss, *shownAttendance, *cap;
  };
  // With no games played both quotients would divide by zero, so "--" is shown. Otherwise 5 wins
  // of 8 give 0.625, 72000 over 4 home games gives 18000, and 18500.5 rounds up to 18501. The cap
  // text is 62.5 minus the salary: 55.25 leaves 7.25, shown as 7.3, and 66 gives -3.5.
  for (Case c : {Case{0, 0, 0, 0, 55.25, "--", "--", "7.3mil"},
                 Case{5, 3, 72000, 4, 66, "0.625", "18000", "-3.5mil"},
                 Case{1, 2, 18500.5, 1, 62.5, "0.333", "18501", "0.0mil"}}) {
    userTeam()[model::TeamWins] = c.wins;
    userTeam()[model::TeamLosses] = c.losses;
    userTeam()[model::TeamSalary] = c.salary;
    app().GameVariables[gv::RegularSeasonAttendance] = c.attendance;
    app().GameVariables[gv::RegularSeasonHomeGames] = c.homeGames;
    app().GameVariables[gv::AvailableFunds] = 12.04;
    enter();
    EXPECT_EQ(text("HeaderDisplay/Team"), userTeam().at(model::TeamCity).text() + " " +
                                              userTeam().at(model::TeamNickname).text());
    EXPECT_EQ(text("HeaderDisplay/City"), userTeam().at(model::TeamCityState).text());
    EXPECT_EQ(text("HeaderDisplay/Year"), "2014");
    EXPECT_EQ(text("HeaderDisplay/Win"), std::to_string(c.wins));
    EXPECT_EQ(text("HeaderDisplay/Loss"), std::to_string(c.losses));
    EXPECT_EQ(text("HeaderDisplay/WinLoss"), c.winLoss);
    EXPECT_EQ(text("HeaderDisplay/Attendance"), c.shownAttendance);
    EXPECT_EQ(text("HeaderDisplay/Salary"), fixed(c.salary, 1) + "mil");
    EXPECT_EQ(text("HeaderDisplay/Cap"), c.cap);
    EXPECT_EQ(text("HeaderDisplay/Funds"), "12.0mil");
    EXPECT_EQ(text("HeaderDisplay/SaveBtn/SaveTxt"), "Save");
  }
}

TEST_F(Hub, SaveShowsSaveOkOnlyWhenTheSaveReachedTheStore) {
  enter();
  tap("HeaderDisplay/SaveBtn");
  EXPECT_EQ(text("HeaderDisplay/SaveBtn/SaveTxt"), "Save OK");
  EXPECT_EQ(game->element("HeaderDisplay/SaveBtn/SaveTxt").textColour(), 0x009900u);
  EXPECT_TRUE(store.has("GameVariables2"));
  EXPECT_FALSE(shown("AlertPage"));

  // The live record now differs from the saved one, so a failed save that still wrote something
  // would show up as 9 in the store instead of 0.
  userTeam()[model::TeamWins] = 9;
  liveStore().failNextFlush = true;
  tap("HeaderDisplay/SaveBtn");
  EXPECT_EQ(text("HeaderDisplay/SaveBtn/SaveTxt"), storage::SaveFailedLabel);
  ASSERT_TRUE(shown("AlertPage"));
  EXPECT_EQ(text("AlertPage/Title"), ui::kSaveFailedTitle);
  EXPECT_EQ(text("AlertPage/Alert"), storage::SaveFailedAlert);
  // The store keeps the last save whole.
  EXPECT_EQ(num(store.get("TeamInfo2")->at(4).at(model::TeamWins)), 0);
  // A new drawing of the header starts from "Save" again.
  enter();
  EXPECT_EQ(text("HeaderDisplay/SaveBtn/SaveTxt"), "Save");
}

// The seven wins exist only in the live record, so finding 0 in the store shows that leaving did
// not save. Leaving also sets the active slot to 0, and a save in that state writes the shared
// default league but no game.
TEST_F(Hub, MainMenuLeavesWithoutSavingAndLaterSavesWriteOnlySharedKeys) {
  enter();
  tap("HeaderDisplay/SaveBtn");
  userTeam()[model::TeamWins] = 7;
  tap("HeaderDisplay/MainMenu");
  EXPECT_EQ(app().FGImage->symbol, "MainMenuImg");
  EXPECT_EQ(num(var(gv::ActiveSaveSlot)), 0);
  EXPECT_EQ(num(store.get("TeamInfo2")->at(4).at(model::TeamWins)), 0);
  app().DefaultTeam[1][model::TeamNickname] = "Edited";
  app().DefaultLeagueChanged = true;  // as the editor marks it
  ASSERT_TRUE(app().saveData());
  EXPECT_EQ(store.get("DefaultTeam")->at(1).at(model::TeamNickname).text(), "Edited");
  EXPECT_EQ(num(store.get("TeamInfo2")->at(4).at(model::TeamWins)), 0);
  // Slot 0 must not turn into a key of its own. Slot 2 is left out, since the Save tap wrote it.
  for (const char* key : {"GameVariables0", "GameVariables1", "GameVariables3"})
    EXPECT_FALSE(store.has(key)) << key;
}

TEST_F(Hub, EveryVisitClearsTheUsersFouls) {
  const std::vector<int> ids = model::rosterIds(app().Roster.at(4));
  // With an empty roster both loops would check nothing and the test would pass for no reason.
  ASSERT_FALSE(ids.empty());
  for (int id : ids) app().players[static_cast<std::size_t>(id)][model::PlayerGameFouls] = 4;
  // This sends the visit to the season end instead of the hub, so the fouls must be cleared before
  // that branch is taken.
  app().playoffsStarted = "EndOfYear";
  enter();
  for (int id : ids)
    EXPECT_EQ(num(app().players.at(static_cast<std::size_t>(id)).at(model::PlayerGameFouls)), 0);
  // The season end takes over: no hub is drawn.
  EXPECT_FALSE(shown("HeaderDisplay"));
}

// The stage must change before the save is written. If the store still held "Save Season", loading
// that game would save it again on its first visit.
TEST_F(Hub, TheFirstVisitAfterTheOffSeasonSavesOnce) {
  app().GameVariables[gv::SeasonStage] = "Save Season";
  enter();
  EXPECT_EQ(var(gv::SeasonStage).text(), "Regular Season");
  ASSERT_TRUE(store.has("GameVariables2"));
  EXPECT_EQ(store.get("GameVariables2")->at(gv::SeasonStage).text(), "Regular Season");
  EXPECT_TRUE(shown("HeaderDisplay"));
  EXPECT_TRUE(shown("MainTeamMenu"));
}

// A failed save does not stop the visit: the hub is drawn and the alert is shown as well.
TEST_F(Hub, AFailedSaveAtTheSeasonStartIsReported) {
  app().GameVariables[gv::SeasonStage] = "Save Season";
  liveStore().failNextFlush = true;
  enter();
  EXPECT_TRUE(shown("HeaderDisplay"));
  ASSERT_TRUE(shown("AlertPage"));
  EXPECT_EQ(text("AlertPage/Alert"), storage::SaveFailedAlert);
}

// The chance is 4 divided by the season length, and it is drawn only while at most 70 percent of
// the games are played: 56 of 80, 42 of 60, 21 of 30. The draw must be below the chance, so for 80
// games 0.0499 succeeds and 0.05 does not; for 30 games the limit lies between 0.1333 and 0.1334.
TEST_F(Hub, ComputerTradeChanceAtItsLimits) {
  struct Case {
    int seasonLength, played;
    double draw;  // the real the chance draws
    bool drawn, proposal;
  };
  for (Case c : {Case{80, 56, 0.0499, true, true}, Case{80, 56, 0.05, true, false},
                 Case{80, 57, 0.0, false, false}, Case{60, 42, 0.0666, true, true},
                 Case{60, 42, 0.0667, true, false}, Case{30, 21, 0.1333, true, true},
                 Case{30, 22, 0.0, false, false}, Case{30, 0, 0.1334, true, false}}) {
    app().GameVariables[gv::SeasonLength] = c.seasonLength;
    // Losses take the remainder, so an odd number such as 57 splits into 28 and 29 and still adds
    // up.
    userTeam()[model::TeamWins] = c.played / 2;
    userTeam()[model::TeamLosses] = c.played - c.played / 2;
    // Set again for each case, as a search that finds no proposal clears it.
    app().TradesPossible = true;
    app().traceLog.clear();
    app().random.script(c.draw);
    enter();
    EXPECT_EQ(app().random.scriptedLeft(), c.drawn ? 0u : 1u) << c.seasonLength << " " << c.played;
    // A proposal searched shows its page, or clears the flag when none could be drawn.
    EXPECT_EQ(shown("FASortOptionsMC") || !app().TradesPossible, c.proposal)
        << c.seasonLength << " " << c.played << " " << c.draw;
    // An unused scripted number would be drawn by the next case, so it is taken out here.
    if (!c.drawn) app().random.next();
  }
}

TEST_F(Hub, NoTradeChanceWhileTradesAreClosed) {
  app().TradesPossible = false;
  // A draw of 0.0 would succeed if it were made. That it is still waiting shows the flag is tested
  // before the random source is touched.
  app().random.script(0.0);
  enter();
  EXPECT_EQ(app().random.scriptedLeft(), 1u);
}

TEST_F(Hub, SideMenuButtons) {
  enter();
  // Screens not built yet open nothing; the buttons never fail.
  for (int k = 1; k <= 10; ++k) {
    // Any button may have replaced the hub, so it is drawn anew before the next tap.
    enter();
    tap("MainTeamMenu/Btn" + std::to_string(k));
  }
  enter();
  tap("MainTeamMenu/Btn2");
  // The mode always names the screen on show: a staff button that draws nothing leaves the
  // roster in charge of its own row taps.
  const bool staffShown = game->exists("CoachScreen");
  EXPECT_EQ(var(gv::ScreenMode).text(), staffShown ? "Staff" : "Display Roster");
  if (!staffShown) {
    EXPECT_TRUE(app().stage.contains(app().varDragListen.get()));
    EXPECT_EQ(app().ArrayDisp1.size(),
              model::rosterIds(app().Roster.at(var(gv::UserTeamIndex))).size());
  }
  // Both are set to values other than the expected ones, so the checks prove that the button
  // resets them.
  app().LLSVar = 5;
  app().StatSorter = "Age";
  tap("MainTeamMenu/Btn5");
  EXPECT_EQ(app().LLSVar, 28);
  EXPECT_EQ(app().StatSorter.text(), "Value");
  enter();
  tap("MainTeamMenu/Btn1");
  EXPECT_EQ(var(gv::ScreenMode).text(), "Display Roster");
  EXPECT_EQ(app().stage.root().children().back(), app().FGImage);
}

// Staff cost adds up only the filled posts: 1.5 plus 0.75 is 2.25, shown as 2.3, and the post at
// -1 adds nothing. Cap room is 62.5 minus 58.04, which is 4.46 and shows as 4.5.
TEST_F(Hub, OffSeasonMenuShowsTheClubsMoney) {
  // A head coach and a scout on the books; the assistant's post is vacant.
  Value& team = userTeam();
  team[model::TeamSalary] = 58.04;
  const std::size_t coaches = app().Coaches.size();
  ASSERT_GE(coaches, 2u);
  app().Coaches[0][model::CoachSalary] = 1.5;
  app().Coaches[1][model::CoachSalary] = 0.75;
  team[model::TeamHeadCoach] = 0;
  team[model::TeamAssistantCoach] = -1;
  team[model::TeamScout] = 1;
  app().GameVariables[gv::AvailableFunds] = 20;
  app().GameVariables[gv::SeasonStage] = "Retired";
  enter();
  ASSERT_TRUE(shown("MainMenuPreseason"));
  EXPECT_EQ(app().MGImage->x, 800);
  EXPECT_EQ(text("MainMenuPreseason/Player"), "58.0mil");
  EXPECT_EQ(text("MainMenuPreseason/Staff"), "2.3mil");
  EXPECT_EQ(text("MainMenuPreseason/CapRoom"), "4.5mil");
  EXPECT_EQ(text("MainMenuPreseason/Current"), "20.0mil");
  for (const char* button : {"Btn1", "Btn2", "Btn11"})
    tap("MainMenuPreseason/" + std::string(button));
  // The trade page comes alone, without the menu.
  tap("MainMenuPreseason/Btn5");
  EXPECT_TRUE(shown("FASortOptionsMC"));
  EXPECT_FALSE(shown("MainMenuPreseason"));
  // This button on the trade page leads back to the off-season menu, which the next tap needs.
  tap("FASortOptionsMC/Btn5");
  // Finances takes the whole screen, menu and all.
  tap("MainMenuPreseason/Btn8");
  EXPECT_TRUE(shown("FinancialsMCHeader"));
  EXPECT_FALSE(shown("MainMenuPreseason"));
}

}  // namespace
}  // namespace qx::menutest

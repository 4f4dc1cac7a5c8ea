// The game plan between games, opened from the hub and driven by element paths.
#include <algorithm>

#include "match/gameplan/gameplan.h"
#include "match/gameplan_fixture.h"
#include "model/game_variables.h"

namespace qx::plantest {
namespace {

using Page = PlanTest;

TEST_F(Page, OpensFromTheHubAsAFullScreenWithARowPerRosterEntry) {
  // Three players beyond the twelfth, so the IR label is needed three times.
  fillRosterTo(15);
  openPlan();
  EXPECT_EQ(var(gv::ScreenMode).text(), "GamePlan");
  EXPECT_EQ(num(var(gv::GamePlanSwapPlayer)), -1);
  EXPECT_FALSE(shown("HeaderDisplay"));
  EXPECT_FALSE(shown("MainTeamMenu"));
  EXPECT_EQ(app().MGImage->symbol, "SubsGamePlan");
  EXPECT_TRUE(shown("SubsGamePlan/DisplayIntensity"));
  EXPECT_FALSE(shown("SubsGamePlan/CoachingPageDisplay"));

  const std::vector<int> ids = rosterIds();
  ASSERT_EQ(rows(), 15u);
  // The label belongs to the slot, whoever stands in it; the player's own position is a separate
  // field, checked below.
  const std::vector<std::string> slots = {"C", "PF", "SF", "SG", "PG", "6",  "7", "8",
                                          "9", "10", "11", "12", "IR", "IR", "IR"};
  for (std::size_t k = 0; k < rows(); ++k) {
    const display::Element& line = *app().ArrayDisp1[k];
    EXPECT_EQ(line.symbol, "RosterStarters");
    EXPECT_EQ(line.x, 10);
    // Row 14 lies at 90 + 840 = 930, far below MaxY, so a long roster has to be scrolled.
    EXPECT_EQ(line.y, 90 + 60 * static_cast<double>(k));
    EXPECT_EQ(num(line.get("Ident")), ids[k]);
    EXPECT_EQ(row(k, "Starting/Position"), slots[k]) << k;
    EXPECT_EQ(row(k, "Position"), player(ids[k]).at(model::PlayerPosition).text());
    EXPECT_EQ(row(k, "Mins"), std::to_string(mins(ids[k])));
  }

  // The touch area lies over the name part; every row button lies to its right.
  const display::Element& area = *app().varDragListen;
  EXPECT_EQ(area.x, 0);
  EXPECT_EQ(area.y, 90);
  EXPECT_EQ(area.width, 450);
  // Fully transparent, yet it is the element that takes the taps on the names.
  EXPECT_EQ(area.alpha, 0);
  // These limits must agree with the layout above: the first row starts at 90 and the rows are 60
  // apart.
  EXPECT_EQ(num(app().MinY), 90);
  EXPECT_EQ(num(app().MaxY), 545);
  EXPECT_EQ(num(app().Spaceing), 60);
  for (std::string_view button : {"SelectorOff", "SelectorDef", "plus/HitArea", "minus/HitArea"}) {
    display::Element& b = app().ArrayDisp1[0]->child(button);
    // The touch area ends at 450; a button starting further left would lie under it.
    EXPECT_GE(b.stageX(), 450) << button;
    EXPECT_TRUE(sameAs(b.get("Ident"), app().ArrayDisp1[0]->get("Ident")));
    EXPECT_TRUE(b.onPress);
  }
}

TEST_F(Page, RowsShowEnergyFoulsStreaksAndFouledOutInRed) {
  const int id = rosterIds()[2];
  openPlan();
  // The cells change after the page has opened, so the rows show them only once
  // UpdateArrayChangesSubs has run.
  player(id)[model::PlayerFatigue] = 50;
  player(id)[model::PlayerGameFouls] = 6;
  player(id)[model::PlayerInjuryGames] = 2;
  // The sign picks the mark and the size its glow: 250 and -160 glow, while 60 and -60 further
  // down show the mark without it.
  player(id)[model::PlayerOutsideHotCold] = 250;
  player(id)[model::PlayerInsideHotCold] = -160;
  app().match.plan.UpdateArrayChangesSubs();
  // This reference is used again after the second refresh, so the test relies on rows being
  // updated in place and not rebuilt.
  display::Element& line = *app().ArrayDisp1[2];
  // The bar is 330 wide at full energy, so a fatigue of 50 gives 330 * 50 / 100 = 165.
  EXPECT_DOUBLE_EQ(line.child("Value").width, 165);
  EXPECT_EQ(row(2, "Fouls"), "6");
  EXPECT_EQ(line.child("Name").textColour(), 0xFF0000u);
  EXPECT_TRUE(line.child("Tired").visible);
  EXPECT_TRUE(line.child("Injured").visible);
  EXPECT_TRUE(line.child("onfromthree").visible);
  EXPECT_TRUE(line.child("onfromthree").glow);
  EXPECT_FALSE(line.child("coldfromthree").visible);
  EXPECT_TRUE(line.child("ColdStreak").visible);
  EXPECT_TRUE(line.child("ColdStreak").glow);
  EXPECT_FALSE(line.child("OnFire").visible);

  // Back to health: every mark goes.
  player(id)[model::PlayerFatigue] = 100;
  player(id)[model::PlayerGameFouls] = 0;
  player(id)[model::PlayerInjuryGames] = 0;
  // The two signs are exchanged against the first half, so each pair of marks is seen both ways
  // round.
  player(id)[model::PlayerOutsideHotCold] = -60;
  player(id)[model::PlayerInsideHotCold] = 60;
  app().match.plan.UpdateArrayChangesSubs();
  EXPECT_DOUBLE_EQ(line.child("Value").width, 330);
  EXPECT_EQ(line.child("Name").textColour(), 0xFFFFFFu);
  EXPECT_FALSE(line.child("Tired").visible);
  EXPECT_FALSE(line.child("Injured").visible);
  EXPECT_FALSE(line.child("onfromthree").visible);
  EXPECT_TRUE(line.child("coldfromthree").visible);
  EXPECT_FALSE(line.child("coldfromthree").glow);
  EXPECT_TRUE(line.child("OnFire").visible);
  EXPECT_FALSE(line.child("OnFire").glow);
  EXPECT_FALSE(line.child("ColdStreak").visible);
}

TEST_F(Page, ASwapTakesTwoTapsAndAStarterInSlot13ShowsAsIR) {
  fillRosterTo(14);
  const std::vector<int> before = rosterIds();
  openPlan();
  // The first tap only records the player; the order changes with the second.
  pickRow(1);
  EXPECT_EQ(num(var(gv::GamePlanSwapPlayer)), before[1]);
  EXPECT_EQ(rosterIds(), before);
  // Row 13 lies below the page's bottom: the list is scrolled to its end first.
  game->drag(200, 560, 200, 100, 300);
  // Lets the list come to rest, so that the tap finds the row where it was measured.
  game->runUntilIdle();
  restingTap(13);
  std::vector<int> swapped = before;
  std::swap(swapped[1], swapped[13]);
  EXPECT_EQ(rosterIds(), swapped);
  EXPECT_EQ(num(var(gv::GamePlanSwapPlayer)), -1);
  EXPECT_EQ(num(app().ArrayDisp1[13]->get("Ident")), before[1]);
  // Labels stay with their slots: the player moved down now reads IR, and the one moved up to slot
  // 1 reads PF.
  EXPECT_EQ(row(13, "Starting/Position"), "IR");
  EXPECT_EQ(num(app().ArrayDisp1[1]->get("Ident")), before[13]);
  EXPECT_EQ(row(1, "Starting/Position"), "PF");
}

TEST_F(Page, TwoTapsOnTheSamePlayerChangeNothing) {
  const std::vector<int> before = rosterIds();
  openPlan();
  pickRow(3);
  // The second tap on the same row ends the pending swap, so a later tap starts a new one.
  pickRow(3);
  EXPECT_EQ(rosterIds(), before);
  EXPECT_EQ(num(var(gv::GamePlanSwapPlayer)), -1);
}

TEST_F(Page, MinutesStayWithin48AndTheTeamsPlan) {
  const std::vector<int> ids = rosterIds();
  openPlan();
  ASSERT_EQ(rosterMinutes(), 240);  // the factory's depth chart plans the whole game
  const int second = mins(ids[1]);
  // Refused because the team's plan is already full, whatever this player's own minutes are.
  tapRow(1, "plus/HitArea");
  EXPECT_EQ(mins(ids[1]), second);

  // Puts one player at his own limit and frees minutes elsewhere, so the refusal below can only
  // come from the 48.
  player(ids[0])[model::PlayerMins] = 48;
  player(ids[1])[model::PlayerMins] = 0;
  player(ids[2])[model::PlayerMins] = 0;
  ASSERT_LT(rosterMinutes(), 240);
  tapRow(0, "plus/HitArea");
  EXPECT_EQ(mins(ids[0]), 48);
  tapRow(1, "minus/HitArea");
  EXPECT_EQ(mins(ids[1]), 0);
  tapRow(1, "plus/HitArea");
  // Both limits leave room now, so the same button that was refused above works.
  EXPECT_EQ(mins(ids[1]), 1);
  EXPECT_EQ(row(1, "Mins"), "1");
}

TEST_F(Page, APlanAbove240FromElsewhereStaysUntilMinutesAreTaken) {
  const std::vector<int> ids = rosterIds();
  // Adding six guarantees at least six minutes to take away again below, whatever the player had.
  player(ids[5])[model::PlayerMins] = mins(ids[5]) + 6;
  openPlan();
  // At 246 the press is refused, but the surplus is not trimmed: opening the page and pressing
  // plus both leave it.
  tapRow(4, "plus/HitArea");
  EXPECT_EQ(rosterMinutes(), 246);
  for (int k = 0; k < 6; ++k) tapRow(5, "minus/HitArea");
  EXPECT_EQ(rosterMinutes(), 240);
  // Being back at exactly 240 is not enough; plus needs a total below it.
  tapRow(4, "plus/HitArea");
  EXPECT_EQ(rosterMinutes(), 240);
}

TEST_F(Page, UnsetOrOddMinutesCountAsTheReaderSaysAndStayUntilChanged) {
  const std::vector<int> ids = rosterIds();
  // Counted as they are, an unset cell would make the plan's total NaN and refuse every press.
  player(ids[0])[model::PlayerMins] = Value();
  player(ids[1])[model::PlayerMins] = 12.6;
  openPlan();
  EXPECT_EQ(row(0, "Mins"), "0");
  EXPECT_EQ(row(1, "Mins"), "12");
  tapRow(0, "plus/HitArea");
  EXPECT_EQ(num(player(ids[0]).at(model::PlayerMins)), 1);
  // Showing 12 does not rewrite the cell, and neither does a change to another player.
  EXPECT_DOUBLE_EQ(num(player(ids[1]).at(model::PlayerMins)), 12.6);
  tapRow(1, "minus/HitArea");
  // The step starts from the value as read, 12, so the result is 11 and not 11.6.
  EXPECT_EQ(num(player(ids[1]).at(model::PlayerMins)), 11);
}

TEST_F(Page, SelectorsCycleThroughTheFiveIntensities) {
  const int id = rosterIds()[0];
  openPlan();
  struct Step {
    int value;
    const char* label;
    std::uint32_t colour;
  };
  // In the order of the presses, starting from 0: up to 5, round to -5 and back to 0, so the last
  // step restores the start.
  const std::vector<Step> steps = {{2, "High", 0xFF9933},
                                   {5, "Max", 0xFF0000},
                                   {-5, "Min", 0x00CCFF},
                                   {-2, "Low", 0x00FF00},
                                   {0, "Norm", 0xFFFFFF}};
  for (auto [button, label, column] : {std::tuple{"SelectorOff", "Off", model::PlayerOffIntensity},
                                       {"SelectorDef", "Def", model::PlayerDefIntensity}}) {
    ASSERT_EQ(row(0, label), "Norm");
    for (const Step& s : steps) {
      tapRow(0, button);
      EXPECT_EQ(num(player(id).at(column)), s.value);
      EXPECT_EQ(row(0, label), s.label);
      EXPECT_EQ(app().ArrayDisp1[0]->child(label).textColour(), s.colour);
    }
    // 3 is none of the five settings. It reads as Norm, and the next press gives 2, just as from
    // 0.
    player(id)[column] = 3;
    app().match.plan.UpdateArrayChangesSubs();
    EXPECT_EQ(row(0, label), "Norm");
    tapRow(0, button);
    EXPECT_EQ(num(player(id).at(column)), 2);
  }
}

TEST_F(Page, AutoNeedsEightPlayers) {
  // Seven is the largest count that must be refused; zero covers a roster with nobody in it.
  for (int n : {7, 0}) {
    keepFirst(n);
    // Swaps the bare empty list for the model's own form of an empty roster, which must also give
    // no rows.
    if (n == 0) roster() = model::EmptyRoster();
    const Value before = roster();
    openPlan();
    EXPECT_EQ(rows(), static_cast<std::size_t>(n));
    tap("SubsGamePlan/LineupBtns/AutoMins");
    ASSERT_TRUE(shown("AlertPage")) << n;
    EXPECT_EQ(text("AlertPage/Title"), "Need more players");
    EXPECT_EQ(text("AlertPage/Alert"), "You must have 8 or more players to Auto order your roster");
    EXPECT_TRUE(sameAs(roster(), before));
    // Closed before the next pass, whose check for an alert would otherwise be met by this one.
    tap("AlertPage/Done");
  }
}

TEST_F(Page, AutoReordersEightAndPlansTheirMinutes) {
  keepFirst(8);
  // Eight players at 3 plan only 24 minutes, so the 240 below shows that Auto set them anew.
  for (int id : rosterIds()) player(id)[model::PlayerMins] = 3;
  openPlan();
  pickRow(2);  // a pending swap ends with the rebuild
  // Goes to the coaching view first, so that Auto also has to bring the line-up view back.
  tap("SubsGamePlan/GamePlan");
  tap("SubsGamePlan/LineupBtns/AutoMins");
  EXPECT_FALSE(shown("AlertPage"));
  EXPECT_EQ(rosterMinutes(), 240);
  EXPECT_EQ(rows(), 8u);
  EXPECT_EQ(num(var(gv::GamePlanSwapPlayer)), -1);
  EXPECT_FALSE(shown("SubsGamePlan/CoachingPageDisplay"));
  EXPECT_EQ(var(gv::ScreenMode).text(), "GamePlan");
  // Read after Auto, because the rows follow the new order.
  const std::vector<int> ids = rosterIds();
  for (std::size_t k = 0; k < ids.size(); ++k)
    EXPECT_EQ(row(k, "Mins"), std::to_string(mins(ids[k])));
}

TEST_F(Page, CloseReturnsToTheHubAndTheSettingsGoWithTheNextSave) {
  const std::vector<int> ids = rosterIds();
  openPlan();
  pickRow(0);
  pickRow(6);
  // The swap has been made by now: row 0 holds ids[6], who gets the defence setting, and row 6
  // holds ids[0], who loses a minute.
  tapRow(0, "SelectorDef");
  tapRow(6, "minus/HitArea");
  tap("SubsGamePlan/GamePlan");
  tap("SubsGamePlan/CoachingPageDisplay/ChangeDefence");
  // Worked out before the press, since NextTempo starts from the cell that OffRebBtn is about to
  // change.
  const int fastBreak = match::NextTempo(teamCell(model::TeamFastBreak));
  tap("SubsGamePlan/CoachingPageDisplay/OffRebBtn");
  tap("SubsGamePlan/CloseSubs");
  EXPECT_TRUE(shown("HeaderDisplay"));
  EXPECT_EQ(var(gv::ScreenMode).text(), "Display Roster");
  tap("HeaderDisplay/SaveBtn");
  ASSERT_EQ(text("HeaderDisplay/SaveBtn/SaveTxt"), "Save OK");
  // Kept in a local before the restart, as the loaded game is compared with it.
  const int planned = mins(ids[0]);

  // From here on the values must come from the saved slot, not from the running game.
  restart();
  choose("Btn4");
  tap("MainMenuImg/Slot1");
  ASSERT_TRUE(shown("HeaderDisplay"));
  EXPECT_EQ(rosterIds()[0], ids[6]);
  EXPECT_EQ(rosterIds()[6], ids[0]);
  EXPECT_EQ(num(player(ids[6]).at(model::PlayerDefIntensity)), 2);
  EXPECT_EQ(mins(ids[0]), planned);
  EXPECT_EQ(num(var(gv::DefenceScheme)), 2);
  EXPECT_EQ(num(teamCell(model::TeamStealMod)), 75);
  EXPECT_EQ(num(teamCell(model::TeamFastBreak)), fastBreak);
  openPlan();
  EXPECT_EQ(row(0, "Def"), "High");
}

}  // namespace
}  // namespace qx::plantest

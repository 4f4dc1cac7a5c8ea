/*
 * Checks how UpdateBoxScores turns the players' game figures into rows, icons, team totals and the
 * score on the match screen. The lineup that DisplayBoxScores points to decides which side's rows
 * and totals show, and SwitchBoxScoresFNC flips it. Tests write figures into the player and team
 * records, call the update and read the elements back through the rows in ArrayDisp2. A row's
 * number is also the player's slot in the lineup.
 */
#include "match/day/day.h"
#include "match/day/day_fixture.h"

namespace qx::daytest {
namespace {

using namespace model;

class BoxScore : public MatchDay {
 protected:
  void SetUp() override {
    // The screen has to exist before a box can be drawn on it, and the lineups have to be set
    // before their figures can be cleared.
    MatchDay::SetUp();
    openMatchScreen();
    match(kUser, 7);
    clearGameBlocks();
  }
  // This is valid only after an update has filled the rows.
  display::Element& row(std::size_t k) { return *app().ArrayDisp2.at(k); }
  bool shows(std::size_t k, const char* icon) { return row(k).child(icon).visible; }
  bool glows(std::size_t k, const char* icon) { return row(k).child(icon).glow; }
  // Fifteen players on the home side: the user's roster topped up with free agents.
  void fifteenAtHome() {
    for (const Value& id : app().FreeAgents.items()) {
      if (app().Home.size() >= 15) break;
      app().Home.push(id);
    }
    ASSERT_EQ(app().Home.size(), 15u);
    // The set-up cleared only the lineup of that time, so the added free agents need their figures
    // zeroed too.
    clearGameBlocks();
  }
};

// A started minute counts as a whole one: 60 seconds show "1" and 61 show "2", while 0 stays "0".
TEST_F(BoxScore, MinutesText) {
  struct Case {
    double seconds;
    const char* shown;
  };
  for (Case c : {Case{0, "0"}, Case{1, "1"}, Case{59, "1"}, Case{60, "1"}, Case{61, "2"},
                 Case{600, "10"}, Case{601, "11"}, Case{2880, "48"}})
    EXPECT_EQ(match::day::MinutesText(c.seconds), c.shown) << c.seconds;
}

// The player in slot 14 gets no row, but his figures still count: 11 + 7 = 18 points and 4 + 3 = 7
// field goals. The same 18 reaches the team record, the totals line, the score on screen and
// HomeScoreVar.
TEST_F(BoxScore, FifteenPlayersShowTwelveRowsAndTotalsOverAll) {
  fifteenAtHome();
  line(slot(app().Home, 0), 4, 8, 1, 2, 2, 2);   // 11 points
  line(slot(app().Home, 14), 3, 3, 0, 0, 1, 2);  // 7 points, past the rows
  slot(app().Home, 14)[PlayerGameDREB] = 4;
  app().match.UpdateBoxScores();
  ASSERT_EQ(app().ArrayDisp2.size(), 12u);
  EXPECT_EQ(row(0).child("PTS").text(), "11");
  EXPECT_EQ(row(0).child("player").text(), PlayerShortName(slot(app().Home, 0)));
  EXPECT_EQ(col(team(kUser), TeamGamePTS), 18);
  EXPECT_EQ(col(team(kUser), TeamGameFGM), 7);
  EXPECT_EQ(col(team(kUser), TeamGameDREB), 4);
  EXPECT_EQ(text("FGImage/TeamTotalsInGame/PTS"), "18");
  EXPECT_EQ(text("FGImage/TeamTotalsInGame/REB"), "4");
  EXPECT_EQ(text("FGImage/HomeScore"), "18");
  EXPECT_EQ(app().HomeScoreVar, 18);
}

TEST_F(BoxScore, RowTexts) {
  Value& p = slot(app().Home, 2);
  line(p, 3, 5, 3, 4, 0, 0);
  p[PlayerGameOREB] = 2;
  p[PlayerGameDREB] = 5;
  p[PlayerGameFouls] = 6;
  p[PlayerGameSeconds] = 61;
  p[PlayerFatigue] = 80;
  app().match.UpdateBoxScores();
  display::Element& r = row(2);
  EXPECT_EQ(r.child("FGM").text(), "3");
  EXPECT_EQ(r.child("THREEPTM").text(), "3");
  EXPECT_EQ(r.child("PTS").text(), "9");
  // REB shows the 5 defensive rebounds alone. The 2 offensive ones have their own column and are
  // not added in.
  EXPECT_EQ(r.child("REB").text(), "5");
  EXPECT_EQ(r.child("OREB").text(), "2");
  EXPECT_EQ(r.child("FLS").text(), "6");
  EXPECT_EQ(r.child("Min").text(), "2");
  // Six fouls turn the name red.
  EXPECT_EQ(r.child("player").textColour(), 0xFF0000u);
  EXPECT_EQ(row(0).child("player").textColour(), 0xFFFFFFu);
  // The stamina bar is 9.5 per point of fatigue: 80 gives 760, and a full 100 gives 950.
  EXPECT_DOUBLE_EQ(r.child("PlayerStamina").scaleX, 760);
}

// Padlock and KeyD depend on the defence of the opponent in the same slot: 85 shows the padlock
// and 95 makes it glow, 55 shows the key and 40 makes it glow, and 70 shows neither. In slot 6
// even a 95 shows nothing, and an injured player gets only the injury icon. The cold icons begin
// to glow at -150: -149 from outside is shown without a glow.
TEST_F(BoxScore, Icons) {
  struct Case {
    std::size_t slot;
    double fatigue, marker, outside, inside, injured;
    std::vector<std::pair<const char*, bool>> shown;  // icon, glowing
  };
  const Case cases[] = {
      {0, 100, 70, 0, 0, 0, {}},
      {0, 59, 70, 0, 0, 0, {{"Tired", false}}},
      {0, 100, 85, 0, 0, 0, {{"Padlock", false}}},
      {1, 100, 95, 0, 0, 0, {{"Padlock", true}}},
      {2, 100, 55, 0, 0, 0, {{"KeyD", false}}},
      {3, 100, 40, 0, 0, 0, {{"KeyD", true}}},
      {6, 100, 95, 0, 0, 0, {}},
      {4, 100, 95, 0, 0, 2, {{"Injured", false}}},
      {0, 100, 70, 250, 60, 0, {{"onfromthree", true}, {"OnFire", true}}},
      {0, 100, 70, 250, 0, 0, {{"onfromthree", true}}},
      {0, 100, 70, 50, 199, 0, {{"onfromthree", false}, {"OnFire", false}}},
      {0, 100, 70, -150, -60, 0, {{"coldfromthree", true}, {"ColdStreak", false}}},
      {0, 100, 70, -149, -150, 0, {{"coldfromthree", false}, {"ColdStreak", true}}},
  };
  const char* icons[] = {"Tired",  "Injured",    "Padlock",     "KeyD",
                         "OnFire", "ColdStreak", "onfromthree", "coldfromthree"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    Value& p = slot(app().Home, c.slot);
    p[PlayerFatigue] = c.fatigue;
    p[PlayerOutsideHotCold] = c.outside;
    p[PlayerInsideHotCold] = c.inside;
    p[PlayerInjuryGames] = c.injured;
    slot(app().Away, c.slot)[PlayerDefence] = c.marker;
    app().match.UpdateBoxScores();
    for (const char* icon : icons) {
      // An icon that the case does not list is expected to be hidden, so stray icons fail as well
      // as absent ones. Glow is compared only for icons that should be visible.
      bool expectShown = false, expectGlow = false;
      for (const auto& [name, glowing] : c.shown)
        if (std::string(name) == icon) expectShown = true, expectGlow = glowing;
      EXPECT_EQ(shows(c.slot, icon), expectShown) << icon;
      if (expectShown) {
        EXPECT_EQ(glows(c.slot, icon), expectGlow) << icon;
      }
    }
    // Slot 0 serves many cases, so his values go back to neutral before the next one.
    p[PlayerFatigue] = 100;
    p[PlayerOutsideHotCold] = 0;
    p[PlayerInsideHotCold] = 0;
    p[PlayerInjuryGames] = 0;
  }
}

// The fouls in the totals come from the team record; no player is given a foul here. The switch
// redraws the rows and totals by itself, without another update call.
TEST_F(BoxScore, TeamFoulsAndTheSwitch) {
  team(kUser)[TeamFouls] = 3;
  team(7)[TeamFouls] = 5;
  line(slot(app().Away, 0), 1, 1);
  app().match.UpdateBoxScores();
  EXPECT_EQ(text("FGImage/TeamTotalsInGame/FLS"), "3");
  app().match.SwitchBoxScoresFNC();
  EXPECT_EQ(app().DisplayBoxScores, &app().Away);
  EXPECT_EQ(text("FGImage/TeamTotalsInGame/FLS"), "5");
  EXPECT_EQ(text("FGImage/TeamTotalsInGame/PTS"), "2");
  EXPECT_EQ(row(0).child("player").text(), PlayerShortName(slot(app().Away, 0)));
  app().match.SwitchBoxScoresFNC();
  EXPECT_EQ(app().DisplayBoxScores, &app().Home);
}

// The rows of an earlier game's box are filled again: nothing of that game shows.
TEST_F(BoxScore, ALaterGamesBoxShowsNothingOfTheLastOne) {
  Value& p = slot(app().Home, 0);
  line(p, 3, 5, 1, 2);
  p[PlayerGameFouls] = 6;
  p[PlayerFatigue] = 50;
  p[PlayerOutsideHotCold] = 250;
  slot(app().Away, 0)[PlayerDefence] = 95;
  app().match.UpdateBoxScores();
  // Without these marks from the first game, finding none after the second would prove nothing.
  ASSERT_TRUE(shows(0, "Tired") && shows(0, "Padlock") && glows(0, "OnFire"));

  openMatchScreen();
  // This zeroes the game figures and fouls only. Fatigue, the hot and cold value and the
  // opponent's defence lie outside it and are reset one by one below.
  clearGameBlocks();
  p[PlayerFatigue] = 100;
  p[PlayerOutsideHotCold] = 0;
  slot(app().Away, 0)[PlayerDefence] = 70;
  app().match.UpdateBoxScores();
  EXPECT_EQ(row(0).child("player").textColour(), 0xFFFFFFu);
  for (const char* part : {"FGM", "THREEPTM", "FLS", "PTS", "Min"})
    EXPECT_EQ(row(0).child(part).text(), "0") << part;
  for (const char* icon : {"Tired", "Injured", "Padlock", "KeyD", "OnFire", "ColdStreak",
                           "onfromthree", "coldfromthree"}) {
    EXPECT_FALSE(shows(0, icon)) << icon;
    EXPECT_FALSE(glows(0, icon)) << icon;
  }
  EXPECT_DOUBLE_EQ(row(0).child("PlayerStamina").scaleX, 950);
  // The row also has to be on the stage again, since the new match screen was opened after it was
  // first drawn.
  EXPECT_TRUE(app().stage.contains(&row(0)));
}

// An update with the page open takes away the rows that were there but still counts the score: two
// field goals make 4.
TEST_F(BoxScore, NoRowsWhileTheGamePlanPageIsOpen) {
  app().match.UpdateBoxScores();
  EXPECT_FALSE(app().ArrayDisp2.empty());
  app().SubsScreenUp = true;
  line(slot(app().Home, 0), 2, 2);
  app().match.UpdateBoxScores();
  EXPECT_TRUE(app().ArrayDisp2.empty());
  EXPECT_EQ(text("FGImage/HomeScore"), "4");
}

}  // namespace
}  // namespace qx::daytest

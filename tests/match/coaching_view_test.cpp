// The coaching view between games, and the page's rules as tables.
#include "match/gameplan/gameplan.h"
#include "match/gameplan_fixture.h"
#include "model/game_variables.h"
#include "model/team_record.h"

namespace qx::plantest {
namespace {

using namespace qx::match;

// The cycle runs 0, 2, 5, -5, -2 and back to 0, so the step after the highest setting is the
// lowest one. A number off the cycle (3 or 2.5) and an unset value both look like 0 and step to 2
// as 0 does. Text that reads as a number counts as that number: "5" is "Max" and steps to -5.
TEST(PlanRules, IntensityLabelsAndTheirCycle) {
  struct Case {
    Value setting;
    const char* label;
    std::uint32_t colour;
    int next;
  };
  const std::vector<Case> cases = {
      {Value(0), "Norm", 0xFFFFFF, 2},   {Value(2), "High", 0xFF9933, 5},
      {Value(5), "Max", 0xFF0000, -5},   {Value(-5), "Min", 0x00CCFF, -2},
      {Value(-2), "Low", 0x00FF00, 0},   {Value(3), "Norm", 0xFFFFFF, 2},
      {Value(), "Norm", 0xFFFFFF, 2},    {Value("5"), "Max", 0xFF0000, -5},
      {Value(2.5), "Norm", 0xFFFFFF, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntensityLookOf(c.setting).label, c.label) << c.setting.text();
    EXPECT_EQ(IntensityLookOf(c.setting).colour, c.colour) << c.setting.text();
    EXPECT_EQ(NextIntensity(c.setting), c.next) << c.setting.text();
  }
}

// The steps run 0, 3, 5, -5, -3 and back to 0. Bars for positive settings start at x 720 and grow
// to the right. Negative ones keep their right edge at 718 and grow to the left: 612 + 106 and 665
// + 53 both give 718. Unlike intensity, an unset or off-cycle setting does not act as 0: it draws
// the 53 wide bar of setting 3 and steps to 5.
TEST(PlanRules, TempoCycleAndBars) {
  struct Case {
    Value setting;
    int next;
    double x, width;
  };
  const std::vector<Case> cases = {
      {Value(0), 3, 720, 0},     {Value(3), 5, 720, 53},  {Value(5), -5, 720, 106},
      {Value(-5), -3, 612, 106}, {Value(-3), 0, 665, 53}, {Value(2), 5, 720, 53},
      {Value(), 5, 720, 53},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextTempo(c.setting), c.next) << c.setting.text();
    EXPECT_EQ(TempoBarOf(c.setting).x, c.x) << c.setting.text();
    EXPECT_EQ(TempoBarOf(c.setting).width, c.width) << c.setting.text();
  }
}

// Only the whole numbers 1 to 7 name a set. Everything else gives a null pointer, so a caller has
// to test the result before reading a name from it.
TEST(PlanRules, DefenceSetsByNumberOnly) {
  EXPECT_EQ(DefenceSetOf(Value(1))->name, "Half Court Man 2 Man");
  EXPECT_EQ(DefenceSetOf(Value(7))->name, "1-2-2 Zone");
  for (const Value& v : {Value(0), Value(8), Value(2.5), Value(), Value("x")})
    EXPECT_EQ(DefenceSetOf(v), nullptr) << v.text();
}

class Coaching : public PlanTest {
 protected:
  // The tap needs the page that openPlan brings up, so the order is fixed. Tests that want
  // particular settings on show write them before calling this, because the view draws from what
  // is stored as it opens.
  void openView() {
    openPlan();
    tap("SubsGamePlan/GamePlan");
  }
  // The tables below give the middle of a token, while an element's x is its left edge, so half
  // the width is added.
  double centreX(std::string_view token) {
    display::Element& t = coaching(token);
    return t.x + t.width / 2;
  }
  double centreY(std::string_view token) {
    display::Element& t = coaching(token);
    return t.y + t.height / 2;
  }
  // Reads the nine columns from TeamOffRebMod to TeamOpp3PtMakeMod, both ends included. The
  // expected lists in this class follow the same order, so a column added or moved inside that
  // range shifts every comparison.
  std::vector<double> modifiers() {
    std::vector<double> m;
    for (int c = model::TeamOffRebMod; c <= model::TeamOpp3PtMakeMod; ++c)
      m.push_back(num(teamCell(c)));
    return m;
  }
};

TEST_F(Coaching, OpensWithoutOpponentsBetweenGames) {
  openView();
  EXPECT_EQ(var(gv::ScreenMode).text(), "DoubleTeams");
  EXPECT_TRUE(shown("SubsGamePlan/CoachingPageDisplay"));
  EXPECT_FALSE(shown("SubsGamePlan/DisplayIntensity"));
  EXPECT_EQ(rows(), 0u);
  EXPECT_TRUE(shown("SubsGamePlan/CoachingPageDisplay/NoOpponents"));
  const display::Element& area = *app().varDragListen;
  EXPECT_EQ(area.y, 135);
  EXPECT_EQ(area.width, 320);
  // The drag limits start at the area's top, y 135, and reach down to 545. The tap at y 200
  // further down therefore falls between them.
  EXPECT_EQ(num(app().MinY), 135);
  EXPECT_EQ(num(app().MaxY), 545);
  // A tap in the list's area does nothing.
  const std::vector<int> before = rosterIds();
  game->tapAt(150, 200);
  EXPECT_EQ(rosterIds(), before);
  EXPECT_EQ(var(gv::ScreenMode).text(), "DoubleTeams");
  // Back to the line-up view.
  tap("SubsGamePlan/LineupBtns/Subs");
  EXPECT_FALSE(shown("SubsGamePlan/CoachingPageDisplay"));
  EXPECT_TRUE(shown("SubsGamePlan/DisplayIntensity"));
  EXPECT_EQ(rows(), before.size());
  EXPECT_EQ(var(gv::ScreenMode).text(), "GamePlan");
}

// The columns are zeroed first, so the values found afterwards can only have been written by the
// opening itself.
TEST_F(Coaching, OpeningWritesTheSetsModifiersWithoutAPress) {
  app().GameVariables[gv::DefenceScheme] = 6;
  for (int c = model::TeamOffRebMod; c <= model::TeamOpp3PtMakeMod; ++c) userTeam()[c] = 0;
  openView();
  EXPECT_EQ(coaching("DefenceSet").text(), "2-3 Zone");
  EXPECT_EQ(modifiers(), (std::vector<double>{0, 0, 100, -100, -75, 50, 0, -30, 20}));
}

// The scheme starts at 1, so the table begins with set 2. Six presses lead up to 7 and the seventh
// wraps to 1, whose modifiers are all zero. Comparing all nine columns after each press also shows
// that a set overwrites its predecessor's values instead of adding to them: the 75 of the first
// set becomes 100, not 175.
TEST_F(Coaching, SevenPressesPassEverySetAndReturnToTheFirst) {
  struct Set {
    const char* name;
    std::vector<double> mods;
    std::array<std::pair<double, double>, 5> tokens;  // PG, SG, SF, PF, C
  };
  const std::vector<Set> sets = {
      {"Full Court Man 2 Man",
       {0, 0, -50, 75, 25, 50, 25, 35, 25},
       {{{870, 210}, {762, 210}, {620, 140}, {620, 290}, {520, 210}}}},
      {"Full Court Trap",
       {0, 0, -75, 100, 25, 50, 30, 30, 30},
       {{{870, 210}, {762, 140}, {762, 290}, {620, 210}, {520, 210}}}},
      {"Half Court Trap",
       {0, 0, -50, 75, 0, -25, 20, 25, 25},
       {{{762, 210}, {672, 140}, {672, 290}, {620, 210}, {520, 210}}}},
      {"3-2 Zone",
       {0, 0, 25, -50, -25, 0, 0, 0, -40},
       {{{620, 210}, {570, 130}, {570, 290}, {520, 175}, {520, 247}}}},
      {"2-3 Zone",
       {0, 0, 100, -100, -75, 50, 0, -30, 20},
       {{{610, 247}, {610, 165}, {520, 290}, {520, 140}, {520, 210}}}},
      {"1-2-2 Zone",
       {0, 0, 50, -50, -50, 25, 0, -20, -20},
       {{{640, 210}, {580, 145}, {580, 275}, {520, 175}, {520, 247}}}},
      {"Half Court Man 2 Man",
       {0, 0, 0, 0, 0, 0, 0, 0, 0},
       {{{762, 210}, {672, 210}, {570, 140}, {570, 290}, {520, 210}}}},
  };
  openView();
  // Every expected name below is counted from this starting set, so the test stops here if the
  // start differs.
  ASSERT_EQ(coaching("DefenceSet").text(), "Half Court Man 2 Man");
  for (const Set& s : sets) {
    tap("SubsGamePlan/CoachingPageDisplay/ChangeDefence");
    EXPECT_EQ(coaching("DefenceSet").text(), s.name);
    EXPECT_EQ(modifiers(), s.mods) << s.name;
    for (std::size_t k = 0; k < TokenNames.size(); ++k) {
      EXPECT_EQ(centreX(TokenNames[k]), s.tokens[k].first) << s.name << TokenNames[k];
      EXPECT_EQ(centreY(TokenNames[k]), s.tokens[k].second) << s.name << TokenNames[k];
    }
  }
  EXPECT_EQ(num(var(gv::DefenceScheme)), 1);
  // Another team's record keeps its own columns.
  EXPECT_TRUE(app().TeamInfo.at(5).at(model::TeamStealMod).isUnset() ||
              num(app().TeamInfo.at(5).at(model::TeamStealMod)) == 0);
}

// The press still counts up, from 12 to 13, without wrapping to 1. As 13 names no set, the label
// and the modifiers of the last valid set stay.
TEST_F(Coaching, ASchemeOutsideTheSetsChangesNothing) {
  openView();
  // This press puts a set with non-zero modifiers in place. With the all-zero first set, columns
  // left alone could not be told from columns cleared.
  tap("SubsGamePlan/CoachingPageDisplay/ChangeDefence");
  const std::vector<double> before = modifiers();
  app().GameVariables[gv::DefenceScheme] = 12;
  tap("SubsGamePlan/CoachingPageDisplay/ChangeDefence");
  EXPECT_EQ(num(var(gv::DefenceScheme)), 13);
  EXPECT_EQ(coaching("DefenceSet").text(), "Full Court Man 2 Man");
  EXPECT_EQ(modifiers(), before);
}

TEST_F(Coaching, TempoButtonsStepTheBarsAndTheTrails) {
  userTeam()[model::TeamFastBreak] = 0;
  userTeam()[model::TeamGetBack] = 0;
  openView();
  struct Step {
    int setting;
    double x, width;
  };
  const std::vector<Step> steps = {
      {3, 720, 53}, {5, 720, 106}, {-5, 612, 106}, {-3, 665, 53}, {0, 720, 0}};
  // The names cross over here: OffRebBtn steps the fast break setting, and DefRebBtn steps the get
  // back setting, whose bar is called OffReb. Both start at 0 and five presses bring each back to
  // 0.
  for (auto [button, bar, column, slot, trail] :
       {std::tuple{"OffRebBtn", "FastBreak", model::TeamFastBreak, gv::FastBreakTrail, "Fast"},
        {"DefRebBtn", "OffReb", model::TeamGetBack, gv::GetBackTrail, "Back0"}}) {
    for (const Step& s : steps) {
      tap("SubsGamePlan/CoachingPageDisplay/" + std::string(button));
      EXPECT_EQ(num(teamCell(column)), s.setting) << button;
      EXPECT_EQ(coaching(bar).x, s.x) << button << s.setting;
      EXPECT_EQ(coaching(bar).width, s.width) << button << s.setting;
      EXPECT_EQ(num(var(slot)), s.setting);
      for (std::size_t k = 0; k < TokenNames.size(); ++k) {
        display::Element& t = coaching(std::string(TokenNames[k]) + "/" + trail);
        // At 0 the trail is hidden and its scale is left unchecked. Otherwise the scale is the
        // setting over the token's own divisor, so the centre's trail at 3 is 3 / 7.
        EXPECT_EQ(t.visible, s.setting != 0);
        if (s.setting != 0) {
          EXPECT_DOUBLE_EQ(t.scaleX, static_cast<double>(s.setting) / TrailDivisors[k]);
        }
      }
    }
  }
  // A setting outside the cycle steps to 5 and draws as 3 does.
  userTeam()[model::TeamFastBreak] = 4;
  // The record was changed without a press, so the bar has to be redrawn by a direct call.
  app().match.plan.UpdateFastBreak();
  EXPECT_EQ(coaching("FastBreak").width, 53);
  tap("SubsGamePlan/CoachingPageDisplay/OffRebBtn");
  EXPECT_EQ(num(teamCell(model::TeamFastBreak)), 5);
}

// The sign of the setting carries over to the scale, and a negative scale turns the drawn width
// negative. At -5 the centre's trail is scaled by -5 / 7. Both settings are stored before the view
// opens, so no press is needed for the trails to appear.
TEST_F(Coaching, NegativeTrailsAreMirrored) {
  userTeam()[model::TeamGetBack] = -5;
  userTeam()[model::TeamFastBreak] = 3;
  openView();
  EXPECT_DOUBLE_EQ(coaching("CToken/Back0").scaleX, -5.0 / 7);
  EXPECT_LT(coaching("PGToken/Back0").drawnWidth(), 0);
  EXPECT_DOUBLE_EQ(coaching("SFToken/Fast").scaleX, 3.0 / 5);
  EXPECT_TRUE(coaching("PFToken/Fast").visible);
}

}  // namespace
}  // namespace qx::plantest

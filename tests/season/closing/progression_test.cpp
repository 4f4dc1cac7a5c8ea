// The progression screen: Next of the champions screen, the rows of the team shown, paging over
// every team row, and Advance into the off-season.
#include "season/closing/closing_fixture.h"
#include "platform/display/catalogue.h"
#include "season/closing/closing_rules.h"

namespace qx::closingtest {
namespace {

using namespace model;

// Drives the progression screen from the season end to the off-season. A test sets rosters and
// form lists first, then open() closes the season and leaves the champions screen by its Next
// button. From there the tests read the shown team's name and the player rows held in ArrayDisp2,
// and press the paging and Advance buttons.
class ProgressionScreen : public ClosingTest {
 protected:
  void open() {
    // Teams 3 and 5 play the finals, so the user's team 12 has no part in the title.
    finals(kOther, 5, 1);
    endSeason();
    tap("VornChampionsDisply/NextBtn");
  }
  std::size_t rows() { return app().ArrayDisp2.size(); }
  display::Element& cell(std::size_t row, std::string_view name) {
    return app().ArrayDisp2.at(row)->child(name);
  }
  std::string shownTeam() { return text("ProgressionMC/Team"); }
  std::string city(int t) { return team(t).at(TeamCity).text(); }
};

TEST_F(ProgressionScreen, OpensOnTheUsersTeamWithOneRowPerPlayerInSlotOrder) {
  const std::vector<int> mine = roster(kUser);
  formLists(mine.at(0), 2.04);
  // This has to follow formLists, which overwrites every developed form list. The cell compares
  // last with first, 47.7 - 50 = -2.3, and ignores the 51 between them.
  player(mine.at(0))[PlayerFormBlocks] = Value{50.0, 51.0, 47.7};
  open();
  ASSERT_TRUE(shown("ProgressionMC"));
  EXPECT_EQ(shownTeam(), city(kUser));
  ASSERT_EQ(rows(), mine.size());
  for (std::size_t k = 0; k < mine.size(); ++k)
    EXPECT_EQ(cell(k, "player").text(), PlayerShortName(player(mine[k])));
  EXPECT_EQ(cell(0, "Ins").text(), "+2.0");
  EXPECT_EQ(cell(0, "Ins").textColour(), season::closing::ProgressionGreen);
  EXPECT_EQ(cell(0, "Blk").text(), "-2.3");
  EXPECT_EQ(cell(0, "Blk").textColour(), season::closing::ProgressionRed);
  // A player whose lists hold only their seeding entry, or who has none, shows no change.
  const std::uint32_t own = display::create("PlayerProgressionMC")->child("Ins").textColour();
  for (std::string_view name : {"Ins", "Out", "BSec"}) {
    EXPECT_EQ(cell(1, name).text(), "0.0");
    EXPECT_EQ(cell(1, name).textColour(), own);
  }
}

TEST_F(ProgressionScreen, AFullRosterOfFifteenAndAnEmptyOne) {
  std::vector<int> ids = roster(0);
  for (int id : roster(1)) ids.push_back(id);
  // Cuts the two joined rosters to exactly fifteen; resize would pad with id 0 if they held fewer.
  ids.resize(15);
  Value fifteen = Value::emptyList();
  for (int id : ids) fifteen.push(id);
  app().Roster[kUser] = fifteen;
  // A roster of just -1 counts as empty and must give no rows, not a blank one.
  app().Roster[kUser + 1] = Value{-1};
  open();
  ASSERT_EQ(rows(), 15u);
  EXPECT_EQ(cell(14, "player").text(), PlayerShortName(player(ids.back())));
  tap("ProgressionMC/NextTeam");
  EXPECT_EQ(shownTeam(), city(kUser + 1));
  EXPECT_EQ(rows(), 0u);
}

TEST_F(ProgressionScreen, PagingWrapsOverEveryTeamRow) {
  open();
  // Seventeen presses lead from team 12 to team 29, the last row; one more has to wrap to 0.
  for (int k = kUser; k < 29; ++k) tap("ProgressionMC/NextTeam");
  EXPECT_EQ(shownTeam(), city(29));
  tap("ProgressionMC/NextTeam");
  EXPECT_EQ(shownTeam(), city(0));
  // The rows are rebuilt for the team shown, so their number follows that team's roster on each
  // page.
  EXPECT_EQ(rows(), roster(0).size());
  tap("ProgressionMC/PrevTeam");
  EXPECT_EQ(shownTeam(), city(29));
  EXPECT_EQ(rows(), roster(29).size());
}

TEST_F(ProgressionScreen, AdvanceEntersTheOffSeason) {
  open();
  tap("ProgressionMC/Advance");
  EXPECT_FALSE(shown("ProgressionMC"));
  // Leaving the screen must also empty the row list, not only hide the screen.
  EXPECT_EQ(app().ArrayDisp2.size(), 0u);
  EXPECT_TRUE(var(gv::SeasonStage).text() != gv::season_stage::RegularSeason);
}

}  // namespace
}  // namespace qx::closingtest

/*
 * Checks the flat list of game variables at the start of a new game, and the record book kept
 * inside it. WriteNewGameSlots fills a fixed set of slots, with some figures depending on whether
 * the user takes an existing team or founds one, and leaves earlier choices such as the season
 * length in place. CheckRecordEntry then works on single record slots, which must not share their
 * contents. The tests start from empty lists and pass nothing on to each other.
 */
#include "model/game_variables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/record_fixtures.h"
#include "model/team_record.h"

namespace qx::gv {
namespace {

using model::testing::put;
using model::testing::TeamRow;

// The slots a new game writes: 1-16, 27, 28, 30, 32, 33, 42-53, 63-78 and 82.
std::vector<int> NewGameSlots() {
  // The ranges add up to 16 + 5 + 12 + 16 + 1 = 50, the figure the first test checks before
  // relying on this list.
  std::vector<int> slots;
  for (int s = Reserved1; s <= Reserved16; ++s) slots.push_back(s);
  for (int s :
       {SimulationTarget, NextGameIndex, StatsShowPlayoffs, PlayoffSimulationMode, SeasonStage})
    slots.push_back(s);
  for (int s = FirstLeagueRecord; s <= LastLeagueRecord; ++s) slots.push_back(s);
  for (int s = ScoutHours; s <= Reserved78; ++s) slots.push_back(s);
  slots.push_back(PendingOfferTotal);
  return slots;
}

Value UserTeam() {
  Value row = TeamRow(4, "Denver", "Peaks", "Northwest");
  // Capacity and population are needed because a new game with an existing team copies them into
  // Reserved1 and Reserved2.
  put(row, model::TeamCapacity, 19155);
  put(row, model::TeamPopulation, 2400000);
  return row;
}

TEST(GameVariables, ANewGameWritesFiftySlotsAndKeepsTheRest) {
  EXPECT_EQ(NewGameSlots().size(), 50u);
  Value vars = Value::emptyList();
  // These slots are filled beforehand with the choices made before the start, and the write must
  // not disturb them.
  vars[UserTeamIndex] = 4;
  vars[ScreenMode] = screen_mode::TeamSelect;
  vars[SeasonLength] = 60;
  vars[ActiveSaveSlot] = 2;
  vars[SeasonEndStatus] = season_end_status::Saved;  // left by an earlier game of the run
  vars[CPUTradeBonus] = 350;
  WriteNewGameSlots(vars, false, UserTeam());

  for (int s : NewGameSlots()) EXPECT_FALSE(vars.at(s).isUnset()) << s;
  EXPECT_EQ(vars[UserTeamIndex].num(), 4);
  EXPECT_EQ(vars[ScreenMode].text(), "Team Select");
  EXPECT_EQ(vars[SeasonLength].num(), 60);
  EXPECT_EQ(vars[ActiveSaveSlot].num(), 2);
  EXPECT_EQ(vars[CPUTradeBonus].num(), 350);
  // The exception among the slots filled above: it is not one of the fifty, yet the old status
  // must be cleared, or the new game would start with the previous one marked as saved.
  EXPECT_TRUE(vars.at(SeasonEndStatus).isUnset());
  for (int s : NeverWrittenSlots) EXPECT_TRUE(vars.at(s).isUnset()) << s;
}

TEST(GameVariables, ExistingAndFoundedTeamsStartApart) {
  struct Case {
    int slot;
    Value existing;
    Value founded;
  };
  const Case cases[] = {
      {Reserved1, 19155, 15000},
      {Reserved2, 2400000, 1200000},
      {AvailableFunds, 12, 44},
      {ScoutHours, 30, 100},
      {ArenaRating, 5, 1},
      {PreventRecoverRating, 5, 1},
      {StaminaMoraleRating, 5, 1},
      {SalaryCap, 62.5, 62.5},
      {SeasonYear, 2014, 2014},
      {Reserved3, "", ""},
      {Reserved7, 3500, 3500},
      {Reserved10, "Select", "Select"},
      {Reserved11, "", ""},
      {Reserved14, "Select", "Select"},
      {StatsShowPlayoffs, false, false},
      {PlayoffSimulationMode, "Round", "Round"},
      {SeasonStage, "Regular Season", "Regular Season"},
      {DefenceScheme, 1, 1},
      {AllStarGamePending, true, true},
      {NextGameIndex, 0, 0},
      {TicketRevenue, 0, 0},
  };
  Value existing = Value::emptyList();
  Value founded = Value::emptyList();
  WriteNewGameSlots(existing, false, UserTeam());
  // A founded team has no row yet, so an unset value is passed. The capacity of 15000 and the
  // population of 1200000 are therefore fixed figures.
  WriteNewGameSlots(founded, true, Value());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_TRUE(sameAs(existing[c.slot], c.existing));
    EXPECT_TRUE(sameAs(founded[c.slot], c.founded));
  }
}

TEST(GameVariables, RecordBookEntriesAreFreshAndSeparate) {
  Value vars = Value::emptyList();
  WriteNewGameSlots(vars, true, Value());
  for (int s = FirstLeagueRecord; s <= LastLeagueRecord; ++s) {
    SCOPED_TRACE(s);
    // The season half has a value, a holder and an unset year; the playoff half starts with a
    // value and a holder only. The year of the first playoff record makes the list grow from five
    // elements to six.
    EXPECT_TRUE(sameAs(vars[s], Value{0, "---", Value(), 0, "---"}));
  }
  // A record in one statistic changes no other; the first playoff record adds the sixth element.
  EXPECT_TRUE(CheckRecordEntry(vars[LeagueRecordPTS], true, 41, "M. Hale", 2014));
  EXPECT_EQ(vars[LeagueRecordPTS].size(), 6u);
  // If the slots shared one list, the points record would have lengthened this entry too.
  EXPECT_EQ(vars[LeagueRecordREB].size(), 5u);
  EXPECT_EQ(vars[LeagueRecordPTS][RecordPlayoffHolder].text(), "M. Hale");
  EXPECT_EQ(vars[LeagueRecordPTS][RecordPlayoffYear].num(), 2014);
  EXPECT_EQ(vars[LeagueRecordPTS][RecordSeasonHigh].num(), 0);
}

// The comparison is strict, so a 0 does not beat the starting 0 and an equal 30 leaves the first
// holder in place. NaN compares as false and can never set a record.
TEST(GameVariables, ARecordFallsOnlyToAStrictlyHigherValue) {
  Value entry = NewRecordEntry();
  EXPECT_FALSE(CheckRecordEntry(entry, false, 0, "A. Zero", 2014));
  EXPECT_TRUE(CheckRecordEntry(entry, false, 30, "A. First", 2014));
  EXPECT_FALSE(CheckRecordEntry(entry, false, 30, "B. Equal", 2015));
  EXPECT_FALSE(CheckRecordEntry(entry, false, std::nan(""), "C. Nobody", 2015));
  // Checked after the refused attempts, to show that a refusal leaves the value, the holder and
  // the year alone.
  EXPECT_TRUE(sameAs(entry, Value{30, "A. First", 2014, 0, "---"}));
  EXPECT_TRUE(CheckRecordEntry(entry, false, 31, "D. Next", 2016));
  EXPECT_TRUE(sameAs(entry, Value{31, "D. Next", 2016, 0, "---"}));
}

}  // namespace
}  // namespace qx::gv

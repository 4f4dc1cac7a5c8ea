// The rules of the season end by tables of cases: the champion, the Finals MVP, the Value
// change and the progression cells.
#include "season/closing/closing_rules.h"

#include <gtest/gtest.h>

#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::season::closing {
namespace {

using namespace model;

// Checks the pure rules behind the season end by calling them directly on small hand-made values,
// with no league or screen. The helpers build just the columns a rule reads: team rows with their
// finals wins, players with playoff totals, and players with form lists. Rules that can find no
// answer return an empty optional, which the cases test beside the normal results.
Value teams(int count) {
  Value info = Value::emptyList();
  for (int t = 0; t < count; ++t) {
    Value row = Value::emptyList();
    row[TeamFinalsWins] = 0;
    info.push(row);
  }
  return info;
}

TEST(SeasonChampion, TheSlotsOwnFinalsComeBeforeTheStoredChampion) {
  Value info = teams(30);
  info[7][TeamFinalsWins] = 4;
  info[9][TeamFinalsWins] = 2;
  struct Case {
    Value finals, stored;
    std::optional<int> champion;
  };
  // Team 7 has the 4 finals wins that make a champion, team 9 only 2. With 30 rows, 29 is the last
  // valid index and 30 the first invalid one; finals entries that are text or name no row are
  // passed over.
  const Case cases[] = {
      {Value{9, 7}, Value(7), 7},
      // Another slot's champion, or one the league lacks, gives way to the slot's finals.
      {Value{9, 7}, Value(21), 7},
      {Value{9, 7}, Value(30), 7},
      // Finals without a winner: the stored champion when it names a row.
      {Value{9, 2}, Value(21), 21},
      {Value::emptyList(), Value(29), 29},
      {Value::emptyList(), Value(30), std::nullopt},
      {Value::emptyList(), Value(), std::nullopt},
      {Value{Value(40), Value("x")}, Value(-1), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SeasonChampion(c.finals, info, c.stored), c.champion);
}

// The rebounds are written as 0 rather than left out, because an unset column can turn an award
// score into NaN.
Value playerWithPlayoffs(double pts, double blk = 0, double stl = 0, double ast = 0) {
  Value p = Value::emptyList();
  p[PlayerPlayoffPTS] = pts;
  p[PlayerPlayoffBLK] = blk;
  p[PlayerPlayoffSTL] = stl;
  p[PlayerPlayoffAST] = ast;
  p[PlayerPlayoffOREB] = 0;
  p[PlayerPlayoffDREB] = 0;
  return p;
}

TEST(FinalsMVP, TheBestScoreInSlotOrderAndNeverZero) {
  Value players = Value::emptyList();
  players.push(playerWithPlayoffs(10));          // 10
  players.push(playerWithPlayoffs(0, 2, 1));     // 6 + 4 = 10, a tie with player 0
  players.push(playerWithPlayoffs(0, 0, 0, 8));  // 12
  players.push(playerWithPlayoffs(0));           // 0
  struct Case {
    Value roster;
    std::optional<int> mvp;
  };
  // A tie goes to whoever stands first in the roster, not to the lower id: {0, 1} gives 0 and {1,
  // 0} gives 1. Ids without a player, such as -1 and 99, are skipped, and a score of 0 wins
  // nothing.
  const Case cases[] = {
      {Value{0, 1}, 0},         {Value{1, 0}, 1},          {Value{1, 0, 2}, 2},
      {Value{3}, std::nullopt}, {Value{-1}, std::nullopt}, {Value{3, 99, 0}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FinalsMVP(players, c.roster), c.mvp);
}

// Each list holds entries - 1 tens and then 10 + change, so last minus first is the change. With
// one entry there is nothing to compare and the change is 0.
Value withForms(double value, double change, std::size_t entries) {
  Value p = Value::emptyList();
  p[PlayerValue] = value;
  for (int c : PlayerDevelopedForms) {
    Value list = Value::emptyList();
    for (std::size_t k = 0; k + 1 < entries; ++k) list.push(10.0);
    list.push(10.0 + change);
    p[static_cast<std::size_t>(c)] = list;
  }
  return p;
}

TEST(ValueAfterForm, FourteenChangesOverThirteenHeldWithin5To100) {
  // 14 x (26/14) = +26 over 13 is exactly +2.
  EXPECT_EQ(ValueAfterForm(withForms(50, 26.0 / 14, 4)), 50 + 26.0 / 14 * 14 / 13);
  // 6 - 26/13 would be 4, so the lower bound of 5 holds; in the next case 99.5 + 13/13 would be
  // 100.5 and stops at 100.
  EXPECT_EQ(ValueAfterForm(withForms(6, -26.0 / 14, 4)), 5);
  EXPECT_EQ(ValueAfterForm(withForms(99.5, 13.0 / 14, 2)), 100);
  EXPECT_EQ(ValueAfterForm(withForms(40.25, 0, 1)), 40.25);
  // The Value stays fractional.
  EXPECT_DOUBLE_EQ(*ValueAfterForm(withForms(50, 1, 3)), 50 + 14.0 / 13);
}

TEST(ValueAfterForm, UnreadableFormListsKeepTheValue) {
  Value none = Value::emptyList();
  none[PlayerValue] = 60;
  // One unreadable list is enough to give up the whole calculation: the result is empty, not a sum
  // over the lists that could be read.
  EXPECT_EQ(ValueAfterForm(none), std::nullopt);
  // A list shorter than the first one holds no entry at the index used.
  Value shortList = withForms(60, 1, 3);
  shortList[PlayerFormBlocks] = Value{10.0};
  EXPECT_EQ(ValueAfterForm(shortList), std::nullopt);
  Value text = withForms(60, 1, 3);
  // Index 2 is the last entry of a list of three, the one the change is taken from.
  text[PlayerFormSteals][2] = "x";
  EXPECT_EQ(ValueAfterForm(text), std::nullopt);
  Value empty = withForms(60, 1, 3);
  empty[PlayerFormInsideShotAttempts] = Value::emptyList();
  EXPECT_EQ(ValueAfterForm(empty), std::nullopt);
}

TEST(ProgressionCells, TextAndColourFromTheUnroundedChange) {
  struct Case {
    double change;
    const char* text;
    std::optional<std::uint32_t> colour;
  };
  // The colour needs a change of more than 2 either way before rounding: 2 stays plain while 2.04
  // turns green, though both read "+2.0". The sign also comes from the unrounded number, so 0.04
  // reads "+0.0" and only an exact 0 has no sign.
  const Case cases[] = {
      {0, "0.0", std::nullopt},           {0.04, "+0.0", std::nullopt},
      {-0.04, "-0.0", std::nullopt},      {2, "+2.0", std::nullopt},
      {2.04, "+2.0", ProgressionGreen},   {-2, "-2.0", std::nullopt},
      {-2.3, "-2.3", ProgressionRed},     {0.05, "+0.1", std::nullopt},
      {11.26, "+11.3", ProgressionGreen},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressionText(c.change), c.text) << c.change;
    EXPECT_EQ(ProgressionColour(c.change), c.colour) << c.change;
  }
}

}  // namespace
}  // namespace qx::season::closing

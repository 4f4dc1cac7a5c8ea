// A play's text is named part by part and laid out into its cell only when asked: the last
// finished text wins, a text begun but never finished leaves the one before it, and names are
// read from the records as they stand then.
#include "match/engine/play_text.h"

#include <gtest/gtest.h>

#include "match/engine_fixture.h"

namespace qx::match::testing {
namespace {

Value playerNamed(Value last) {
  Value p = Value::listOf(PlayerLastName + 1);
  p[PlayerLastName] = std::move(last);
  return p;
}

TEST(PlayText, LaysOutPiecesNamesAndCountsOnlyWhenAsked) {
  PlayText text;
  Value cell = "before";
  const Value shooter = playerNamed("Smith");
  const Value fouler = playerNamed(23);
  text().name(shooter) << " makes FT " << 2 << " of " << 3;
  text.into(cell);
  EXPECT_EQ(cell.text(), "before");
  text.layOut();
  EXPECT_EQ(cell.text(), "Smith makes FT 2 of 3");
  // A name that is not a text shows as the game concatenates it; negative counts keep their sign.
  text() << "Defensive foul on ";
  text.name(fouler) << ". Team Fouls: " << -1;
  text.into(cell);
  text.layOut();
  EXPECT_EQ(cell.text(), "Defensive foul on 23. Team Fouls: -1");
  // Nothing waits after a lay-out: the cell keeps whatever was written into it since.
  cell = "written";
  text.layOut();
  EXPECT_EQ(cell.text(), "written");
}

TEST(PlayText, TheLastFinishedTextWinsAndAnUnfinishedOneChangesNothing) {
  PlayText text;
  Value cell;
  const Value a = playerNamed("Able");
  const Value b = playerNamed("Baker");
  (text().name(a) << " Offensive Rebound").into(cell);
  (text().name(b) << " Defensive Rebound").into(cell);
  text().name(a) << " never finished";
  text.layOut();
  EXPECT_TRUE(cell.isText());
  EXPECT_EQ(cell.text(), "Baker Defensive Rebound");
}

TEST(PlayText, NamesAreReadWhenTheTextIsLaidOut) {
  PlayText text;
  Value cell;
  Value player = playerNamed("Old");
  (text().name(player) << " gets the lose ball").into(cell);
  player[PlayerLastName] = "New";
  text.layOut();
  EXPECT_EQ(cell.text(), "New gets the lose ball");
}

TEST(PlayText, ALongTextKeepsItsFirstTenParts) {
  PlayText text;
  Value cell;
  const Value p = playerNamed("P");
  text().name(p) << " Makes a FG"
                 << ". Shooting foul on ";
  text.name(p) << ". Team Fouls: " << 4 << ", Assist by ";
  text.name(p) << " and " << 10 << " more";
  text.into(cell);
  text.layOut();
  EXPECT_EQ(cell.text(), "P Makes a FG. Shooting foul on P. Team Fouls: 4, Assist by P and 10");
}

}  // namespace
}  // namespace qx::match::testing

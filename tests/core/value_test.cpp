/*
 * Checks the cell type Value and the functions around it: texts of numbers, rounding, loose
 * equality, searching, copying, indexing by another cell and replacing a cell's content. Rules
 * with many inputs are written as tables of cases, and each test builds its own values, so their
 * order does not matter. The last test covers the random source, which hands out scripted reals
 * before those of its seeded stream.
 */
#include "core/value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/random.h"

using namespace qx;

// A number is written with the fewest digits that read back as the same double. Plain notation
// holds up to 1e20 and down to 0.000001; 1e21 and 1e-7 take an exponent. Minus zero loses its
// sign.
TEST(Value, NumberTextsAsTheGameConcatenates) {
  struct Case {
    double n;
    const char* text;
  } cases[] = {{2014, "2014"},
               {0.625, "0.625"},
               {-3, "-3"},
               {0.1 + 0.2, "0.30000000000000004"},
               {1e21, "1e+21"},
               {123456789012, "123456789012"},
               {1e-7, "1e-7"},
               {0.000001, "0.000001"},
               {-0.0, "0"},
               {NAN, "NaN"},
               {17, "17"},
               {6.12, "6.12"},
               {-42, "-42"},
               {1e15, "1000000000000000"},
               // Whole numbers about 2^53, where the shortest digits stop being exact.
               {9007199254740991.0, "9007199254740991"},
               {9007199254740992.0, "9007199254740992"},
               {1152921504606846976.0, "1152921504606847000"},
               {1e20, "100000000000000000000"}};
  for (const auto& c : cases) EXPECT_EQ(numberText(c.n), c.text) << c.n;
}

// The exact binary value decides. 12.25 is a true tie and gives 12.3, while 1.005 is stored a
// little below itself and gives 1.00. Ties go away from zero, so -1.25 gives -1.3, and a negative
// that rounds to nothing keeps its sign as -0.0.
TEST(Value, FixedDecimalsRoundExactTiesUp) {
  struct Case {
    double n;
    int d;
    const char* text;
  } cases[] = {{12.25, 1, "12.3"}, {0.125, 2, "0.13"},   {1.005, 2, "1.00"}, {2.5, 0, "3"},
               {9.995, 2, "9.99"}, {9.9951, 2, "10.00"}, {-1.25, 1, "-1.3"}, {62.5, 2, "62.50"},
               {0, 1, "0.0"},      {-0.04, 1, "-0.0"},   {99.96, 1, "100.0"}};
  for (const auto& c : cases) EXPECT_EQ(fixed(c.n, c.d), c.text) << c.n << " " << c.d;
}

// Here a tie goes towards plus infinity, so -2.5 gives -2, unlike the fixed decimals above. The
// cut to hundredths goes downwards: -0.001 becomes -0.01, not 0.
TEST(Value, RoundingHalfUpAndCutToHundredths) {
  EXPECT_EQ(roundHalfUp(-2.5), -2);
  EXPECT_EQ(roundHalfUp(2.5), 3);
  EXPECT_EQ(roundHalfUp(2.49), 2);
  EXPECT_EQ(cutToHundredths(6.129), 6.12);
  EXPECT_EQ(cutToHundredths(-0.001), -0.01);
}

// A text compared with a number is read as a number, spaces around it ignored, but two texts are
// compared as texts, so "5" and "5.0" differ. An unset value equals another unset one and not 0.
// Lists are compared element by element under the same loose rule.
TEST(Value, LooseEquality) {
  EXPECT_TRUE(looseEquals(5, "5"));
  EXPECT_TRUE(looseEquals(" 5 ", 5));
  EXPECT_TRUE(looseEquals(true, 1));
  EXPECT_FALSE(looseEquals(Value(), 0));
  EXPECT_TRUE(looseEquals(Value(), Value()));
  EXPECT_FALSE(looseEquals(NAN, NAN));
  EXPECT_FALSE(looseEquals("abc", 0));
  EXPECT_FALSE(looseEquals("5", "5.0"));
  EXPECT_TRUE(looseEquals(Value{1, "x"}, Value{"1", "x"}));
}

// The search uses loose equality and returns the first match: 7 stands at 1 and 3 and gives 1, and
// the number 5 finds the text "5".
TEST(Value, FindIndexInArray) {
  EXPECT_FALSE(findIndexInArray(3, Value::emptyList()).has_value());
  Value l{4, 7, "5", 7};
  EXPECT_FALSE(findIndexInArray(9, l).has_value());
  EXPECT_EQ(findIndexInArray(7, l), 1u);
  EXPECT_EQ(findIndexInArray(5, l), 2u);
  EXPECT_EQ(findIndexInArray(Value(), Value{1, Value()}), 1u);
}

TEST(Value, DeepCopyAndGrowth) {
  Value team = Value::listOf(3);
  team[2] = Value{5, Value{1, 2}};
  Value copy = clone(team);
  // Written three levels down, to show that the inner lists were copied too and not shared.
  copy[2][1][0] = 99;
  EXPECT_EQ(team[2][1][0].num(), 1);
  EXPECT_TRUE(copy[0].isUnset());
  EXPECT_EQ(copy.size(), 3u);
  Value rec;
  // Writing past the end grows the list: index 5 on an unset value makes six cells, the first five
  // unset.
  rec[5] = "x";
  EXPECT_EQ(rec.size(), 6u);
  EXPECT_TRUE(rec[4].isUnset());
  // The const reference selects the reading operator, which gives an unset value past the end and
  // leaves the size at 6.
  const Value& r = rec;
  EXPECT_TRUE(r[40].isUnset());
  EXPECT_EQ(rec.size(), 6u);
  EXPECT_TRUE(std::isnan(Value().num()));
  EXPECT_TRUE(std::isnan(Value("x").num()));
  // Self-assignment from an element of the value itself keeps the element.
  Value nest{Value{1, 2}, 3};
  nest = nest[0];
  EXPECT_TRUE(sameAs(nest, Value{1, 2}));
}

TEST(Value, CellsChangeKindAndMoveFromTheirOwnElements) {
  Value nest{Value{"a", 2}, 3};
  // The source lives inside the list being replaced, so it has to be taken out before that list is
  // released.
  nest = std::move(nest[0]);
  EXPECT_TRUE(sameAs(nest, Value{"a", 2}));
  Value text = "long enough to live outside the small-text buffer";
  Value copy = text;
  text[1] = 5;  // a text written as a list becomes a list
  EXPECT_TRUE(sameAs(text, Value{Value(), 5}));
  EXPECT_EQ(copy.str(), "long enough to live outside the small-text buffer");
  copy = 7;
  EXPECT_EQ(copy.num(), 7);
  copy = true;
  EXPECT_TRUE(copy.isFlag());
  EXPECT_EQ(copy.num(), 1);
}

TEST(Value, TextsWrittenIntoCells) {
  Value cell = 5;
  cell = "first";
  EXPECT_EQ(cell.str(), "first");
  cell = std::string("a longer text than the small-text buffer holds");
  cell = std::string_view("short");
  EXPECT_EQ(cell.str(), "short");
  // The parts are joined in order, and an empty one adds nothing.
  cell.setText({"Smith", " Makes a FG", "", ", Assist by Jones"});
  EXPECT_EQ(cell.str(), "Smith Makes a FG, Assist by Jones");
  // Parts taken from the text being replaced are read before it is written.
  cell.setText({cell.str().substr(0, 5), " again: ", cell.str()});
  EXPECT_EQ(cell.str(), "Smith again: Smith Makes a FG, Assist by Jones");
  Value list{"inner", 2};
  list = list[0].str();
  EXPECT_EQ(list.str(), "inner");
  Value parts{"a", "b"};
  parts.setText({parts[1].str(), parts[0].str()});
  EXPECT_EQ(parts.str(), "ba");
}

TEST(Value, TextsSwappedIntoCells) {
  Value cell = "old text";
  std::string built = "Smith Defensive Rebound";
  cell.swapText(built);
  EXPECT_EQ(cell.str(), "Smith Defensive Rebound");
  EXPECT_EQ(built, "old text");
  // A cell that held no text becomes one, and the text given up is left empty.
  for (Value other : {Value(), Value(3), Value(true), Value{1, 2}}) {
    std::string text = "Jones gets the lose ball";
    other.swapText(text);
    EXPECT_TRUE(other.isText());
    EXPECT_EQ(other.str(), "Jones gets the lose ball");
    EXPECT_TRUE(text.empty());
  }
}

// The index is converted to a number first, so "2" reads 12 and true reads 11. A fraction is not
// cut to a whole index, and whatever names no element gives an unset value instead of an error.
TEST(Value, IndexByCell) {
  const Value l{10, 11, 12};
  struct Case {
    Value index;
    double read;  // NaN: unset
  } cases[] = {{1, 11},  {"2", 12},  {true, 11},     {1.5, NAN}, {-1, NAN},
               {3, NAN}, {NAN, NAN}, {Value(), NAN}, {"x", NAN}, {1e300, NAN}};
  for (const auto& c : cases) {
    const Value& got = l.at(c.index);
    // NaN equals nothing, itself included, so the marker has to be tested with isnan.
    if (std::isnan(c.read))
      EXPECT_TRUE(got.isUnset()) << c.index.text();
    else
      EXPECT_EQ(got.num(), c.read) << c.index.text();
  }
}

TEST(Random, SeededStreamsRepeatAndScriptsComeFirst) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    double x = a.next();
    EXPECT_EQ(x, b.next());
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
  a.script({0.5, 0.999});
  EXPECT_EQ(a.R(10), 5);
  // 0.999 * 481 is 480.519, cut to 480: the highest result of R(n) is n - 1.
  EXPECT_EQ(a.R(481), 480);
}

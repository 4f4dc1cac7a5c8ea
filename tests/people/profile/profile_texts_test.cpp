// The texts the profile makes of numbers, by tables of cases.
#include "people/profile/profile_texts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/player_record.h"

namespace qx::people::profile {
namespace {

using namespace model;

// The width is the value held between 0 and 100 times the pixels per point, and the text is the
// value rounded. The two are worked out apart: 99.5 at 3 px gives 298.5, not 300, though it reads
// "100". A value that is not a number gives an empty bar and "--".
TEST(ProfileTexts, BarsStopAtAFullBarAndNothingBelowZero) {
  struct Case {
    double value, px, width;
    const char* text;
  } cases[] = {{104.6, 3, 300, "100"}, {99.5, 3, 298.5, "100"}, {50.5, 2, 101, "51"},
               {0, 2, 0, "0"},         {-0.4, 3, 0, "0"},       {NAN, 3, 0, "--"}};
  for (const Case& c : cases) {
    const ShownBar b = BarFor(c.value, c.px);
    EXPECT_DOUBLE_EQ(b.width, c.width) << c.value;
    EXPECT_EQ(b.text, c.text) << c.value;
  }
}

// Dropping the leading zero touches fractions below 1 only, so 5 of 5 stays "1.000". Three
// decimals are kept, as in 2 / 40 = ".050", and with no attempts there is nothing to divide by, so
// both forms give "--".
TEST(ProfileTexts, ShootingFractionsWithAndWithoutTheLeadingZero) {
  EXPECT_EQ(ShootingText(19, 40, true), "0.475");
  EXPECT_EQ(ShootingText(19, 40, false), ".475");
  EXPECT_EQ(ShootingText(2, 40, false), ".050");
  EXPECT_EQ(ShootingText(5, 5, false), "1.000");
  EXPECT_EQ(ShootingText(0, 0, true), "--");
  EXPECT_EQ(ShootingText(0, 0, false), "--");
}

// The text is 28 minus the load, with its sign: a load of 5 gives "+23" and 38 gives "-10". An
// even load still carries a plus.
TEST(ProfileTexts, TheTrainingLoadsEffectOnEnergy) {
  EXPECT_EQ(TrainingLoadText(28), "+0");
  EXPECT_EQ(TrainingLoadText(29), "-1");
  EXPECT_EQ(TrainingLoadText(27), "+1");
  EXPECT_EQ(TrainingLoadText(5), "+23");
  EXPECT_EQ(TrainingLoadText(38), "-10");
}

// Both ends are cut to 100 before they are subtracted, so 90 to 101 counts as +10.0 and 100 to 103
// as no change. A change of 2.25 rounds up to "+2.3", and no change takes the gain colour.
TEST(ProfileTexts, AFormChangeCountsUpTo100Only) {
  struct Case {
    double first, last;
    const char* text;
    std::uint32_t colour;
  } cases[] = {{90, 101, "+10.0", FormGainColour},
               {100, 103, "+0.0", FormGainColour},
               {60, 62.25, "+2.3", FormGainColour},
               {70, 64.5, "-5.5", FormLossColour},
               {100, 100, "+0.0", FormGainColour}};
  for (const Case& c : cases) {
    const FormChange change = FormChangeText(c.first, c.last);
    EXPECT_EQ(change.text, c.text) << c.first << " " << c.last;
    EXPECT_EQ(change.colour, c.colour) << c.first << " " << c.last;
  }
}

// The width is 450 divided by the larger of the two counts: 450 / 80 = 5.625 while the history is
// shorter than the season, 450 / 90 = 5 once it is longer. The height is 3.5 per point, held
// between 0 and 350.
TEST(ProfileTexts, FormBarsFillTheSeasonAndNarrowForALongerHistory) {
  EXPECT_DOUBLE_EQ(FormBarWidth(20, 80), 5.625);
  EXPECT_DOUBLE_EQ(FormBarWidth(90, 80), 5);
  EXPECT_DOUBLE_EQ(FormBarWidth(30, 30), 15);
  EXPECT_DOUBLE_EQ(FormBarHeight(50), 175);
  EXPECT_DOUBLE_EQ(FormBarHeight(104), 350);
  EXPECT_DOUBLE_EQ(FormBarHeight(-2), 0);
}

// 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21 to 23 and 31 go by their last
// digit.
TEST(ProfileTexts, PickOrdinals) {
  struct Case {
    double pick;
    const char* text;
  } cases[] = {{1, "1st Pick."},   {2, "2nd Pick."},   {3, "3rd Pick."},   {4, "4th Pick."},
               {11, "11th Pick."}, {12, "12th Pick."}, {13, "13th Pick."}, {21, "21st Pick."},
               {22, "22nd Pick."}, {23, "23rd Pick."}, {30, "30th Pick."}, {31, "31st Pick."}};
  for (const Case& c : cases) EXPECT_EQ(PickText(c.pick), c.text);
}

// Makes a record of full length in which only the named columns are written, so a case shows just
// what its text depends on.
Value recordWith(std::initializer_list<std::pair<int, Value>> cells) {
  Value p = Value::listOf(PlayerColumnCount);
  for (const auto& [column, value] : cells) p[static_cast<std::size_t>(column)] = value;
  return p;
}

// "None" appears only with neither a draft nor an award. A single win is written with its year and
// several as a count. Each award brings its own leading space, which is why an undrafted player's
// line starts with one.
TEST(ProfileTexts, TheDraftAndAwardsLine) {
  struct Case {
    Value player;
    const char* text;
  } cases[] = {
      {recordWith({{PlayerDraftYear, 0}}), "None"},
      {recordWith({{PlayerDraftYear, 2016}, {PlayerDraftRound, 2}, {PlayerDraftPick, 31}}),
       "Drafted 2016 2nd Round, 31st Pick."},
      {recordWith({{PlayerDraftYear, 2015}, {PlayerDraftRound, 1}, {PlayerDraftPick, 12}}),
       "Drafted 2015 1st Round, 12th Pick."},
      {recordWith({{PlayerDraftYear, 2013}, {PlayerAwardAllStar, Value{2014, 2015}}}),
       "Drafted 2013 2 x All Star."},
      {recordWith({{PlayerDraftYear, 0}, {PlayerAwardMVP, Value{2017}}}), " 2017 MVP."},
      {recordWith({{PlayerAwardRookieOfTheYear, Value{2015}},
                   {PlayerAwardNationalSelection, Value{2016, 2017, 2018}},
                   {PlayerAwardFinalsMVP, Value{2018}}}),
       " 2015 Rookie of the Year. 3 x National Selection. 2018 Finals MVP."},
  };
  for (const Case& c : cases) EXPECT_EQ(AwardsText(c.player), c.text);
}

// A counter below zero or never set reads as 0 games.
TEST(ProfileTexts, PerkCountersSayTheGamesLeft) {
  EXPECT_EQ(PerkGamesText(Value(3)), "3 games");
  EXPECT_EQ(PerkGamesText(Value(0)), "0 games");
  EXPECT_EQ(PerkGamesText(Value(-1)), "0 games");
  EXPECT_EQ(PerkGamesText(Value()), "0 games");
}

}  // namespace
}  // namespace qx::people::profile

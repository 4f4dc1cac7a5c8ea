// The texts of the statistics screen: averages, shooting rates, totals and record-book entries,
// by tables of cases, stored cells of the wrong shape among them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/game_variables.h"
#include "season/stats/stats_screen.h"

namespace qx::season::stats {
namespace {

// NaN compares false with everything, so a test such as games <= 0 does not catch it and the texts
// need a check that does.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One decimal is kept, and 1 / 4 = 0.25 must round up to 0.3. A total of 0 over real games is 0.0,
// while a game count that is zero, negative or NaN gives dashes.
TEST(StatsTexts, Averages) {
  struct Case {
    double total, games;
    const char* shown;
  };
  for (Case c : {Case{1830.0 / 60, 1, "30.5"}, Case{7, 2, "3.5"}, Case{1, 4, "0.3"},
                 Case{0, 5, "0.0"}, Case{25, 1, "25.0"}, Case{3, 0, "--"}, Case{0, 0, "--"},
                 Case{3, -1, "--"}, Case{3, kNaN, "--"}, Case{kNaN, 2, "--"}})
    EXPECT_EQ(AverageText(c.total, c.games), c.shown) << c.total << " in " << c.games;
}

// The leading zero is dropped below one. 19999 / 20000 = 0.99995 rounds to 1.000, so whether to
// drop the first digit has to be decided after rounding, or the text would become .000.
TEST(StatsTexts, ShootingRates) {
  struct Case {
    double made, attempted;
    const char* shown;
  };
  for (Case c : {Case{1, 20, ".050"}, Case{4, 4, "1.000"}, Case{0, 3, ".000"},
                 Case{456, 1000, ".456"}, Case{2, 3, ".667"}, Case{1, 3, ".333"},
                 Case{999, 1000, ".999"}, Case{19999, 20000, "1.000"}, Case{0, 0, "--"},
                 Case{3, 0, "--"}, Case{kNaN, 3, "--"}, Case{2, kNaN, "--"}})
    EXPECT_EQ(RateText(c.made, c.attempted), c.shown) << c.made << " of " << c.attempted;
}

// Zero is a real total and is shown; only a cell that holds no number gives dashes.
TEST(StatsTexts, Totals) {
  EXPECT_EQ(TotalText(Value(12)), "12");
  EXPECT_EQ(TotalText(Value(0)), "0");
  EXPECT_EQ(TotalText(Value()), "--");
  EXPECT_EQ(TotalText(Value("x")), "--");
  EXPECT_EQ(TotalText(Value{1, 2}), "--");
}

// An entry lists high, holder and year for the regular season, then the same for the playoffs,
// whose year may be absent. A high that is not a number or a holder that is not a text voids its
// half, and the text "28" is not converted. A bad year alone is just left out.
TEST(StatsTexts, RecordEntries) {
  struct Case {
    Value entry;
    const char *regular, *playoffs;
  };
  const Case cases[] = {
      {gv::NewRecordEntry(), "0  ---", "0  ---"},
      {Value{28, "A. Name", 2014, 0, "---"}, "28  A. Name - 2014", "0  ---"},
      {Value{28, "A. Name", 2014, 31, "B. Other", 2015}, "28  A. Name - 2014",
       "31  B. Other - 2015"},
      {Value{1250, "A. Name", 2016, 0, "---"}, "1250  A. Name - 2016", "0  ---"},
      // Shapes the book never holds read as an entry never set.
      {Value(), "0  ---", "0  ---"},
      {Value(5), "0  ---", "0  ---"},
      {Value("28  A. Name"), "0  ---", "0  ---"},
      {Value::emptyList(), "0  ---", "0  ---"},
      {Value{28}, "0  ---", "0  ---"},
      {Value{"28", "A. Name", 2014}, "0  ---", "0  ---"},
      {Value{28, Value{1, 2}, 2014}, "0  ---", "0  ---"},
      {Value{kNaN, "A. Name", 2014}, "0  ---", "0  ---"},
      {Value{28, "A. Name", Value{2014}}, "28  A. Name", "0  ---"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecordEntryText(c.entry, false), c.regular) << c.entry.text();
    EXPECT_EQ(RecordEntryText(c.entry, true), c.playoffs) << c.entry.text();
  }
}

// An empty value or a list gives an empty text here, where TotalText gives dashes, and 2.5 keeps
// its fraction.
TEST(StatsTexts, Cells) {
  EXPECT_EQ(CellText(Value("Injured")), "Injured");
  EXPECT_EQ(CellText(Value(3)), "3");
  EXPECT_EQ(CellText(Value(2.5)), "2.5");
  EXPECT_EQ(CellText(Value()), "");
  EXPECT_EQ(CellText(Value{1, 2}), "");
}

}  // namespace
}  // namespace qx::season::stats

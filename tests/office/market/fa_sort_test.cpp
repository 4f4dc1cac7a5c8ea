// The free-agent ranking: one position, the key of the chosen label, largest first by neighbour
// passes; and the steppers' two cycles.
#include "office/market/fa_sort.h"

#include <cmath>

#include "office/market/market_fixture.h"

namespace qx::markettest {
namespace {
using namespace model;
using office::market::FASortKey;

// Checks the ranking of free agents at two levels: the key, label and stepper functions on their
// own, then FASort on a small pool. FASort takes the position as its argument but reads the
// ranking from StatSorter and LLSVar on the app, so each test sets both before calling it. The
// result is read from LeagueLeadersSort. Since two labels share a column, the label and not just
// the column has to pick the key.
struct KeyCase {
  const char* label;
  double key;
};

// The attempts are totals, divided by games and then by minutes: Shot Tendency is (100 + 60) / 10
// / 20 = 0.8. Rebounds, assists, steals and blocks are divided by minutes only, as 5 / 20 = 0.25.
// The ratings are read as they are.
TEST(FASortKeyTest, EveryLabelReadsItsKey) {
  Value p = Value::emptyList();
  p[PlayerValue] = 55;
  p[PlayerStatlineGames] = 10;
  p[PlayerStatlineMinutes] = 20;
  p[PlayerStatlineInsideFGA] = 100;
  p[PlayerStatlineTPA] = 60;
  p[PlayerStatlineDREB] = 5;
  p[PlayerStatlineAST] = 4;
  p[PlayerStatlineSTL] = 2;
  p[PlayerStatlineBLK] = 1;
  p[PlayerStaminaRating] = 70;
  p[PlayerDefence] = 61;
  p[PlayerFastBreak] = 42;
  const KeyCase cases[] = {
      {"Value", 55},
      {"Shot Tendency", 160.0 / 10 / 20},
      {"Inside Scoring", 100.0 / 10 / 20},
      {"Outside Scoring", 60.0 / 10 / 20},
      {"Rebounding", 5.0 / 20},
      {"Passing", 4.0 / 20},
      {"Steals", 2.0 / 20},
      {"Blocks", 1.0 / 20},
      {"Stamina", 70},
      {"Defence", 61},
      {"Fast Break", 42},
  };
  for (const KeyCase& c : cases) {
    const auto& ranking =
        office::market::FASortRankings[office::market::FASortRankingIndex(Value(c.label))];
    EXPECT_EQ(ranking.label, c.label);
    EXPECT_DOUBLE_EQ(FASortKey(p, Value(c.label), ranking.column), c.key) << c.label;
  }
}

TEST(FASortKeyTest, ShotTendencyAndInsideScoringShareColumn12) {
  using office::market::FASortRankings;
  EXPECT_EQ(FASortRankings[1].label, "Shot Tendency");
  EXPECT_EQ(FASortRankings[1].column, 12);
  EXPECT_EQ(FASortRankings[2].label, "Inside Scoring");
  EXPECT_EQ(FASortRankings[2].column, 12);
}

TEST(FASortKeyTest, AFreeAgentWithoutGamesOrMinutesHasNoRate) {
  Value p = Value::emptyList();
  p[PlayerStatlineGames] = 0;
  p[PlayerStatlineMinutes] = 0;
  p[PlayerStatlineInsideFGA] = 0;
  p[PlayerStatlineTPA] = 0;
  p[PlayerStatlineDREB] = 0;
  // 0 / 0 in floating point is NaN, not zero and not an error. The sort has to live with such
  // keys.
  EXPECT_TRUE(std::isnan(FASortKey(p, Value("Inside Scoring"), 12)));
  EXPECT_TRUE(std::isnan(FASortKey(p, Value("Rebounding"), 18)));
}

struct StepCase {
  const char* from;
  int step;
  const char* to;
};

// The second argument is a stored position that disagrees with the shown name on purpose. From
// "Center" a step forward gives PG, whereas a step from the stored SG would give SF. The cycle is
// PG, SG, SF, PF, C and round again.
TEST(FASortSteppers, PositionCycleFollowsTheShownName) {
  const StepCase cases[] = {
      {"Center", +1, "PG"},        {"Point Guard", +1, "SG"},   {"Shooting Guard", +1, "SF"},
      {"Small Forward", +1, "PF"}, {"Power Forward", +1, "C"},  {"Center", -1, "PF"},
      {"Point Guard", -1, "C"},    {"Power Forward", -1, "SF"},
  };
  for (const StepCase& c : cases)
    EXPECT_EQ(office::market::FASortPositionStepped(c.from, Value("SG"), c.step), c.to)
        << c.from << " " << c.step;
}

TEST(FASortSteppers, RankingCycleWrapsBothWays) {
  const StepCase cases[] = {
      {"Fast Break", +1, "Value"},
      {"Value", -1, "Fast Break"},
      {"Value", +1, "Shot Tendency"},
      {"Blocks", +1, "Stamina"},
      {"Inside Scoring", -1, "Shot Tendency"},
  };
  for (const StepCase& c : cases)
    EXPECT_EQ(office::market::FASortRankingStepped(Value(c.from), c.step).label, c.to) << c.from;
  // The step returns label and column together, so a caller can keep StatSorter and LLSVar in
  // agreement.
  EXPECT_EQ(office::market::FASortRankingStepped(Value("Value"), -1).column, PlayerFastBreak);
}

class FASortTest : public MarketTest {};

// Player 11 has the largest value but plays SG, so he is left out. Players 10 and 13 tie at 40 and
// stay in pool order, which means that neighbours swap only when the later key is strictly larger.
TEST_F(FASortTest, OnlyThePositionLargestFirstEqualKeysInFreeAgentsOrder) {
  agent(10, "PG", 40);
  agent(11, "SG", 90);
  agent(12, "PG", 60);
  agent(13, "PG", 40);
  agent(14, "PG", 70);
  freeAgents({10, 11, 12, 13, 14});
  app.StatSorter = "Value";
  app.LLSVar = PlayerValue;
  app.office.FASort(Value("PG"));
  EXPECT_EQ(sortedIds(), (std::vector<int>{14, 12, 10, 13}));
  EXPECT_DOUBLE_EQ(num(app.LeagueLeadersSort.at(0).at(LeagueLeadersSortKey)), 70);
}

// Player 11 has the key 0 / 0, and each comparison with NaN is false, so no neighbour swaps with
// him. Player 12 at 0.4 therefore stays behind player 10 at 0.1. Replacing the passes with
// std::sort would not keep this: NaN breaks the strict ordering it requires.
TEST_F(FASortTest, AFreeAgentWithoutMinutesKeepsHisPlaceAndNothingPassesHim) {
  agent(10, "C", 50)[PlayerStatlineDREB] = 2;  // 0.1 a minute
  agent(11, "C", 50)[PlayerStatlineMinutes] = 0;
  player(11)[PlayerStatlineDREB] = 0;
  agent(12, "C", 50)[PlayerStatlineDREB] = 8;  // 0.4
  agent(13, "C", 50)[PlayerStatlineDREB] = 6;  // 0.3
  freeAgents({10, 11, 12, 13});
  app.StatSorter = "Rebounding";
  app.LLSVar = PlayerStatlineDREB;
  app.office.FASort(Value("C"));
  EXPECT_EQ(sortedIds(), (std::vector<int>{10, 11, 12, 13}));
}

TEST_F(FASortTest, ShotTendencyAddsTheThreesInsideScoringDoesNot) {
  agent(10, "SF", 50)[PlayerStatlineInsideFGA] = 100;
  player(10)[PlayerStatlineTPA] = 0;
  agent(11, "SF", 50)[PlayerStatlineInsideFGA] = 60;
  player(11)[PlayerStatlineTPA] = 80;
  freeAgents({10, 11});
  app.StatSorter = "Shot Tendency";
  app.LLSVar = 12;
  app.office.FASort(Value("SF"));
  EXPECT_EQ(sortedIds(), (std::vector<int>{11, 10}));
  // LLSVar stays at 12 and only the label changes, yet the order turns round. With threes it is
  // 0.5 against (60 + 80) / 10 / 20 = 0.7; without them it is 0.5 against 0.3.
  app.StatSorter = "Inside Scoring";
  app.office.FASort(Value("SF"));
  EXPECT_EQ(sortedIds(), (std::vector<int>{10, 11}));
}

TEST_F(FASortTest, AnIdNamingNoRecordIsLeftOut) {
  agent(10, "PG", 50);
  freeAgents({10});
  // An id past the end of the player list. The sort must skip it before reading a position from a
  // record that does not exist.
  app.FreeAgents.push(static_cast<double>(app.players.size() + 5));
  app.office.FASort(Value("PG"));
  EXPECT_EQ(sortedIds(), (std::vector<int>{10}));
}

}  // namespace
}  // namespace qx::markettest

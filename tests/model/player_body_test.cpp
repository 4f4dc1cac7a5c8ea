/*
 * Checks how a player's height and weight are drawn, feeding Random scripted reals in place of
 * chance. Height comes first, then weight, then a roll out of 100 for an outlier height, which may
 * call for more reals. The scripts must follow that order, and finding none left over shows that
 * no draw was skipped.
 */
#include "model/player_body.h"

#include <gtest/gtest.h>

#include "model/player_record.h"
#include "model/record_fixtures.h"

namespace qx::model {
namespace {

// The real that makes R(n) give k.
double draw(int k, int n) {
  // The half puts the real in the middle of step k, away from rounding at the edges: draw(97, 100)
  // is 0.975, which times 100 is 97.5 and cuts to 97.
  return (k + 0.5) / n;
}

TEST(PlayerBody, HeightAndWeightByPosition) {
  struct Case {
    const char* position;
    int heightLow, heightHigh, weightLow, weightHigh;
  };
  for (Case c : {Case{"PG", 177, 190, 150, 219},
                 {"SG", 180, 199, 170, 229},
                 {"SF", 192, 210, 175, 244},
                 {"PF", 195, 213, 185, 274},
                 {"C", 205, 215, 200, 329}}) {
    SCOPED_TRACE(c.position);
    const int heights = c.heightHigh - c.heightLow + 1;
    const int weights = c.weightHigh - c.weightLow + 1;
    Random random;
    random.script({draw(0, heights), draw(weights - 1, weights), draw(97, 100)});
    random.script({draw(heights - 1, heights), draw(0, weights), draw(90, 100)});
    const auto low = DrawPlayerBody(c.position, FactoryBodyOutlierAbove, random);
    const auto high = DrawPlayerBody(c.position, GeneratedBodyOutlierAbove, random);
    EXPECT_EQ(random.scriptedLeft(), 0u);
    ASSERT_TRUE(low && high);
    EXPECT_EQ(low->heightCm, c.heightLow);
    EXPECT_EQ(low->weight, c.weightHigh);
    EXPECT_EQ(high->heightCm, c.heightHigh);
    EXPECT_EQ(high->weight, c.weightLow);
  }
}

TEST(PlayerBody, OutliersChangeOnlyGuardsAndCentres) {
  struct Case {
    const char* position;
    double secondRoll;  // the point guard's short-or-tall roll; -1 when none is drawn
    int outlierDraw, outlierSpan, height;
  };
  // A second roll of 51 makes the point guard short and 50 makes him tall. Draw 0 of 18 then gives
  // 159 and draw 16 of 17 gives 208.
  for (Case c : {Case{"PG", draw(51, 100), 0, 18, 159},
                 {"PG", draw(50, 100), 16, 17, 208},
                 {"C", -1, 18, 19, 233},
                 {"SF", -1, -1, 0, 192}}) {
    SCOPED_TRACE(c.position);
    Random random;
    // 0.5 / 30 lands on the lowest height for each position used here, as their spans are at most
    // 19 wide.
    random.script({draw(0, 30), draw(0, 30), draw(98, 100)});
    if (c.secondRoll >= 0) random.script(c.secondRoll);
    if (c.outlierDraw >= 0) random.script(draw(c.outlierDraw, c.outlierSpan));
    const auto body = DrawPlayerBody(c.position, FactoryBodyOutlierAbove, random);
    EXPECT_EQ(random.scriptedLeft(), 0u);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->heightCm, c.height);
  }
}

TEST(PlayerBody, AnUnknownPositionDrawsNothing) {
  Random random;
  random.script(0.5);
  EXPECT_EQ(DrawPlayerBody("G", GeneratedBodyOutlierAbove, random), std::nullopt);
  EXPECT_EQ(DrawPlayerBody(Value(), GeneratedBodyOutlierAbove, random), std::nullopt);
  EXPECT_EQ(random.scriptedLeft(), 1u);
}

TEST(PlayerBody, WrittenWithItsHeightText) {
  Value p = testing::PlainPlayer();
  WritePlayerBody(p, PlayerBody{201, 230});
  EXPECT_EQ(p[PlayerHeightCm].num(), 201);
  EXPECT_EQ(p[PlayerWeight].num(), 230);
  EXPECT_EQ(p[PlayerHeight].text(), "6'7");
}

}  // namespace
}  // namespace qx::model

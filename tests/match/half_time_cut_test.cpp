// The half-time orderings inside a match: a computer side of fourteen keeps twelve by planned
// minutes, and the two left out still count in its score and its booking.
#include "match/engine_fixture.h"

namespace qx::match::testing {
namespace {

class HalfTimeCut : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Two more away players with the fewest planned minutes.
    for (int id : {24, 25}) {
      Value p = plainPlayer(id);
      p[PlayerTeam] = 1;
      p[PlayerPosition] = "PG";
      p[PlayerMins] = id == 24 ? 2 : 1;
      app.players.push(std::move(p));
      app.Away.push(id);
    }
    app.TipOffHome = app.Home;
    app.TipOffAway = app.Away;
    app.gameQuarter = "Q2";
    app.gameMins = 0;
    app.gameSeconds = 0;
    mode("Watch");
    userAt(2);
  }
};

TEST_F(HalfTimeCut, TheTwoLastInMinutesLeaveTheRotationButStillCount) {
  set(25, PlayerGameFGM, 3);  // six points before the break
  set(24, PlayerGameFTM, 1);
  engine.UpdateTeamScores();
  const int score = app.AwayScoreVar;
  engine.QuarterTimerListen();
  ASSERT_EQ(app.Away.size(), 12u);
  EXPECT_FALSE(findIndexInArray(24, app.Away));
  EXPECT_FALSE(findIndexInArray(25, app.Away));
  // The five with the most minutes start, in their positions.
  for (int s = 0; s < 5; ++s) EXPECT_EQ(num(app.Away.at(static_cast<std::size_t>(s))), 12 + s);
  const Value tookPart = engine.TookPart(false);
  EXPECT_EQ(tookPart.size(), 14u);
  EXPECT_TRUE(findIndexInArray(24, tookPart));
  EXPECT_TRUE(findIndexInArray(25, tookPart));
  engine.UpdateTeamScores();
  EXPECT_EQ(app.AwayScoreVar, score);
  EXPECT_GE(score, 7);
}

}  // namespace
}  // namespace qx::match::testing

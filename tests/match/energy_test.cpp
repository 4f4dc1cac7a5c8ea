// Energy on court, on the bench, at the breaks and after the match; foul-outs and injuries.
#include <cmath>
#include <vector>

#include "match/engine_fixture.h"

namespace qx::match::testing {
namespace {

// Adds no state of its own. The tests rely on the fixture's lineup, where the home side has ids
// from 0 and the away side from 12, with slots 0 to 4 on court and the bench from slot 5.
class Energy : public EngineTest {};

TEST_F(Energy, AQuarterOnCourtAndOnTheBench) {
  set(5, PlayerFatigue, 50);
  // PlayerFatigue holds the energy left, so 100 is fresh and play lowers it. Sixty steps of 12
  // seconds make a quarter of 720 seconds, and each costs 36 / 70 at stamina 70, or 30.857 in all.
  for (int step = 0; step < 60; ++step) engine.energyStep(app.Home, 12);
  EXPECT_NEAR(100 - stat(0, PlayerFatigue), 30.857, 0.001);  // 30.9 at S 70
  EXPECT_NEAR(stat(5, PlayerFatigue) - 50, 36, 1e-9);
  EXPECT_EQ(stat(0, PlayerGameSeconds), 720);
  EXPECT_EQ(stat(5, PlayerGameSeconds), 0);
  // The bench gains 0.6 a step, so a second quarter would take 86 to 122; the value stops at 100.
  for (int step = 0; step < 60; ++step) engine.energyStep(app.Home, 12);
  EXPECT_EQ(stat(5, PlayerFatigue), 100);
}

TEST_F(Energy, TheDrainDivisorKeepsAFloorOfOne) {
  struct Case {
    double stamina, intensity, after;
  };
  // S - 8D: 70 (plain), 10 (S 50 at 5), 0 and -10 both count as 1.
  const std::vector<Case> cases = {
      {70, 0, 100 - 36.0 / 70}, {50, 5, 100 - 36.0 / 10}, {40, 5, 64}, {30, 5, 64}};
  // A step costs 36 divided by the divisor: 36 / 10 = 3.6 leaves 96.4, and a divisor of 1 leaves
  // 64. Without the floor, the third case would divide by zero and the fourth would add energy.
  for (const Case& c : cases) {
    set(0, PlayerFatigue, 100);
    set(0, PlayerStaminaRating, c.stamina);
    set(0, PlayerDefIntensity, c.intensity);
    engine.energyStep(app.Home, 12);
    EXPECT_NEAR(stat(0, PlayerFatigue), c.after, 1e-9) << c.stamina;
  }
  // The last case left 64, so two steps of 36 already pass zero, and the rest show that the value
  // stays at 1.
  for (int step = 0; step < 5; ++step) engine.energyStep(app.Home, 12);
  EXPECT_EQ(stat(0, PlayerFatigue), 1);  // never below 1 on court
}

TEST_F(Energy, BreaksAndTheTrainingLoad) {
  userAt(0);
  setAll(PlayerFatigue, 50);
  engine.increaseFatigue();
  // The user's players gain 3.889 + 1 = 4.889 here and the computer's 5.385, so the two sides must
  // be checked apart.
  EXPECT_NEAR(stat(0, PlayerFatigue), 50 + 70.0 / 18 + 3.0 / 3, 1e-9);  // the user's side
  EXPECT_NEAR(stat(12, PlayerFatigue), 50 + 70.0 / 13, 1e-9);           // a computer side
  setAll(PlayerFatigue, 99);
  engine.increaseFatigue();
  EXPECT_EQ(stat(12, PlayerFatigue), 100);

  setAll(PlayerFatigue, 80);
  set(0, PlayerTrainingTotal, 32);
  set(1, PlayerTrainingTotal, 0);
  set(2, PlayerTrainingTotal, 120);
  engine.ChangeFatigueForTraining();
  // All four start at 80. The results are held between 0 and 100, so training can empty a player
  // completely, unlike play, which stops at 1.
  EXPECT_EQ(stat(0, PlayerFatigue), 76);
  EXPECT_EQ(stat(1, PlayerFatigue), 100);
  EXPECT_EQ(stat(2, PlayerFatigue), 0);
  EXPECT_EQ(stat(3, PlayerFatigue), 80);
}

TEST_F(Energy, InjuryThresholdsDurationsAndNames) {
  struct Threshold {
    int level;
    double x;
    bool injured;
  };
  // Each pair lies half a unit either side of the threshold, which fits 99980 + level: 99981 at
  // level 1 and 99990 at level 10.
  for (const Threshold& c : std::vector<Threshold>{
           {1, 99981.5, true}, {1, 99980.5, false}, {10, 99990.5, true}, {10, 99989.5, false}}) {
    app.GameVariables[gv::PreventRecoverRating] = c.level;
    set(2, PlayerInjuryGames, 0);
    // Slot 2 of the home side; the away side draws no injury.
    script({drawOf(2, 6), c.x / 100000});
    // The duration is drawn only after an injury. Scripting it in the other cases would hand it to
    // the away side's draws.
    if (c.injured) script({0.0});  // the duration
    script({0.0, 0.0});
    engine.CheckInjury();
    EXPECT_EQ(stat(2, PlayerInjuryGames) > 0, c.injured) << c.level << " " << c.x;
  }

  const Value home = app.Home;
  struct Duration {
    int seasonLength;
    double r;
    int games;
  };
  for (const Duration& c : std::vector<Duration>{
           {80, 0.0, 1}, {80, 0.9999, 39}, {60, 0.9999, 29}, {30, 0.9999, 15}, {30, 0.5, 8}}) {
    app.GameVariables[gv::SeasonLength] = c.seasonLength;
    // A long injury makes the player change slots, so the lineup is put back and slot 5 holds
    // player 5 again in every case.
    app.Home = home;
    script({drawOf(5, 6), 0.99999, c.r, 0.0, 0.0});
    engine.CheckInjury();
    // The counts fit 1 + floor(r * max), with a max of 39, 29 and 15 games for the three season
    // lengths: r = 0.5 in a season of 30 gives 1 + 7 = 8.
    EXPECT_EQ(stat(5, PlayerInjuryGames), c.games) << c.seasonLength << " " << c.r;
  }

  struct Name {
    int seasonLength, games;
    const char* name;
  };
  // The names depend on the share of the season missed and not on the games alone: 8 games are
  // soreness in a season of 80 but a sprain in one of 60. Neighbouring values such as 38 and 37
  // pin the band edges.
  for (const Name& c : std::vector<Name>{{80, 39, "ACL Reconstruction"},
                                         {80, 38, "ACL Reconstruction"},
                                         {80, 37, "Herniated Disc"},
                                         {80, 11, "Ankle Sprain light"},
                                         {80, 9, "Ankle Sprain light"},
                                         {80, 8, "General Soreness"},
                                         {80, 6, "General Soreness"},
                                         {80, 5, "Knee Bruise"},
                                         {80, 1, "Knee Bruise"},
                                         {80, 16, "Hamstring Strain"},
                                         {60, 8, "Ankle Sprain light"},
                                         {60, 29, "ACL Reconstruction"}}) {
    app.GameVariables[gv::SeasonLength] = c.seasonLength;
    set(7, PlayerInjuryGames, c.games);
    engine.textForInjury(7);
    EXPECT_EQ(player(7)[PlayerInjury].text(), c.name) << c.seasonLength << " " << c.games;
  }
}

TEST_F(Energy, FoulOutsAndLongInjuriesLeaveAtOnce) {
  set(2, PlayerGameFouls, 5);
  // Five fouls leave the lineup as it is; the sixth makes the player swap slots with a substitute.
  engine.CheckFoulOut(2, true);
  EXPECT_EQ(app.Home[2].num(), 2);
  set(2, PlayerGameFouls, 6);
  engine.CheckFoulOut(2, true);
  EXPECT_EQ(app.Home[2].num(), 7);  // the first bench SF
  EXPECT_EQ(app.Home[7].num(), 2);
  EXPECT_FALSE(app.MustSub.truthy());

  set(14, PlayerInjuryGames, 2);
  // Two games out are still played through, and three force the change. The substitute, 19, sits
  // in the same bench slot as player 7 on the home side.
  engine.CheckFoulOut(14, false);
  EXPECT_EQ(app.Away[2].num(), 14);
  set(14, PlayerInjuryGames, 3);
  engine.CheckFoulOut(14, false);
  EXPECT_EQ(app.Away[2].num(), 19);

  // An injury drawn for the first bench player makes him change places with the next fit one.
  app.GameVariables[gv::SeasonLength] = 80;
  // The reals are slot 5, a roll of 99999 that is above the threshold, a duration of 1 + floor(0.5
  // * 39) = 20 games, and two for an away side without injury.
  script({drawOf(5, 6), 0.99999, 0.5, 0.0, 0.0});
  engine.CheckInjury();
  EXPECT_EQ(app.Home[5].num(), 6);
  EXPECT_EQ(app.Home[6].num(), 5);
  EXPECT_EQ(player(5)[PlayerInjuryGames].num(), 20);
  EXPECT_EQ(player(5)[PlayerInjury].text(), "Ankle Ligament Tear");
}

}  // namespace
}  // namespace qx::match::testing

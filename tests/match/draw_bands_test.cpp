// Every draw band of a possession, counted over every value of its draw.
#include <array>
#include <functional>

#include "match/engine_fixture.h"

namespace qx::match::testing {
namespace {

// Measures probabilities exactly instead of sampling them: a draw with n possible values is run
// once for each value, and the outcomes are counted. The expected counts therefore need no
// tolerance, and a band boundary that moves by a single value fails the test.
class DrawBands : public EngineTest {
 protected:
  // How many of the n values of a draw the outcome takes; run scripts the value k's real(s).
  int count(int n, const std::function<void(int)>& run, const std::function<bool()>& outcome) {
    int hits = 0;
    for (int k = 0; k < n; ++k) {
      // Each draw starts from empty game stats, so an outcome such as "one steal" can only come
      // from this draw.
      clearGame();
      // Team fouls are reset as well, since the offensive foul text expected below ends in "Team
      // Fouls: 1" and would match only once if the count carried over.
      for (int t = 0; t < 3; ++t) app.TeamInfo[static_cast<std::size_t>(t)][TeamFouls] = 0;
      run(k);
      if (outcome()) ++hits;
    }
    return hits;
  }
  // Scripts a shot of the shooter in slot 0 of the home side that neither gets an assist nor
  // a foul nor a block, then the make roll m = 1 + k.
  void scriptPlainShot(bool three, bool fouled, int k) {
    // Scripted reals are used up in the order the engine draws them, so these lines must follow
    // the engine's own sequence. One real too many or too few would shift the make roll onto
    // another decision.
    scriptMany(High, 4);           // assists
    scriptMany(High, 5);           // fouls before the shot
    script({three ? 0.0 : High});  // two or three
    scriptMany(High, 5);           // blocks
    // A foul by the first defender ends the foul draws, so one real is enough. Without a foul, a
    // three takes one draw here and a two takes five.
    if (fouled)
      script({0.0});  // the first defender fouls on the shot
    else
      scriptMany(High, three ? 1 : 5);
    script({drawOf(k, 1000)});
  }
};

TEST_F(DrawBands, StealsAndTurnovers) {
  // One defender with 1.2 steals in 30 minutes; nobody else steals or loses the ball.
  setAll(PlayerStatlineSTL, 0);
  setAll(PlayerStatlineTO, 0);
  set(12, PlayerStatlineSTL, 1.2);
  set(0, PlayerStatlineSTL, 1.2);
  // The thief is in the first slot of the defending side, 12 or 0, so the one scripted real is his
  // roll. The others have a rate of zero and cannot steal.
  auto steal = [&](bool homeBall) {
    return count(
        1300,
        [&](int k) {
          app.possesion = homeBall;
          script({drawOf(k, 1300)});
          engine.StartPossesion();
        },
        [&] { return stat(homeBall ? 12 : 0, PlayerGameSTL) == 1; });
  };
  EXPECT_EQ(steal(true), 20);   // R(1300): 0-19
  // The boundary is the same for both sides, but this draw starts at 1, so the value 0 is lost and
  // 19 draws remain of 20.
  EXPECT_EQ(steal(false), 19);  // 1 + R(1300): 1-19

  setAll(PlayerStatlineSTL, 0);
  set(0, PlayerStatlineTO, 2);
  EXPECT_EQ(count(
                2000,
                [&](int k) {
                  app.possesion = true;
                  // These five go to the steal rolls of the defenders, which come before the
                  // turnover roll of the first attacker.
                  scriptMany(High, 5);
                  script({drawOf(k, 2000)});
                  engine.StartPossesion();
                },
                [&] { return stat(0, PlayerGameTO) == 1; }),
            27);
}

TEST_F(DrawBands, MakesOfTwosAndThrees) {
  setAll(PlayerStatlineAST, 0);
  setAll(PlayerStatlineBLK, 0);
  set(0, PlayerStatlineTPA, 0);
  auto makes = [&](bool three, bool fouled) {
    return count(
        1000,
        [&](int k) {
          scriptPlainShot(three, fouled, k);
          engine.attemptShot(0);
        },
        [&] { return stat(0, PlayerGameFGM) == 1; });
  };
  EXPECT_EQ(makes(false, false), 459);
  // A foul on the shot leaves two thirds of the makes: 459 * 2 / 3 = 306.
  EXPECT_EQ(makes(false, true), 306);
  set(0, PlayerOffIntensity, 5);
  EXPECT_EQ(makes(false, false), 383);
  set(0, PlayerOffIntensity, 0);
  set(0, PlayerStatlineTPA, 120);
  set(0, PlayerStatlineInsideFGA, 0);
  EXPECT_EQ(makes(true, false), 344);
  // The state is that of the last draw, k = 999, whose make roll of 1000 misses.
  EXPECT_EQ(app.NextGamePlay.text(), "rebound");
}

TEST_F(DrawBands, ReboundsLooseBallsAndTheJumpBall) {
  auto homeRebounds = [&](bool homeShot) {
    return count(
        1000,
        [&](int k) {
          app.possesion = homeShot;
          script({drawOf(k, 1000)});
          engine.rebound();
        },
        [&] { return app.possesion; });
  };
  EXPECT_EQ(homeRebounds(true), 199);
  // With an away shot the count gives the home side's defensive rebounds, 799, so the rest are the
  // away side's offensive ones. The shooting side gets about a fifth either way.
  EXPECT_EQ(1000 - homeRebounds(false), 201);

  // The winner is recognised by the text, which names him by his id.
  auto looseBallsOf = [&](int id) {
    return count(
        1000,
        [&](int k) {
          script({drawOf(k, 1000)});
          engine.freeBallFnc();
        },
        [&] {
          return app.VarGameText.text() == "Last" + std::to_string(id) + " gets the lose ball";
        });
  };
  EXPECT_EQ(looseBallsOf(0), 100);
  EXPECT_EQ(looseBallsOf(16), 100);  // away slot 4
  set(0, PlayerFastBreak, 100);
  // His weight doubles while the other nine keep theirs, which makes 11 shares in all: 1000 * 2 /
  // 11 = 181.8.
  EXPECT_EQ(looseBallsOf(0), 182);  // 2/11 of the draws

  EXPECT_EQ(count(
                100,
                [&](int k) {
                  script({drawOf(k, 100)});
                  engine.jumpball();
                },
                [&] { return app.possesion; }),
            50);
  // The count alone would also pass if the halves were swapped, so both sides of the boundary are
  // checked: 51 goes to the home side and 50 to the away side.
  script({drawOf(50, 100)});  // d = 51
  engine.jumpball();
  EXPECT_TRUE(app.possesion);
  script({drawOf(49, 100)});  // d = 50
  engine.jumpball();
  EXPECT_FALSE(app.possesion);
}

TEST_F(DrawBands, PlayerRobbedTurnoverKindsAndShooters) {
  std::array<int, 5> robbed{};
  for (int k = 0; k < 1000; ++k) {
    clearGame();
    script({drawOf(k, 1000)});
    engine.TurnOverOutcome(0, true, true);
    // Stats are cleared for each draw, so a draw adds 1 to the player who lost the ball and 0 to
    // the others. The five totals add up to 1000: no draw goes without a victim.
    for (int s = 0; s < 5; ++s) robbed[s] += static_cast<int>(stat(12 + s, PlayerGameTO));
  }
  EXPECT_EQ(robbed, (std::array<int, 5>{201, 200, 200, 199, 200}));

  struct Kind {
    const char* text;
    int draws;
  };
  // The draws add up to 1000, so these seven kinds cover the whole range, and a change to one band
  // must be made up by another.
  const std::array<Kind, 7> kinds = {{{"Last0, Cross Court Violation", 51},
                                      {"Last0, Double Dribble", 50},
                                      {"Last0, Offensive Foul. Team Fouls: 1", 200},
                                      {"Last0, Traveling Violation", 100},
                                      {"Last0, Bad pass out of bounds", 300},
                                      {"Last0, Shot Clock Violation", 200},
                                      {"Last0, Offensive 3 seconds violation", 99}}};
  for (const Kind& kind : kinds)
    EXPECT_EQ(count(
                  1000,
                  [&](int k) {
                    script({drawOf(k, 1000)});
                    engine.TurnOverOutcome(0, false, false);
                  },
                  [&] { return app.VarGameText.text() == kind.text; }),
              kind.draws)
        << kind.text;

  auto shotsOf = [&](int id) {
    return count(
        1000,
        [&](int k) {
          script({drawOf(k, 1000)});
          engine.offense(app.Home);
        },
        [&] { return app.PID.num() == id; });
  };
  for (int id = 0; id < 5; ++id) EXPECT_EQ(shotsOf(id), 200) << id;
  set(0, PlayerOffIntensity, 5);
  EXPECT_EQ(shotsOf(0), 272);  // 1.5 of the others' weight: 1.5 / 5.5
  set(0, PlayerOffIntensity, -5);
  EXPECT_EQ(shotsOf(0), 111);  // half of it: 0.5 / 4.5
  // This is 0.2, against 0.4 at full weight, and gives the share above: 0.2 / (4 * 0.4 + 0.2) = 1
  // / 9.
  EXPECT_DOUBLE_EQ(stat(0, PlayerShotWeight), 0.5 * 720 / 60 / 30);
}

}  // namespace
}  // namespace qx::match::testing

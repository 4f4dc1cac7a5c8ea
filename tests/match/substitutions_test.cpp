// The replacement picker, forced and free, and the computer's substitutions.
#include <vector>

#include "match/engine_fixture.h"

namespace qx::match::testing {
namespace {

class Substitutions : public EngineTest {
 protected:
  // The home lineup ids in slot order.
  std::vector<int> home() {
    std::vector<int> ids;
    for (const Value& id : app.Home.items()) ids.push_back(static_cast<int>(id.num()));
    return ids;
  }
  void forced(int id) {
    app.MustSub = true;
    app.TempInGameRosterCPU = &app.Home;
    engine.SubThisPlayerNow(id);
  }
  void free(int id) {
    app.MustSub = false;
    app.TempInGameRosterCPU = &app.Home;
    engine.SubThisPlayerNow(id);
  }
};

TEST_F(Substitutions, ACentreForTheCentreThoughAPowerForwardSitsEarlier) {
  set(5, PlayerPosition, "PF");
  set(6, PlayerPosition, "C");
  forced(0);
  EXPECT_EQ(home(), (std::vector<int>{6, 1, 2, 3, 4, 5, 0, 7, 8, 9, 10, 11}));
  EXPECT_FALSE(app.MustSub.truthy());
}

TEST_F(Substitutions, AnyFitBenchPlayerWhenNoneOfThePositionsIs) {
  // The PG leaving finds no fit PG or SG: the first fit bench player of any position.
  set(8, PlayerInjuryGames, 2);
  set(9, PlayerGameFouls, 6);
  set(5, PlayerInjuryGames, 1);
  forced(4);
  EXPECT_EQ(home()[4], 6);
  EXPECT_EQ(home()[6], 4);
  // Nobody fit at all: he stays.
  for (int slot = 5; slot < PerSide; ++slot) set(home()[slot], PlayerInjuryGames, 1);
  forced(6);
  EXPECT_EQ(home()[4], 6);
}

TEST_F(Substitutions, AForcedCallForABenchPlayerLeavesTheCourtAlone) {
  set(5, PlayerInjuryGames, 3);
  forced(5);
  EXPECT_EQ(home(), (std::vector<int>{0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11}));
}

TEST_F(Substitutions, LateInTheGameTheBigMinutesComeInWhateverTheirEnergy) {
  setAll(PlayerFatigue, 50);
  set(5, PlayerMins, 34);  // the first bench C
  struct Case {
    const char* quarter;
    int mins;
    bool swapped;
  };
  for (const Case& c :
       std::vector<Case>{{"Q4", 6, true}, {"Q4", 7, false}, {"OT", 4, true}, {"Q3", 2, false}}) {
    SetUp();
    setAll(PlayerFatigue, 50);
    set(5, PlayerMins, 34);
    app.gameQuarter = c.quarter;
    app.gameMins = c.mins;
    free(0);
    EXPECT_EQ(home()[0] == 5, c.swapped) << c.quarter << " " << c.mins;
  }
}

TEST_F(Substitutions, NoFreeSwapWhileTheBenchIsTired) {
  for (int id = 5; id < PerSide; ++id) set(id, PlayerFatigue, 90);
  setAll(PlayerMins, 0);  // every starter is considered, and called half of the time
  for (int id = 0; id < 5; ++id) set(id, PlayerFatigue, 40);
  app.gameQuarter = "Q2";
  const std::vector<int> before = home();
  engine.CPUsubs(app.Home, true);
  EXPECT_EQ(home(), before);
}

TEST_F(Substitutions, AFortyEightMinutePlayerStaysOn) {
  setAll(PlayerMins, 48);
  setAll(PlayerFatigue, 10);
  const std::vector<int> before = home();
  const std::size_t left = app.random.scriptedLeft();
  engine.CPUsubs(app.Home, true);
  EXPECT_EQ(home(), before);
  EXPECT_EQ(app.random.scriptedLeft(), left);
}

TEST_F(Substitutions, BigMinutesAreNeverTakenOffLateByTheComputer) {
  // Starters of 36 minutes at 10 energy, a fresh bench, draws that call and swap at once:
  // taken off in Q3, not considered at all late in Q4 or in overtime.
  struct Case {
    const char* quarter;
    int mins;
    bool changed;
  };
  for (const Case& c : std::vector<Case>{{"Q3", 3, true}, {"Q4", 5, false}, {"OT", 4, false}}) {
    SetUp();
    for (int id = 0; id < 5; ++id) set(id, PlayerFatigue, 10);
    app.gameQuarter = c.quarter;
    app.gameMins = c.mins;
    const std::vector<int> before = home();
    scriptMany(0.0, 50);
    engine.CPUsubs(app.Home, true);
    EXPECT_EQ(home() != before, c.changed) << c.quarter;
    EXPECT_EQ(app.random.scriptedLeft() == 50, !c.changed) << c.quarter;
    while (app.random.scriptedLeft() > 0) app.random.next();
  }
}

TEST_F(Substitutions, AWatchedMatchLeavesTheUsersSideToTheUser) {
  mode("Watch");
  userAt(0);
  for (int id = 0; id < 2 * PerSide; ++id)
    if (id % PerSide < 5) set(id, PlayerFatigue, 10);
  app.gameQuarter = "Q3";
  const Value home = app.Home;
  const Value away = app.Away;
  app.NextGamePlay = "rebound";
  scriptMany(0.0, 200);  // no injury; the computer calls the picker at once
  engine.MoveTime();
  EXPECT_TRUE(sameAs(app.Home, home));
  EXPECT_FALSE(sameAs(app.Away, away));
  app.myTimer->reset();
}

TEST_F(Substitutions, WhoFoulsOutStaysOutForTheRestOfThePeriod) {
  // Away's C (Last12) takes his sixth foul on the period's first play and the first bench C
  // takes his place. At the first clock step the computer calls the picker for that C, whose
  // first candidate Last12 would be were he still fit. The period then plays on as drawn.
  set(12, PlayerGameFouls, 5);
  app.gameQuarter = "Q4";  // every player is considered
  app.NextGamePlay = "offense";
  script({drawOf(0, 1000), High, High, High, High, 0.0});  // Last0 shoots, Last12 fouls
  script({0.5, 0.5, 0.5, 0.5});                            // no injury
  script({High, High, High, High, High});                  // the home five stay
  script({0.0, 0.01});  // the away C is called, and the first candidate passes
  engine.NextGamePlayChoice();
  ASSERT_TRUE(app.QuarterTimer->running());
  EXPECT_EQ(stat(12, PlayerGameFouls), 6);
  EXPECT_EQ(stat(12, PlayerGameSeconds), 0);
  for (int slot = 0; slot < 5; ++slot) EXPECT_NE(app.Away[slot].num(), 12) << slot;
}

}  // namespace
}  // namespace qx::match::testing

#include <algorithm>

#include "development_fixture.h"

using namespace qx;
using namespace qx::model;
using namespace qx::people::testing;

namespace {

constexpr double Gain = 0.9999;  // a roll above every threshold
constexpr double Miss = 0.0;

class Traits : public DevelopmentTest {
 protected:
  // A player whose values are set for the case; he rolls only what they allow.
  int AddWith(int team, double fame, double personality, double morale, double energy = 100) {
    const int id = AddPlayer(team);
    put(player(id), PlayerFlashiness, fame);
    put(player(id), PlayerPersonality, personality);
    put(player(id), PlayerMorale, morale);
    put(player(id), PlayerFatigue, energy);
    return id;
  }
  void Step(int id, std::initializer_list<double> draws) {
    Script(draws);
    app.people.ProgressAllTraits(id);
    ExpectAllDrawsTaken();
  }
  bool Active(int id, int trait) { return num(id, trait) > 0; }
};

struct PersonalityCase {
  double personality;
  std::initializer_list<int> gained;
};

TEST_F(Traits, PersonalityAbove90IsNeededForFamilyManAndNiceGuy) {
  // Morale 75, fame 50, energy 100: only the personality decides what may be rolled.
  const PersonalityCase cases[] = {
      {90, {PlayerTraitSigningAutographs, PlayerTraitGenerousWithTime}},
      {90.5,
       {PlayerTraitFamilyMan, PlayerTraitNiceGuy, PlayerTraitSigningAutographs,
        PlayerTraitGenerousWithTime}},
  };
  for (const PersonalityCase& c : cases) {
    SCOPED_TRACE(c.personality);
    const int id = AddWith(Other, 50, c.personality, 75);
    for (std::size_t k = 0; k < c.gained.size(); ++k) app.random.script(Gain);
    app.random.script(Sentinel);
    app.people.ProgressAllTraits(id);
    ExpectAllDrawsTaken();
    for (int trait : PlayerTraits) {
      const bool expected = std::find(c.gained.begin(), c.gained.end(), trait) != c.gained.end();
      EXPECT_EQ(Active(id, trait), expected) << trait;
    }
    EXPECT_EQ(num(id, PlayerActiveTraits), static_cast<double>(c.gained.size()));
    EXPECT_EQ(num(id, PlayerNewTraits), static_cast<double>(c.gained.size()));
  }
}

TEST_F(Traits, AMovieStarActsFor18StepsAtG30AndAGainStartsThemAfresh) {
  // Movie Star and Generous with Time are the two rolls these values allow.
  const int id = AddWith(Other, 61, 61, 80);
  Step(id, {Gain, Miss});
  EXPECT_EQ(num(id, PlayerTraitMovieStar), 18);
  for (int k = 1; k <= 12; ++k) Step(id, {Miss, Miss});
  EXPECT_EQ(num(id, PlayerTraitMovieStar), 6);
  // Gained again while active: counted down, then set afresh, and counted twice.
  Step(id, {Gain, Miss});
  EXPECT_EQ(num(id, PlayerTraitMovieStar), 18);
  EXPECT_EQ(num(id, PlayerActiveTraits), 2);
  for (int k = 1; k <= 17; ++k) Step(id, {Miss, Miss});
  EXPECT_EQ(num(id, PlayerTraitMovieStar), 1);
  EXPECT_EQ(num(id, PlayerActiveTraits), 1);
  // The 18th step is its last: it still acts, then it is gone.
  const double fame = num(id, PlayerFlashiness);
  Step(id, {Miss, Miss});
  EXPECT_EQ(num(id, PlayerTraitMovieStar), 0);
  EXPECT_NEAR(num(id, PlayerFlashiness), fame + 20.0 / 30, 1e-9);
  EXPECT_EQ(num(id, PlayerActiveTraits), 1);
  Step(id, {Miss, Miss});
  EXPECT_EQ(num(id, PlayerActiveTraits), 0);
  EXPECT_EQ(num(id, PlayerNewTraits), 0);
}

TEST_F(Traits, SixCountedTraitsRollNothingButHallOfFameStillComes) {
  const int id = AddWith(Other, 50, 10, 10, 10);
  for (int trait : {PlayerTraitHomeCrowdFighter, PlayerTraitDaddysBoy, PlayerTraitExplosive,
                    PlayerTraitInternationalHero, PlayerTraitGoodLooking, PlayerTraitShowPony})
    put(player(id), trait, 1);
  Value years = Value::emptyList();
  for (int k = 0; k < 13; ++k) years.push(2014 + k);
  put(player(id), PlayerAwardAllStar, years);
  put(player(id), PlayerNewTraits, -1);
  Step(id, {});
  EXPECT_EQ(num(id, PlayerTraitFutureHallOfFame), 1);
  EXPECT_EQ(num(id, PlayerActiveTraits), 7);
  EXPECT_EQ(num(id, PlayerNewTraits), 1);
  // Counted twice from then on, and new again in every step.
  Step(id, {});
  EXPECT_EQ(num(id, PlayerActiveTraits), 8);
  EXPECT_EQ(num(id, PlayerNewTraits), 2);
}

// Five counted traits leave room for one gain: the rolls after it draw nothing.
TEST_F(Traits, TheSixthTraitGainedEndsTheRolls) {
  // Low personality, morale and energy: eleven rolls may be drawn, Cracky and Coach Choker first.
  const int id = AddWith(Other, 50, 10, 10, 10);
  for (int trait : {PlayerTraitDaddysBoy, PlayerTraitExplosive, PlayerTraitInternationalHero,
                    PlayerTraitGoodLooking, PlayerTraitShowPony})
    put(player(id), trait, 1);
  Step(id, {Miss, Gain});
  EXPECT_FALSE(Active(id, PlayerTraitCracky));
  EXPECT_TRUE(Active(id, PlayerTraitCoachChoker));
  EXPECT_FALSE(Active(id, PlayerTraitJerk));
  EXPECT_EQ(num(id, PlayerActiveTraits), 6);
}

TEST_F(Traits, HallOfFameTakesMoreThan12AwardEntries) {
  for (int entries : {12, 13}) {
    SCOPED_TRACE(entries);
    const int id = AddPlayer(Other);
    put(player(id), PlayerAwardMVP, Value{2014, 2015, 2016, 2017, 2018, 2019});
    put(player(id), PlayerAwardAllStar, Value{2014, 2015, 2016, 2017, 2018, 2019});
    if (entries == 13) put(player(id), PlayerAwardFinalsMVP, Value{2016});
    Step(id, {});
    EXPECT_EQ(Active(id, PlayerTraitFutureHallOfFame), entries == 13);
  }
}

TEST_F(Traits, HomeTownHeroNeedsMoreThan156StepsWithTheTeamAtG30) {
  struct Case {
    double stepsBefore;
    std::initializer_list<double> draws;
    bool hero;
  };
  // Passionate for the Team is rolled after more than 96 steps.
  const Case cases[] = {{155, {Miss}, false}, {156, {Gain, Miss}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stepsBefore);
    const int id = AddWith(Other, 50, 60, 85);
    put(player(id), PlayerValue, 75);
    put(player(id), PlayerGamesWithTeam, c.stepsBefore);
    Step(id, c.draws);
    EXPECT_EQ(num(id, PlayerGamesWithTeam), c.stepsBefore + 1);
    EXPECT_EQ(Active(id, PlayerTraitHomeTownHero), c.hero);
    if (c.hero) {
      EXPECT_EQ(num(id, PlayerTraitHomeTownHero), 1);
    }
  }
}

TEST_F(Traits, ATeammateIsBoundedOnlyOnTheSideHisValuesMove) {
  const int id = AddWith(User, 50, 60, 75);
  const int mate = AddWith(User, 150, 99.5, 99);
  // Nice Guy raises the mate's morale to 100 at most; his fame of 150 is not this step's.
  put(player(id), PlayerTraitNiceGuy, 1);
  Step(id, {0.75});
  EXPECT_EQ(num(mate, PlayerMorale), 100);
  EXPECT_EQ(num(mate, PlayerFlashiness), 150);
  EXPECT_EQ(num(mate, PlayerPersonality), 99.5);

  // Team Unrest lowers morale by 100/30 and personality by 1, neither below 0 but neither
  // brought down to 100 either.
  put(player(id), PlayerTraitNiceGuy, 0);
  put(player(id), PlayerTraitTeamUnrest, 1);
  put(player(mate), PlayerMorale, 150);
  put(player(mate), PlayerPersonality, 0.5);
  Step(id, {0.75});
  EXPECT_DOUBLE_EQ(num(mate, PlayerMorale), 150 - 100.0 / 30);
  EXPECT_EQ(num(mate, PlayerPersonality), 0);
  EXPECT_EQ(num(id, PlayerActiveTraits), 1);
}

TEST_F(Traits, ATeammateMayBeThePlayerHimself) {
  const int id = AddWith(User, 50, 70, 75);
  AddWith(User, 50, 60, 75);
  put(player(id), PlayerTraitCourtGeneral, 1);
  put(player(id), PlayerTraitJerk, 4);
  // Jerk lowers his own morale; Court General sets his own modifier. The third draw is the
  // roll of Generous with Time.
  Step(id, {0.25, 0.25, Miss});
  EXPECT_DOUBLE_EQ(num(id, PlayerMorale), 75 - 100.0 / 30);
  EXPECT_EQ(num(id, PlayerPotentialModifier), 100);
  EXPECT_EQ(num(id, PlayerTraitJerk), 3);
}

TEST_F(Traits, PassionateForTheTeamLiftsATeammatesDevelopment) {
  const int id = AddWith(User, 50, 60, 75);
  const int mate = AddWith(User, 50, 60, 75);
  put(player(mate), PlayerPotentialModifier, -100);
  put(player(id), PlayerTraitPassionateForTheTeam, 1);
  Step(id, {0.75});
  EXPECT_EQ(num(mate, PlayerPotentialModifier), 100);
  EXPECT_DOUBLE_EQ(num(mate, PlayerMorale), 75 + 100.0 / 30);
  EXPECT_EQ(num(id, PlayerPotentialModifier), 0);
  EXPECT_EQ(num(id, PlayerTraitPassionateForTheTeam), 1);
}

TEST_F(Traits, AFreeAgentsTeammateEffectsAreSkipped) {
  const int id = AddWith(PlayerFreeAgent, 50, 70, 75);
  for (int trait : {PlayerTraitJerk, PlayerTraitGreatRelations, PlayerTraitNiceGuy,
                    PlayerTraitCourtGeneral, PlayerTraitPassionateForTheTeam})
    put(player(id), trait, 3);
  // No teammate is drawn (the one draw is the roll of Generous with Time): Jerk's own part
  // still acts and the countdowns still run.
  Step(id, {Miss});
  EXPECT_DOUBLE_EQ(num(id, PlayerFlashiness), 50 - 8.0 / 30);
  EXPECT_EQ(num(id, PlayerMorale), 75);
  EXPECT_EQ(num(id, PlayerPotentialModifier), 0);
  EXPECT_EQ(num(id, PlayerTraitJerk), 2);
  EXPECT_EQ(num(id, PlayerTraitGreatRelations), 2);
  EXPECT_EQ(num(id, PlayerTraitNiceGuy), 3);
  EXPECT_EQ(num(id, PlayerActiveTraits), 5);
}

TEST_F(Traits, OwnEffectsActAndTheClosingClampHoldsTheMeters) {
  const int id = AddWith(Other, 99.9, 80, 75, 1);
  put(player(id), PlayerTraitMovieStar, 5);
  put(player(id), PlayerTraitAdultHomeMovieStar, 5);
  put(player(id), PlayerTraitCracky, 5);
  put(player(id), PlayerTraitBiPolar, 5);
  // Bi-Polar moves morale by 0.5 x 40 - 20 = 0; the others by their shares of G. Then Movie
  // Star, Narcoleptic, Signing Autographs and Generous with Time are rolled.
  Step(id, {0.5, Miss, Miss, Miss, Miss});
  EXPECT_EQ(num(id, PlayerFlashiness), 100);
  EXPECT_DOUBLE_EQ(num(id, PlayerPersonality), 80 + 6.0 / 30 - 4.0 / 30 - 7.0 / 30 - 5.0 / 30);
  EXPECT_DOUBLE_EQ(num(id, PlayerFatigue), 1 - 40.0 / 30 + 80.0 / 30);
  EXPECT_EQ(num(id, PlayerMorale), 75);
  EXPECT_EQ(num(id, PlayerPotentialModifier), -100);
  // A morale of 2 swung down by 19.6 ends at 0.
  put(player(id), PlayerMorale, 2);
  Step(id, {0.01, Miss, Miss, Miss, Miss, Miss});
  EXPECT_EQ(num(id, PlayerMorale), 0);
}

TEST_F(Traits, UnsetAndFactoryCountsStartFromZero) {
  for (const Value& start : {Value(), Value(-1)}) {
    const int id = AddWith(Other, 50, 90.5, 75);
    put(player(id), PlayerNewTraits, start);
    put(player(id), PlayerGamesWithTeam, start);
    Step(id, {Gain, Miss, Miss, Miss});
    EXPECT_EQ(num(id, PlayerNewTraits), 1);
    EXPECT_EQ(num(id, PlayerGamesWithTeam), 1);
    EXPECT_EQ(num(id, PlayerTraitFamilyMan), 12);
  }
}

TEST_F(Traits, NoNaNIsStoredForUnsetMeters) {
  const int id = AddPlayer(Other);
  for (int c : {PlayerMorale, PlayerFatigue}) put(player(id), c, Value());
  put(player(id), PlayerPersonality, 95);
  put(player(id), PlayerTraitNarcoleptic, 2);
  app.people.ProgressAllTraits(id);
  for (int c : {PlayerMorale, PlayerPersonality, PlayerFlashiness, PlayerFatigue,
                PlayerPotentialModifier, PlayerGamesWithTeam, PlayerActiveTraits})
    EXPECT_TRUE(cell(player(id), c).isNumber()) << c;
}

}  // namespace

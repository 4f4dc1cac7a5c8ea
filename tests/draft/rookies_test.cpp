/*
 * Checks how rookies are generated, first one at a time with scripted random draws, then as whole
 * classes by the ranges of each rank. The generator tests put a blank record into app.Rookies,
 * queue reals in the order the generator asks for them, and call GererateNewRookies, which fills
 * that record in place. One draw more or less in the generator shifts all that follow, so a script
 * must change together with the order of its steps. FindADad is also run alone on small player
 * lists. The class test queues nothing and relies on the fixed seed.
 */
#include "draft/rookies.h"

#include <gtest/gtest.h>

#include <string>

#include "app/headless_game.h"
#include "model/new_game_fixture.h"
#include "model/player_record.h"
#include "tables/tables.h"

using namespace qx;
using namespace qx::model;

namespace {

double col(const Value& record, int column) {
  return record.at(static_cast<std::size_t>(column)).num();
}
std::string str(const Value& record, int column) {
  return record.at(static_cast<std::size_t>(column)).text();
}

class Rookies : public ::testing::Test {
 protected:
  // Must stay the first member: the two references below are bound into this game, and members are
  // initialised in order of declaration. The fixed seed makes unscripted draws repeat from run to
  // run.
  HeadlessGame game{11};
  FranchiseApp& app = game.app();
  Random& random = app.random;

  void SetUp() override {
    // League and city tables come before any generation: names and fathers are taken from the
    // players, home towns from the tables.
    model::testing::InstallFixtureLeague(app);
    tables::LoadUSACities(app.USCities);
    tables::LoadWorldCities(app.WorldCities);
  }
  // An empty record for rank i, as the class list makes it.
  Value& blank(int i) {
    // A fresh list drops whatever an earlier rookie left at this rank. Columns outside
    // GeneratedZeroFill stay unset, and the checks for unset columns depend on that.
    app.Rookies[static_cast<std::size_t>(i)] = Value::emptyList();
    Value& r = app.Rookies[static_cast<std::size_t>(i)];
    for (int c : GeneratedZeroFill) r[static_cast<std::size_t>(c)] = 0;
    return r;
  }
  // The real that makes R(n) give k.
  static double draw(int k, int n) { return (k + 0.5) / n; }
};

// A centre of rank 0 with every draw scripted, column by column through the generator.
TEST_F(Rookies, ScriptedRookieFollowsEveryStep) {
  blank(0);
  // The order of these reals is the order of the generator's steps. A real added or dropped in the
  // middle gives every later step the wrong draw, which shows up as wrong values far from the
  // cause.
  random.script({0,           // home town row 0
                 0.5,         // morale 50 + 25
                 0,    0,     // First0 Last0
                 0,           // no Daddys Boy
                 0.5,         // defence (80 + 110) / 3
                 0.9,  0.95,  // a centre, and a stretch big
                 0,           // no star
                 0.5,  0.5,  0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5,  // spreads
                 0.5,                        // potential 46 + 16
                 0.3,                        // personality 30, doubled
                 0.5,  0.5,  0.5,            // energy 85, age 22, no young age
                 0.5,                        // second energy
                 0.5,  0.5,                  // 210 cm, 265 pounds
                 0.95, 0.5,                  // an outlier centre: 215 + 9
                 0.97, 0,    0,   0,   0});  // Explosive only
  app.draft.GererateNewRookies(0, "USA");
  // A real left over would mean that a step was skipped.
  EXPECT_EQ(random.scriptedLeft(), 0u);

  const Value& r = app.Rookies.at(0);
  const Value& town = app.USCities.at(0);
  EXPECT_EQ(str(r, PlayerHomeCountry), "USA");
  EXPECT_EQ(str(r, PlayerHomeState), town.at(tables::USCityState).text());
  EXPECT_EQ(str(r, PlayerHomeCity), town.at(tables::USCityName).text());
  EXPECT_EQ(str(r, PlayerFirstName), "First0");
  EXPECT_EQ(str(r, PlayerLastName), "Last0");
  EXPECT_EQ(str(r, PlayerPosition), "C");

  // Some values follow from others. Points are 2 x 9.167 x 0.505 + 3 x 2.5 x 0.35 + 6.25 x 0.67 =
  // 16.07, stored rounded to 16.1. A change to any shot column therefore moves the points too.
  const std::pair<int, double> expected[] = {
      {PlayerSalary, 4.5},
      {PlayerContractYears, 2},
      {PlayerDesire, 75},
      {PlayerExpectation, 72},
      {PlayerMorale, 75},
      {PlayerStatlineGames, 1},
      {PlayerStatlineMinutes, 30},
      {PlayerDefence, 190 / 3.0},
      {PlayerStatlineTO, 2.3},
      {PlayerStatlineFTA, 6.25},
      {PlayerStatlineFTP, 0.67},
      {PlayerStatlineInsideFGA, 110 / 12.0},
      {PlayerStatlineInsideFGP, 0.505},
      {PlayerStatlineTPA, 2.5},
      {PlayerStatlineTPP, 0.35},
      {PlayerStatlineOREB, 1.75},
      {PlayerStatlineDREB, 86 / 12.0},
      {PlayerFastBreak, 47},
      {PlayerStatlineAST, 1.1},
      {PlayerStatlineSTL, 0.4},
      {PlayerStatlineBLK, 1.5},
      {PlayerStaminaRating, 60},
      {PlayerFlashiness, 72},
      {PlayerPotential, 62},
      {PlayerPersonality, 60},
      {PlayerFatigue, 85},
      {PlayerAge, 22},
      {PlayerID, 0},
      {PlayerStatlinePPG, 16.1},
      {PlayerValue, 58.80441666666667},
      {PlayerFatigue2, 85},
      {PlayerTeam, -3},
      {PlayerWeight, 265},
      {PlayerHeightCm, 224},
      {PlayerJerseysSold, 0},
      {PlayerJerseyUnits, 0},
      {PlayerJerseyPrice, 33},
      {PlayerTraitExplosive, 1},
  };
  for (const auto& [column, value] : expected) EXPECT_NEAR(col(r, column), value, 1e-9) << column;
  // 224 cm is 88.2 inches, which is 7 feet 4.
  EXPECT_EQ(str(r, PlayerHeight), "7'4");
  for (int c : {PlayerDefIntensity, PlayerOutsideHotCold, PlayerScoutedValue, PlayerScoutedStats,
                PlayerHighPTS, PlayerPlayoffHighFTA})
    EXPECT_TRUE(sameAs(r.at(static_cast<std::size_t>(c)), 0)) << c;
  // What the generator does not write stays unset: no offer, no draft record, not scouted,
  // none of the traits that were not drawn.
  for (int c : {PlayerOfferTeam, PlayerDraftYear, PlayerDraftRound, PlayerDraftPick,
                PlayerScoutedPotential, PlayerTraitDaddysBoy, PlayerTraitInternationalHero,
                PlayerTraitGoodLooking, PlayerTraitNoShow})
    EXPECT_TRUE(r.at(static_cast<std::size_t>(c)).isUnset()) << c;
}

TEST_F(Rookies, InternationalRookieIsNeverBornInTheUnitedStatesBlock) {
  blank(3);
  // Row 2600 lies in the United States block, so the generator must reject it and draw a second
  // row, 10, which it keeps. The last real is high enough to give the International Hero trait.
  random.script({draw(2600, tables::WorldCityRows), draw(10, tables::WorldCityRows), 0.95});
  app.draft.GererateNewRookies(3, "INT");
  const Value& r = app.Rookies.at(3);
  const Value& city = app.WorldCities.at(10);
  EXPECT_EQ(str(r, PlayerHomeCountry), city.at(tables::WorldCityCountry).text());
  EXPECT_EQ(str(r, PlayerHomeCity), city.at(tables::WorldCityName).text());
  // Empty rather than unset: the origin text shows the country in place of a missing state.
  EXPECT_EQ(str(r, PlayerHomeState), "");
  EXPECT_EQ(col(r, PlayerTraitInternationalHero), 1);
}

TEST_F(Rookies, StarsComeOnlyFromTheSixBestRanks) {
  // With every spread draw 0, a star's inside attempts are 12 + 1.0 for rank 5, a point guard's
  // 6 + 0.9 for rank 6, both then scaled by ten twelfths.
  for (const auto& [rank, attempts] : {std::pair{5, 130 / 12.0}, std::pair{6, 69 / 12.0}}) {
    SCOPED_TRACE(rank);
    blank(rank);
    // Both ranks get the same star draw, so only the rank can explain the difference: 13 x 10 / 12
    // for the star and 6.9 x 10 / 12 for the ordinary guard.
    random.script({0, 0, 0, draw(1, 850), 0, 0, /* PG */ 0.1, /* star */ draw(23, 30)});
    // One real for each of the fourteen spreads. Later steps are left to the seeded generator, as
    // they do not touch the inside attempts.
    for (int k = 0; k < 14; ++k) random.script(0.0);
    app.draft.GererateNewRookies(rank, "USA");
    EXPECT_EQ(str(app.Rookies.at(static_cast<std::size_t>(rank)), PlayerPosition), "PG");
    EXPECT_NEAR(col(app.Rookies.at(static_cast<std::size_t>(rank)), PlayerStatlineInsideFGA),
                attempts, 1e-9);
  }
}

TEST_F(Rookies, DaddysBoyTakesTheVeteransNameThenDiffersFromHisFirstName) {
  // The only player aged 34 to 49 is named First0, which the rookie's first name is too.
  app.players[model::testing::FixtureVeteran][PlayerLastName] = "First0";
  blank(0);
  // The veteran's surname would make the rookie First0 First0, so one more name is drawn. It comes
  // from the first names and replaces the last name, hence First1 below.
  random.script({0, 0, /* First0 */ 0, 0, /* Daddys Boy */ 0.99, /* the veteran */ 0,
                 /* redrawn */ draw(1, 481)});
  app.draft.GererateNewRookies(0, "USA");
  const Value& r = app.Rookies.at(0);
  EXPECT_EQ(str(r, PlayerLastName), "First1");
  EXPECT_EQ(col(r, PlayerTraitDaddysBoy), 1);
  EXPECT_EQ(col(r, PlayerFlashiness), 100);  // 72 + 40, capped
  // Only a lower bound, because the personality draw comes after the scripted ones.
  EXPECT_GE(col(r, PlayerPersonality), 40);
}

TEST_F(Rookies, FindADadDrawsAmongTheAgesThirtyFourToFortyNine) {
  app.players = Value::emptyList();
  // One age on each side of both limits, so a limit moved by a year changes the list of
  // candidates.
  for (int age : {33, 34, 49, 50}) {
    Value p = model::testing::FixturePlayer(static_cast<int>(app.players.size()), -3, age, 0);
    p[PlayerLastName] = "Aged" + std::to_string(age);
    app.players.push(p);
  }
  Value rookie = Value{"Kid", "Before"};
  // With two candidates, 0.2 x 2 picks index 0 and 0.7 x 2 picks index 1. Were 33 let in, the
  // first pick would be Aged33; were 50 let in, the second would be Aged50.
  random.script({0.2, 0.7});
  app.draft.FindADad(rookie);
  EXPECT_EQ(str(rookie, PlayerLastName), "Aged34");
  app.draft.FindADad(rookie);
  EXPECT_EQ(str(rookie, PlayerLastName), "Aged49");
}

TEST_F(Rookies, FindADadWithoutVeteransKeepsTheName) {
  for (Value& p : app.players.items()) p[PlayerAge] = 25;
  Value rookie = Value{"Kid", "Before"};
  // Queued as a probe: it must still be there after the call.
  random.script(0.5);
  app.draft.FindADad(rookie);
  EXPECT_EQ(str(rookie, PlayerLastName), "Before");
  EXPECT_EQ(random.scriptedLeft(), 1u);  // nothing was drawn
}

TEST_F(Rookies, ClassHoldsSeventyRookiesWithTheirRankColumns) {
  int international = 0, total = 0;
  // Twenty classes give 1400 rookies, enough for the share of foreigners checked at the end.
  for (int round = 0; round < 20; ++round) {
    app.draft.CreateRookieList();
    ASSERT_EQ(app.Rookies.size(), 70u);
    for (int i = 0; i < 70; ++i) {
      SCOPED_TRACE(i);
      const Value& r = app.Rookies.at(static_cast<std::size_t>(i));
      ++total;
      EXPECT_EQ(col(r, PlayerID), i);
      EXPECT_EQ(col(r, PlayerTeam), -3);
      EXPECT_EQ(col(r, PlayerContractYears), 2);
      EXPECT_EQ(col(r, PlayerDesire), 75);
      // The line falls to about 0.32 at rank 22. Rank 23 would get 0.13, so the flat 0.28 takes
      // over there.
      EXPECT_DOUBLE_EQ(col(r, PlayerSalary), i <= 22 ? 4.5 - i / 5.26 : 0.28);
      // Rank 44 still gets 72 - 66 = 6; the next would drop to 4.5, below the floor of 5.
      EXPECT_DOUBLE_EQ(col(r, PlayerExpectation), i <= 44 ? 72 - 1.5 * i : 5);
      const double bonus = col(r, PlayerTraitDaddysBoy) == 1 ? 40 : 0;
      // Down to rank 20 flashiness is fixed by rank, 22 at the last. Beyond that it is drawn, so
      // only its upper limit can be checked. The bonus can pass 100 at the top, 72 + 40, hence the
      // cap.
      if (i <= 20)
        EXPECT_DOUBLE_EQ(col(r, PlayerFlashiness), std::min(72 - 2.5 * i + bonus, 100.0));
      else
        EXPECT_LT(col(r, PlayerFlashiness), 20 + bonus);
      // The range slides down by a fifth of a point a rank: 16 to 108 for the first rookie, 2.2 to
      // 94.2 for the last.
      EXPECT_GE(col(r, PlayerPotential), 16 - i / 5.0);
      EXPECT_LE(col(r, PlayerPotential), 108 - i / 5.0);
      EXPECT_GE(col(r, PlayerAge), 17);
      EXPECT_LE(col(r, PlayerAge), 24);
      EXPECT_NE(str(r, PlayerFirstName), str(r, PlayerLastName));
      EXPECT_FALSE(r.at(PlayerFirstName).isUnset());
      if (str(r, PlayerHomeCountry) == "USA") {
        EXPECT_NE(str(r, PlayerHomeState), "");
      } else {
        ++international;
        // The world table spells the country out, while home-grown rookies carry "USA". Finding
        // the long form would mean that a row of the excluded block got through.
        EXPECT_NE(str(r, PlayerHomeCountry), "United States of America");
        EXPECT_EQ(str(r, PlayerHomeState), "");
      }
    }
  }
  const double share = static_cast<double>(international) / total;
  // At a share of 13 per cent, 1400 rookies give a standard deviation of about 0.9 points, so the
  // band leaves some three deviations on each side.
  EXPECT_GT(share, 0.10);
  EXPECT_LT(share, 0.16);
}

}  // namespace

/*
 * Checks the rules on a player's contract offers, scouting flags, perks, training load and rookie
 * mark. Each test starts from a plain record, overwrites the columns in question and asks the
 * function under test for its answer. Unset cells recur throughout, because they must count as no
 * offer, no revealed flag, no active perk and no rookie year.
 */
#include "model/player_market.h"

#include <gtest/gtest.h>

#include "model/player_record.h"
#include "model/record_fixtures.h"

namespace qx::model {
namespace {

using testing::PlainPlayer;
using testing::put;

Value WithOffer(double salary, double years, Value team) {
  Value p = PlainPlayer();
  put(p, PlayerOfferSalary, salary);
  put(p, PlayerOfferYears, years);
  put(p, PlayerOfferTeam, std::move(team));
  return p;
}

// Worth is salary x (1 + years / 15): 3 over 5 years gives 3 x 4/3 = 4, and 7.5 over 3 years gives
// 7.5 x 1.2 = 9.
TEST(StandingOffer, WorthGrowsWithTheYears) {
  EXPECT_DOUBLE_EQ(OfferWorth(3, 0), 3);
  EXPECT_DOUBLE_EQ(OfferWorth(3, 5), 4);
  EXPECT_DOUBLE_EQ(StandingOfferWorth(WithOffer(7.5, 3, 2)), 9);
}

TEST(StandingOffer, StandsWhileTheTeamIsAboveMinusOne) {
  EXPECT_TRUE(OfferStands(WithOffer(1, 1, 0)));
  EXPECT_TRUE(OfferStands(WithOffer(1, 1, 30)));
  EXPECT_FALSE(OfferStands(WithOffer(1, 1, -1)));
  EXPECT_FALSE(OfferStands(WithOffer(1, 1, Value())));
}

TEST(StandingOffer, ANewOfferWinsOnlyAboveSixteenFifteenths) {
  // Standing worth 7.5 x 1.2 = 9; the bar is 9.6.
  const Value p = WithOffer(7.5, 3, 4);
  struct Case {
    double salary;
    double years;
    bool replaces;
  };
  // Offers are compared by worth, not by salary: 8 over 3 years is worth 9.6, exactly the bar, and
  // is refused, while 8.1 over 3 years is worth 9.72 and wins.
  for (Case c : {Case{9.6, 0, false},
                 {9.61, 0, true},
                 {8, 3, false},
                 {8.1, 3, true},
                 {7.5, 3, false},
                 {9, 0, false},
                 {20, 1, true}}) {
    SCOPED_TRACE(c.salary);
    EXPECT_EQ(OfferReplacesStanding(p, c.salary, c.years), c.replaces);
  }
  // With no offer standing, whatever is on record does not count.
  EXPECT_TRUE(OfferReplacesStanding(WithOffer(7.5, 3, -1), 0.28, 1));
  EXPECT_TRUE(OfferReplacesStanding(WithOffer(7.5, 3, Value()), 0.28, 1));
}

TEST(ScoutingFlags, RevealedOnlyAtOne) {
  Value p = PlainPlayer();
  for (int c : PlayerScoutFlags) put(p, c, 0);
  EXPECT_EQ(ScoutedRatingsCount(p), 0);
  for (int c = PlayerScoutedExpectation; c <= PlayerScoutedFastBreak; ++c) put(p, c, 1);
  put(p, PlayerScoutedValue, 1);  // not one of the seventeen
  EXPECT_EQ(ScoutedRatingsCount(p), 14);
  EXPECT_GT(ScoutedRatingsCount(p), ScoutedCountForValue);
  put(p, PlayerScoutedPotential, 1);
  EXPECT_TRUE(ScoutFlagRevealed(p, PlayerScoutedPotential));
  // Text or an unset cell in place of the number 1 leaves the flag unrevealed.
  put(p, PlayerScoutedPotential, "Boston");
  EXPECT_FALSE(ScoutFlagRevealed(p, PlayerScoutedPotential));
  put(p, PlayerScoutedPotential, Value());
  EXPECT_FALSE(ScoutFlagRevealed(p, PlayerScoutedPotential));
}

TEST(PerksAndTraits, ActiveOnlyAboveZero) {
  Value p = PlainPlayer();
  EXPECT_FALSE(ColumnActive(p, PlayerPerkExtraRest));  // unset
  for (double v : {-1.0, 0.0}) {
    put(p, PlayerPerkExtraRest, v);
    EXPECT_FALSE(ColumnActive(p, PlayerPerkExtraRest));
  }
  put(p, PlayerPerkExtraRest, 6);
  EXPECT_TRUE(ColumnActive(p, PlayerPerkExtraRest));
}

TEST(Training, LoadIsTheSumOfFourteenLevels) {
  Value p = PlainPlayer();
  for (int c : PlayerAllTrainingLevels) put(p, c, PlayerTrainingNormalLevel);
  EXPECT_DOUBLE_EQ(TrainingLoadOf(p), PlayerTrainingNormalLoad);
  put(p, PlayerTrainingFlashiness, 5);  // not counted
  // One level goes from normal to 5 and the sum becomes 31 = 13 x 2 + 5, so the normal level is 2
  // and the normal load 28.
  put(p, PlayerTrainingPassing, 5);
  EXPECT_DOUBLE_EQ(TrainingLoadOf(p), 31);
  EXPECT_EQ(PlayerFormPassing + PlayerTrainingFromForm, PlayerTrainingPassing);
}

TEST(RookieMark, DraftedTheYearBefore) {
  Value p = PlainPlayer();
  put(p, PlayerDraftYear, FactoryRookieDraftYear);
  EXPECT_TRUE(IsRookieIn(p, 2014));
  // The mark lasts one season: the draft year must be exactly the year before the one asked about.
  EXPECT_FALSE(IsRookieIn(p, 2015));
  put(p, PlayerDraftYear, Value());
  EXPECT_FALSE(IsRookieIn(p, 2014));
}

}  // namespace
}  // namespace qx::model

// The trait badges of the Stats page and the card a held badge shows.
#include <gtest/gtest.h>

#include "people/profile/profile_fixture.h"

namespace qx::profiletest {
namespace {

using namespace model;

// Every test starts with the profile of row 0 open and three live traits on that player. A fourth
// trait stands at 0 and must give no badge.
class ProfileTraitBadges : public ProfileTest {
 protected:
  void SetUp() override {
    // The traits are written before the row is opened, since the badges are made when the Stats
    // page is drawn.
    Value& p = player(rowPlayer(0));
    p[PlayerTraitFutureHallOfFame] = 1;
    p[PlayerTraitExplosive] = 1;
    p[PlayerTraitMovieStar] = 0;  // run out
    p[PlayerTraitAdultHomeMovieStar] = 3;
    openRow(0);
  }
  std::string badge(int k) { return game.textOf("ArrayDisp3[" + std::to_string(k) + "]/Info"); }
  // Being on the stage is part of the test, so a card that is still held but no longer displayed
  // does not count as up.
  bool cardUp() { return app.SplashPage4 && app.stage.contains(app.SplashPage4.get()); }
};

// The expected order is that of the trait columns, not the order in which SetUp wrote them: HF was
// set first and comes last.
TEST_F(ProfileTraitBadges, ActiveTraitsShowInColumnOrderSideBySide) {
  ASSERT_EQ(app.ArrayDisp3.size(), 3u);
  EXPECT_EQ(badge(0), "XX");
  EXPECT_EQ(badge(1), "EX");
  EXPECT_EQ(badge(2), "HF");
  EXPECT_LT(app.ArrayDisp3[1]->x, app.ArrayDisp3[2]->x);
  EXPECT_EQ(app.ArrayDisp3[1]->y, app.ArrayDisp3[2]->y);
  // The button carries its trait's column in Ident, the same kind of number that fncShowTraits
  // takes.
  EXPECT_EQ(num(app.ArrayDisp3[1]->child("Btn").get("Ident")), PlayerTraitExplosive);
  EXPECT_TRUE(app.ArrayDisp3[1]->glow);
}

TEST_F(ProfileTraitBadges, HoldingABadgeShowsItsCardAndLiftingTheFingerHidesIt) {
  game.press("ArrayDisp3[0]/Btn");
  ASSERT_TRUE(cardUp());
  EXPECT_EQ(game.textOf("SplashPage4/Title"), "Adult Home Movie Star");
  EXPECT_EQ(game.textOf("SplashPage4/Cause"), "Low Personality, High Fame");
  EXPECT_EQ(game.textOf("SplashPage4/Info"),
            "This player has made a home movie that has become public. While this may increase "
            "his fame in the public eye his considered. ");
  EXPECT_EQ(game.textOf("SplashPage4/Effect"), "++Fame, -Personality, -Fatigue");
  EXPECT_EQ(game.textOf("SplashPage4/Lasts"), "Limited amount of games");
  game.release("ArrayDisp3[0]/Btn");
  EXPECT_FALSE(cardUp());
  // A release with no card open changes nothing.
  game.release("ArrayDisp3[2]/Btn");
  EXPECT_FALSE(cardUp());
}

// The card opens while the finger is still down. If it covered the badge, the release would land
// on the card and not on the button that has to hide it.
TEST_F(ProfileTraitBadges, TheCardLeavesTheHeldBadgeUncovered) {
  for (const display::ElementPtr& badge : app.ArrayDisp3) {
    // The point is halfway across the badge and one pixel above its lower edge.
    const double x = badge->x + badge->width / 2, y = badge->y + badge->height - 1;
    app.stage.fingerDown(x, y);
    ASSERT_TRUE(cardUp());
    EXPECT_EQ(app.stage.hitTest(x, y), &badge->child("Btn"));
    app.stage.fingerUp(x, y);
    EXPECT_FALSE(cardUp());
  }
}

// Two cards are asked for with no release between them. Counting the symbol among the root's
// children finds a first card left behind, which SplashPage4 alone would not show.
TEST_F(ProfileTraitBadges, ASecondBadgeLeavesOneCardItsOwn) {
  app.people.profile.fncShowTraits(PlayerTraitExplosive);
  app.people.profile.fncShowTraits(PlayerTraitFutureHallOfFame);
  int cards = 0;
  for (const auto& e : app.stage.root().children()) cards += e->symbol == "TraitInfoMC";
  EXPECT_EQ(cards, 1);
  EXPECT_EQ(game.textOf("SplashPage4/Title"), "Future Hall Of Fame");
  EXPECT_EQ(game.textOf("SplashPage4/Lasts"), "Forever");
}

// ArrayDisp3 also holds the bars of the Form tab, so the badges must be gone when the page changes
// and be built anew on the way back.
TEST_F(ProfileTraitBadges, OtherTabsAndCycleStepsTakeBadgesAndCardAway) {
  app.people.profile.fncShowTraits(PlayerTraitExplosive);
  game.tap("PlayerBio/Btn2");
  EXPECT_TRUE(app.ArrayDisp3.empty());
  EXPECT_FALSE(cardUp());
  game.tap("PlayerBio/Btn1");
  EXPECT_EQ(app.ArrayDisp3.size(), 3u);
  // The next player holds no trait: no badge.
  game.tap("PlayerBio/Stats/CyclePlayersPlus");
  EXPECT_TRUE(app.ArrayDisp3.empty());
  game.tap("PlayerBio/Stats/CyclePlayersMinus");
  EXPECT_EQ(app.ArrayDisp3.size(), 3u);
  closeOnBackdrop();
  EXPECT_TRUE(app.ArrayDisp3.empty());
}

}  // namespace
}  // namespace qx::profiletest

// The player profile opened from the hub's roster as a player would: every row opens its
// player, the tabs switch pages, the cycle buttons walk the list, and the backdrop or Close closes
// it.
#include <gtest/gtest.h>

#include "model/team_record.h"
#include "people/profile/profile_fixture.h"

namespace qx::profiletest {
namespace {

using namespace model;

std::string fullName(const Value& p) {
  return p.at(PlayerFirstName).text() + " " + p.at(PlayerLastName).text();
}

TEST_F(ProfileTest, EveryRosterRowOpensItsPlayerAndTheBackdropClosesIt) {
  const int n = static_cast<int>(app.ArrayDisp1.size());
  ASSERT_GE(n, 9);
  for (int k = 0; k < 9; ++k) {  // the rows a finger reaches without scrolling
    openRow(k);
    ASSERT_TRUE(open()) << "row " << k;
    EXPECT_EQ(num(app.TappedRow), k);
    EXPECT_EQ(text("Name"), fullName(player(rowPlayer(k))));
    // A release on the card closes nothing; one on the backdrop closes the profile.
    game.tap("PlayerBio/Name");
    EXPECT_TRUE(open());
    closeOnBackdrop();
    EXPECT_FALSE(open()) << "row " << k;
  }
  // The list beneath was not redrawn and answers taps again through its fresh touch area.
  EXPECT_EQ(static_cast<int>(app.ArrayDisp1.size()), n);
  EXPECT_TRUE(app.stage.contains(app.varDragListen.get()));
  openRow(2);
  EXPECT_TRUE(open());
}

TEST_F(ProfileTest, CloseClosesTheProfileAndTheListAnswersAgain) {
  openRow(3);
  ASSERT_TRUE(open());
  game.tap("PlayerBio/Close");
  EXPECT_FALSE(open());
  openRow(4);
  ASSERT_TRUE(open());
  EXPECT_EQ(num(app.TappedRow), 4);
}

TEST_F(ProfileTest, TheSecondTapOfADoubleTapOnARowMeetsNothing) {
  for (int k = 0; k < 9; ++k) {
    const display::Element& row = *app.ArrayDisp1[static_cast<std::size_t>(k)];
    for (double x = row.x + 4; x < row.x + row.width; x += 50)
      for (double y : {row.y + 4, row.y + row.height - 4}) {
        game.tapAt(x, y);
        ASSERT_TRUE(open());
        for (const display::Element* e = app.stage.hitTest(x, y); e; e = e->parent())
          EXPECT_FALSE(e->hasHandlers()) << "row " << k << " at " << x << ", " << y;
        closeOnBackdrop();
      }
  }
}

TEST_F(ProfileTest, ThePlusButtonWalksToTheLastRowAndWrapsBothWays) {
  const int n = static_cast<int>(app.ArrayDisp1.size());
  openRow(0);
  game.tap("PlayerBio/Stats/CyclePlayersMinus");
  EXPECT_EQ(num(app.TappedRow), n - 1);
  EXPECT_EQ(text("Name"), fullName(player(rowPlayer(n - 1))));
  game.tap("PlayerBio/Stats/CyclePlayersPlus");
  EXPECT_EQ(num(app.TappedRow), 0);
  for (int k = 1; k < n; ++k) {
    game.tap("PlayerBio/Stats/CyclePlayersPlus");
    EXPECT_TRUE(sameAs(app.PID, app.ArrayDisp1[static_cast<std::size_t>(k)]->get("Ident")));
    EXPECT_EQ(text("Name"), fullName(player(rowPlayer(k))));
  }
  game.tap("PlayerBio/Stats/CyclePlayersPlus");
  EXPECT_EQ(num(app.TappedRow), 0);
}

TEST_F(ProfileTest, EachTabShowsItsPageAndGlowsAlone) {
  openRow(0);
  const char* marks[] = {"StatsBtn", "PerksBtn", "FormBtn", "CareerBtn", "ContractBtn"};
  const char* pages[] = {"Stats", "Perks", "Form", "Career", "SignOrDrop"};
  auto expectTab = [&](int tab) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(bio(marks[i]).glow, i == tab) << marks[i];
      EXPECT_EQ(shown(pages[i]), i == tab) << pages[i];
    }
    EXPECT_FALSE(shown("ContractPage"));
  };
  expectTab(0);
  for (int tab : {1, 2, 3, 4, 0, 2}) {
    game.tap("PlayerBio/Btn" + std::to_string(tab + 1));
    expectTab(tab);
  }
  // The form bars and career rows go with a tab change.
  game.tap("PlayerBio/Btn3");
  EXPECT_FALSE(app.ArrayDisp3.empty());
  game.tap("PlayerBio/Btn2");
  EXPECT_TRUE(app.ArrayDisp3.empty());
}

TEST_F(ProfileTest, TheContractTabOffersRenewalToOwnPlayersUnderContractAndAnOfferToOthers) {
  openRow(0);
  game.tap("PlayerBio/Btn5");
  EXPECT_TRUE(shown("SignOrDrop"));
  EXPECT_FALSE(shown("ContractPage"));
  closeOnBackdrop();

  shownPlayer()[PlayerContractYears] = 0;  // an expiring contract
  openRow(0);
  game.tap("PlayerBio/Btn5");
  EXPECT_FALSE(shown("SignOrDrop"));
  EXPECT_TRUE(shown("ContractPage"));
  // The Contract tab leaves the other contract page as it stands.
  bio("SignOrDrop").visible = true;
  game.tap("PlayerBio/Btn5");
  EXPECT_TRUE(shown("SignOrDrop"));
  EXPECT_TRUE(shown("ContractPage"));
  closeOnBackdrop();

  openPlayer(freeAgent());
  game.tap("PlayerBio/Btn5");
  EXPECT_TRUE(shown("ContractPage"));
  EXPECT_FALSE(shown("SignOrDrop"));
}

TEST_F(ProfileTest, PerksAndTrainingAreOfferedForTheUsersOwnPlayersOnly) {
  // An injury-reserve player is the user's own.
  Value& list = app.Roster[static_cast<std::size_t>(userTeam())];
  const int reserve = freeAgent();
  list[static_cast<std::size_t>(RosterIRSlots.first)] = reserve;
  openPlayer(reserve);
  EXPECT_TRUE(shown("Btn2"));
  EXPECT_TRUE(shown("Form/Btn2"));
  EXPECT_TRUE(shown("Form/minus"));
  closeOnBackdrop();

  openPlayer(model::rosterIds(app.FreeAgents).at(1));
  EXPECT_FALSE(shown("Btn2"));
  EXPECT_FALSE(shown("Form/Btn2"));
  EXPECT_FALSE(shown("Form/minus"));
  // Another club's player neither.
  closeOnBackdrop();
  openPlayer(model::rosterIds(app.Roster.at((userTeam() + 1) % 30)).at(0));
  EXPECT_FALSE(shown("Btn2"));
}

TEST_F(ProfileTest, ACycleStepPutsTheFormTabBackOnItsFirstSkill) {
  openRow(0);
  game.tap("PlayerBio/Btn3");
  game.tap("PlayerBio/Form/Btn1");
  EXPECT_EQ(text("Form/Stats"), "Outside Shot Attempts");
  game.tap("PlayerBio/Btn1");
  game.tap("PlayerBio/Stats/CyclePlayersPlus");
  EXPECT_EQ(app.FormStat, PlayerFormInsideShotAttempts);
  game.tap("PlayerBio/Btn3");
  EXPECT_EQ(text("Form/Stats"), "Inside Shot Attempts");
}

TEST_F(ProfileTest, OpeningAProfileCountsHisNewTraitsAsSeen) {
  player(rowPlayer(1))[PlayerNewTraits] = 1;
  openRow(1);
  closeOnBackdrop();
  EXPECT_EQ(num(player(rowPlayer(1)).at(PlayerNewTraits)), 0);
}

}  // namespace
}  // namespace qx::profiletest

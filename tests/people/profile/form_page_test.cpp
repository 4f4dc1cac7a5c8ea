// The Form page: the skill on show, its graph, its first value and change, and the training.
#include <gtest/gtest.h>

#include "people/profile/profile_fixture.h"

namespace qx::profiletest {
namespace {

using namespace model;

class ProfileForm : public ProfileTest {
 protected:
  void SetUp() override { openRow(0); }
  void showForm() { game.tap("PlayerBio/Btn3"); }
  // The list behind the skill the page opens on. It is a reference into the record, so a test can
  // replace the history and call showForm again to see the result.
  Value& history() { return shownPlayer()[PlayerFormInsideShotAttempts]; }
  // Writes the levels alone and leaves the stored load stale; the tests rely on the next button
  // press adding the load up again from the levels.
  void setLevels(double level) {
    for (int c : PlayerTrainingLevels) shownPlayer()[static_cast<std::size_t>(c)] = level;
  }
};

TEST_F(ProfileForm, TheLoadsEnergyEffectAndTheTrainingLevel) {
  showForm();
  EXPECT_EQ(text("Form/Disp"), "+0");
  EXPECT_EQ(text("Form/Level"), "2");
  EXPECT_EQ(text("Form/Training"), "Normal Level Training");
  game.tap("PlayerBio/Form/Btn2");
  EXPECT_EQ(text("Form/Level"), "3");
  EXPECT_EQ(text("Form/Training"), "High Level Training");
  // The figure is 28 less the load: 29 gives -1, and 27 after two steps down gives +1.
  EXPECT_EQ(text("Form/Disp"), "-1");
  EXPECT_EQ(num(shownPlayer().at(PlayerTrainingTotal)), 29);
  game.tap("PlayerBio/Form/minus");
  game.tap("PlayerBio/Form/minus");
  EXPECT_EQ(text("Form/Disp"), "+1");
  // Thirteen skills at 0 and one at 5.
  setLevels(0);
  shownPlayer()[PlayerTrainingInsideShotAttempts] = 4;
  game.tap("PlayerBio/Form/Btn2");
  // The load is now 5, and 28 - 5 = 23. Had the stored load merely been counted up from 27, this
  // would read +0.
  EXPECT_EQ(text("Form/Disp"), "+23");
  // Level 5 is the top, so this press changes nothing.
  game.tap("PlayerBio/Form/Btn2");
  EXPECT_EQ(text("Form/Level"), "5");
  game.tap("PlayerBio/Form/minus");
  // Seven presses in all from level 5, two more than needed, show that the level stops at 0.
  for (int k = 0; k < 6; ++k) game.tap("PlayerBio/Form/minus");
  EXPECT_EQ(text("Form/Level"), "0");
  EXPECT_EQ(text("Form/Training"), "Not Training");
}

TEST_F(ProfileForm, ARaiseFrom37IsAllowedAndOneAt38Refused) {
  setLevels(3);  // 42 ...
  for (int c : {PlayerTrainingPassing, PlayerTrainingSteals, PlayerTrainingBlocks,
                PlayerTrainingStamina, PlayerTrainingDefence})
    shownPlayer()[static_cast<std::size_t>(c)] = 2;  // ... less 5: 37
  showForm();
  game.tap("PlayerBio/Form/Btn2");
  EXPECT_EQ(num(shownPlayer().at(PlayerTrainingTotal)), 38);
  EXPECT_EQ(text("Form/Level"), "4");
  // The load stands at 38, so the raise is refused although the skill itself is only at 4.
  // Stepping down to 37 makes room for one raise again.
  game.tap("PlayerBio/Form/Btn2");
  EXPECT_EQ(text("Form/Level"), "4");
  EXPECT_EQ(num(shownPlayer().at(PlayerTrainingTotal)), 38);
  game.tap("PlayerBio/Form/minus");
  game.tap("PlayerBio/Form/Btn2");
  EXPECT_EQ(text("Form/Level"), "4");
}

TEST_F(ProfileForm, TheSkillButtonsWrap) {
  showForm();
  // Stepping back from the first skill lands on the last one, and the step forward returns to the
  // first. FormStat holds the column of the skill on show.
  game.tap("PlayerBio/Form/minus1");
  EXPECT_EQ(text("Form/Stats"), "Ball Security");
  EXPECT_EQ(app.FormStat, PlayerFormBallSecurity);
  game.tap("PlayerBio/Form/Btn1");
  EXPECT_EQ(text("Form/Stats"), "Inside Shot Attempts");
}

TEST_F(ProfileForm, ASingleEntryShowsNoChangeAndAFirstEntryAbove100IsCappedForGood) {
  history() = Value{104.2};
  showForm();
  EXPECT_EQ(text("Form/Disp1"), "100.0");  // set again once capped
  EXPECT_EQ(text("Form/Disp3"), "0.0");
  EXPECT_EQ(text("Form/Rating"), "100");
  // The cap is written into the player's stored history, not just applied to the text.
  EXPECT_EQ(num(history().at(0)), 100);

  history() = Value{104.2, 99.6};
  showForm();
  // The first value is still drawn as it was before the cap, while the change already uses the
  // capped one: 99.6 - 100 = -0.4. The second showForm below then reads 100.0.
  EXPECT_EQ(text("Form/Disp1"), "104.2");
  EXPECT_EQ(text("Form/Disp3"), "-0.4");
  EXPECT_EQ(bio("Form/Disp3").textColour(), 0xFF0000u);
  EXPECT_EQ(text("Form/Rating"), "100");
  EXPECT_DOUBLE_EQ(bio("Form/Bar1").width, 3 * 99.6);
  showForm();
  EXPECT_EQ(text("Form/Disp1"), "100.0");

  history() = Value{90, 95, 101};
  showForm();
  // The last entry counts as 100 at most, so the change is 100 - 90 = 10 and not 11.
  EXPECT_EQ(text("Form/Disp3"), "+10.0");
  EXPECT_EQ(bio("Form/Disp3").textColour(), 0x006600u);
}

TEST_F(ProfileForm, TheGraphHasOneBarAnEntryOnTheBaseline) {
  app.GameVariables[gv::SeasonLength] = 80;
  Value entries = Value::emptyList();
  for (int k = 0; k < 20; ++k) entries.push(40 + k);
  entries.push(120);
  history() = entries;
  showForm();
  ASSERT_EQ(app.ArrayDisp3.size(), 21u);
  const display::Element& bar = *app.ArrayDisp3[2];
  EXPECT_EQ(bar.symbol, "PlayerBar");
  EXPECT_DOUBLE_EQ(bar.width, 450.0 / 80);
  EXPECT_DOUBLE_EQ(bar.x, 500 + 2 * 450.0 / 80);
  // Bar 2 stands for the entry 42 at 3.5 per point, so it is 147 high and its top lies at 388. The
  // entry of 120 is held to 100 points, hence 350.
  EXPECT_DOUBLE_EQ(bar.height, 42 * 3.5);
  EXPECT_DOUBLE_EQ(bar.y + bar.height, 535);
  EXPECT_DOUBLE_EQ(bar.alpha, 0.7);
  EXPECT_DOUBLE_EQ(app.ArrayDisp3[20]->height, 350);
}

TEST_F(ProfileForm, APlayerWithoutHistoriesShowsNoOtherPlayersSkill) {
  showForm();
  // The first player must have bars, or the empty graph below would not prove that they were
  // cleared.
  ASSERT_FALSE(app.ArrayDisp3.empty());
  closeOnBackdrop();
  // A drafted rookie: no histories, no levels, no load yet.
  Value& rookie = player(rowPlayer(1));
  for (int c : PlayerDevelopedForms) rookie[static_cast<std::size_t>(c)] = Value();
  for (int c : PlayerTrainingLevels) rookie[static_cast<std::size_t>(c)] = Value();
  rookie[PlayerTrainingTotal] = Value();
  openRow(1);
  showForm();
  EXPECT_TRUE(app.ArrayDisp3.empty());
  EXPECT_EQ(text("Form/Stats"), "Inside Shot Attempts");
  EXPECT_EQ(text("Form/Rating"), "--");
  EXPECT_EQ(text("Form/Disp1"), "--");
  EXPECT_EQ(text("Form/Disp3"), "--");
  EXPECT_EQ(bio("Form/Bar1").width, 0);
  // An unset level is shown as 2 and an unset load counts as 28, so the first raise stores 3 and
  // 29.
  EXPECT_EQ(text("Form/Level"), "2");
  EXPECT_EQ(text("Form/Disp"), "+0");
  game.tap("PlayerBio/Form/Btn2");
  EXPECT_EQ(num(rookie.at(PlayerTrainingInsideShotAttempts)), 3);
  EXPECT_EQ(num(rookie.at(PlayerTrainingTotal)), 29);
}

}  // namespace
}  // namespace qx::profiletest

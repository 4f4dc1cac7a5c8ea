/*
 * Checks how a player's form histories are seeded from his statline. A test puts records straight
 * into app.players, calls setFormStats with an index or SetAllPlayersFormStats for the whole list,
 * and reads the same records back. Seeding leaves one computed entry in a form list, sets the
 * training levels to 2 and the training load to 28, and keeps the statline as it was.
 */
#include <gtest/gtest.h>

#include "app/headless_game.h"
#include "model/player_record.h"
#include "model/record_fixtures.h"

using namespace qx;
using namespace qx::model;

namespace {

const Value& cell(const Value& record, int column) {
  return record.at(static_cast<std::size_t>(column));
}

class FormStats : public ::testing::Test {
 protected:
  HeadlessGame game{3};
  FranchiseApp& app = game.app();
};

TEST_F(FormStats, SeedsEveryListFromTheStatlineAndResetsTraining) {
  Value p = model::testing::PlainPlayer();
  // Three old entries stand here so that the size check below proves replacement, not appending:
  // the list must end with one value, 4 / 30 * 327 = 43.6.
  p[PlayerFormPassing] = Value{40, 41, 43};
  p[PlayerTrainingPassing] = 5;
  p[PlayerTrainingFlashiness] = 0;
  // The load starts at 31, so the 28 expected below can only come from the reset.
  p[PlayerTrainingTotal] = 31;
  app.players = Value(List{p});
  app.people.setFormStats(0);

  // The plain statline: 10 games of 30 minutes, 100 inside and 20 outside attempts at 0.5,
  // 40 free throws at 0.75, 2 + 5 rebounds, 4 assists, 1 steal, 0.5 blocks, 2 turnovers.
  const std::pair<int, double> seeds[] = {
      {PlayerFormInsideShotAttempts, 60},
      {PlayerFormOutsideShotAttempts, 30},
      {PlayerFormInsideShotAccuracy, 73},
      {PlayerFormOutsideShotAccuracy, 105},
      {PlayerFormOffensiveRebounding, 40},
      {PlayerFormDefensiveRebounding, 5 / 30.0 * 250},
      {PlayerFormPassing, 4 / 30.0 * 327},
      {PlayerFormSteals, 37.5},
      {PlayerFormBlocks, 18.75},
      {PlayerFormStamina, 60},
      {PlayerFormDefence, 50},
      {PlayerFormFastBreak, 30},
      {PlayerFormFreeThrows, 75},
      {PlayerFormBallSecurity, 38},
      {PlayerFormFlashiness, 50},
      {PlayerFormPotential, 70},
      {PlayerFormDrawFouls, 48},
  };
  const Value& seeded = app.players.at(0);
  for (const auto& [column, seed] : seeds) {
    SCOPED_TRACE(column);
    // A wrong size ends the test here, because the next line reads entry 0.
    ASSERT_EQ(cell(seeded, column).size(), 1u);
    EXPECT_NEAR(cell(seeded, column).at(0).num(), seed, 1e-9);
  }
  for (int c : PlayerAllTrainingLevels) EXPECT_TRUE(sameAs(cell(seeded, c), 2)) << c;
  EXPECT_TRUE(sameAs(cell(seeded, PlayerTrainingTotal), 28));
  // Nothing else is written: the unused columns stay unset and the statline is unchanged.
  for (int c :
       {static_cast<int>(PlayerUnused226), 242, 243, 244, static_cast<int>(PlayerJoinedDraft)})
    EXPECT_TRUE(cell(seeded, c).isUnset()) << c;
  for (int c = 0; c <= PlayerExpectation; ++c)
    EXPECT_TRUE(sameAs(cell(seeded, c), cell(p, c))) << c;
}

TEST_F(FormStats, AllPlayersAreSeededWhateverTheirTeam) {
  app.players = Value::emptyList();
  // One real team is mixed with the codes of players on no roster; none of these values may keep a
  // player from being seeded.
  for (int team :
       {3, PlayerFreeAgent, PlayerRetiredThisOffSeason, PlayerOutOfLeague, PlayerJoinedStaff}) {
    Value p = model::testing::PlainPlayer();
    p[PlayerTeam] = team;
    p[PlayerID] = static_cast<int>(app.players.size());
    app.players.push(p);
  }
  app.people.SetAllPlayersFormStats();
  for (const Value& p : app.players.items()) {
    EXPECT_EQ(cell(p, PlayerFormInsideShotAttempts).size(), 1u);
    EXPECT_EQ(cell(p, PlayerTrainingTotal).num(), 28);
  }
}

TEST_F(FormStats, IndexOutsideThePlayersDoesNothing) {
  app.players = Value(List{model::testing::PlainPlayer()});
  // With one player, 0 is the sole valid index: 1 lies just past the end and -1 below it, and
  // neither may seed player 0 instead.
  app.people.setFormStats(1);
  app.people.setFormStats(-1);
  EXPECT_EQ(app.players.size(), 1u);
  EXPECT_TRUE(cell(app.players.at(0), PlayerFormInsideShotAttempts).isUnset());
}

}  // namespace

// Seasons back to back through the real screens: an existing club taken over from the main menu
// plays each season, its playoffs and its season end, and walks the off-season with default
// choices into the next, the league's invariants checked after every stage. A club left without
// nine players to field starts a new game from the next seed, and the count goes on. After each
// season and each off-season, what the game saved must load again.
//
// The test run plays two 30-game seasons. The long soak sets QX_SOAK_SEASONS, QX_SOAK_LENGTH
// ("Short", "Med" or "Long") and QX_SOAK_SEEDS and runs Soak.SeasonsBackToBack alone
// (scripts/soak).
#include <chrono>
#include <cstdlib>

#include "app/season_driver.h"
#include "draft/whole_offseason_walk.h"
#include "storage/read.h"

namespace qx::drafttest {
namespace {

int envNumber(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}
std::string envText(const char* name, std::string fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// What the game last saved loads again: its own saves must never be refused as damaged.
::testing::AssertionResult TheSaveLoads(FranchiseApp& app) {
  model::League stored;
  if (const store::Status shared = storage::readShared(app.QX27(), stored); !shared)
    return ::testing::AssertionFailure() << "the shared keys: " << shared.message;
  const storage::SlotRead slot = storage::readSlot(app.QX27(), 1, stored);
  if (!slot.readable()) return ::testing::AssertionFailure() << "slot 1: " << slot.status.message;
  return ::testing::AssertionSuccess();
}

// A new game of club 4 in slot 1 from the main menu.
std::unique_ptr<HeadlessGame> takeOverAClub(std::uint64_t seed, const std::string& length) {
  auto game = std::make_unique<HeadlessGame>(seed);
  game->start();
  game->tap("MainMenuImg/Btn3");
  game->tap("MainMenuImg/MMInfo/Btn0");
  game->tap("MainMenuImg/GameSelection/" + length);
  game->tap("MainMenuImg/Slot1");
  game->tap("ArrayDisp1[4]");
  game->tap("CitySelection/Accept");
  EXPECT_TRUE(game->runUntilIdle());
  return game;
}

TEST(Soak, SeasonsBackToBack) {
  const int seasons = envNumber("QX_SOAK_SEASONS", 2);
  const int seeds = envNumber("QX_SOAK_SEEDS", 1);
  const std::string length = envText("QX_SOAK_LENGTH", "Short");
  const auto began = std::chrono::steady_clock::now();
  int played = 0, restarts = 0, offSeasons = 0;
  for (int s = 0; s < seeds; ++s) {
    std::uint64_t seed = 100 + static_cast<std::uint64_t>(s) * 1000;
    auto game = takeOverAClub(seed, length);
    for (int season = 0; season < seasons && !::testing::Test::HasFatalFailure(); ++season) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", season " + std::to_string(season + 1));
      const SeasonRun run = SeasonDriver(*game).playUntil(SeasonMark::OffSeason);
      if (!run.reached && run.stoppedBy.find("Need more players") != std::string::npos) {
        // Funds may run out by design; the count goes on with a new game.
        ++restarts;
        game = takeOverAClub(++seed, length);
        --season;
        ASSERT_LT(restarts, 10 * seeds) << "every new game ran short of players";
        continue;
      }
      ASSERT_TRUE(run.reached) << run.stoppedBy;
      ASSERT_TRUE(TheSaveLoads(game->app()));
      ++played;
      WalkTheOffSeason(*game);
      ASSERT_TRUE(TheSaveLoads(game->app()));
      ++offSeasons;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  ::testing::Test::RecordProperty("seasons", played);
  ::testing::Test::RecordProperty("restarts", restarts);
  std::printf("soak: %d seasons and %d off-seasons of %s length, %d new games, %.1f s\n", played,
              offSeasons, length.c_str(), restarts, seconds);
  EXPECT_EQ(played, seasons * seeds);
}

}  // namespace
}  // namespace qx::drafttest

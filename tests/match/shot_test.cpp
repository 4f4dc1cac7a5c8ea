// The outcomes of a shot as a table: the draws, the next play, the bookings and the text.
#include <vector>

#include "match/engine_fixture.h"

namespace qx::match::testing {
namespace {

struct ShotCase {
  const char* what;
  std::vector<double> draws;
  double teamFoulsBefore;
  const char* next;
  int ftc;
  bool subsPossible;
  int fga, fgm, tpa, assists, blocks, fouls;
  const char* text;
};

// Draws of the home shooter in slot 0 (Last0), his partner Last1 the first to assist, the
// matched defender Last12 the first to block or foul.
constexpr double Yes = 0.0;
constexpr double No = High;
const std::vector<double> NoAssist = {No, No, No, No};
const std::vector<double> Assist = {Yes, Yes};  // the first partner, a bonus of 0
const std::vector<double> NoFouls = {No, No, No, No, No};
const std::vector<double> NoBlocks = {No, No, No, No, No};

std::vector<double> join(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class Shot : public EngineTest {};

TEST_F(Shot, OutcomesBookingsAndTexts) {
  const std::vector<ShotCase> cases = {
      {"made two with an assist", join({Assist, NoFouls, {No}, NoBlocks, NoFouls, {Yes}}), 0,
       "inbound", 0, false, 1, 1, 0, 1, 0, 0, "Last0 Makes a FG, Assist by Last1"},
      {"missed two: the assist is neither booked nor told",
       join({Assist, NoFouls, {No}, NoBlocks, NoFouls, {No}}), 0, "rebound", 0, false, 1, 0, 0, 0,
       0, 0, "Last0 Misses a FG"},
      {"made two and fouled", join({Assist, NoFouls, {No}, NoBlocks, {Yes}, {Yes}}), 0,
       "FreeThrows", 1, true, 1, 1, 0, 1, 0, 1,
       "Last0 Makes a FG. Shooting foul on Last12. Team Fouls: 1, Assist by Last1"},
      {"missed three fouled: no attempt", join({NoAssist, NoFouls, {Yes}, NoBlocks, {Yes}, {No}}),
       2, "FreeThrows", 3, true, 0, 0, 0, 0, 0, 1,
       "Last0 Misses a 3PT. Shooting foul on Last12. Team Fouls: 3"},
      {"missed two fouled", join({NoAssist, NoFouls, {No}, NoBlocks, {Yes}, {No}}), 0, "FreeThrows",
       2, true, 0, 0, 0, 0, 0, 1, "Last0 Misses a FG. Shooting foul on Last12. Team Fouls: 1"},
      {"made three", join({NoAssist, NoFouls, {Yes}, NoBlocks, {No}, {Yes}}), 0, "inbound", 0,
       false, 1, 1, 1, 0, 0, 0, "Last0 Makes a 3PT"},
      {"blocked three: a missed attempt", join({NoAssist, NoFouls, {Yes}, {Yes}}), 0, "looseball",
       0, false, 1, 0, 1, 0, 1, 0, "Last12 Blocks Last0 3Pt attempt"},
      {"blocked two", join({Assist, NoFouls, {No}, {Yes}}), 0, "looseball", 0, false, 1, 0, 0, 0, 1,
       0, "Last12 Blocks Last0 2pt attempt"},
      {"the fourth team foul before the shot", join({NoAssist, {Yes}}), 3, "StartPossesion", 0,
       true, 0, 0, 0, 0, 0, 1, "Defensive foul on Last12. Team Fouls: 4"},
      {"the fifth gives two free throws", join({NoAssist, {Yes}}), 4, "FreeThrows", 2, true, 0, 0,
       0, 0, 0, 1, "Defensive foul on Last12. Team Fouls: 5"},
  };
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.what);
    clearGame();
    app.TeamInfo[1][TeamFouls] = c.teamFoulsBefore;
    app.FTC = 0;
    app.FTShooter = Value();
    app.Skiptime = true;
    app.SubsPossible = !c.subsPossible;
    for (double d : c.draws) app.random.script(d);
    engine.attemptShot(0);
    EXPECT_EQ(app.random.scriptedLeft(), 0u);
    EXPECT_EQ(app.NextGamePlay.text(), c.next);
    EXPECT_FALSE(app.Skiptime);
    EXPECT_EQ(app.SubsPossible, c.subsPossible);
    EXPECT_EQ(app.FTC, c.ftc);
    if (c.ftc) {
      EXPECT_EQ(app.FTShot, 0);
      EXPECT_EQ(app.FTShooter.num(), 0);
    }
    EXPECT_EQ(app.PID.num(), 0);
    EXPECT_EQ(stat(0, PlayerGameFGA), c.fga);
    EXPECT_EQ(stat(0, PlayerGameFGM), c.fgm);
    EXPECT_EQ(stat(0, PlayerGameTPA), c.tpa);
    EXPECT_EQ(stat(1, PlayerGameAST), c.assists);
    EXPECT_EQ(stat(12, PlayerGameBLK), c.blocks);
    EXPECT_EQ(stat(12, PlayerGameFouls), c.fouls);
    EXPECT_EQ(teamFouls(1), c.teamFoulsBefore + c.fouls);
    EXPECT_EQ(app.VarGameText.text(), c.text);
    EXPECT_EQ(engine.pendingStep(), Match::Step::Clock);
  }
}

// A shooter in the middle slot: his partners' assist draws come in slot order without his
// own, and only his matched defender's foul draws count half (on a three from him on).
TEST_F(Shot, TheShootersOwnSlotInTheAssistAndFoulDraws) {
  const double Near = drawOf(25, 1000);  // 25 before the shot, 26 on it: half of it fouls
  struct SlotCase {
    const char* what;
    std::vector<double> draws;
    const char* text;
  };
  const std::vector<SlotCase> cases = {
      {"the third partner, in slot 3, assists",
       join({{No, No, Yes, Yes}, NoFouls, {No}, NoBlocks, NoFouls, {Yes}}),
       "Last2 Makes a FG, Assist by Last3"},
      {"a foul before the shot from the matched defender", join({NoAssist, {Near, Near, Near}}),
       "Defensive foul on Last14. Team Fouls: 1"},
      {"a two: each defender's own draw",
       join({NoAssist, NoFouls, {No}, NoBlocks, {Near, Near, Near}, {No}}),
       "Last2 Misses a FG. Shooting foul on Last14. Team Fouls: 1"},
      {"a three: one draw, halved from the matched defender on",
       join({NoAssist, NoFouls, {Yes}, NoBlocks, {Near}, {No}}),
       "Last2 Misses a 3PT. Shooting foul on Last14. Team Fouls: 1"},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.what);
    clearGame();
    app.TeamInfo[1][TeamFouls] = 0;
    for (double d : c.draws) app.random.script(d);
    engine.attemptShot(2);
    EXPECT_EQ(app.random.scriptedLeft(), 0u);
    EXPECT_EQ(app.VarGameText.text(), c.text);
  }
  EXPECT_EQ(stat(3, PlayerGameAST), 0);  // the last case's miss books no assist
}

TEST_F(Shot, StreaksMoveOnlyOnBookedTries) {
  // A fouled miss and a block leave the run as it was; a plain miss moves it.
  set(0, PlayerInsideStreak, 2);
  app.random.script({No, No, No, No, No, No, No, No, No, No, No, No, No, No, No, Yes, No});
  engine.attemptShot(0);  // missed two, fouled
  EXPECT_EQ(stat(0, PlayerInsideStreak), 2);
  for (double d : join({NoAssist, NoFouls, {No}, {Yes}})) app.random.script(d);
  engine.attemptShot(0);  // blocked
  EXPECT_EQ(stat(0, PlayerInsideStreak), 2);
  for (double d : join({NoAssist, NoFouls, {No}, NoBlocks, NoFouls, {No}})) app.random.script(d);
  engine.attemptShot(0);  // missed
  EXPECT_EQ(stat(0, PlayerInsideStreak), -1);
}

TEST_F(Shot, MakeFactorOfPointGuardsAllStarsAndTiredShooters) {
  setAll(PlayerStatlineAST, 0);
  setAll(PlayerStatlineBLK, 0);
  // The make roll m = 1 + k; the shot of a fresh C at 0.5 goes in below 460.
  auto makesAt = [&](int id, int k) {
    clearGame();
    for (double d : join({NoAssist, NoFouls, {No}, NoBlocks, NoFouls})) app.random.script(d);
    app.random.script(drawOf(k, 1000));
    engine.attemptShot(id);
    return stat(id, PlayerGameFGM) == 1;
  };
  set(0, PlayerStatlineTPA, 0);
  set(4, PlayerStatlineTPA, 0);
  EXPECT_TRUE(makesAt(0, 458));
  EXPECT_FALSE(makesAt(0, 459));
  EXPECT_TRUE(makesAt(4, 468));  // a point guard: 940
  EXPECT_FALSE(makesAt(4, 469));
  app.AllStarWeekend = true;
  EXPECT_TRUE(makesAt(4, 648));  // 1300 for everyone
  EXPECT_FALSE(makesAt(4, 649));
  app.AllStarWeekend = false;
  set(0, PlayerFatigue, 50);  // 60 more on a two
  EXPECT_TRUE(makesAt(0, 398));
  EXPECT_FALSE(makesAt(0, 399));
}

}  // namespace
}  // namespace qx::match::testing

// The bracket screen: the way in from the hub, the texts of every round reached, the rounds not
// yet reached left blank, the user's club in light blue, and the four buttons.
#include "season/playoffs/playoffs_fixture.h"

namespace qx::playofftest {
namespace {

using namespace model;

class Bracket : public Playoffs {
 protected:
  // The field is seeded before the hub is opened, so the hub's buttons lead to the bracket from
  // the first tap.
  void SetUp() override {
    Playoffs::SetUp();
    seed();
    app().menu.MainGame();
  }
  std::string at(const std::string& name) { return text("PlayoffTreeMC/" + name); }
  // Builds the text a team's line should carry from its live record: the seed, a point and the
  // city. It needs a seeded field, since TeamSeed is written by the seeding.
  std::string label(int t) {
    return std::to_string(static_cast<int>(team(t).at(TeamSeed).num())) + ". " +
           team(t).at(TeamCity).text();
  }
  std::uint32_t colour(const std::string& name) {
    return game->element("PlayoffTreeMC/" + name).textColour();
  }
  void expectBlank(const std::vector<std::string>& names) {
    for (const std::string& n : names) EXPECT_EQ(at(n), "") << n;
  }
  // Lists the fields of the rounds after the given one. From 1 that is 16 semi, 8 finals and 4
  // champ names, 28 in all; from 2 it is the last 12. The empty side stands for the East, "W" for
  // the West.
  static std::vector<std::string> laterRounds(int from) {
    std::vector<std::string> names;
    if (from <= 1)
      for (const char* side : {"", "W"})
        for (int k = 1; k <= 4; ++k)
          for (const char* kind : {"TeamNameSemi", "TeamWinsSemi"})
            names.push_back(std::string(kind) + side + std::to_string(k));
    if (from <= 2)
      for (const char* side : {"", "W"})
        for (int k = 1; k <= 2; ++k)
          for (const char* kind : {"TeamNameFinals", "TeamWinsFinals"})
            names.push_back(std::string(kind) + side + std::to_string(k));
    for (const char* n : {"TeamNameChamp1", "TeamWinsChamp1", "TeamNameChamp2", "TeamWinsChamp2"})
      names.push_back(n);
    return names;
  }
};

TEST_F(Bracket, TheHubsScheduleAndNextGameOpenItAlone) {
  for (const char* button : {"MainTeamMenu/Btn3", "MainTeamMenu/Btn10"}) {
    // The bracket hides the hub's menu, so the hub is opened again before the second button is
    // tapped.
    app().menu.MainGame();
    tap(button);
    EXPECT_EQ(app().SplashPage->symbol, "PlayoffTreeMC") << button;
    EXPECT_FALSE(shown("HeaderDisplay")) << button;
    EXPECT_FALSE(shown("MainTeamMenu")) << button;
    EXPECT_TRUE(shown("Background5")) << button;
    EXPECT_FALSE(app().NowInGame);
  }
}

TEST_F(Bracket, TheFirstRoundRunsDownInSeriesOrder) {
  wins(east(4), TeamRound1Wins, 3);
  wins(west(7), TeamRound1Wins, 2);
  tap("MainTeamMenu/Btn3");
  // Neighbours in this list meet each other: 1-8, 4-5, 3-6, 2-7. The winners of the first two
  // pairs meet next, as do those of the last two.
  const int seeds[] = {1, 8, 4, 5, 3, 6, 2, 7};
  for (int k = 0; k < 8; ++k) {
    const std::string n = std::to_string(k + 1);
    EXPECT_EQ(at("TeamName" + n), label(east(seeds[k]))) << k;
    EXPECT_EQ(at("TeamNameW" + n), label(west(seeds[k]))) << k;
  }
  EXPECT_EQ(at("TeamName1"), "1. " + team(east(1)).at(TeamCity).text());
  EXPECT_EQ(at("TeamWins3"), "3");
  EXPECT_EQ(at("TeamWins4"), "0");
  EXPECT_EQ(at("TeamWinsW8"), "2");
  expectBlank(laterRounds(1));
  // The user's club (East seed 4 here) stands out; the others keep the plain colour.
  ASSERT_EQ(east(4), kUser);
  EXPECT_EQ(colour("TeamName3"), 0x00CCFFu);
  EXPECT_EQ(colour("TeamWins3"), 0x00CCFFu);
  EXPECT_NE(colour("TeamName4"), 0x00CCFFu);
}

TEST_F(Bracket, TheSecondRoundShowsSlotZeroAboveSlotThreeThenTwoAboveOne) {
  // Seed 8 beats seed 1, the others go to the higher seed.
  for (int s : {8, 2, 3, 4}) {
    wins(east(s), TeamRound1Wins, 4);
    // In the West the 8 is replaced by 1, so seeds 1 to 4 all go through there and the upset stays
    // in the East.
    wins(west(s == 8 ? 1 : s), TeamRound1Wins, 4);
  }
  // With all eight series decided, a second call to the builder opens the next round instead of
  // seeding again.
  seed();
  ASSERT_EQ(state(), "2nd Round");
  wins(east(8), TeamRound2Wins, 2);
  tap("MainTeamMenu/Btn3");
  // Winners keep the slot of their series: seed 8 takes slot 0 from seed 1, and seeds 2, 3 and 4
  // hold slots 1, 2 and 3. Reading slots 0, 3, 2, 1 gives 8, 4, 3, 2.
  const int order[] = {8, 4, 3, 2};
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string(k + 1);
    EXPECT_EQ(at("TeamNameSemi" + n), label(east(order[k]))) << k;
  }
  EXPECT_EQ(at("TeamNameSemiW1"), label(west(1)));
  EXPECT_EQ(at("TeamNameSemiW4"), label(west(2)));
  EXPECT_EQ(at("TeamWinsSemi1"), "2");
  EXPECT_EQ(at("TeamWinsSemi2"), "0");
  // The first round stays with its final scores.
  EXPECT_EQ(at("TeamWins2"), "4");
  expectBlank(laterRounds(2));
}

TEST_F(Bracket, TheFinalsFillEveryRound) {
  // The later rounds are written by hand, while the seeds used by label still come from the
  // seeding in SetUp.
  app().playoffsStarted = "VornFinals";
  app().EastRoundPlayoffs = Value{0, 1, 3, 4};
  app().WestRoundPlayoffs = Value{6, 7, 9, 10};
  app().EastConfFinals = Value{0, 4};
  app().WestConfFinals = Value{7, 9};
  app().VornFinals = Value{4, 9};
  // Wins are kept in a column per round, so team 4 shows 4 in the conference finals and 1 in the
  // Finals at the same time.
  wins(4, TeamConfFinalsWins, 4);
  wins(4, TeamFinalsWins, 1);
  wins(9, TeamFinalsWins, 3);
  tap("MainTeamMenu/Btn3");
  EXPECT_EQ(at("TeamNameFinals1"), label(0));
  EXPECT_EQ(at("TeamNameFinals2"), label(4));
  EXPECT_EQ(at("TeamWinsFinals2"), "4");
  EXPECT_EQ(at("TeamNameFinalsW2"), label(9));
  EXPECT_EQ(at("TeamNameChamp1"), label(4));
  EXPECT_EQ(at("TeamWinsChamp1"), "1");
  EXPECT_EQ(at("TeamNameChamp2"), label(9));
  EXPECT_EQ(at("TeamWinsChamp2"), "3");
  EXPECT_EQ(colour("TeamNameChamp1"), 0x00CCFFu);
}

TEST_F(Bracket, AStoredSlotThatNamesNoTeamStaysBlank) {
  app().playoffsStarted = "VornFinals";
  // Four kinds of bad slot are covered: a negative number, a text, a number past the league's end
  // and a fraction. Each leaves its line blank, and the first round is still drawn.
  app().VornFinals = Value{-1, "x"};
  app().EastConfFinals = Value{400, 2.5};
  tap("MainTeamMenu/Btn3");
  expectBlank({"TeamNameChamp1", "TeamWinsChamp2", "TeamNameFinals1", "TeamNameFinals2"});
  EXPECT_EQ(at("TeamName1"), label(east(1)));
}

TEST_F(Bracket, CloseShowsTheHubAndSimRoundPlaysTheRound) {
  tap("MainTeamMenu/Btn3");
  tap("PlayoffTreeMC/Close");
  EXPECT_EQ(app().FGImage->symbol, "HeaderDisplay");
  EXPECT_FALSE(shown("PlayoffTreeMC"));
  tap("MainTeamMenu/Btn3");
  tap("PlayoffTreeMC/SimRound");
  // The first round has 56 rows, so its last row is 55.
  EXPECT_EQ(var(gv::SimulationTarget).num(), 55);
  EXPECT_EQ(var(gv::PlayoffSimulationMode).text(), "Round");
  EXPECT_EQ(var(gv::SimulationMode).text(), "SimAll");
  EXPECT_EQ(app().FGImage->symbol, "InGameStats");
}

TEST_F(Bracket, SimulateAndWatchMoveOneGameDay) {
  struct Case {
    const char* button;
    const char* playoffMode;
    const char* mode;
  };
  for (const Case& c : {Case{"PlayoffTreeMC/Simulate", "Simulate", "SimAll"},
                        Case{"PlayoffTreeMC/Watch", "Watch", "SimulateCPU"}}) {
    // The target is put back to 0 for each button. The first pass leaves it at 7, from where
    // another game day would lead to 15.
    app().GameVariables[gv::SimulationTarget] = 0;
    app().menu.MainGame();
    tap("MainTeamMenu/Btn3");
    tap(c.button);
    // A first-round day has eight games, rows 0 to 7, so one day from the start ends at 7.
    EXPECT_EQ(var(gv::SimulationTarget).num(), 7) << c.button;
    EXPECT_EQ(var(gv::PlayoffSimulationMode).text(), c.playoffMode);
    EXPECT_EQ(var(gv::SimulationMode).text(), c.mode);
    EXPECT_EQ(app().FGImage->symbol, "InGameStats");
  }
}

}  // namespace
}  // namespace qx::playofftest

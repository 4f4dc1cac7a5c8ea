// A whole playoffs played as a player would: the regular season's last game, the awards' Next,
// the hub, the bracket and SimRound round after round until the champion is crowned.
#include <functional>

#include "match/day/day_fixture.h"
#include "season/competition/playoffs_series.h"
#include "storage/keys.h"

namespace qx::daytest {
namespace {

using namespace model;
namespace ps = season::playoffs;

class WholePlayoffs : public MatchDay {
 protected:
  void SetUp() override {
    MatchDay::SetUp();
    // The regular season played but for its last row, the records falling down each
    // conference's list: the user's club is East seed 4.
    for (const auto& conference : {EastConferenceTeams, WestConferenceTeams})
      for (int k = 0; k < static_cast<int>(conference.size()); ++k) {
        Value& t = team(conference[static_cast<std::size_t>(k)]);
        t[TeamWins] = 60 - k;
        t[TeamLosses] = 20 + k;
      }
    app().GameVariables[gv::NextGameIndex] = static_cast<double>(app().Schedule.size()) - 1;
    app().menu.MainGame();
  }

  std::string state() { return app().playoffsStarted.text(); }
  bool cardUp() { return app().SplashAlert && app().SplashAlert->onStage(); }
  bool onScreen(std::string_view symbol) {
    return app().FGImage && app().FGImage->symbol == symbol;
  }
  // Taps the button that starts a run and plays on as the player would, until the run leaves
  // the match screen or the playoff state changes; then calls roundOpened.
  void playFrom(
      std::string_view button, const std::function<void()>& roundOpened = [] {}) {
    const std::string before = state();
    tap(button);
    game->runUntilIdle();
    for (int presses = 0; presses < 400; ++presses) {
      if (state() != before) {
        roundOpened();
        return;
      }
      if (!onScreen("InGameStats")) return;
      if (!pressShown("SplashAlert/Done") && !pressShown("InGameStats/NextGame") &&
          !pressShown("InGameStats/NextGameBtnToday"))
        game->runUntilIdle();
    }
    ADD_FAILURE() << "the run did not end";
  }
  // The slot's nineteen keys as the last save left them, against the live game.
  void expectSlotSaved() {
    store::MemoryStore& live = static_cast<store::MemoryStore&>(app().QX27());
    // The box totals of the game on show are drawn after the save, and only for the screen.
    auto withoutBox = [](Value teams) {
      for (Value& row : teams.items())
        for (int c : TeamGameTotals) row[static_cast<std::size_t>(c)] = 0;
      return teams;
    };
    auto check = [&](std::string_view name, const Value& value) {
      const std::optional<Value> saved = live.get(storage::slotKey(name, 1));
      ASSERT_TRUE(saved) << name;
      EXPECT_TRUE(sameAs(name == "TeamInfo" ? withoutBox(*saved) : *saved, value))
          << name << " in " << state();
    };
    for (const storage::Field& f : storage::SlotFields)
      check(f.name, f.member == &League::TeamInfo ? withoutBox(app().TeamInfo) : app().*f.member);
    for (const storage::Field& f : storage::BracketFields) check(f.name, app().*f.member);
  }
  int slotTeam(Value League::*bracket, int slot) { return ps::SlotTeam(app(), bracket, slot); }
  // Each series of every round ended with one side on 4 and the other below.
  int decidedSeries() {
    int decided = 0;
    for (int round = 0; round < ps::RoundCount; ++round) {
      const int column = ps::RoundAt(round).winsColumn;
      for (const ps::Series& s : ps::SeriesOf(round)) {
        const double a = col(team(slotTeam(s.bracket, s.first)), column);
        const double b = col(team(slotTeam(s.bracket, s.second)), column);
        EXPECT_TRUE((a == 4 && b >= 0 && b < 4) || (b == 4 && a >= 0 && a < 4))
            << "round " << round << ": " << a << "-" << b;
        ++decided;
      }
    }
    return decided;
  }
  // The last regular-season game, simulated from the hub, and the awards after it.
  void finishRegularSeason() {
    playFrom("MainTeamMenu/Btn10");
    ASSERT_TRUE(onScreen("EOYAwardsMC"));
    EXPECT_EQ(state(), "Nope");
  }
};

TEST_F(WholePlayoffs, FifteenSeriesFromTheAwardsToTheChampion) {
  finishRegularSeason();
  tap("EOYAwardsMC/NextBtn");
  EXPECT_TRUE(onScreen("HeaderDisplay"));
  ASSERT_EQ(state(), "1st Round");
  expectSlotSaved();

  std::vector<std::string> states = {state()};
  for (int round = 0; round < ps::RoundCount && state() != "EndOfYear"; ++round) {
    SCOPED_TRACE(state());
    ASSERT_TRUE(onScreen("HeaderDisplay"));
    // Both ways in open the bracket, each round showing its first series.
    tap(round % 2 == 0 ? "MainTeamMenu/Btn3" : "MainTeamMenu/Btn10");
    ASSERT_EQ(app().SplashPage->symbol, "PlayoffTreeMC");
    const char* firstOfRound[] = {"TeamName1", "TeamNameSemi1", "TeamNameFinals1",
                                  "TeamNameChamp1"};
    EXPECT_NE(text(std::string("PlayoffTreeMC/") + firstOfRound[round]), "");
    playFrom("PlayoffTreeMC/SimRound", [&] {
      states.push_back(state());
      if (state() == "EndOfYear") return;
      // A new round: its seven days written, the pointer at its start, the slot saved.
      EXPECT_EQ(app().Schedule.size(),
                static_cast<std::size_t>(PlayoffRoundRows[static_cast<std::size_t>(round + 1)]));
      EXPECT_EQ(num(var(gv::NextGameIndex)), 0);
      expectSlotSaved();
      EXPECT_FALSE(cardUp());
    });
    if (state() != "EndOfYear") {
      // The round's last result, then the hub.
      ASSERT_TRUE(pressShown("InGameStats/NextGameBtnToday"));
      EXPECT_TRUE(onScreen("HeaderDisplay"));
    }
  }
  EXPECT_EQ(states, (std::vector<std::string>{"1st Round", "2nd Round", "ConfFinals", "VornFinals",
                                              "EndOfYear"}));
  EXPECT_EQ(decidedSeries(), 15);
  const int east = slotTeam(&League::VornFinals, VornFinalsEast);
  const int champion =
      col(team(east), TeamFinalsWins) == 4 ? east : slotTeam(&League::VornFinals, VornFinalsWest);
  EXPECT_EQ(num(app().VornChampions), num(team(champion).at(TeamIndex)));
}

TEST_F(WholePlayoffs, AFailedRoundSaveIsToldAndTheNextRoundSavesAgain) {
  // The user's club misses the playoffs, so only the rounds save during a run.
  team(kUser)[TeamWins] = 10;
  team(kUser)[TeamLosses] = 70;
  finishRegularSeason();
  tap("EOYAwardsMC/NextBtn");
  ASSERT_EQ(state(), "1st Round");
  EXPECT_EQ(team(kUser).at(TeamSeed).num(), -1);

  store::MemoryStore& live = static_cast<store::MemoryStore&>(app().QX27());
  tap("MainTeamMenu/Btn3");
  live.failNextFlush = true;
  playFrom("PlayoffTreeMC/SimRound", [&] {
    // The card waits on the match screen; the previous save stays whole.
    EXPECT_EQ(state(), "2nd Round");
    EXPECT_TRUE(onScreen("InGameStats"));
    ASSERT_TRUE(cardUp());
    EXPECT_EQ(text("SplashAlert/Title"), "Save Failed");
    EXPECT_EQ(live.get("playoffsStarted1")->text(), "1st Round");
    EXPECT_EQ(live.get("Schedule1")->size(), 56u);
  });
  ASSERT_EQ(state(), "2nd Round");
  tap("SplashAlert/Done");
  EXPECT_FALSE(cardUp());
  ASSERT_TRUE(pressShown("InGameStats/NextGameBtnToday"));
  ASSERT_TRUE(onScreen("HeaderDisplay"));

  tap("MainTeamMenu/Btn3");
  playFrom("PlayoffTreeMC/SimRound", [&] { expectSlotSaved(); });
  EXPECT_EQ(state(), "ConfFinals");
  EXPECT_FALSE(cardUp());
}

}  // namespace
}  // namespace qx::daytest

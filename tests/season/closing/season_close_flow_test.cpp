// A short season played from the hub as a player would: the All-Star game once at mid-season,
// the record book filling, and the awards screen after the regular season's last game.
#include "match/day/day_fixture.h"

namespace qx::daytest {
namespace {

using namespace model;

class SeasonClose : public MatchDay {
 protected:
  void SetUp() override {
    MatchDay::SetUp();
    app().menu.MainGame();
  }
  Value book() {
    Value entries = Value::emptyList();
    for (int s = gv::FirstLeagueRecord; s <= gv::LastLeagueRecord; ++s) entries.push(var(s));
    return entries;
  }
  Value highs() {
    Value all = Value::emptyList();
    for (const Value& p : app().players.items()) {
      Value own = Value::emptyList();
      for (ColumnRange range : {PlayerHighs, PlayerPlayoffHighs})
        for (int c : range) own.push(p.at(static_cast<std::size_t>(c)));
      all.push(std::move(own));
    }
    return all;
  }
  double played() { return col(userTeam(), TeamWins) + col(userTeam(), TeamLosses); }

  // What the All-Star game must leave as it found it.
  struct Snapshot {
    Value book, highs, schedule, index;
  };
  Snapshot snapshot() { return {book(), highs(), app().Schedule, var(gv::NextGameIndex)}; }
  void expectUnchanged(const Snapshot& before) {
    EXPECT_TRUE(sameAs(book(), before.book));
    EXPECT_TRUE(sameAs(highs(), before.highs));
    EXPECT_TRUE(sameAs(app().Schedule, before.schedule));
    EXPECT_TRUE(sameAs(var(gv::NextGameIndex), before.index));
  }
};

TEST_F(SeasonClose, TheAllStarGameComesOnceAndTheAwardsCloseTheSeason) {
  const double rows = static_cast<double>(app().Schedule.size());
  int presses = 0, allStarGames = 0;
  std::size_t squads = 0;
  while (var(gv::NextGameIndex).num() < rows && presses < 300) {
    ++presses;
    declineAnyProposal();
    if (shown("MainTeamMenu/Btn10")) {
      tap("MainTeamMenu/Btn10");
      game->runUntilIdle();
    }
    if (app().AllStarWeekend) {
      ++allStarGames;
      EXPECT_EQ(played(), 15);
      EXPECT_EQ(text("InGameStats/HomeTeamName") + "/" + text("InGameStats/AwayTeamName"),
                "East Stars/West Stars");
      // Twelve a side are chosen; whoever the bench places by position cannot seat sits out.
      EXPECT_GE(app().Home.size(), 10u);
      EXPECT_LE(app().Home.size(), 12u);
      EXPECT_GE(app().Away.size(), 10u);
      EXPECT_LE(app().Away.size(), 12u);
      squads = app().Home.size() + app().Away.size();
      ASSERT_EQ(app().ArrayDisp2.size(), squads);
      EXPECT_NE(text("ArrayDisp2[" + std::to_string(squads - 1) + "]/Name"), "");
      const Snapshot before = snapshot();
      ASSERT_TRUE(pressShown("InGameStats/NextGame"));
      expectUnchanged(before);
      EXPECT_FALSE(app().AllStarWeekend);
      pressShown("InGameStats/NextGameBtnToday");
      continue;
    }
    pressShown("InGameStats/NextGame");
    if (played() >= 30 && app().ViewMyResults) pressShown("InGameStats/ViewResultsBTN");
    pressShown("InGameStats/NextGameBtnToday");
  }
  EXPECT_EQ(allStarGames, 1);
  EXPECT_FALSE(var(gv::AllStarGamePending).truthy());
  int allStars = 0;
  for (const Value& p : app().players.items())
    if (p.at(PlayerAwardAllStar).isList()) ++allStars;
  EXPECT_EQ(static_cast<std::size_t>(allStars), squads);

  // The awards screen, its nine winners and their averages.
  ASSERT_EQ(app().FGImage->symbol, "EOYAwardsMC");
  for (int k = 0; k < 9; ++k) {
    const std::string row = "EOYAwardsMC/player" + std::to_string(k);
    EXPECT_NE(text(row), "") << k;
  }
  EXPECT_TRUE(text("EOYAwardsMC/ppg0").ends_with(" ppg"));
  EXPECT_TRUE(text("EOYAwardsMC/reb1").ends_with(" blk"));

  // The book filled during the season, from the highs of the players who set it.
  const Value& points = var(gv::LeagueRecordPTS);
  ASSERT_GT(points.at(gv::RecordSeasonHigh).num(), 20);
  EXPECT_EQ(points.at(gv::RecordSeasonYear).num(), 2014);
  bool holderFound = false;
  for (const Value& p : app().players.items())
    holderFound =
        holderFound || (PlayerShortName(p) == points.at(gv::RecordSeasonHolder).text() &&
                        p.at(PlayerHighPTS).num() == points.at(gv::RecordSeasonHigh).num());
  EXPECT_TRUE(holderFound);
  EXPECT_EQ(points.at(gv::RecordPlayoffHigh).num(), 0);

  // The book and the highs go into the slot and come back from it.
  const Value savedBook = book();
  const Value savedHighs = highs();
  ASSERT_TRUE(app().saveData());
  restart();
  app().GameVariables[gv::ActiveSaveSlot] = 1;
  ASSERT_TRUE(app().loadData());
  EXPECT_TRUE(sameAs(book(), savedBook));
  EXPECT_TRUE(sameAs(highs(), savedHighs));
}

}  // namespace
}  // namespace qx::daytest

// The end of the off-season: its steps in order, the one save at the hub, and the depth charts
// of the new season.
#include "office/offseason_fixture.h"

namespace qx::offseasontest {
namespace {

using Steps = std::vector<std::string>;

class EndOfOffSeason : public OffSeasonTest {
 protected:
  EndOfOffSeason() {
    setStage("Free Agency, Final Week");
    app().playoffsStarted = "EndOfYear";
    var(gv::PendingOfferTotal) = 3.5;
    var(gv::SeasonEndStatus) = "Saved";
  }
  // Every player's planned minutes as the season end leaves them.
  void noMinutes() {
    for (Value& p : app().players.items()) p[model::PlayerMins] = 0;
  }
  bool planned(int team) {
    for (int id : model::rosterIds(roster(team)))
      if (num(player(id).at(model::PlayerMins)) > 0) return true;
    return false;
  }
  // A founded club 30 of `players` free agents.
  void foundedClub(int players) {
    var(gv::UserTeamIndex) = 30;
    Value row = app().TeamInfo.at(0);
    row[model::TeamIndex] = 30;
    app().TeamInfo.push(row);
    roster(30) = model::EmptyRoster();
    for (int k = 0; k < players; ++k) {
      const int id = model::rosterIds(app().FreeAgents).front();
      model::idListRemove(app().FreeAgents, id);
      model::rosterAdd(roster(30), id);
      player(id)[model::PlayerTeam] = 30;
    }
  }
};

TEST_F(EndOfOffSeason, ItsStepsInOrder) {
  standInForAll();
  app().office.EndOfOffSeason();
  Steps want = {"CreateRookieList"};
  for (int t = 0; t < 30; ++t) want.push_back("AutoReorderRostersPlaya " + std::to_string(t));
  want.insert(want.end(),
              {"SetAllPlayersFormStats", "AddNDropRosters", "> Save Season", "MainGame"});
  EXPECT_EQ(steps, want);
  EXPECT_EQ(num(var(gv::PendingOfferTotal)), 0);
  EXPECT_EQ(var(gv::SeasonEndStatus).text(), "New Year");
  EXPECT_EQ(app().playoffsStarted.text(), "Nope");
  EXPECT_EQ(store->flushes, 0);
}

TEST_F(EndOfOffSeason, NextOfTheFinalWeekSavesOnceAtTheHubInTheRegularSeason) {
  app().office.FncPreSeasonNext();
  EXPECT_EQ(stage(), "Regular Season");
  EXPECT_EQ(store->flushes, 1);
  const std::optional<Value> saved = app().QX27().get("GameVariables1");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->at(gv::SeasonStage).text(), "Regular Season");
  EXPECT_TRUE(onStage("HeaderDisplay"));
  EXPECT_TRUE(onStage("MainTeamMenu"));
  EXPECT_FALSE(onStage("OffSeasonTasks"));
  // The new season's draft class.
  EXPECT_EQ(app().Rookies.size(), static_cast<std::size_t>(model::DraftClassSize));
}

TEST_F(EndOfOffSeason, TheFinalWeeksNewsLiesOnTopOfTheHub) {
  app().LeagueNews = Value::emptyList();
  app().LeagueNews.push(model::FreeAgencyNewsItem("Signed", 7, 7));
  app().office.FncPreSeasonNext();
  ASSERT_TRUE(app().SplashAlert && app().stage.contains(app().SplashAlert.get()));
  EXPECT_EQ(app().SplashAlert->symbol, "AlertList");
  EXPECT_TRUE(onStage("MainTeamMenu"));
}

TEST_F(EndOfOffSeason, EveryClubStartsTheSeasonWithPlannedMinutes) {
  struct Case {
    int founded;  // players of a founded club 30; -1: the user runs club 4
    bool userPlanned;
  };
  // A founded club of 8 has its chart rebuilt like any other; one of 7 is too short for one.
  for (Case c : {Case{-1, true}, Case{8, true}, Case{7, false}}) {
    SCOPED_TRACE(c.founded);
    app().LoadDefaults();
    if (c.founded >= 0) foundedClub(c.founded);
    const int user = c.founded >= 0 ? 30 : kUser;
    noMinutes();
    standInFor({"CreateRookieList", "SetAllPlayersFormStats", "MainGame"});
    app().office.EndOfOffSeason();
    EXPECT_EQ(planned(user), c.userPlanned);
    EXPECT_TRUE(planned(0));
    EXPECT_EQ(count("AutoReorderRostersPlaya 30"), c.founded >= 8 ? 2 : 0);
  }
}

}  // namespace
}  // namespace qx::offseasontest

// The stage machine: what Next hands on in each stage and where it leaves the league, what
// Current Task re-opens, and when the news card follows.
#include "office/offseason_fixture.h"
#include "season/season.h"

namespace qx::offseasontest {
namespace {

using Steps = std::vector<std::string>;

class OffSeasonStages : public OffSeasonTest {
 protected:
  // One season's news row, waiting when Next is pressed.
  void someNews() {
    app().LeagueNews = Value::emptyList();
    app().LeagueNews.push(model::MatchNewsItem("A season's news", "Game"));
  }
};

TEST_F(OffSeasonStages, NextTable) {
  struct Case {
    std::string_view before;
    Steps steps;
    std::string_view after;
  };
  const Case cases[] = {
      {"Retired",
       {"ResetOffersMadeLimit", "> Expired player contracts", "ExpiredPlayers"},
       "Expired player contracts"},
      {"Expired player contracts",
       {"RemovePlayersNotOnTeams", "MakeOffersToCoaches", "> Staff Signing", "StaffSigning"},
       "Staff Signing"},
      {"Staff Signing",
       {"AssignAllCoaches", "> Draft Scouting", "DraftScouting"},
       "Draft Scouting"},
      {"Draft Scouting", {"> Rookie Draft", "RookieDraft"}, "Rookie Draft"},
      // The draft's own end leads on.
      {"Rookie Draft", {}, "Rookie Draft"},
      // Week 1 drops the news it holds unshown; the later weeks show it.
      {"Free Agency, Week 1",
       {"> Free Agency, Week 2", "FASignPlayers", "FAIncrementWeek", "FreeAgency"},
       "Free Agency, Week 2"},
      {"Free Agency, Week 2",
       {"> Free Agency, Week 3", "FASignPlayers", "FAIncrementWeek", "FreeAgency", "AddAlertList"},
       "Free Agency, Week 3"},
      {"Free Agency, Week 3",
       {"> Free Agency, Week 4", "FASignPlayers", "FAIncrementWeek", "FreeAgency", "AddAlertList"},
       "Free Agency, Week 4"},
      {"Free Agency, Week 4",
       {"> Free Agency, Final Week", "FASignPlayers", "FAIncrementWeek", "FreeAgency",
        "AddAlertList"},
       "Free Agency, Final Week"},
      // The end of the off-season runs in "Regular Season" and leaves "Save Season" for the
      // hub (stood in for here).
      {"Free Agency, Final Week",
       {"FASignPlayersFinal", "> Regular Season", "EndOfOffSeason", "AddAlertList"},
       "Regular Season"},
      {"Save Season", {}, "Save Season"},
      {"Regular Season", {}, "Regular Season"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before));
    setStage(c.before);
    someNews();
    standInForAll();
    app().office.FncPreSeasonNext();
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(stage(), c.after);
  }
}

TEST_F(OffSeasonStages, CurrentTaskTable) {
  struct Case {
    std::string_view stage;
    Steps steps;
  };
  const Case cases[] = {
      {"Retired", {"RetiredPlayers"}},
      {"Expired player contracts", {"ExpiredPlayers"}},
      {"Staff Signing", {"StaffSigning"}},
      {"Draft Scouting", {"DraftScouting"}},
      {"Rookie Draft", {"RookieDraft"}},
      {"Free Agency, Week 1", {"FreeAgency"}},
      {"Free Agency, Week 2", {"FreeAgency"}},
      {"Free Agency, Week 3", {"FreeAgency"}},
      {"Free Agency, Week 4", {"FreeAgency"}},
      {"Free Agency, Final Week", {"FreeAgency"}},
      {"Save Season", {}},
      {"Regular Season", {}},
      {"Free Agency", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stage));
    setStage(c.stage);
    someNews();
    standInForAll();
    app().office.FncCurrentTask();
    EXPECT_EQ(steps, c.steps);
    steps.clear();
    app().office.FncCurrentTaskFnc();
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(stage(), c.stage);
    // Re-opening a task shows no news.
    EXPECT_EQ(app().LeagueNews.size(), 1u);
  }
}

TEST_F(OffSeasonStages, ClosingAStatisticsScreenReopensTheTaskOutsideTheRegularSeason) {
  setStage("Free Agency, Week 3");
  standInForAll();
  app().season.FncStatClose();
  EXPECT_EQ(steps, Steps{"FreeAgency"});
}

TEST_F(OffSeasonStages, TheNewsCardFollowsNextOnlyWithNews) {
  struct Case {
    std::string_view before;
    int waiting;   // rows in LeagueNews when Next is pressed
    int weekEnd;   // rows the week end's signings add
    int cardRows;  // rows on the card; 0: no card
  };
  const Case cases[] = {
      {"Free Agency, Week 1", 3, 0, 0},  // the season's rows are dropped unshown
      {"Free Agency, Week 1", 3, 2, 2},  // only the week end's signings are told
      {"Free Agency, Week 2", 0, 0, 0},
      {"Free Agency, Week 2", 1, 2, 3},  // bids of a re-opening wait for the next card
      {"Free Agency, Week 4", 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " " + std::to_string(c.waiting));
    app().shell.ClearScreen();
    setStage(c.before);
    app().LeagueNews = Value::emptyList();
    for (int k = 0; k < c.waiting; ++k) app().LeagueNews.push(model::MatchNewsItem("Old", "Game"));
    record([this, c](std::string_view step) {
      if (step == "FASignPlayers")
        for (int k = 0; k < c.weekEnd; ++k)
          app().LeagueNews.push(model::FreeAgencyNewsItem("Signed", 7, 7));
      return step != "AddAlertList" && step != "FreeAgency";
    });
    app().office.FncPreSeasonNext();
    EXPECT_EQ(count("AddAlertList"), c.cardRows > 0 ? 1 : 0);
    if (c.cardRows > 0) {
      ASSERT_TRUE(app().SplashAlert && app().stage.contains(app().SplashAlert.get()));
      EXPECT_EQ(app().SplashAlert->symbol, "AlertList");
      EXPECT_EQ(app().ArrayDisp2.size(), static_cast<std::size_t>(c.cardRows));
    }
  }
}

}  // namespace
}  // namespace qx::offseasontest

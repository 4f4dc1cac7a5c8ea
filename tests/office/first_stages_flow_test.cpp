// A club founded from the main menu through its off-season's first stages as a player sees
// them: the retirees, the hire list with the computer clubs' offers, and after Next a league in
// which every offer was signed and every coach stands on one staff at most.
#include <regex>

#include "model/coach_record.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::menutest {
namespace {

using namespace model;

class FirstStagesFlow : public MenuTest {
 protected:
  void foundClub() {
    choose("Btn2");
    tap("MainMenuImg/Slot1");
    game->type("Comets");
    tap("CitySelection/Accept");
    ASSERT_TRUE(game->runUntilIdle());
  }
  const Value& coach(std::size_t id) { return app().Coaches.at(id); }
};

TEST_F(FirstStagesFlow, FromTheRetireesThroughTheHireListToTheSignedStaffs) {
  foundClub();
  ASSERT_EQ(text("FGImage/Task"), "Retired");
  // Every row is a retiree of this year; a tap opens nothing.
  ASSERT_FALSE(app().ArrayDisp1.empty());
  for (const auto& row : app().ArrayDisp1) {
    const std::string contract = row->child("Contract").text();
    EXPECT_TRUE(contract == "Player Retired" || contract == "Joined Staff List" ||
                contract == "Coach Retired")
        << contract;
  }
  tap("ArrayDisp1[0]");
  EXPECT_FALSE(app().SplashPage3 && app().stage.contains(app().SplashPage3.get()));

  // The founded club's empty roster has no contract to run out: Next leads to the hire list.
  tap("OffSeasonTasks/Next");
  ASSERT_EQ(text("FGImage/Task"), "Staff Signing");
  EXPECT_EQ(var(gv::ScreenMode).text(), "Unemployed");
  const std::regex offer(R"(^[A-Za-z. ]+ [1-5] Yrs?, \d+\.\d\dm$)");
  int offers = 0;
  for (const auto& row : app().ArrayDisp1)
    offers += std::regex_match(row->child("Contract").text(), offer);
  EXPECT_GT(offers, 0);

  tap("OffSeasonTasks/Next");
  EXPECT_EQ(text("FGImage/Task"), "Draft Scouting");
  // No pool coach still holds an offer; every post names a coach of that club, once.
  for (int id : rosterIds(app().Unemployed)) {
    const Value& c = coach(static_cast<std::size_t>(id));
    EXPECT_LT(num(c.at(CoachOfferTeam)), 0) << id;
    EXPECT_EQ(num(c.at(CoachTeam)), -1) << id;
  }
  std::vector<int> held(app().Coaches.size(), 0);
  for (std::size_t t = 0; t < app().TeamInfo.size(); ++t) {
    for (int post : TeamStaffPosts) {
      const double id = num(app().TeamInfo.at(t).at(static_cast<std::size_t>(post)));
      if (id < 0) continue;
      ASSERT_LT(id, static_cast<double>(app().Coaches.size()));
      EXPECT_EQ(num(coach(static_cast<std::size_t>(id)).at(CoachTeam)), static_cast<double>(t));
      ++held[static_cast<std::size_t>(id)];
    }
    // Every computer club has a head coach and an assistant.
    if (t != 30) {
      EXPECT_GE(num(app().TeamInfo.at(t).at(TeamHeadCoach)), 0) << t;
      EXPECT_GE(num(app().TeamInfo.at(t).at(TeamAssistantCoach)), 0) << t;
    }
  }
  for (std::size_t id = 0; id < held.size(); ++id) EXPECT_LE(held[id], 1) << id;
}

}  // namespace
}  // namespace qx::menutest

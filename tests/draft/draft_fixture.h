// A headless game of club 4 of the default league with a fresh draft class, a known scout and
// helpers that open the class list and a rookie's page as a player does.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/club_game_fixture.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::drafttest {

using clubtest::kUser;

inline constexpr int kScout = 20;

class DraftTest : public clubtest::ClubGameTest {
 protected:
  DraftTest() : ClubGameTest(3) {}

  void SetUp() override {
    ClubGameTest::SetUp();
    var(gv::SeasonStage) = gv::season_stage::DraftScouting;
    app.draft.CreateRookieList();
    scout(50, 50, 50);
  }

  // The user's scout: coach kScout with these abilities.
  void scout(double findTalent, double findPotential, double dedication) {
    using namespace model;
    Value& c = app.Coaches[kScout];
    c[CoachTeam] = kUser;
    c[CoachPosition] = "SC";
    c[CoachFindTalent] = findTalent;
    c[CoachFindPotential] = findPotential;
    c[CoachDedication] = dedication;
    team(kUser)[TeamScout] = kScout;
  }
  void noScout() { team(kUser)[model::TeamScout] = -1; }

  // The class list of the off-season, and a tap on row k.
  void openList() { app.draft.DraftScoutingDispRookies(); }
  void openRookie(int row) {
    openList();
    game.tap("ArrayDisp1[" + std::to_string(row) + "]");
    ASSERT_TRUE(pageOpen());
  }
  void scoutOnce() { game.tap("SplashPage3/Stats/Offer"); }

  Value& rookie(int k) { return app.Rookies[static_cast<std::size_t>(k)]; }
  double hours() { return num(var(gv::ScoutHours)); }
  std::string page(std::string_view path) { return text("SplashPage3/" + std::string(path)); }
  bool pageOpen() {
    return app.SplashPage3 && app.SplashPage3->symbol == "RookieBio" &&
           app.stage.contains(app.SplashPage3.get());
  }
  display::Element& row(int k) { return *app.ArrayDisp1.at(static_cast<std::size_t>(k)); }
  // Every flag of 124-141 and the potential flag hidden.
  void unscouted(int k) {
    for (int c : model::PlayerScoutFlags) rookie(k)[static_cast<std::size_t>(c)] = 0;
    rookie(k)[model::PlayerScoutedPotential] = Value();
  }
};

}  // namespace qx::drafttest

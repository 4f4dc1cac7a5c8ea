/*
 * Checks how ProvideAttendance turns a random draw, the playoff phase, the user's hype and the
 * home team's record into a crowd, and how a home crowd becomes ticket revenue. Each check sets up
 * a match, writes the inputs into the team records, scripts the draw and only then makes the call.
 * Results are read from the match screen and from the running counters in the game variables,
 * which carry over from one call to the next.
 */
#include "match/day/day_fixture.h"

namespace qx::daytest {
namespace {

using namespace model;

class Attendance : public MatchDay {
 protected:
  void SetUp() override {
    // The base set-up comes first, then the match screen, because the crowd and the team name are
    // read from elements on that screen.
    MatchDay::SetUp();
    openMatchScreen();
  }
  std::string shownCrowd() { return text("FGImage/Attendance"); }
  std::uint32_t crowdColour() { return game->element("FGImage/Attendance").textColour(); }
};

// The crowd is rounded down and capped at the capacity. A regular home game starts from 4000 +
// 1000 * draw: a draw of 0.25 gives 4250, times 17 / 16 is 4515.6, shown as 4515. Hype 80 gives
// 4500 * 5 = 22500, cut to 15000 and shown in red. Hype below 16 takes nothing off. Away, a 1-0
// record fills the house, while 0-0 leaves the base as it is.
TEST_F(Attendance, CrowdByPhaseHypeAndRecord) {
  struct Case {
    const char* phase;
    bool atHome;
    double r, hype, wins, losses, capacity;
    const char* shown;
    bool full;
  };
  const Case cases[] = {
      // Home games: the base, times hype / 16 above 16.
      {"Nope", true, 0.5, 16, 0, 0, 20000, "Att. 4500", false},
      {"Nope", true, 0.5, 32, 0, 0, 20000, "Att. 9000", false},
      {"Nope", true, 0.25, 17, 0, 0, 20000, "Att. 4515", false},
      {"Nope", true, 0.5, 80, 0, 0, 15000, "Att. 15000", true},
      {"1st Round", true, 0, 16, 0, 0, 20000, "Att. 6000", false},
      {"2nd Round", true, 0.999, 10, 0, 0, 20000, "Att. 7999", false},
      {"ConfFinals", true, 0.5, 16, 0, 0, 20000, "Att. 8500", false},
      {"VornFinals", true, 0.5, 16, 0, 0, 20000, "Att. 10500", false},
      // Away games: the base, times the home team's W / L above 1.
      {"Nope", false, 0.5, 16, 0, 0, 20000, "Att. 10000", false},
      {"Nope", false, 0.5, 16, 3, 2, 20000, "Att. 15000", false},
      {"Nope", false, 0.5, 16, 1, 0, 18000, "Att. 18000", true},
      {"Nope", false, 0.5, 16, 2, 2, 20000, "Att. 10000", false},
      {"1st Round", false, 0.5, 16, 0, 0, 20000, "Att. 14500", false},
      {"VornFinals", false, 0.5, 16, 50, 30, 30000, "Att. 30000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phase) + (c.atHome ? " home " : " away ") + c.shown);
    const int other = 7;
    const int home = c.atHome ? kUser : other;
    match(home, c.atHome ? other : kUser);
    app().playoffsStarted = c.phase;
    // Hype is always the user's, while the record and capacity belong to whichever team is at
    // home.
    team(kUser)[TeamHypePercent] = c.hype;
    team(home)[TeamWins] = c.wins;
    team(home)[TeamLosses] = c.losses;
    team(home)[TeamCapacity] = c.capacity;
    app().random.script(c.r);
    app().match.ProvideAttendance();
    EXPECT_EQ(shownCrowd(), c.shown);
    EXPECT_EQ(crowdColour(), c.full ? 0xFF0000u : 0xFFFFFFu);
    EXPECT_EQ(text("FGImage/HomeTeamName"), team(home).at(TeamCity).text());
    EXPECT_EQ(app().youAreAtHome, c.atHome);
    // match() leaves the pointer on the home side, so the away cases show that the call itself
    // turns it to the user's side.
    EXPECT_EQ(app().DisplayBoxScores, c.atHome ? &app().Home : &app().Away);
  }
}

TEST_F(Attendance, HomeGatesBookTheRevenueUnrounded) {
  match(kUser, 7);
  team(kUser)[TeamHypePercent] = 80;
  team(kUser)[TeamCapacity] = 15000;
  app().random.script(0.5);
  app().match.ProvideAttendance();
  const Value& vars = app().GameVariables;
  EXPECT_EQ(col(vars, gv::RegularSeasonAttendance), 15000);
  EXPECT_EQ(col(vars, gv::RegularSeasonHomeGames), 1);
  // The capped crowd is what pays: 15000 * 1000 / 15 is 1000000, and times 80 / 30 gives
  // 2666666.67. The fraction is kept.
  EXPECT_DOUBLE_EQ(col(vars, gv::TicketRevenue), 15000.0 * 1000 / 15 * 80 / 30);
  EXPECT_NEAR(col(vars, gv::TicketRevenue), 2666666.67, 0.01);
  EXPECT_EQ(col(vars, gv::PlayoffTicketRevenue), 0);

  // A playoff home gate goes to the playoff counter with the round's divisor.
  app().playoffsStarted = "2nd Round";
  app().random.script(0.5);
  app().match.ProvideAttendance();
  // The second round divides by 12 instead of 15, which gives 3333333.33.
  EXPECT_DOUBLE_EQ(col(vars, gv::PlayoffTicketRevenue), 15000.0 * 1000 / 12 * 80 / 30);
  EXPECT_EQ(col(vars, gv::RegularSeasonHomeGames), 1);

  // An away game books nothing.
  match(7, kUser);
  app().random.script(0.5);
  app().match.ProvideAttendance();
  EXPECT_EQ(col(vars, gv::RegularSeasonHomeGames), 1);
  EXPECT_DOUBLE_EQ(col(vars, gv::PlayoffTicketRevenue), 15000.0 * 1000 / 12 * 80 / 30);
}

}  // namespace
}  // namespace qx::daytest

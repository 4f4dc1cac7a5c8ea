#include <array>
#include <map>

#include "model/coach_record.h"
#include "season/competition/competition_fixture.h"

namespace qx::competitiontest {
namespace {

using namespace model;

class Results : public Competition {
 protected:
  static constexpr int kHome = 4;
  static constexpr int kAway = 7;

  void finish(double home, double away) {
    app().todaysGames = Value{kHome, kAway};
    app().HomeScoreVar = home;
    app().AwayScoreVar = away;
  }
  Value& coach(int c) { return app().Coaches[static_cast<std::size_t>(c)]; }
  double morale(int c) { return num(coach(c).at(CoachMorale)); }
  static constexpr std::array<int, 10> kBooked = {
      TeamWins,       TeamLosses,       TeamRound1Wins,     TeamRound1Losses,
      TeamRound2Wins, TeamRound2Losses, TeamConfFinalsWins, TeamConfFinalsLosses,
      TeamFinalsWins, TeamFinalsLosses};
  // Every column a booking may raise, of one team.
  std::map<int, double> columns(int t) {
    std::map<int, double> out;
    for (int c : kBooked) out[c] = num(team(t).at(static_cast<std::size_t>(c)));
    return out;
  }
};

TEST_F(Results, EachPhaseRaisesItsOwnColumnsAndTheAllStarGameNothing) {
  struct Case {
    std::string_view phase;
    bool allStar;
    int winColumn, lossColumn;  // -1: no column moves
    bool moraleMoves;
  };
  const Case cases[] = {
      {"Nope", false, TeamWins, TeamLosses, true},
      {"1st Round", false, TeamRound1Wins, TeamRound1Losses, true},
      {"2nd Round", false, TeamRound2Wins, TeamRound2Losses, true},
      {"ConfFinals", false, TeamConfFinalsWins, TeamConfFinalsLosses, true},
      {"VornFinals", false, TeamFinalsWins, TeamFinalsLosses, true},
      {"EndOfYear", false, -1, -1, true},
      {"Nope", true, -1, -1, false},
      {"1st Round", true, -1, -1, false},
  };
  const int headCoach = static_cast<int>(num(team(kAway).at(TeamHeadCoach)));
  ASSERT_GE(headCoach, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phase) + (c.allStar ? " All-Star" : ""));
    coach(headCoach)[CoachMorale] = 50;
    coach(headCoach)[CoachExpectation] = 60;
    app().playoffsStarted = c.phase;
    app().AllStarWeekend = c.allStar;
    finish(90, 101);  // the away side wins
    std::map<int, double> winner = columns(kAway);
    std::map<int, double> loser = columns(kHome);
    app().season.UpdateWinner();
    if (c.winColumn >= 0) {
      winner[c.winColumn] += 1;
      loser[c.lossColumn] += 1;
    }
    EXPECT_EQ(columns(kAway), winner);
    EXPECT_EQ(columns(kHome), loser);
    // (120 - 60) / 30 = 2 for the winner's head coach.
    EXPECT_EQ(morale(headCoach), c.moraleMoves ? 52 : 50);
  }
}

TEST_F(Results, MoraleGoesPostByPostHomeBeforeAwayAndSkipsAnEmptyPost) {
  // Coach 0 leads the home bench and coach 1 the away bench; the home scout's post is empty.
  for (int c : {0, 1, 2, 3, 4}) {
    coach(c)[CoachMorale] = 50;
    coach(c)[CoachExpectation] = 45;
  }
  team(kHome)[TeamHeadCoach] = 0;
  team(kAway)[TeamHeadCoach] = 1;
  team(kHome)[TeamAssistantCoach] = 2;
  team(kAway)[TeamAssistantCoach] = 3;
  team(kHome)[TeamScout] = -1;
  team(kAway)[TeamScout] = 4;
  app().playoffsStarted = "Nope";
  finish(100, 99);
  app().season.UpdateWinner();
  // A win adds (120 - 45) / 30 = 2.5, a loss takes 45 / 1.5 / 30 = 1.
  EXPECT_EQ(morale(0), 52.5);
  EXPECT_EQ(morale(2), 52.5);
  EXPECT_EQ(morale(1), 49);
  EXPECT_EQ(morale(3), 49);
  EXPECT_EQ(morale(4), 49);

  // One man in both head posts shows the order: the home head coach's win is held at 100
  // before the away head coach's loss takes its share.
  team(kAway)[TeamHeadCoach] = 0;
  coach(0)[CoachMorale] = 99;
  app().season.UpdateWinner();
  EXPECT_EQ(morale(0), 99);
}

TEST_F(Results, EqualScoresGiveTheGameToTheAwaySide) {
  app().playoffsStarted = "Nope";
  finish(88, 88);
  app().season.UpdateWinner();
  EXPECT_EQ(num(team(kAway).at(TeamWins)), 1);
  EXPECT_EQ(num(team(kHome).at(TeamLosses)), 1);
}

}  // namespace
}  // namespace qx::competitiontest

// The development as the match day runs it on the default league: the modifiers at the
// tip-off, the booking, the result.
#include "match/day/day_fixture.h"
#include "model/coach_record.h"
#include "model/player_ratings.h"

namespace qx::daytest {
namespace {

using namespace model;

// The opponent meets the user's team in the first test; the bystander sits that game out and is
// the visiting side in the second.
constexpr int kOpponent = 7;
constexpr int kBystander = 9;

class DevelopmentOnMatchDay : public MatchDay {
 protected:
  void SetUp() override {
    MatchDay::SetUp();
    app().people.SetAllPlayersFormStats();
  }
  std::vector<int> roster(int team) { return rosterIds(app().Roster.at(team)); }
  // Counts the entries of the passing history, which stands in for the other histories. SetUp
  // seeds one entry, so 2 means the player has developed once.
  std::size_t entries(int id) {
    return app().players.at(static_cast<std::size_t>(id)).at(PlayerFormPassing).size();
  }
  // Plays a game of home against away as the match day books it, the home side winning.
  void play(int home, int away) {
    // The order follows a real match day: the teams are set, the tip-off step runs, the statistics
    // are booked, and the score must be in place before UpdateWinner settles the result.
    match(home, away);
    app().match.ClearStatsBeforeGame();
    app().match.UpdatePlayerStats();
    app().HomeScoreVar = 100;
    app().AwayScoreVar = 90;
    app().season.UpdateWinner();
  }
  // Goes from the team's staff slot to the coach's index and from there to his record, so the post
  // must be filled.
  double morale(int staffOf, int slot) {
    const double coach = col(team(staffOf), slot);
    return col(app().Coaches.at(static_cast<std::size_t>(coach)), CoachMorale);
  }
};

TEST_F(DevelopmentOnMatchDay, AUsersGameDevelopsBothRostersAndThenTheLeaguesInjured) {
  const int hurtBystander = roster(kBystander).front();
  player(hurtBystander)[PlayerInjuryGames] = 3;
  const int freeAgent = rosterIds(app().FreeAgents).front();
  player(freeAgent)[PlayerInjuryGames] = 2;
  // Both morale values are read before the game, because the result changes them: the winner's
  // coach must rise and the loser's fall.
  const double userCoach = morale(kUser, TeamHeadCoach);
  const double opponentCoach = morale(kOpponent, TeamHeadCoach);

  play(kUser, kOpponent);

  for (int team : {kUser, kOpponent})
    for (int id : roster(team)) {
      SCOPED_TRACE(id);
      const Value& p = player(id);
      for (int f : PlayerDevelopedForms) {
        ASSERT_EQ(p.at(static_cast<std::size_t>(f)).size(), 2u) << f;
        // The new entry must equal the rating worked out again from the player's present statline,
        // so history and statline have to move together.
        EXPECT_NEAR(RatingFrom(p, *RatingOfFormList(f)),
                    p.at(static_cast<std::size_t>(f)).at(1).num(), 1e-9)
            << f;
      }
    }
  // The injured bystander is among these: his injury drops from 3 games to 2, yet he gains no
  // entry. The injured free agent below does gain one.
  for (int id : roster(kBystander)) EXPECT_EQ(entries(id), 1u);
  EXPECT_EQ(col(player(hurtBystander), PlayerInjuryGames), 2);
  EXPECT_EQ(entries(freeAgent), 2u);
  EXPECT_GT(morale(kUser, TeamHeadCoach), userCoach);
  EXPECT_LT(morale(kOpponent, TeamHeadCoach), opponentCoach);
}

TEST_F(DevelopmentOnMatchDay, AGameOfTwoComputerTeamsHealsNobody) {
  const int hurtBystander = roster(kBystander).front();
  player(hurtBystander)[PlayerInjuryGames] = 3;
  const int freeAgent = rosterIds(app().FreeAgents).front();
  player(freeAgent)[PlayerInjuryGames] = 2;

  play(kOpponent, kBystander);

  // As a member of a playing roster he still gets his entry, but his 3 injury games stay, since
  // the user's team did not play.
  EXPECT_EQ(entries(hurtBystander), 2u);
  EXPECT_EQ(col(player(hurtBystander), PlayerInjuryGames), 3);
  EXPECT_EQ(entries(freeAgent), 1u);
  EXPECT_EQ(col(player(freeAgent), PlayerInjuryGames), 2);
}

TEST_F(DevelopmentOnMatchDay, AfterTheAllStarGameEveryAllStarHasHisStatlineBack) {
  const int mine = roster(kUser).front();
  const int theirs = roster(kOpponent).front();
  const int plain = roster(kOpponent).back();
  // The trait gives the tip-off step something to change in these two statlines; the third player
  // is left as the league made him.
  for (int id : {mine, theirs}) player(id)[PlayerTraitExplosive] = 1;
  app().Home = Value{mine, roster(kUser).back()};
  app().Away = Value{theirs, plain};
  app().AllStarWeekend = true;
  app().ViewMyResults = true;
  std::vector<Value> before;
  for (int id : {mine, theirs, plain}) before.push_back(player(id));

  app().match.ClearStatsBeforeGame();
  // Proves that the statline really was altered at the tip-off. Without this, the comparison after
  // EndTheGame would also pass if nothing had ever changed.
  EXPECT_NE(col(player(mine), PlayerStatlineTPP), col(before[0], PlayerStatlineTPP));
  app().match.EndTheGame();

  int k = 0;
  for (int id : {mine, theirs, plain}) {
    SCOPED_TRACE(id);
    const Value& was = before[static_cast<std::size_t>(k++)];
    for (int c = PlayerFirstName; c <= PlayerStaminaRating; ++c)
      EXPECT_TRUE(
          sameAs(player(id).at(static_cast<std::size_t>(c)), was.at(static_cast<std::size_t>(c))))
          << c;
    EXPECT_EQ(entries(id), 1u);
  }
}

}  // namespace
}  // namespace qx::daytest

// The league invariants catch each kind of damage a season could do, on a league at its first
// game day, where every one of them holds.
#include "app/league_invariants.h"

#include <cmath>
#include <functional>

#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/schedule.h"
#include "model/team_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::seasontest {
namespace {

using namespace model;

// Puts the league at its first game day. SetUp lays the hub state, builds a schedule with the
// app's own random source, then points the next game index at 0. The first test calls it again
// before each damage, so it also serves as the way back to an unharmed league.
class LeagueInvariants : public menutest::MenuTest {
 protected:
  static constexpr int kUser = 4;
  void SetUp() override {
    hubState(kUser, 1, 30);
    ScheduleCreate(app(), app().random);
    app().GameVariables[gv::NextGameIndex] = 0;
  }
  // The roster must hold a player, since front() of an empty list is undefined.
  int firstOf(int team) { return rosterIds(app().Roster.at(team)).front(); }
};

TEST_F(LeagueInvariants, EachDamageIsNamed) {
  // The unharmed league has to pass first, or a later finding could not be put down to the damage.
  ASSERT_EQ(CheckAtAwards(app()), std::nullopt);
  struct Case {
    const char* what;
    std::function<void(FranchiseApp&)> damage;
    const char* named;
  };
  // The lambdas ask firstOf only when a damage runs, so they see the rosters of the latest SetUp
  // and not those at the time the table was built. Each named text is a fragment of the expected
  // message: one win given to team 7 with nothing played must read 1-0 after 0 played games.
  const Case cases[] = {
      {"a player in two rosters", [&](FranchiseApp& a) { rosterAdd(a.Roster[5], firstOf(6)); },
       "Roster[5] holds player"},
      {"a player in no list", [&](FranchiseApp& a) { rosterRemove(a.Roster[6], firstOf(6)); },
       "stands 0 times"},
      {"a roster id past the records",
       [](FranchiseApp& a) { a.Roster[2].push(static_cast<int>(a.players.size())); },
       "no player record"},
      {"an empty roster", [](FranchiseApp& a) { a.Roster[3] = EmptyRoster(); },
       "Roster[3] holds 0 players"},
      {"a free agent of a team",
       [](FranchiseApp& a) {
         // The player stays in FreeAgents while his record now says team 1, so list and record
         // disagree.
         a.players[static_cast<std::size_t>(rosterIds(a.FreeAgents).front())][PlayerTeam] = 1;
       },
       "FreeAgents holds player"},
      {"a win without a game", [](FranchiseApp& a) { a.TeamInfo[7][TeamWins] = 1; },
       "team 7 stands at 1-0 after 0 played games"},
      {"a team playing itself",
       [](FranchiseApp& a) {
         a.Schedule[3][ScheduleAwayTeam] = a.Schedule.at(3).at(ScheduleHomeTeam);
       },
       "Schedule[3] has a team play itself"},
      {"a NaN in a record", [](FranchiseApp& a) { a.players[12][PlayerValue] = std::nan(""); },
       "players[12][28] is"},
      {"an infinity in a list", [](FranchiseApp& a) { a.TeamInfo[2][TeamPopulation] = INFINITY; },
       "TeamInfo[2]["},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The check returns a single message, so a damage left over from the case before could be
    // reported in place of this one.
    SetUp();
    c.damage(app());
    const std::optional<std::string> broken = CheckAtAwards(app());
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find(c.named), std::string::npos) << *broken;
  }
}

TEST_F(LeagueInvariants, AfterTheFinalsEverySeriesEndsOnFourAndTheChampionWonTheFinals) {
  // A finished bracket in a few cells: teams 1 and 2 have four round 1 wins each, and team 1 took
  // the finals 4-0.
  for (int t : {1, 2}) app().TeamInfo[static_cast<std::size_t>(t)][TeamRound1Wins] = 4;
  app().TeamInfo[1][TeamFinalsWins] = 4;
  app().TeamInfo[2][TeamFinalsLosses] = 4;
  app().VornFinals = Value{2, 1};
  app().VornChampions = 1;
  ASSERT_EQ(CheckAfterFinals(app()), std::nullopt);
  struct Case {
    std::function<void(FranchiseApp&)> damage;
    const char* named;
  };
  // Three wins leave a round short of four, and four wins with four losses is a series both sides
  // finished. Team 2 as champion has four finals losses and no win.
  const Case cases[] = {
      {[](FranchiseApp& a) { a.TeamInfo[5][TeamRound2Wins] = 3; }, "team 5 ended its round 2"},
      {[](FranchiseApp& a) {
         a.TeamInfo[5][TeamRound1Wins] = 4, a.TeamInfo[5][TeamRound1Losses] = 4;
       },
       "series 4-4"},
      {[](FranchiseApp& a) { a.VornChampions = 2; }, "holds 0 finals wins"},
      {[](FranchiseApp& a) {
         // Champion 1 keeps his four wins but is missing from the pair 2 and 3.
         a.VornFinals = Value{2, 3};
       },
       "is not in VornFinals"},
      {[](FranchiseApp& a) { a.VornChampions = 31; }, "names no team"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    // The damages change nothing but these three values, so putting the copies back restores the
    // bracket for the next case.
    Value teams = app().TeamInfo, finals = app().VornFinals, champion = app().VornChampions;
    c.damage(app());
    const std::optional<std::string> broken = CheckAfterFinals(app());
    ASSERT_TRUE(broken);
    EXPECT_NE(broken->find(c.named), std::string::npos) << *broken;
    app().TeamInfo = teams, app().VornFinals = finals, app().VornChampions = champion;
  }
}

}  // namespace
}  // namespace qx::seasontest

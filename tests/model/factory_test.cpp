/*
 * Builds the factory league and checks it from three sides: the finished league, the store and
 * default copies around it, and the single steps that fill in players and sign coaches. The
 * read-only tests share one seeded league through a fixture, while a test that changes anything
 * builds its own game. The step tests script each random draw in the order the code takes it, so
 * adding, dropping or reordering a draw makes them fail. Where possible, expected figures are
 * worked out again from the rows or the value and wage rules instead of being listed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "match/engine/rotation.h"
#include "model/coach_record.h"
#include "model/factory_steps.h"
#include "model/league_lists.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "model/team_record.h"
#include "tables/factory_rows.h"

using namespace qx;
using namespace qx::model;

namespace {

// The real that makes R(n) give k.
double draw(int k, int n) {
  // The half puts the real in the middle of the k-th of n equal bands, away from the edges where
  // rounding could give a neighbour: draw(5, 14) is 5.5 / 14, and times 14 that is 5.5, cut to 5.
  return (k + 0.5) / n;
}

// Both ends are included, so range(60, 92) holds 33 ids.
std::vector<int> range(int first, int last) {
  std::vector<int> ids;
  for (int i = first; i <= last; ++i) ids.push_back(i);
  return ids;
}

double col(const Value& record, int column) {
  return record[column].num();
}

// One factory league, built once on a seeded game, that the read-only tests look at.
class FactoryLeague : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The tests of this fixture see the same league,
  // so none of them may write to it; a change would show up in whichever test runs next.
  static void SetUpTestSuite() {
    game = new HeadlessGame(11);
    game->app().LoadFactoryData();
  }
  static void TearDownTestSuite() {
    delete game;
    game = nullptr;
  }
  static HeadlessGame* game;
  // Bound anew for each test object. It dereferences the shared pointer, so the suite setup must
  // have run first.
  FranchiseApp& app = game->app();
};
HeadlessGame* FactoryLeague::game = nullptr;

TEST_F(FactoryLeague, HoldsTheCountsOfTheDefaultLeague) {
  // Both halves matter: the value must be stored as a flag, not just as some number that counts as
  // true.
  EXPECT_TRUE(app.FirstRunThrough.isFlag() && app.FirstRunThrough.truthy());
  ASSERT_EQ(app.players.size(), 404u);
  ASSERT_EQ(app.Coaches.size(), 93u);
  ASSERT_EQ(app.TeamInfo.size(), 30u);
  ASSERT_EQ(app.Roster.size(), 31u);
  // The list has one entry more than there are teams, holding just -1. Loops over the rosters
  // therefore stop at LeagueTeamCount and not at the size of the list.
  EXPECT_TRUE(sameAs(app.Roster[30], Value{-1}));
  int rostered = 0;
  for (int t = 0; t < LeagueTeamCount; ++t) rostered += rosterCount(app.Roster[t]);
  // Together with the 43 free agents this accounts for all 404 players.
  EXPECT_EQ(rostered, 361);
  EXPECT_EQ(app.FreeAgents.size(), 43u);
  // The 13 factory coaches without a team in row order, then the 20 generated ones.
  EXPECT_EQ(rosterIds(app.Unemployed), range(60, 92));
  EXPECT_TRUE(app.GameVariables.empty());
  EXPECT_TRUE(app.Rookies.empty());
  EXPECT_TRUE(app.LeagueNews.empty());
  EXPECT_EQ(app.USCities.size(), 318u);
  EXPECT_EQ(app.WorldCities.size(), 2884u);
  EXPECT_EQ(app.lastnames.size(), 850u);
  EXPECT_EQ(app.FirstNames.size(), 481u);
}

TEST_F(FactoryLeague, RecordsHaveTheirStoredLengths) {
  for (const Value& p : app.players.items()) EXPECT_EQ(p.size(), 290u);
  for (const Value& c : app.Coaches.items()) EXPECT_EQ(c.size(), 110u);
  for (const Value& t : app.TeamInfo.items()) EXPECT_EQ(t.size(), 99u);
}

TEST_F(FactoryLeague, EveryPlayerStandsOnceWhereHisTeamSays) {
  // Shared by the team loop and the free agents below. A second insert of an id fails, so 404
  // distinct ids at the end prove that each player stands in exactly one place.
  std::set<int> seen;
  for (int t = 0; t < LeagueTeamCount; ++t) {
    const std::vector<int> ids = rosterIds(app.Roster[t]);
    // The ids must be as many as the raw entries, which shows that rosterIds passed over none of
    // them.
    EXPECT_EQ(ids.size(), app.Roster[t].size()) << "team " << t;
    EXPECT_GE(ids.size(), 9u);
    EXPECT_LE(ids.size(), 15u);
    std::set<std::string> positions;
    for (int id : ids) {
      // An assertion, because the id is used as an index two lines further on.
      ASSERT_LT(id, 404);
      EXPECT_TRUE(seen.insert(id).second) << id;
      const Value& p = app.players[id];
      EXPECT_EQ(col(p, PlayerTeam), t);
      EXPECT_GE(col(p, PlayerContractYears), 1);
      EXPECT_LE(col(p, PlayerContractYears), 5);
      positions.insert(p[PlayerPosition].text());
    }
    // Each team needs a player for each of the five positions.
    EXPECT_EQ(positions.size(), 5u) << "team " << t;
  }
  // The free agents in row order, without a contract.
  const std::vector<int> free = rosterIds(app.FreeAgents);
  EXPECT_TRUE(std::is_sorted(free.begin(), free.end()));
  for (int id : free) {
    EXPECT_TRUE(seen.insert(id).second) << id;
    EXPECT_EQ(col(app.players[id], PlayerTeam), -1);
    EXPECT_EQ(col(app.players[id], PlayerContractYears), 0);
  }
  EXPECT_EQ(seen.size(), 404u);
}

TEST_F(FactoryLeague, RostersStandInDepthChartOrderWithPlannedMinutes) {
  for (int t = 0; t < LeagueTeamCount; ++t) {
    // The chart the rows give: the team's players in row order, ranked and placed.
    std::vector<int> rowOrder;
    for (int i = 0; i < 404; ++i)
      if (tables::kPlayerRows[i].team == t) rowOrder.push_back(i);
    std::vector<double> values;
    std::vector<std::string> positions;
    for (int id : rowOrder) values.push_back(col(app.players[id], PlayerValue));
    const std::vector<int> ranked = match::RankByValue(values);
    // Listed in ranked order, not row order, so the slots that PickPositions returns below are
    // places in the ranking.
    for (int at : ranked) positions.push_back(app.players[rowOrder[at]][PlayerPosition].text());
    std::vector<int> expected;
    // Two lookups lead back to a player: the slot picks a place in the ranking, and that gives a
    // place in rowOrder. If slot 0 has ranked[0] = 3, the first man of the roster is rowOrder[3].
    for (int slot : match::PickPositions(positions, static_cast<int>(rowOrder.size())))
      expected.push_back(rowOrder[ranked[slot]]);
    EXPECT_EQ(rosterIds(app.Roster[t]), expected) << "team " << t;

    double minutes = 0;
    for (int id : rosterIds(app.Roster[t])) {
      minutes += col(app.players[id], PlayerMins);
      EXPECT_TRUE(app.players[id][PlayerSortPlaced].truthy());
    }
    // Five places on the court for 48 minutes make 240, so the plan of a team neither leaves a
    // place empty nor fills one twice.
    EXPECT_EQ(minutes, 240) << "team " << t;
  }
}

TEST_F(FactoryLeague, TeamsGetTheirBooksPicksAndStaff) {
  for (int t = 0; t < LeagueTeamCount; ++t) {
    const Value& row = app.TeamInfo[t];
    const tables::TeamRow& r = tables::kTeamRows[t];
    EXPECT_EQ(row[TeamNickname].text(), r.nickname);
    EXPECT_EQ(row[TeamDivision].text(), r.division);
    EXPECT_EQ(col(row, TeamIndex), t);
    EXPECT_TRUE(sameAs(row[TeamMapPoint], Value{r.mapX, r.mapY}));
    EXPECT_EQ(col(row, TeamFactoryFigure), 58.2);
    // Each pick list starts with the team's own index as its one entry, meaning that no pick has
    // been traded yet.
    for (int pick : TeamPickLists) EXPECT_TRUE(sameAs(row[pick], Value{t}));
    double payroll = 0;
    for (int id : rosterIds(app.Roster[t])) payroll += col(app.players[id], PlayerSalary);
    // Compared with a tolerance because a sum of fractional salaries can differ in its last bits
    // with the order of adding.
    EXPECT_NEAR(col(row, TeamSalary), payroll, 1e-9);
    EXPECT_GE(col(row, TeamRelations), 10);
    EXPECT_LE(col(row, TeamRelations), 99);
    // Coach rows 0 to 29 are the head coaches and 30 to 59 the assistants, both in team order.
    // Team 7 thus has coaches 7 and 37, and -1 marks the empty scout post.
    EXPECT_EQ(col(row, TeamHeadCoach), t);
    EXPECT_EQ(col(row, TeamAssistantCoach), 30 + t);
    EXPECT_EQ(col(row, TeamScout), -1);
    EXPECT_EQ(col(row, TeamWins), 0);
    EXPECT_EQ(col(row, TeamNextYearDraftRd2 + 1), 0);
  }
}

TEST_F(FactoryLeague, PlayerColumnsFollowTheirRulesAndRanges) {
  std::set<int> draftees(std::begin(tables::kDrafteeRows), std::end(tables::kDrafteeRows));
  for (int i = 0; i < 404; ++i) {
    const Value& p = app.players[i];
    EXPECT_EQ(col(p, PlayerID), i);
    const double value = col(p, PlayerValue);
    EXPECT_EQ(value, PlayerValueFor(p));
    EXPECT_GE(value, 0);
    EXPECT_EQ(col(p, PlayerSalary), PlayerSalaryFor(value));
    EXPECT_GE(col(p, PlayerDesire), 1);
    EXPECT_LE(col(p, PlayerDesire), 100);
    // value - 5 to value + 6 in whole steps, not clamped.
    const double lift = col(p, PlayerExpectation) - value;
    EXPECT_NEAR(lift, std::round(lift), 1e-9);
    EXPECT_GE(std::round(lift), -5);
    EXPECT_LE(std::round(lift), 6);
    struct Span {
      int column, low, high;
    };
    // The limits are the lowest and highest results of the draws: morale is 61 + R(40), so 61 to
    // 100, and fatigue 91 + R(10). The heights run from the shortest rare guard to the tallest
    // rare center.
    for (Span s : {Span{PlayerReserved64, 31, 100}, Span{PlayerMorale, 61, 100},
                   Span{PlayerReserved66, 61, 100}, Span{PlayerFatigue, 91, 100},
                   Span{PlayerFatigue2, 91, 100}, Span{PlayerHeightCm, 159, 233}}) {
      EXPECT_GE(col(p, s.column), s.low) << s.column;
      EXPECT_LE(col(p, s.column), s.high) << s.column;
    }
    EXPECT_EQ(p[PlayerHeight].text(), HeightText(col(p, PlayerHeightCm)));
    EXPECT_EQ(col(p, PlayerOfferTeam), -1);
    // Only the players listed in kDrafteeRows carry a draft year; the others keep 0.
    EXPECT_EQ(col(p, PlayerDraftYear), draftees.count(i) ? 2013 : 0) << i;
    EXPECT_EQ(col(p, PlayerJerseyPrice), 33);
    for (int c :
         {PlayerGameSeconds, PlayerSeasonGP, PlayerGameFouls, PlayerUnsignedSeasons, PlayerInjury,
          PlayerPlayoffHighFTA, PlayerTrainingTotal, PlayerJerseysSold, PlayerJerseyUnits})
      EXPECT_EQ(col(p, c), 0) << c;
    for (int c : {PlayerPerkMoraleAndRest, PlayerActiveTraits, PlayerTraitNoShow})
      EXPECT_EQ(col(p, c), -1) << c;
    // Nothing writes the career lists, the forms or the training levels of a factory record.
    for (int c : {PlayerCareerSeconds, PlayerFormInsideShotAttempts, PlayerJoinedDraft})
      EXPECT_TRUE(p[c].isUnset()) << c;
  }
}

TEST_F(FactoryLeague, CoachesAreSignedValuedAndPaid) {
  for (int c = 0; c < 93; ++c) {
    const Value& coach = app.Coaches[c];
    EXPECT_EQ(col(coach, CoachIdent), c);
    const double value = col(coach, CoachValue);
    EXPECT_EQ(value, CoachValueFor(coach));
    EXPECT_EQ(col(coach, CoachSalary), StaffWage(value, 45));
    // The draw adds -15 to +14 and the sum is capped at 100. A coach of value 90 can therefore
    // land anywhere from 75 to 100.
    EXPECT_GE(col(coach, CoachExpectation), std::min(value - 15, 100.0));
    EXPECT_LE(col(coach, CoachExpectation), std::min(value + 14, 100.0));
    EXPECT_GE(col(coach, CoachMorale), 20);
    EXPECT_LE(col(coach, CoachMorale), 99);
    EXPECT_GE(col(coach, CoachReserved), 1);
    EXPECT_LE(col(coach, CoachReserved), 100);
    EXPECT_EQ(col(coach, CoachOfferTeam), -1);
    EXPECT_EQ(col(coach, CoachFactoryLength - 1), 0);
    const std::string post = coach[CoachPosition].text();
    if (c < 60) {
      // The remainder gives the team for both groups, so coach 37 is the assistant of team 7.
      EXPECT_EQ(col(coach, CoachTeam), c % 30);
      EXPECT_EQ(post, c < 30 ? "HC" : "AC");
      EXPECT_GE(col(coach, CoachContractYears), 1);
      EXPECT_LE(col(coach, CoachContractYears), 5);
    } else {
      EXPECT_EQ(col(coach, CoachTeam), -1);
      EXPECT_EQ(post, "NA");
      EXPECT_EQ(col(coach, CoachContractYears), 0);
    }
    // The offer terms of the rows are 0; a generated coach has none.
    EXPECT_EQ(coach[CoachOfferSalary].isUnset(), c >= 73) << c;
  }
}

TEST(Factory, TheDefaultLeagueIsACopySharingNothing) {
  HeadlessGame game(2);
  FranchiseApp& app = game.app();
  app.LoadFactoryData();
  const std::vector<std::pair<const Value*, const Value*>> pairs = {
      {&app.players, &app.DefaultPlayers},       {&app.Coaches, &app.DefaultCoaches},
      {&app.TeamInfo, &app.DefaultTeam},         {&app.Roster, &app.DefaultRoster},
      {&app.FreeAgents, &app.DefaultFreeAgents}, {&app.Unemployed, &app.DefaultUnemployed}};
  // Equality comes first, since the changes below prove separation only if both sides started out
  // the same.
  for (auto [live, copy] : pairs) EXPECT_TRUE(sameAs(*live, *copy));
  // The three changes reach different depths: a list inside a team row, a roster and a field of a
  // player. A copy that shared its inner lists would pass the comparison above and fail here.
  app.TeamInfo[0][TeamThisYearDraftRd1].push(5);
  app.Roster[0].push(400);
  app.players[0][PlayerFirstName] = "Changed";
  EXPECT_EQ(app.DefaultTeam[0][TeamThisYearDraftRd1].size(), 1u);
  EXPECT_EQ(app.DefaultRoster[0].size() + 1, app.Roster[0].size());
  EXPECT_NE(app.DefaultPlayers[0][PlayerFirstName].text(), "Changed");
}

TEST_F(FactoryLeague, OnlyTheSharedKeysAreStored) {
  store::KeyValueStore& db = app.QX27();
  std::vector<std::string> keys = db.keys();
  // Sorted so that the test does not depend on the order of the store. Capitals sort before small
  // letters, which is why "lastnames" stands last in the expected list.
  std::sort(keys.begin(), keys.end());
  const std::vector<std::string> shared = {
      "DefaultCoaches",    "DefaultFreeAgents", "DefaultPlayers",  "DefaultRoster", "DefaultTeam",
      "DefaultUnemployed", "FirstNames",        "FirstRunThrough", "VornChampions", "lastnames"};
  EXPECT_EQ(keys, shared);
  auto stored = db.get("DefaultRoster");
  // Must hold before the dereference below, which is undefined on an empty optional.
  ASSERT_TRUE(stored.has_value());
  EXPECT_TRUE(sameAs(*stored, app.DefaultRoster));
}

TEST(Factory, TheSameSeedBuildsTheSameLeague) {
  HeadlessGame a(5), b(5), c(6);
  for (HeadlessGame* g : {&a, &b, &c}) g->app().LoadFactoryData();
  // The pointers to members name lists of League, and they work on the app because FranchiseApp
  // inherits from it.
  for (Value League::*list : {&League::players, &League::Coaches, &League::TeamInfo,
                              &League::Roster, &League::Unemployed}) {
    EXPECT_TRUE(sameAs(a.app().*list, b.app().*list));
  }
  // The third game has another seed. Without it, a build that ignored the seed would pass as well.
  EXPECT_FALSE(sameAs(a.app().players, c.app().players));
}

TEST(Factory, ABuildLeavesTheRunningSeasonListsAndTheChampionAlone) {
  HeadlessGame game(3);
  FranchiseApp& app = game.app();
  // Every list gets some content first, so that both surviving and being emptied can be seen. The
  // schedule, the hype, the playoff stage and the champion must come through, while the game
  // variables, the news and the rookies must go.
  app.Schedule.push(NewScheduleRow(1, 2));
  app.TeamHype.push(Value{"Star", "Someone", 3});
  app.playoffsStarted = "2nd Round";
  app.VornChampions = 7;
  app.GameVariables = Value::listOf(87);
  app.LeagueNews.push(MatchNewsItem("news", 1));
  app.Rookies.push(Value{"rookie", "player"});
  app.LoadFactoryData();
  EXPECT_EQ(app.Schedule.size(), 1u);
  EXPECT_EQ(app.TeamHype.size(), 1u);
  EXPECT_EQ(app.playoffsStarted.text(), "2nd Round");
  EXPECT_EQ(app.VornChampions.num(), 7);
  EXPECT_TRUE(app.GameVariables.empty());
  EXPECT_TRUE(app.LeagueNews.empty());
  EXPECT_TRUE(app.Rookies.empty());
  // The champion is also written to the store with his current figure, not with a default.
  EXPECT_EQ(app.QX27().get("VornChampions")->num(), 7);
}

// The store side of the reset has its own tests; here the running game gives way to the
// factory league while the schedule stays until the next new game replaces it.
TEST(Factory, AResetRebuildsTheLeagueOverARunningGame) {
  HeadlessGame game(4);
  game.start();
  FranchiseApp& app = game.app();
  app.Schedule.push(NewScheduleRow(1, 2));
  // Each change leaves a trace that the rebuild has to remove: a renamed player, a 405th player, a
  // roster cut to three and an emptied default copy.
  app.players[0][PlayerFirstName] = "Played";
  app.players.push(Value{"Drafted", "Rookie"});
  app.Roster[3] = Value{0, 1, 2};
  app.DefaultRoster = Value::emptyList();
  EXPECT_TRUE(app.FactoryReset());
  EXPECT_EQ(app.players.size(), 404u);
  EXPECT_NE(app.players[0][PlayerFirstName].text(), "Played");
  EXPECT_GE(rosterCount(app.Roster[3]), 9);
  // The default roster was emptied above, so equality shows that the reset makes the copies again
  // and does not just reload the live lists.
  EXPECT_TRUE(sameAs(app.DefaultRoster, app.Roster));
  EXPECT_EQ(app.Schedule.size(), 1u);
}

// One player through the condition and body draws, with the exact reals each draw takes.
struct BodyCase {
  const char* position;
  // The length differs by case: an ordinary body takes three draws, a rare center four and a rare
  // guard five.
  std::vector<double> bodyDraws;  // height, weight, the rare draw, and what it leads to
  double heightCm, weight;
  const char* height;
};

TEST(FactoryBodies, HeightAndWeightByPositionWithTheRareOnes) {
  const std::vector<BodyCase> cases = {
      {"PG", {draw(0, 14), draw(0, 70), draw(97, 100)}, 177, 150, "5'9"},
      {"PG",
       {draw(13, 14), draw(69, 70), draw(98, 100), draw(51, 100), draw(0, 18)},
       159,
       219,
       "5'2"},
      {"PG",
       {draw(5, 14), draw(0, 70), draw(99, 100), draw(50, 100), draw(9, 17)},
       201,
       150,
       "6'7"},
      {"SG", {draw(19, 20), draw(59, 60), draw(99, 100)}, 199, 229, "6'6"},
      {"SF", {draw(0, 19), draw(0, 70), draw(99, 100)}, 192, 175, "6'3"},
      {"PF", {draw(18, 19), draw(89, 90), draw(10, 100)}, 213, 274, "6'11"},
      {"C", {draw(10, 11), draw(129, 130), draw(50, 100)}, 215, 329, "7'0"},
      {"C", {draw(0, 11), draw(0, 130), draw(98, 100), draw(18, 19)}, 233, 200, "7'7"},
  };
  for (const BodyCase& k : cases) {
    League league;
    // The record starts with the identity columns alone, so the step under test has to extend it
    // for the columns read below.
    Value p = Value::listOf(PlayerIdentityColumns.size());
    p[PlayerPosition] = k.position;
    // High enough that the largest lift, -5 + 11 = +6, goes past 100 and would reveal a cap.
    p[PlayerValue] = 99.5;
    league.players.push(std::move(p));
    Random random;
    // 64, morale, 66, expectation (the highest), the two fatigues, then the body.
    random.script(
        {draw(69, 70), draw(0, 40), draw(39, 40), draw(11, 12), draw(0, 10), draw(9, 10)});
    for (double real : k.bodyDraws) random.script(real);
    factory::FillPlayerColumns(league, random);
    // Nothing may be left in the script. A leftover draw means that the code took a shorter branch
    // than the case describes.
    EXPECT_EQ(random.scriptedLeft(), 0u) << k.position << k.heightCm;
    const Value& got = league.players[0];
    EXPECT_EQ(col(got, PlayerHeightCm), k.heightCm) << k.position;
    EXPECT_EQ(col(got, PlayerWeight), k.weight) << k.position;
    EXPECT_EQ(got[PlayerHeight].text(), k.height) << k.position;
    EXPECT_EQ(col(got, PlayerReserved64), 100);
    EXPECT_EQ(col(got, PlayerMorale), 61);
    EXPECT_EQ(col(got, PlayerReserved66), 100);
    EXPECT_EQ(col(got, PlayerExpectation), 105.5);  // not clamped
    EXPECT_EQ(col(got, PlayerFatigue), 91);
    EXPECT_EQ(col(got, PlayerFatigue2), 100);
  }
}

// One coach through the factory's signing, with every ability at the same figure.
struct WageCase {
  // A team of -1 stands for a coach without a post, who must end up in the unemployed list.
  int team;
  const char* position;
  int ability;
  double value, salary;
  int contractYears;
};

TEST(FactorySigning, ValueWageSlotAndContract) {
  const std::vector<WageCase> cases = {
      // All 50 gives round(1450 / 28) = 52, whose wage of about 0.245 is raised to 0.28.
      {2, "HC", 50, 52, 0.28, 3},
      // A generated coach of value 25 earns 2.00: the square grows again below 45.
      {-1, "NA", 24, 25, 2.00, 0},
      {4, "AC", 80, 83, 7.22, 3},
      // A scout row would fill the scout slot; the factory rows hold none.
      {1, "SC", 70, 73, 3.92, 3},
  };
  for (const WageCase& k : cases) {
    League league;
    // Five blank teams are enough, since the highest index among the cases is 4.
    for (int t = 0; t < 5; ++t) league.TeamInfo.push(Value::listOf(99));
    Value coach = Value::listOf(CoachColumnCount);
    coach[CoachTeam] = k.team;
    coach[CoachPosition] = k.position;
    for (int c : CoachAbilities) coach[c] = k.ability;
    league.Coaches.push(std::move(coach));
    Random random;
    // Morale, contract years, reserved, expectation (+14).
    random.script({draw(0, 80), draw(2, 5), draw(99, 100), draw(29, 30)});
    factory::SignCoaches(league, random);
    // The script is used up for the coach without a team as well. He takes the contract draw like
    // the others and still gets 0 years, so skipping it for him would shift the draws that follow.
    EXPECT_EQ(random.scriptedLeft(), 0u);
    const Value& got = league.Coaches[0];
    EXPECT_EQ(col(got, CoachValue), k.value) << k.ability;
    EXPECT_EQ(col(got, CoachSalary), k.salary) << k.ability;
    EXPECT_EQ(col(got, CoachExpectation), std::min(k.value + 14, 100.0));
    EXPECT_EQ(col(got, CoachMorale), 20);
    EXPECT_EQ(col(got, CoachReserved), 100);
    // The scripted draw is 2, which gives 1 + 2 = 3 years for a coach with a team.
    EXPECT_EQ(col(got, CoachContractYears), k.contractYears);
    EXPECT_EQ(col(got, CoachIdent), 0);
    EXPECT_EQ(got.size(), 110u);
    if (k.team >= 0) {
      auto slot = StaffSlotForPosition(got[CoachPosition]);
      ASSERT_TRUE(slot.has_value());
      // The slot holds the coach's row index, which is 0 because he is the only coach in this
      // league.
      EXPECT_EQ(col(league.TeamInfo[k.team], *slot), 0);
      EXPECT_TRUE(league.Unemployed.empty());
    } else {
      // The unemployed list also holds row indexes, so its single entry is 0.
      EXPECT_EQ(rosterIds(league.Unemployed), std::vector<int>{0});
    }
  }
}

}  // namespace

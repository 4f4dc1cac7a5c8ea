/*
 * Checks how a player's skills develop from game to game and how the match modifiers change his
 * statline for one game. Most tests script the random draws, make the call and then require that
 * all draws were taken, so the number and order of draws is part of what is fixed here.
 * ApplyMatchModifiers saves the columns it is about to scale, and UndoMatchModifiers puts them
 * back. playerProgression also starts from the saved values, so after an ordinary game no separate
 * undo is needed.
 */
#include "development_fixture.h"
#include "model/player_ratings.h"

using namespace qx;
using namespace qx::model;
using namespace qx::people::testing;

namespace {

class Progression : public DevelopmentTest {};

// Each call takes fourteen draws, one for each developed skill. Three calls on top of the seed
// make four entries, and the rating read back from the statline must agree with the newest one.
TEST_F(Progression, EveryHistoryGrowsByOneAndTheStatlineFollows) {
  const int id = AddPlayer(Other);
  for (int k = 0; k < 3; ++k) {
    Script({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.15, 0.25, 0.35, 0.45, 0.55});
    app.people.playerProgression(id);
    ExpectAllDrawsTaken();
  }
  for (int f : PlayerDevelopedForms) {
    SCOPED_TRACE(f);
    const Value& history = cell(player(id), f);
    ASSERT_EQ(history.size(), 4u);
    EXPECT_NEAR(RatingFrom(player(id), *RatingOfFormList(f)), history.at(3).num(), 1e-9);
  }
  // The three further lists keep their seed alone.
  for (int f : {PlayerFormFlashiness, PlayerFormPotential, PlayerFormDrawFouls})
    EXPECT_EQ(cell(player(id), f).size(), 1u);
  EXPECT_EQ(num(id, PlayerGamesWithTeam), 3);
}

// Seeded for the season, a rostered player's record and histories have room for the regular
// season and the longest playoff run: no development moves them.
TEST_F(Progression, ASeededRosterDevelopsAWholeSeasonInPlace) {
  const int id = AddPlayer(Other);
  app.people.SetAllPlayersFormStats();
  // The addresses of the first cells are kept to be compared after the season. Had a list outgrown
  // its room, its cells would have moved and the address would differ.
  const Value* cells = &player(id).items().front();
  std::vector<const Value*> entries;
  for (int f : PlayerDevelopedForms) entries.push_back(&cell(player(id), f).items().front());
  // 58 games and the seed make the 59 entries expected below.
  for (int game = 0; game < 30 + 28; ++game) app.people.playerProgression(id);
  EXPECT_EQ(&player(id).items().front(), cells);
  for (int f : PlayerDevelopedForms) {
    SCOPED_TRACE(f);
    ASSERT_EQ(cell(player(id), f).size(), 59u);
    // The saved addresses are found by the distance from the first form column, which works only
    // while PlayerDevelopedForms runs from there in order and without gaps.
    EXPECT_EQ(&cell(player(id), f).items().front(),
              entries[static_cast<std::size_t>(f - PlayerFormInsideShotAttempts)]);
  }
}

// The seventh draw, 0.99, belongs to passing and lifts the assists. Ball security is developed
// last and works out turnovers as assists x 19 / security, so it must read the new assists.
// Changing the order of the skills would leave turnovers based on the old ones.
TEST_F(Progression, BallSecurityDividesTheAssistsPassingHasJustWritten) {
  const int id = AddPlayer(Other);
  const double oldAST = num(id, PlayerStatlineAST);
  Script({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.99, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
  app.people.playerProgression(id);
  ExpectAllDrawsTaken();
  const double newAST = num(id, PlayerStatlineAST);
  EXPECT_GT(newAST, oldAST);
  const double security = cell(player(id), PlayerFormBallSecurity).at(1).num();
  EXPECT_DOUBLE_EQ(num(id, PlayerStatlineTO), newAST * 19 / security);
}

// With an empty script, a draw taken for id 0 or -1 would show up, so refusing the id has to come
// before the first draw.
TEST_F(Progression, RecordsOutsideThePlayersAreLeftAlone) {
  Script({});
  app.people.playerProgression(0);
  app.people.playerProgression(-1);
  ExpectAllDrawsTaken();
}

// A club's players developed in one call end exactly as when developed one by one: the same
// draws in the same order and the same records, also past records that are short, not lists
// or not there at all.
TEST_F(Progression, PlayersInTurnDevelopAsOneByOne) {
  std::vector<int> ids;
  for (int k = 0; k < 5; ++k) ids.push_back(AddPlayer(k % 2 ? User : Other));
  // The list mixes cases on purpose: a player of the user's with a running trait, a record cut off
  // before the free throw history, a plain number in place of a record, and an id past the end.
  // The number is put in the middle of the ids, so players after it must still develop.
  put(app.players[static_cast<std::size_t>(ids[1])], PlayerTraitMovieStar, 3);
  app.players[static_cast<std::size_t>(ids[2])].resize(PlayerFormFreeThrows);
  app.players.push(Value(7));
  ids.insert(ids.begin() + 3, static_cast<int>(app.players.size()) - 1);
  ids.push_back(static_cast<int>(app.players.size()) + 4);
  // Both runs start from this copy and the same seed, so they can differ only in how the players
  // are worked through.
  const Value before = app.players;

  app.random.seed(5);
  app.people.ProgressPlayers(ids);
  const Value together = app.players;
  const double nextTogether = app.random.next();

  app.players = before;
  app.random.seed(5);
  for (int id : ids) app.people.playerProgression(id);
  EXPECT_TRUE(sameAs(together, app.players));
  // An equal next draw shows that both ways used up the same number of draws, which equal records
  // alone would not prove.
  EXPECT_EQ(nextTogether, app.random.next());
}

// The thirteen statline columns the modifiers touch.
bool SameStatline(const Value& a, const Value& b) {
  for (int c : {PlayerStatlineInsideFGA, PlayerStatlineTPA, PlayerStatlineInsideFGP,
                PlayerStatlineTPP, PlayerStatlineTO, PlayerStatlineAST, PlayerStatlineOREB,
                PlayerStatlineDREB, PlayerStatlineSTL, PlayerStatlineBLK, PlayerStaminaRating})
    if (!sameAs(a.at(static_cast<std::size_t>(c)), b.at(static_cast<std::size_t>(c)))) return false;
  return true;
}

// Two modifiers are covered: the hot or cold roll of the Explosive trait, which applies to any
// team's player, and the head coach's scaling, which applies to the user's players only.
class MatchModifiers : public DevelopmentTest {
 protected:
  // This player gets both modifiers, so an undo has to take back two layers of changes.
  int ExplosiveUserPlayer() {
    const int id = AddPlayer(User);
    put(player(id), PlayerTraitExplosive, 1);
    return id;
  }
};

// No development follows here, so the undo alone must restore the statline, and it must do so
// without taking a draw.
TEST_F(MatchModifiers, AfterTheAllStarGameAnExplosiveUsersPlayerHasHisStatlineBack) {
  SetUserStaff(TeamHeadCoach, AddCoach(90));
  const int id = ExplosiveUserPlayer();
  const Value before = player(id);
  Script({0.9});  // a hot game
  app.people.ApplyMatchModifiers(id);
  ExpectAllDrawsTaken();
  EXPECT_FALSE(SameStatline(player(id), before));
  Script({});
  app.people.UndoMatchModifiers(id);
  ExpectAllDrawsTaken();
  EXPECT_TRUE(SameStatline(player(id), before));
}

// The same fourteen draws are run twice, once on the modified record and once on the record as it
// was before the game. If development started from the scaled columns, the game's temporary
// factors would stay in the player for good.
TEST_F(MatchModifiers, AfterAnOrdinaryGameTheStepsStartFromTheStatlineBeforeIt) {
  SetUserStaff(TeamHeadCoach, AddCoach(90));
  const int id = ExplosiveUserPlayer();
  const Value before = player(id);
  const std::initializer_list<double> skills = {0.1, 0.2, 0.3,  0.4,  0.5,  0.6,  0.7,
                                                0.8, 0.9, 0.15, 0.25, 0.35, 0.45, 0.55};
  Script({0.2});  // a cold game
  app.people.ApplyMatchModifiers(id);
  ExpectAllDrawsTaken();
  Script(skills);
  app.people.playerProgression(id);
  ExpectAllDrawsTaken();
  const Value modified = player(id);

  // Puts the unmodified record back under the same id, so the second run differs from the first in
  // nothing but the modifiers.
  player(id) = before;
  Script(skills);
  app.people.playerProgression(id);
  ExpectAllDrawsTaken();
  // Everything but the saved copies and the roll is the same as after a game without them.
  for (int c = 0; c < PlayerExplosiveHotGame; ++c)
    EXPECT_TRUE(sameAs(cell(modified, c), cell(player(id), c))) << c;
}

// One roll and the factors expected on the four shooting columns.
struct ExplosiveCase {
  double draw;
  bool hot;
  double fga, tpa, fgp, tpp;
};
// The limit itself is cold: only a draw above 0.75 makes a hot game.
const ExplosiveCase kExplosive[] = {
    {0.76, true, 1.3, 1.3, 1.3, 1.4},
    {0.75, false, 0.9, 0.9, 0.925, 0.9},
    {0.0, false, 0.9, 0.9, 0.925, 0.9},
};

// The plain player starts at 100 and 20 attempts and 0.5 for both percentages, so a hot game gives
// 130, 26, 0.65 and 0.7, and a cold one 90, 18, 0.4625 and 0.45.
TEST_F(MatchModifiers, HotAndColdGames) {
  for (const ExplosiveCase& c : kExplosive) {
    SCOPED_TRACE(c.draw);
    const int id = AddPlayer(Other);
    put(player(id), PlayerTraitExplosive, 1);
    const Value before = player(id);
    Script({c.draw});
    app.people.ApplyMatchModifiers(id);
    ExpectAllDrawsTaken();
    EXPECT_EQ(num(id, PlayerExplosiveHotGame), c.hot ? 1 : 0);
    EXPECT_DOUBLE_EQ(num(id, PlayerStatlineInsideFGA), 100 * c.fga);
    EXPECT_DOUBLE_EQ(num(id, PlayerStatlineTPA), 20 * c.tpa);
    EXPECT_DOUBLE_EQ(num(id, PlayerStatlineInsideFGP), 0.5 * c.fgp);
    EXPECT_DOUBLE_EQ(num(id, PlayerStatlineTPP), 0.5 * c.tpp);
    // Another team's player keeps his other columns and takes no coach's copies.
    EXPECT_TRUE(sameAs(cell(player(id), PlayerStatlineAST), cell(before, PlayerStatlineAST)));
    EXPECT_TRUE(cell(player(id), PlayerCoachSavedStatlineAST).isUnset());
    app.people.UndoMatchModifiers(id);
    EXPECT_TRUE(SameStatline(player(id), before));
  }
}

// Each factor is 1 + (ability - 60) / 1000, so 60 changes nothing, 100 gives 1.04 and 1 gives
// 0.941. The abilities all differ, so a column scaled by the wrong one would show. Without the
// trait no draw is taken.
TEST_F(MatchModifiers, TheHeadCoachScalesEachColumnByItsAbility) {
  const int hc = AddCoach();
  const std::pair<int, double> abilities[] = {{CoachShotSelection, 100},
                                              {CoachBallMovement, 1},
                                              {CoachRebounding, 60},
                                              {CoachDefence, 70},
                                              {CoachStructure, 40}};
  for (auto [column, ability] : abilities) put(coach(hc), column, ability);
  SetUserStaff(TeamHeadCoach, hc);
  const int id = AddPlayer(User);
  const Value before = player(id);
  Script({});
  app.people.ApplyMatchModifiers(id);
  ExpectAllDrawsTaken();
  const std::pair<int, double> scaled[] = {
      {PlayerStatlineInsideFGP, 1.04}, {PlayerStatlineTPP, 1.04}, {PlayerStatlineTO, 0.941},
      {PlayerStatlineAST, 0.941},      {PlayerStatlineOREB, 1},   {PlayerStatlineDREB, 1},
      {PlayerStatlineSTL, 1.01},       {PlayerStatlineBLK, 1.01}, {PlayerStaminaRating, 0.98}};
  for (auto [column, factor] : scaled)
    EXPECT_DOUBLE_EQ(num(id, column), cell(before, column).num() * factor) << column;
  app.people.UndoMatchModifiers(id);
  EXPECT_TRUE(SameStatline(player(id), before));
}

// No head coach is appointed here. 0.94 is also what the coach's formula gives for an ability of
// 0.
TEST_F(MatchModifiers, AVacantHeadCoachPostGives94PerCent) {
  const int id = AddPlayer(User);
  const Value before = player(id);
  app.people.ApplyMatchModifiers(id);
  for (int column : PlayerCoachSavedFrom)
    EXPECT_DOUBLE_EQ(num(id, column), cell(before, column).num() * 0.94) << column;
  // The copies must hold the values from before the scaling. The two lists are paired by position,
  // so they have to keep the same order.
  for (int i = 0; i < PlayerCoachSavedCopies.size(); ++i)
    EXPECT_TRUE(sameAs(cell(player(id), PlayerCoachSavedCopies[i]),
                       cell(before, PlayerCoachSavedFrom[static_cast<std::size_t>(i)])));
}

// Saving the copies makes this record grow, which can move its cells. The old values must
// therefore not be read through references taken before the growth.
TEST_F(MatchModifiers, ARecordThatEndsBeforeTheCopiesKeepsTheValuesItHad) {
  const int id = ExplosiveUserPlayer();
  Value shorter = player(id);
  shorter.resize(FactoryPlayerLength);
  player(id) = Value(shorter);  // a copy holds no room past its end
  const Value before = player(id);
  Script({0.9});
  app.people.ApplyMatchModifiers(id);
  ExpectAllDrawsTaken();
  for (std::size_t i = 0; i < PlayerExplosiveSavedFrom.size(); ++i)
    EXPECT_TRUE(sameAs(cell(player(id), PlayerExplosiveSavedCopies[static_cast<int>(i)]),
                       cell(before, PlayerExplosiveSavedFrom[i])));
  app.people.UndoMatchModifiers(id);
  EXPECT_TRUE(SameStatline(player(id), before));
}

// The whole record is compared, not just the statline, so even an empty saved copy added to it
// would fail.
TEST_F(MatchModifiers, OtherTeamsPlayersWithoutTheTraitAreUntouched) {
  SetUserStaff(TeamHeadCoach, AddCoach(90));
  const int id = AddPlayer(Other);
  const Value before = player(id);
  Script({});
  app.people.ApplyMatchModifiers(id);
  app.people.UndoMatchModifiers(id);
  ExpectAllDrawsTaken();
  EXPECT_TRUE(sameAs(player(id), before));
}

// The trait is set but no game was applied, so the saved columns hold nothing. The undo must not
// write those unset cells over the live statline.
TEST_F(MatchModifiers, AnUndoWithoutSavedCopiesKeepsTheStatline) {
  const int id = ExplosiveUserPlayer();
  const Value before = player(id);
  app.people.UndoMatchModifiers(id);
  EXPECT_TRUE(sameAs(player(id), before));
}

}  // namespace

/*
 * Fills a player record with a marker value, resets it and sorts the columns into two groups:
 * those that must now hold a stated value and those that must equal a copy taken beforehand. A
 * second case passes ids that match no player.
 */
#include <set>

#include "development_fixture.h"

using namespace qx;
using namespace qx::model;
using namespace qx::people::testing;

namespace {

class TeamChange : public DevelopmentTest {};

TEST_F(TeamChange, ResetPlayersVarsTouchesExactlyItsColumns) {
  const int id = AddPlayer(User);
  // The marker 7.5 differs from every value the reset is expected to write (2, 28, 0 and -1), so a
  // skipped column shows up. List columns keep their lists.
  Value& p = player(id);
  // Every column holds something a reset would have to change.
  for (int c = 0; c < PlayerColumnCount; ++c)
    if (!p.at(static_cast<std::size_t>(c)).isList()) put(p, c, 7.5);
  const Value before = p;
  app.people.ResetPlayersVars(id);

  // Gathers each column as its new value is checked; the closing loop exempts exactly these from
  // the comparison with the copy.
  std::set<int> reset;
  for (int c : PlayerTrainingLevels) {
    reset.insert(c);
    EXPECT_EQ(num(id, c), 2) << c;
  }
  const std::pair<int, double> columns[] = {{PlayerTrainingTotal, 28},
                                            {PlayerDefIntensity, 0},
                                            {PlayerOffIntensity, 0},
                                            {PlayerOfferTeam, -1},
                                            {PlayerJerseysSold, 0},
                                            {PlayerNewTraits, 0},
                                            {PlayerTraitGreatRelations, 0},
                                            {PlayerTraitTeamUnrest, 0},
                                            {PlayerTraitWolfPack, 0},
                                            {PlayerTraitNiceGuy, 0},
                                            {PlayerTraitHomeCrowdFighter, 0},
                                            {PlayerTraitHomeTownHero, 0},
                                            {PlayerTraitPassionateForTheTeam, 0},
                                            {PlayerGamesWithTeam, 0}};
  for (auto [column, value] : columns) {
    reset.insert(column);
    EXPECT_TRUE(sameAs(cell(player(id), column), value)) << column;
  }
  for (int c = 0; c < PlayerColumnCount; ++c)
    EXPECT_TRUE(reset.count(c) || sameAs(cell(player(id), c), cell(before, c))) << c;
  EXPECT_EQ(player(id).size(), before.size());
}

TEST_F(TeamChange, ARecordOutsideThePlayersIsLeftAlone) {
  // No player was added, so even 0 is past the end.
  app.people.ResetPlayersVars(0);
  app.people.ResetPlayersVars(-1);
  EXPECT_EQ(app.players.size(), 0u);
}

}  // namespace

// What a player leaves behind when he changes team: the training his old club set, its game
// plan, the standing offer, his jersey sales and the traits tied to the club.
#include "people/development/development.h"

namespace qx::people {

using namespace development;
using namespace model;

void People::ResetPlayersVars(int player) {
  Value* p = playerAt(app, player);
  if (p == nullptr) return;
  for (int c : PlayerTrainingLevels) cell(*p, c) = PlayerTrainingNormalLevel;
  cell(*p, PlayerTrainingTotal) = PlayerTrainingNormalLoad;
  cell(*p, PlayerDefIntensity) = 0;
  cell(*p, PlayerOffIntensity) = 0;
  cell(*p, PlayerOfferTeam) = -1;
  cell(*p, PlayerJerseysSold) = 0;
  cell(*p, PlayerNewTraits) = 0;
  cell(*p, PlayerTraitGreatRelations) = 0;
  for (int trait : PlayerOnTeamTraits) cell(*p, trait) = 0;
  cell(*p, PlayerGamesWithTeam) = 0;
}

}  // namespace qx::people

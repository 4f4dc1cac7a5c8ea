// One player's jersey sales at one game: the home crowd buys first, then the world abroad buys
// a share of what sold at home, both out of the same stock.
#include <algorithm>
#include <cmath>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "office/money/money.h"

namespace qx::office {
namespace {

struct TraitFactor {
  int column;
  double factor;
};
// Home Crowd Fighter and Home Town Hero sell at home only, International Hero abroad only.
constexpr TraitFactor kHomeFactors[] = {
    {model::PlayerTraitHomeCrowdFighter, 0.75}, {model::PlayerTraitFutureHallOfFame, 1.5},
    {model::PlayerTraitHomeTownHero, 1.25},     {model::PlayerTraitGoodLooking, 1.15},
    {model::PlayerTraitShowPony, 1.2},          {model::PlayerTraitNoShow, 0.8}};
constexpr TraitFactor kAbroadFactors[] = {{model::PlayerTraitFutureHallOfFame, 1.5},
                                          {model::PlayerTraitGoodLooking, 1.15},
                                          {model::PlayerTraitShowPony, 1.2},
                                          {model::PlayerTraitNoShow, 0.8},
                                          {model::PlayerTraitInternationalHero, 1.5}};

template <std::size_t N>
double withTraits(double units, const Value& player, const TraitFactor (&factors)[N]) {
  for (const TraitFactor& t : factors)
    if (num(player.at(static_cast<std::size_t>(t.column))) > 0) units *= t.factor;
  return units;
}

// The units that can go: the whole part, no more than the stock, never below 0.
double unitsSold(double demand, double stock) {
  const double units = std::trunc(std::min(demand, stock));
  return units > 0 ? units : 0;
}

// Moves units out of the stock into the player's sold count and the revenue counter.
void sell(FranchiseApp& app, Value& player, double units, int counter) {
  using namespace model;
  const double price = num(player.at(PlayerJerseyPrice));
  player[PlayerJerseyUnits] = num(player.at(PlayerJerseyUnits)) - units;
  player[PlayerJerseysSold] = num(player.at(PlayerJerseysSold)) + units;
  Value& revenue = app.GameVariables[static_cast<std::size_t>(counter)];
  revenue = num(revenue) + units * price;
}

}  // namespace

void Office::FncSellMerchandise(int id, double divisor, double crowd) {
  using namespace model;
  if (id < 0 || static_cast<std::size_t>(id) >= app.players.size()) return;
  Value& player = app.players[static_cast<std::size_t>(id)];
  if (!(num(player.at(PlayerJerseyUnits)) > 0)) return;

  const double r = app.random.next() * 40;
  const double fame = num(player.at(PlayerFlashiness));
  const double length = num(app.GameVariables.at(gv::SeasonLength));
  double home = num(player.at(PlayerValue)) * fame * (fame - 20 + r) * crowd / divisor / 10 /
                20000 * 30 / length;
  home = unitsSold(withTraits(home, player, kHomeFactors), num(player.at(PlayerJerseyUnits)));
  sell(app, player, home, gv::MerchandiseRevenue);

  const double r2 = 40 + app.random.next() * 40;
  double abroad = home * r2 / 100;
  abroad = unitsSold(withTraits(abroad, player, kAbroadFactors), num(player.at(PlayerJerseyUnits)));
  sell(app, player, abroad, gv::InternationalRevenue);
}

}  // namespace qx::office

// The international prospects of the region the scout explores: the rookie generator with the
// class rank fixed at 20, a birthplace in the region and names taken from the league.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "app/franchise_app.h"
#include "draft/rookies.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "tables/tables.h"

namespace qx::draft {

namespace {

using namespace model;

// Wherever the rookie generator reads a class rank, a prospect stands at 20.
constexpr int kProspectRank = 20;
// First names, and the surnames a redraw takes, come from the first 398 player records; last
// names from the part of the table the coaches share.
constexpr int kNamedPlayerDraws = 398;

// The region's rows of the world table: the stored first row and count, the count cut at the
// table's end. None when they name no row, so nothing indexes past the table.
struct Region {
  int firstCity;
  int cities;
};
std::optional<Region> scoutRegion(const Value& vars, const Value& WorldCities) {
  const double first = num(vars.at(gv::ScoutRegionFirstCity));
  const double cities = num(vars.at(gv::ScoutRegionCities));
  const double rows = static_cast<double>(WorldCities.size());
  if (!(first >= 0 && first < rows && first == std::floor(first))) return std::nullopt;
  if (!(cities >= 1 && cities == std::floor(cities))) return std::nullopt;
  return Region{static_cast<int>(first), static_cast<int>(std::min(cities, rows - first))};
}

// The most prospects a region of that many cities can yield.
int mostProspects(int cities) {
  if (cities < 5) return 3;
  if (cities < 10) return 5;
  if (cities < 20) return 7;
  if (cities < 150) return 10;
  return MaxProspects;
}

const Value& namedPlayer(const Value& players, Random& random) {
  return players.at(DrawIndex(players, kNamedPlayerDraws, random));
}

}  // namespace

void Draft::CreateProspectList() {
  app.Prospects = Value::emptyList();
  const std::optional<Region> region = scoutRegion(app.GameVariables, app.WorldCities);
  if (!region) return;
  // Every count from 1 to n is equally likely.
  double c = app.random.next() * mostProspects(region->cities);
  if (c < 1) c = 1;
  for (int k = 0; k < c; ++k) {
    app.Prospects.push(BlankGeneratedPlayer());
    GererateNewProspects(k);
  }
}

void Draft::GererateNewProspects(int k) {
  Random& random = app.random;
  Value& p = app.Prospects[static_cast<std::size_t>(k)];
  const int i = kProspectRank;

  // A wage of his own, not tied to a rank, and modest expectations.
  p[PlayerSalary] = std::max(4 * random.next(), MinimumSalary);
  p[PlayerContractYears] = 2;
  p[PlayerDesire] = 75;
  p[PlayerExpectation] = 10;

  if (const std::optional<Region> region = scoutRegion(app.GameVariables, app.WorldCities)) {
    const Value& city =
        app.WorldCities.at(static_cast<std::size_t>(region->firstCity + random.R(region->cities)));
    p[PlayerHomeCountry] = city.at(tables::WorldCityCountry);
    p[PlayerHomeState] = "";
    p[PlayerHomeCity] = city.at(tables::WorldCityName);
  }
  // For a prospect the morale stands for his relations with the user's club.
  p[PlayerMorale] = 50 + random.R(50);

  p[PlayerFirstName] = namedPlayer(app.players, random).at(PlayerFirstName);
  p[PlayerLastName] =
      app.lastnames.at(DrawIndex(app.lastnames, tables::SharedLastNameRows, random));
  for (int n = 0; n < MaxNameRedraws && looseEquals(p.at(PlayerLastName), p.at(PlayerFirstName));
       ++n)
    p[PlayerLastName] = namedPlayer(app.players, random).at(PlayerLastName);

  // The statline of one game of 30 minutes; any prospect can be a star.
  p[PlayerStatlineGames] = 1;
  p[PlayerStatlineMinutes] = 30;
  p[PlayerDefence] = (60 + random.R(220)) / 3.0;
  DrawGeneratedStatline(p, i, true, random);

  p[PlayerFlashiness] = random.R(50);
  p[PlayerPotential] = random.R(107);
  p[PlayerPersonality] = DrawPersonality(random, 0);

  // No lifelong trait: a prospect is born with none of them.
  FinishGeneratedPlayer(p, k, random);
}

}  // namespace qx::draft

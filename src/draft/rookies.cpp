// The draft class: 70 generated rookies in class-rank order, each from the United States or,
// about 13 in 100, from abroad, with the rare son of a veteran.
#include "draft/rookies.h"

#include <algorithm>
#include <vector>

#include "app/franchise_app.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "tables/tables.h"

namespace qx::draft {

namespace {

using namespace model;

// The draw ranges of the name tables: every first name and every last name.
constexpr int kFirstNameDraws = 481;
constexpr int kLastNameDraws = 850;
// Home towns of American rookies come from the United States rows at the front of USCities.
constexpr int kUSHomeTownDraws = 289;
constexpr double kDaddysBoyBonus = 40;

Value drawName(const Value& table, int draws, Random& random) {
  return table.at(DrawIndex(table, draws, random));
}

bool flagged(const Value& player, int column) {
  return player.at(column).num() == 1;
}

void bornAbroad(Value& rookie, const Value& WorldCities, Random& random) {
  using namespace tables;
  int row = 0;
  do {
    row = random.R(WorldCityRows);
  } while (row >= WorldUSAFirstRow && row <= WorldUSALastRow);
  const Value& city = WorldCities.at(static_cast<std::size_t>(row));
  rookie[PlayerHomeCountry] = city.at(WorldCityCountry);
  rookie[PlayerHomeState] = "";
  rookie[PlayerHomeCity] = city.at(WorldCityName);
  if (random.R(100) > 88) rookie[PlayerTraitInternationalHero] = 1;
}

void bornAtHome(Value& rookie, const Value& USCities, Random& random) {
  using namespace tables;
  const Value& city = USCities.at(static_cast<std::size_t>(random.R(kUSHomeTownDraws)));
  rookie[PlayerHomeCountry] = "USA";
  rookie[PlayerHomeState] = city.at(USCityState);
  rookie[PlayerHomeCity] = city.at(USCityName);
}

}  // namespace

void Draft::CreateRookieList() {
  app.Rookies = Value::emptyList();
  for (int i = 0; i < RookieClassSize; ++i) {
    app.Rookies.push(BlankGeneratedPlayer());
    GererateNewRookies(i, app.random.next() * 100 > 87 ? "INT" : "USA");
  }
}

void Draft::GererateNewRookies(int i, std::string_view origin) {
  Random& random = app.random;
  Value& p = app.Rookies[static_cast<std::size_t>(i)];

  // Contract and expectation by class rank.
  p[PlayerSalary] = RookieSalaryForRank(i);
  p[PlayerContractYears] = 2;
  p[PlayerDesire] = 75;
  double expectation = 72 - 1.5 * i;

  if (origin == "INT")
    bornAbroad(p, app.WorldCities, random);
  else
    bornAtHome(p, app.USCities, random);

  // Nobody expects less than 5.
  expectation = std::max(expectation, 5.0);
  p[PlayerExpectation] = expectation;
  p[PlayerMorale] = 50 + random.R(50);

  // Name; a son takes his father's surname before the names are compared.
  p[PlayerFirstName] = drawName(app.FirstNames, kFirstNameDraws, random);
  p[PlayerLastName] = drawName(app.lastnames, kLastNameDraws, random);
  if (random.R(100) > 98) {
    p[PlayerTraitDaddysBoy] = 1;
    FindADad(p);
  }
  for (int n = 0; n < MaxNameRedraws && looseEquals(p.at(PlayerLastName), p.at(PlayerFirstName));
       ++n)
    p[PlayerLastName] = drawName(app.FirstNames, kFirstNameDraws, random);
  const double bonus = flagged(p, PlayerTraitDaddysBoy) ? kDaddysBoyBonus : 0;

  // The statline of one game of 30 minutes; only the six best ranks can be stars.
  p[PlayerStatlineGames] = 1;
  p[PlayerStatlineMinutes] = 30;
  p[PlayerDefence] = (80 + random.R(220) - i) / 3.0;
  DrawGeneratedStatline(p, i, i < 6, random);

  // Fame, potential and personality, all raised for a son of the league.
  double fame = expectation - i;
  if (fame < 20) fame = random.R(20);
  p[PlayerFlashiness] = std::min(fame + bonus, 100.0);
  p[PlayerPotential] = random.R(93) + 16 - i / 5.0;
  p[PlayerPersonality] = DrawPersonality(random, bonus);

  FinishGeneratedPlayer(p, i, random);

  // The lifelong traits a rookie may be born with.
  for (int trait : {PlayerTraitExplosive, PlayerTraitGoodLooking, PlayerTraitCourtGeneral,
                    PlayerTraitShowPony, PlayerTraitNoShow})
    if (random.R(100) > 96) p[static_cast<std::size_t>(trait)] = 1;
}

void Draft::FindADad(Value& rookie) {
  std::vector<const Value*> fathers;
  for (const Value& player : app.players.items()) {
    const double age = player.at(PlayerAge).num();
    if (age >= 34 && age <= 49) fathers.push_back(&player);
  }
  if (fathers.empty()) return;
  const Value& father =
      *fathers[static_cast<std::size_t>(app.random.R(static_cast<int>(fathers.size())))];
  rookie[PlayerLastName] = father.at(PlayerLastName);
}

}  // namespace qx::draft

// The factory build's players: the player rows as records, their rosters and the free agents,
// then the columns every factory record carries with the draws of condition and body.
#include <array>
#include <cstddef>
#include <string_view>

#include "model/factory_steps.h"
#include "model/league_lists.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "tables/factory_rows.h"

namespace qx::model::factory {

namespace {

// The perks and traits hold -1 in a factory record.
constexpr ColumnRange FactoryMinusOneFill = {PlayerPerkMoraleAndRest, PlayerTraitNoShow};

Value PlayerRecordOf(const tables::PlayerRow& r) {
  return {r.firstName,   r.lastName,  r.tag,  r.position,   r.age,    r.games,     r.minutes,
          r.team,        r.defence,   r.to,   r.fta,        r.ftp,    r.insideFga, r.insideFgp,
          r.tpa,         r.tpp,       r.oreb, r.flashiness, r.dreb,   r.fastBreak, r.ast,
          r.personality, r.potential, r.stl,  r.blk,        r.stamina};
}

// Height in cm and weight in pounds by position: base + R(draws) each.
struct Build {
  std::string_view position;
  int heightBase, heightDraws, weightBase, weightDraws;
};
constexpr std::array<Build, 5> Builds = {{{"PG", 177, 14, 150, 70},
                                          {"SG", 180, 20, 170, 60},
                                          {"SF", 192, 19, 175, 70},
                                          {"PF", 195, 19, 185, 90},
                                          {"C", 205, 11, 200, 130}}};

void DrawBody(Value& p, Random& random) {
  const Value& position = p[PlayerPosition];
  for (const Build& b : Builds) {
    if (!holdsText(position, b.position)) continue;
    p[PlayerHeightCm] = b.heightBase + random.R(b.heightDraws);
    p[PlayerWeight] = b.weightBase + random.R(b.weightDraws);
  }
  // Two players in a hundred are out of the common run: a very short or a tall point guard, a
  // giant centre. The weight stays.
  if (random.R(100) > 97) {
    if (holdsText(position, "PG"))
      p[PlayerHeightCm] = random.R(100) > 50 ? 159 + random.R(18) : 192 + random.R(17);
    else if (holdsText(position, "C"))
      p[PlayerHeightCm] = 215 + random.R(19);
  }
  p[PlayerHeight] = HeightText(p[PlayerHeightCm].num());
}

}  // namespace

void BuildPlayers(League& league, Random& random) {
  league.players = Value::emptyList();
  for (const tables::PlayerRow& r : tables::kPlayerRows) league.players.push(PlayerRecordOf(r));

  for (std::size_t i = 0; i < league.players.size(); ++i) {
    Value& p = league.players[i];
    p[PlayerContractYears] = 1 + random.R(5);
    p[PlayerDesire] = 1 + random.R(100);
    p[PlayerID] = i;
    const double value = PlayerValueFor(p);
    p[PlayerValue] = value;
    p[PlayerSalary] = PlayerSalaryFor(value);
    if (auto team = LeagueTeamIn(p[PlayerTeam])) {
      rosterAdd(league.Roster[*team], static_cast<int>(i));
    } else {
      idListAdd(league.FreeAgents, static_cast<int>(i));
      p[PlayerTeam] = PlayerFreeAgent;
      p[PlayerContractYears] = 0;
    }
  }
}

void FillPlayerColumns(League& league, Random& random) {
  for (Value& p : league.players.items()) {
    p.resize(FactoryPlayerLength);
    for (int c : FactoryZeroFill) p[c] = 0;
    for (int c : FactoryMinusOneFill) p[c] = -1;
  }

  for (Value& p : league.players.items()) {
    p[PlayerReserved64] = 31 + random.R(70);
    p[PlayerMorale] = 61 + random.R(40);
    p[PlayerReserved66] = 61 + random.R(40);
    // Up to six above the value and five below it, not clamped: 99.5 may expect 105.5.
    p[PlayerExpectation] = p[PlayerValue].num() + (1 + random.R(12)) - 6;
    p[PlayerFatigue] = 91 + random.R(10);
    p[PlayerFatigue2] = 91 + random.R(10);
    p[PlayerOfferTeam] = PlayerNoOffer;
    DrawBody(p, random);
    p[PlayerTrainingTotal] = 0;
    p[PlayerJerseysSold] = 0;
    p[PlayerJerseyUnits] = 0;
    p[PlayerJerseyPrice] = PlayerJerseyStartPrice;
  }

  // Last year's draftees; every other player keeps the 0 of the zero fill.
  for (int row : tables::kDrafteeRows)
    if (row >= 0 && static_cast<std::size_t>(row) < league.players.size())
      league.players[row][PlayerDraftYear] = FactoryRookieDraftYear;
}

}  // namespace qx::model::factory

// The factory build's players: the player rows as records, their rosters and the free agents,
// then the columns every factory record carries with the draws of condition and body.
#include <cstddef>

#include "model/factory_steps.h"
#include "model/league_lists.h"
#include "model/player_body.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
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
    if (auto body = DrawPlayerBody(p[PlayerPosition], FactoryBodyOutlierAbove, random))
      WritePlayerBody(p, *body);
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

/*
 * Keeps the offer columns of the players, the clubs' TeamFAOffer and the user's money totals in
 * step. A bid enters through write, or through outbid, which settles the beaten offer and then
 * calls write; sign turns the offer into a contract. These methods index with the numbers they are
 * given, so the numbers must already name a player and a club.
 */
#include "office/freeagency/offer_records.h"

#include <cmath>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "model/team_record.h"

namespace qx::office::freeagency {
namespace {
using namespace model;

bool isIndex(double v, std::size_t size) {
  // NaN fails the first comparison and infinity the last, so a value that passes can be cast to an
  // index.
  return v >= 0 && v == std::floor(v) && v < static_cast<double>(size);
}

// An offer column never written reads as -1, as no offer and no count.
double orNone(const Value& cell) {
  // outbid casts the result to int, which is undefined for NaN.
  const double v = num(cell);
  return std::isnan(v) ? -1 : v;
}
}  // namespace

bool OfferRecords::isPlayer(int id) const {
  return isIndex(id, app.players.size());
}

bool OfferRecords::isTeam(double team) const {
  // The smaller size counts because sign indexes both lists.
  return isIndex(team, std::min(app.TeamInfo.size(), app.Roster.size()));
}

std::optional<int> OfferRecords::playerNamedBy(int team) const {
  const double id = num(app.TeamInfo.at(static_cast<std::size_t>(team)).at(TeamFAOffer));
  if (!isIndex(id, app.players.size())) return std::nullopt;
  return static_cast<int>(id);
}

void OfferRecords::forgetBidsFor(int player) {
  for (Value& team : app.TeamInfo.items())
    if (num(team.at(TeamFAOffer)) == player) team[TeamFAOffer] = -1;
}

std::string OfferRecords::teamCity(int team) const {
  return app.TeamInfo.at(static_cast<std::size_t>(team)).at(TeamCity).text();
}

void OfferRecords::write(int player, int team, const ComputerOffer& offer) {
  Value& p = app.players[static_cast<std::size_t>(player)];
  WriteStandingOffer(p, offer, team);
  p[PlayerOfferWeeks] = 0;
  // Must come before the next line, or the club's own new entry would be cleared again.
  forgetBidsFor(player);
  app.TeamInfo[static_cast<std::size_t>(team)][TeamFAOffer] = player;
}

void OfferRecords::outbid(int player, int team, const ComputerOffer& offer) {
  Value& p = app.players[static_cast<std::size_t>(player)];
  // The beaten club and its salary are read before write overwrites both columns. With 10 pending,
  // a beaten user offer of 4 leaves 6.
  const double beaten = orNone(p.at(PlayerOfferTeam));
  if (beaten == num(app.GameVariables.at(gv::UserTeamIndex))) {
    Value& pending = app.GameVariables[gv::PendingOfferTotal];
    pending = num(pending) - num(p.at(PlayerOfferSalary));
  }
  write(player, team, offer);
  app.LeagueNews.push(
      FreeAgencyNewsItem(teamCity(team) + " increases offer for " + PlayerShortName(p),
                         static_cast<int>(beaten), p.at(PlayerTeam)));
}

void OfferRecords::sign(int player, int team, bool weekEnd) {
  Value& p = app.players[static_cast<std::size_t>(player)];
  forgetBidsFor(player);
  p[PlayerTeam] = team;
  rosterAdd(app.Roster[static_cast<std::size_t>(team)], player);
  // signWalk relies on this shrinking FreeAgents: it moves on to the next index only when the size
  // is unchanged.
  idListRemove(app.FreeAgents, player);
  p[PlayerExpectation] = p.at(PlayerValue);
  // The wage below is read from PlayerSalary, so the offer has to be copied first.
  p[PlayerSalary] = p.at(PlayerOfferSalary);
  p[PlayerContractYears] = p.at(PlayerOfferYears);
  if (team == num(app.GameVariables.at(gv::UserTeamIndex))) {
    const double wage = num(p.at(PlayerSalary));
    Value& funds = app.GameVariables[gv::AvailableFunds];
    funds = num(funds) - wage;
    if (weekEnd) {
      Value& pending = app.GameVariables[gv::PendingOfferTotal];
      pending = num(pending) - wage;
    }
  }
  app.people.ResetPlayersVars(player);
  app.LeagueNews.push(FreeAgencyNewsItem(
      PlayerShortName(p) + " accepted a contract with " + teamCity(team), team, team));
}

}  // namespace qx::office::freeagency

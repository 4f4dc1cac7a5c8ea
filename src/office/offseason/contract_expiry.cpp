// The end of the players' contracts: the free-agent pool is pruned of the long unsigned, then
// every expired contract of the league is released, and the computer clubs offer most of their
// own players a new one, which competes in free agency like any other offer.
#include <array>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "office/offer_model.h"

namespace qx::office {
namespace {
// The pool is pruned only while it holds more than this.
constexpr std::size_t kPrunedAbove = 50;
// A free agent counted in this many off-seasons leaves the league.
constexpr double kUnsignedSeasonsToLeave = 3;
// A computer club always re-offers a player valued above 70, others when R(100) beats 30.
constexpr double kAlwaysReofferedAbove = 70;
constexpr int kReofferedAbove = 30;

// The traits and count that belong to the club he leaves.
constexpr std::array<int, 7> kClubBoundColumns = {
    model::PlayerTraitTeamUnrest,   model::PlayerTraitWolfPack,
    model::PlayerTraitNiceGuy,      model::PlayerTraitHomeCrowdFighter,
    model::PlayerTraitHomeTownHero, model::PlayerTraitPassionateForTheTeam,
    model::PlayerGamesWithTeam};

// The id a list entry names, when it names a record of players.
std::optional<std::size_t> playerAt(const FranchiseApp& app, const Value& entry) {
  const double id = num(entry);
  if (!(id >= 0) || id != static_cast<int>(id) || id >= static_cast<double>(app.players.size()))
    return std::nullopt;
  return static_cast<std::size_t>(id);
}

}  // namespace

void Office::RemovePlayersNotOnTeams() {
  using namespace model;
  // Only the pool as it stood before this year's releases is counted, and only from the front
  // for as long as it is long.
  std::size_t k = 0;
  while (k < app.FreeAgents.size() && app.FreeAgents.size() > kPrunedAbove) {
    const std::optional<std::size_t> id = playerAt(app, app.FreeAgents.at(k));
    if (!id) {
      ++k;
      continue;
    }
    Value& player = app.players[*id];
    // A record that never counted starts from none.
    const double counted = num(player.at(PlayerUnsignedSeasons));
    const double seasons = (counted >= 0 ? counted : 0) + 1;
    player[PlayerUnsignedSeasons] = seasons;
    if (seasons >= kUnsignedSeasonsToLeave) {
      player[PlayerTeam] = PlayerOutOfLeague;
      // The walk goes on with the entry that moved into his place.
      if (idListRemove(app.FreeAgents, static_cast<int>(*id))) continue;
    }
    ++k;
  }

  const double user = num(app.GameVariables.at(gv::UserTeamIndex));
  const std::size_t teams = std::min(app.TeamInfo.size(), app.Roster.size());
  for (std::size_t team = 0; team < teams; ++team) {
    Value& roster = app.Roster[team];
    std::size_t slot = 0;
    while (slot < roster.size()) {
      const std::optional<std::size_t> id = playerAt(app, roster.at(slot));
      Value* player = id ? &app.players[*id] : nullptr;
      if (!player || !(num(player->at(PlayerContractYears)) < 1)) {
        ++slot;
        continue;
      }
      const int self = static_cast<int>(*id);
      (*player)[PlayerTeam] = PlayerFreeAgent;
      idListAdd(app.FreeAgents, self);
      (*player)[PlayerOfferTeam] = PlayerNoOffer;
      for (int column : kClubBoundColumns) (*player)[column] = 0;
      // The user's released players become plain free agents.
      if (static_cast<double>(team) != user) {
        const double value = num(player->at(PlayerValue));
        if (value > kAlwaysReofferedAbove || app.random.R(100) > kReofferedAbove)
          WriteStandingOffer(*player, DrawComputerOffer(value, app.random), static_cast<int>(team));
      }
      if (!rosterRemove(roster, self)) ++slot;
    }
  }
}

}  // namespace qx::office

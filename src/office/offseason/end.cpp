// The end of the off-season: the next draft class, the depth charts and form of the new season,
// the computer clubs' rosters trimmed and filled, and the way back to the hub, which saves.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::office {
namespace {
// The value bar of a club's turn in a fill pass starts here and falls by one a failed draw
// while it stays above kLowestBar.
constexpr int kFirstBar = 100;
constexpr int kLowestBar = 1;
constexpr int kFillPasses = 3;
// Contract years of a player signed by the fill: 1 to 4.
constexpr int kFillContractYears = 4;
// Clubs 0 to 29; a founded club's row follows them.
constexpr std::size_t kLeagueClubs = model::FoundedTeamIndex;

// The player a stored id names, or nullptr: an id from the store indexes nothing unchecked.
Value* playerOf(Value& players, const Value& id) {
  const double n = num(id);
  if (!(n >= 0) || n != std::floor(n) || n >= static_cast<double>(players.size())) return nullptr;
  return &players[static_cast<std::size_t>(n)];
}
}  // namespace

void Office::ReorderDepthCharts() {
  // A founded club's chart is rebuilt like the others: the season end leaves every player's
  // planned minutes at 0, and a club skipped here would start the season with nobody to play.
  std::size_t clubs = kLeagueClubs;
  if (app.TeamInfo.size() > kLeagueClubs) ++clubs;
  for (std::size_t team = 0; team < clubs && team < app.Roster.size(); ++team) {
    if (app.Roster.at(team).size() < static_cast<std::size_t>(model::RosterMinimumToReorder))
      continue;
    Step("AutoReorderRostersPlaya " + std::to_string(team),
         [this, team] { app.match.AutoReorderRostersPlaya(static_cast<int>(team)); });
  }
}

void Office::EndOfOffSeason() {
  app.GameVariables[gv::PendingOfferTotal] = 0;
  app.GameVariables[gv::SeasonEndStatus] = gv::season_end_status::NewYear;
  app.playoffsStarted = model::playoffs_started::Nope;
  Step("CreateRookieList", [this] {
    const Value drafted = std::move(app.Rookies);
    app.draft.CreateRookieList();
    app.draft.CarryJoinedProspects(drafted);
  });
  ReorderDepthCharts();
  Step("SetAllPlayersFormStats", [this] { app.people.SetAllPlayersFormStats(); });
  Step("AddNDropRosters", [this] { AddNDropRosters(); });
  SetStage(gv::season_stage::SaveSeason);
  // The hub turns "Save Season" into "Regular Season" and saves the new season.
  Step("MainGame", [this] { app.menu.MainGame(); });
}

void Office::AddNDropRosters() {
  using namespace model;
  const Value& userIndex = app.GameVariables.at(gv::UserTeamIndex);
  const std::size_t clubs = std::min(app.TeamInfo.size(), app.Roster.size());
  auto computerClub = [&](std::size_t team) { return !looseEquals(userIndex, team); };

  // The cut: everyone from slot 13 on becomes a free agent without a contract.
  for (std::size_t team = 0; team < clubs; ++team) {
    if (!computerClub(team)) continue;
    Value& roster = app.Roster[team];
    while (roster.size() > RosterComputerTrim) {
      const Value id = roster.removeAt(RosterComputerTrim);
      Value* player = playerOf(app.players, id);
      if (!player) continue;
      app.FreeAgents.push(id);
      (*player)[PlayerTeam] = -1;
      (*player)[PlayerContractYears] = 0;
      (*player)[PlayerOfferTeam] = -1;
    }
  }

  // The fill: at most one signing a club and pass, by a bar that falls with every miss.
  for (int pass = 0; pass < kFillPasses; ++pass) {
    for (std::size_t team = 0; team < clubs; ++team) {
      if (!computerClub(team) || app.Roster.at(team).size() >= RosterComputerFillBelow) continue;
      for (int bar = kFirstBar; bar > kLowestBar && !app.FreeAgents.empty(); --bar) {
        const std::size_t drawn =
            static_cast<std::size_t>(app.random.R(static_cast<int>(app.FreeAgents.size())));
        const Value id = app.FreeAgents.at(drawn);
        Value* player = playerOf(app.players, id);
        if (!player || !(num(player->at(PlayerValue)) > bar)) continue;
        // He keeps the wage of his last contract; nothing is charged and no news is written.
        rosterAdd(app.Roster[team], static_cast<int>(num(id)));
        (*player)[PlayerContractYears] = app.random.R(kFillContractYears) + 1;
        (*player)[PlayerTeam] = static_cast<int>(team);
        (*player)[PlayerOfferTeam] = -1;
        app.FreeAgents.removeAt(drawn);
        break;
      }
    }
  }

  ReorderDepthCharts();
}

}  // namespace qx::office

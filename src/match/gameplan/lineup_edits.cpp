// What the line-up view changes: the order by two taps, the planned minutes, the intensities
// and the automatic order. Between games the changes go into the user's stored roster; in a
// match the order changes only the live lineup.
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/franchise_app.h"
#include "match/engine/rotation.h"
#include "match/gameplan/gameplan.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"

namespace qx::match {

namespace {
constexpr int FouledOut = 6;
}  // namespace

Value* GamePlan::pressedPlayer(const display::PointerEvent& event) {
  if (!event.current) return nullptr;
  const double id = num(event.current->get("Ident"));
  if (!(id >= 0) || id >= static_cast<double>(app.players.size()) || id != std::floor(id))
    return nullptr;
  return &app.players[static_cast<std::size_t>(id)];
}

void GamePlan::SwapThisPlayerSubs() {
  using namespace model;
  const Value tapped = app.PID;
  if (app.NowInGame) {
    // Nobody can be sent on who cannot play.
    const Value& record = app.players.at(tapped);
    if (num(record.at(PlayerInjuryGames)) >= 1 || num(record.at(PlayerGameFouls)) >= FouledOut)
      return;
  }
  Value& swap = app.GameVariables[gv::GamePlanSwapPlayer];
  if (!(num(swap) >= 0)) {
    swap = tapped;
    return;
  }
  if (Value* list = editedList()) {
    const auto first = findIndexInArray(swap, *list);
    const auto second = findIndexInArray(tapped, *list);
    if (first && second) std::swap((*list)[*first], (*list)[*second]);
  }
  ShowGamePlan();
}

void GamePlan::FncPlusMinutes(const display::PointerEvent& event) {
  Value* player = pressedPlayer(event);
  if (!player) return;
  // The plan counts the whole roster, the injured-reserve slots too, also during a match.
  int total = 0;
  if (const Value* roster = userRoster())
    for (int id : model::rosterIds(*roster))
      total += PlannedMins(app.players.at(static_cast<std::size_t>(id)).at(model::PlayerMins));
  const int mins = PlannedMins(player->at(model::PlayerMins));
  if (total < MaxTeamPlannedMins && mins < MaxPlannedMins) (*player)[model::PlayerMins] = mins + 1;
  UpdateArrayChangesSubs();
}

void GamePlan::FncMinusMinutes(const display::PointerEvent& event) {
  Value* player = pressedPlayer(event);
  if (!player) return;
  (*player)[model::PlayerMins] = std::max(PlannedMins(player->at(model::PlayerMins)) - 1, 0);
  UpdateArrayChangesSubs();
}

void GamePlan::FncSelectorOff(const display::PointerEvent& event) {
  if (Value* player = pressedPlayer(event))
    (*player)[model::PlayerOffIntensity] = NextIntensity(player->at(model::PlayerOffIntensity));
  UpdateArrayChangesSubs();
}

void GamePlan::FncSelectorDef(const display::PointerEvent& event) {
  if (Value* player = pressedPlayer(event))
    (*player)[model::PlayerDefIntensity] = NextIntensity(player->at(model::PlayerDefIntensity));
  UpdateArrayChangesSubs();
}

void GamePlan::FncAutoMins() {
  if (app.AllStarWeekend) return;
  const Value* roster = userRoster();
  if (roster && model::rosterCount(*roster) >= model::RosterMinimumToReorder) {
    app.match.AutoReorderRostersPlaya(
        static_cast<int>(num(app.GameVariables.at(gv::UserTeamIndex))));
    ShowGamePlan();
    page().child("CoachingPageDisplay").visible = false;
    return;
  }
  app.shell.AddAlertPage("Need more players",
                         "You must have 8 or more players to Auto order your roster");
}

}  // namespace qx::match

// What the development rules share: safe access to the records they touch, the season length
// and the user's staff.
#pragma once
#include <algorithm>
#include <cstddef>

#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::people::development {

inline Value& cell(Value& record, int column) {
  return record[static_cast<std::size_t>(column)];
}
inline double col(const Value& record, int column) {
  return record.at(static_cast<std::size_t>(column)).num();
}
// A counter that an unset, negative or non-number cell starts from 0.
inline double count(const Value& record, int column) {
  const double v = col(record, column);
  return v >= 0 ? v : 0;
}
// A meter the rules change: an unset or non-number cell counts as 0, so no NaN is stored.
inline double meter(const Value& record, int column) {
  const double v = col(record, column);
  return v == v ? v : 0;
}
inline double clamp(double v, double low, double high) {
  return v < low ? low : v > high ? high : v;
}

// The record of players at that index, or nullptr when the index names none.
inline Value* playerAt(FranchiseApp& app, int player) {
  if (player < 0 || static_cast<std::size_t>(player) >= app.players.size()) return nullptr;
  return &app.players[static_cast<std::size_t>(player)];
}
inline Value* coachAt(FranchiseApp& app, int coach) {
  if (coach < 0 || static_cast<std::size_t>(coach) >= app.Coaches.size()) return nullptr;
  return &app.Coaches[static_cast<std::size_t>(coach)];
}

// G: per-game changes are divided by it and durations are multiples of it.
inline double SeasonLengthOf(const FranchiseApp& app) {
  return app.GameVariables.at(gv::SeasonLength).num();
}
inline bool IsUserPlayer(const FranchiseApp& app, const Value& player) {
  return looseEquals(player.at(model::PlayerTeam), app.GameVariables.at(gv::UserTeamIndex));
}
// The coach in one of the user's staff slots, or nullptr while the post is vacant.
inline const Value* UserStaff(const FranchiseApp& app, int slot) {
  const Value& row = app.TeamInfo.at(app.GameVariables.at(gv::UserTeamIndex));
  const double coach = row.at(static_cast<std::size_t>(slot)).num();
  if (!(coach >= 0) || coach >= static_cast<double>(app.Coaches.size())) return nullptr;
  return &app.Coaches.at(static_cast<std::size_t>(coach));
}

// A full history takes room for a whole season of steps at once, the regular season's and the
// longest playoff run's, so a history is not moved and copied again and again while it grows.
// A season length no schedule has leaves the vector's own growth.
inline void MakeRoomForASeason(List& entries, double G) {
  constexpr double kLongestPlayoffRun = 28;
  constexpr double kLongestSeason = 200;
  if (entries.size() < entries.capacity()) return;
  const std::size_t season =
      G >= 1 && G <= kLongestSeason ? static_cast<std::size_t>(G + kLongestPlayoffRun) : 0;
  entries.reserve(entries.size() + std::max(season, entries.size()));
}

}  // namespace qx::people::development

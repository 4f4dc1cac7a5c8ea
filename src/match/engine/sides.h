// What every play needs: the records of the lineup players, their per-minute rates, the two
// sides with their teams, and which side is the user's.
#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::match {

// The five on court are slots 0-4 (C, PF, SF, SG, PG); the bench starts at slot 5.
inline constexpr int OnCourt = 5;

// +infinity when the flag holds, else -infinity, without a branch: std::min and std::max with
// it keep or drop a number where energies, minutes or positions make a branch a coin toss.
inline double infinityIf(bool flag) {
  constexpr std::uint64_t MinusInfinity = 0xFFF0'0000'0000'0000;
  return std::bit_cast<double>(MinusInfinity ^ (std::uint64_t{flag} << 63));
}

// Play names of NextGamePlay.
namespace play {
inline constexpr std::string_view Offense = "offense";
inline constexpr std::string_view StartPossesion = "StartPossesion";
inline constexpr std::string_view Inbound = "inbound";
inline constexpr std::string_view Rebound = "rebound";
inline constexpr std::string_view LooseBall = "looseball";
inline constexpr std::string_view FreeThrows = "FreeThrows";
}  // namespace play

inline bool isPlay(const Value& v, std::string_view name) {
  return v.isText() && v.str() == name;
}

// An element of a record list by a stored index. An index naming no record reads and writes
// an empty scratch record, so a damaged lineup can never grow the list.
Value& scratchRow();
inline Value& rowAt(Value& list, const Value& index) {
  if (list.isList()) {
    List& rows = list.items();
    const double n = index.num();
    if (n >= 0 && n < static_cast<double>(static_cast<std::int64_t>(rows.size())))
      return rows[static_cast<std::size_t>(n)];
  }
  return scratchRow();
}
// The record of a lineup entry.
inline Value& record(FranchiseApp& app, const Value& id) {
  return rowAt(app.players, id);
}

inline double col(const Value& p, int c) {
  return p.at(static_cast<std::size_t>(c)).num();
}
// Inline at every booking: a shot books up to five.
[[gnu::always_inline]] inline void add(Value& p, int c, double d) {
  Value& cell = p[static_cast<std::size_t>(c)];
  cell = cell.num() + d;
}
// A statline value per minute.
inline double perMinute(const Value& p, int c) {
  return col(p, c) / col(p, model::PlayerStatlineMinutes);
}
inline std::string lastName(const Value& p) {
  return p.at(model::PlayerLastName).text();
}

inline Value& lineup(FranchiseApp& app, bool home) {
  return home ? app.Home : app.Away;
}

// The slot of a player in the first `within` slots of a lineup, or -1.
inline int slotOf(const Value& lineup, const Value& player, int within) {
  const List& slots = lineup.items();
  const int n = std::min<int>(within, static_cast<int>(slots.size()));
  const double id = player.num();
  for (int s = 0; s < n; ++s)
    if (slots[static_cast<std::size_t>(s)].num() == id) return s;
  return -1;
}

// +1 when the user's club is the home side, -1 when it is the away side, 0 in a match of two
// computer clubs.
inline int userSide(const FranchiseApp& app) {
  const double user = app.GameVariables.at(gv::UserTeamIndex).num();
  if (app.todaysGames.at(0).num() == user) return 1;
  if (app.todaysGames.at(1).num() == user) return -1;
  return 0;
}
inline bool isUserSide(const FranchiseApp& app, bool home) {
  const int side = userSide(app);
  return side != 0 && (side == 1) == home;
}

inline Value& teamRow(FranchiseApp& app, const Value& index) {
  return rowAt(app.TeamInfo, index);
}
inline Value& sideTeam(FranchiseApp& app, bool home) {
  return teamRow(app, app.todaysGames.at(home ? 0 : 1));
}
// A defence-set value of the user's club, applied only when the side given is the user's.
inline double userMod(FranchiseApp& app, bool home, int column) {
  if (!isUserSide(app, home)) return 0;
  return col(teamRow(app, app.GameVariables.at(gv::UserTeamIndex)), column);
}

inline bool modeIs(const FranchiseApp& app, std::string_view mode) {
  const Value& m = app.GameVariables.at(gv::SimulationMode);
  return m.isText() && m.str() == mode;
}
inline bool watched(const FranchiseApp& app) {
  return modeIs(app, "Watch");
}
inline bool quarterIs(const FranchiseApp& app, std::string_view q) {
  return app.gameQuarter.isText() && app.gameQuarter.str() == q;
}

}  // namespace qx::match

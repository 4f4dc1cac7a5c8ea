// The automatic depth chart of a club: its roster ranked by value, a starter for each position,
// the bench in value order, and the planned minutes of every rostered player. Beside it the
// match orderings, which reorder only the lineups of the running match, never a Roster.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/franchise_app.h"
#include "match/engine/rotation.h"
#include "model/player_record.h"

namespace qx::match {

namespace {

// A roster entry names a record of players: a whole number within the list.
bool namesPlayer(const Value& id, const Value& players) {
  if (!id.isNumber()) return false;
  const double n = id.num();
  return n >= 0 && n < static_cast<double>(players.size()) && n == std::floor(n);
}

// A lineup entry that names no record reads as an unset record: no minutes, no position.
const Value& recordOf(const FranchiseApp& app, const Value& id) {
  return app.players.at(id);
}

}  // namespace

void Match::AutoReorderRostersPlaya(int team) {
  if (team < 0 || team >= static_cast<int>(app.Roster.size())) return;
  const Value& roster = app.Roster[team];
  const int n = static_cast<int>(roster.size());
  // Too short a roster (the empty marker included) or an entry that names no player is not
  // reordered: the chart would otherwise write into records that do not exist.
  if (n < DepthChartMinPlayers) return;
  for (const Value& id : roster.items())
    if (!namesPlayer(id, app.players)) return;

  std::vector<double> values;
  for (const Value& id : roster.items())
    values.push_back(app.players[id.whole()][model::PlayerValue].num());
  const std::vector<int> ranked = RankByValue(values);

  std::vector<std::string> positions;
  for (int at : ranked) {
    Value& player = app.players[roster[at].whole()];
    player[model::PlayerSortPlaced] = true;
    positions.push_back(player[model::PlayerPosition].text());
  }
  // The bench has room for the whole roster, so nobody is left out.
  const std::vector<int> slots = PickPositions(positions, n);

  for (int rank = 0; rank < n; ++rank) {
    if (auto minutes = PlannedMinutes(rank, n))
      app.players[roster[ranked[rank]].whole()][model::PlayerMins] = *minutes;
  }

  Value chart = Value::emptyList();
  for (int slot : slots) chart.push(roster[ranked[slot]]);
  app.Roster[team] = std::move(chart);
}

void Match::SortViaMins(const Value& lineup, bool homeSide) {
  std::vector<int> minutes;
  minutes.reserve(lineup.size());
  for (const Value& id : lineup.items())
    minutes.push_back(PlannedMins(recordOf(app, id).at(model::PlayerMins)));
  setLineup(lineup, SortByMins(minutes), homeSide);
}

void Match::AutoOrderRostersViaMins(const Value& lineup, bool homeSide) {
  std::vector<Position> positions;
  positions.reserve(lineup.size());
  for (const Value& id : lineup.items()) {
    const Value& position = recordOf(app, id).at(model::PlayerPosition);
    positions.push_back(PositionNamed(position.isText() ? position.str() : position.text()));
  }
  // Who finds the bench full only leaves the court rotation: the side's tip-off list still
  // holds him for its score and his booking.
  setLineup(lineup, PickPositions(positions, MatchBenchPlaces), homeSide);
}

void Match::setLineup(const Value& lineup, const std::vector<int>& order, bool homeSide) {
  Value ordered = Value::emptyList();
  List& entries = ordered.items();
  entries.reserve(order.size());
  for (int at : order) entries.push_back(lineup.at(static_cast<std::size_t>(at)));
  app.TempRosterSpot = ordered;
  (homeSide ? app.Home : app.Away) = std::move(ordered);
}

void Match::AutoOrderTopFive(Value& lineup) {
  if (lineup.size() < StarterPlaces) return;
  // The computer's substitutions re-seat at every call of the picker: the five are read as the
  // engine holds them, and a five already seated stays as it is. A five found seated stays so
  // until one of its slots changes, since what the seating reads stays the same in a session;
  // the slot cache that knows it lasts no longer than the session.
  SlotCache* c = validSlots(lineup);
  if (c && c->count >= StarterPlaces && c->seated) return;
  Session session(*this);
  hotAt(lineup, 0);
  c = validSlots(lineup);
  std::array<int, StarterPlaces> minutes{};
  std::array<Position, StarterPlaces> positions{};
  for (int slot = 0; slot < StarterPlaces; ++slot) {
    const Hot& player = hotAt(lineup, slot);
    minutes[slot] = player.plannedWhole;
    positions[slot] = player.position;
  }
  const std::array<int, StarterPlaces> seat = SeatTopFive(minutes, positions);
  c = validSlots(lineup);
  if (seat == std::array<int, StarterPlaces>{0, 1, 2, 3, 4}) {
    if (c && c->count >= StarterPlaces) c->seated = true;
    return;
  }
  std::array<Value, StarterPlaces> seated;
  for (int place = 0; place < StarterPlaces; ++place) seated[place] = lineup.at(seat[place]);
  for (int place = 0; place < StarterPlaces; ++place) lineup[place] = std::move(seated[place]);
  if (c && c->count >= StarterPlaces) {
    std::array<Hot*, StarterPlaces> moved{};
    for (int place = 0; place < StarterPlaces; ++place) moved[place] = c->at[seat[place]];
    std::copy(moved.begin(), moved.end(), c->at.begin());
    c->seated = false;
  } else {
    lineupChanged();
  }
}

}  // namespace qx::match

#include "match/engine/rotation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

namespace qx::match {

namespace {

enum Place { C, PF, SF, SG, PG };

// The three players whose positions a player looks ahead at: the next three, until the last
// five of the list, who keep looking at the three the sixth-last looked at. Past either end
// of the list a place reads as no position.
std::array<Position, 3> lookAhead(const std::vector<Position>& positions, int v) {
  const int n = static_cast<int>(positions.size());
  const int first = v < n - 5 ? v + 1 : n - 5;
  std::array<Position, 3> ahead{NoPosition, NoPosition, NoPosition};
  for (int k = 0; k < 3; ++k) {
    const int at = first + k;
    if (at >= 0 && at < n) ahead[k] = positions[at];
  }
  return ahead;
}

bool noneOf(const std::array<Position, 3>& ahead, int count, Position position) {
  for (int k = 0; k < count; ++k)
    if (ahead[k] == position) return false;
  return true;
}

// Each position's order of preference among the starter places, in the order of Position.
constexpr std::array<std::array<Place, StarterPlaces>, StarterPlaces> Preference = {{
    {C, PF, SF, SG, PG},
    {PF, C, SF, SG, PG},
    {SF, PF, SG, C, PG},
    {SG, SF, PG, PF, C},
    {PG, SG, SF, PF, C},
}};

// The place a player of each position (by position + 1; an unknown one takes the places in
// slot order) seats himself in, for each set of places already taken (a bit a place).
constexpr int PlaceSets = 1 << StarterPlaces;
constexpr auto FirstFreePlace = [] {
  constexpr std::array<Place, StarterPlaces> SlotOrder = {C, PF, SF, SG, PG};
  std::array<std::array<std::uint8_t, PlaceSets>, StarterPlaces + 1> first{};
  for (std::size_t position = 0; position < first.size(); ++position)
    for (unsigned taken = 0; taken < PlaceSets; ++taken) {
      const auto& prefs = position == 0 ? SlotOrder : Preference[position - 1];
      first[position][taken] = 0;  // every place taken: nobody is left to seat
      for (Place place : prefs)
        if (!(taken & (1u << place))) {
          first[position][taken] = static_cast<std::uint8_t>(place);
          break;
        }
    }
  return first;
}();

}  // namespace

std::vector<int> RankByValue(const std::vector<double>& values) {
  std::vector<int> ranked;
  std::vector<bool> taken(values.size(), false);
  for (int threshold = 100; threshold >= 0; --threshold) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (taken[i]) continue;
      // NaN fails every test, so an unvalued player is taken with the lowest ones.
      const bool reaches = values[i] >= threshold || (threshold == 0 && !(values[i] >= 0));
      if (!reaches) continue;
      taken[i] = true;
      ranked.push_back(static_cast<int>(i));
    }
  }
  return ranked;
}

std::vector<int> PickPositions(const std::vector<std::string>& positions, int benchPlaces) {
  std::vector<Position> read;
  read.reserve(positions.size());
  for (const std::string& position : positions) read.push_back(PositionNamed(position));
  return PickPositions(read, benchPlaces);
}

std::vector<int> PickPositions(const std::vector<Position>& positions, int benchPlaces) {
  std::array<int, StarterPlaces> starter;
  starter.fill(-1);
  std::vector<int> bench;
  bench.reserve(positions.size());
  auto empty = [&](Place place) { return starter[place] < 0; };
  auto filled = [&](Place place) { return starter[place] >= 0; };

  for (int v = 0; v < static_cast<int>(positions.size()); ++v) {
    const Position p = positions[v];
    const auto n = lookAhead(positions, v);
    if (empty(C) && (p == PosC || (p == PosPF && filled(PF) && noneOf(n, 3, PosC)))) {
      starter[C] = v;
    } else if (empty(PF) && (p == PosPF || (p == PosC && filled(C) && noneOf(n, 3, PosPF)))) {
      starter[PF] = v;
    } else if (empty(SF) && (p == PosSF || (p == PosSG && filled(SG) && noneOf(n, 2, PosSF)) ||
                             (p == PosPF && filled(PF) && noneOf(n, 2, PosSF)))) {
      starter[SF] = v;
    } else if (empty(SG) && (p == PosSG || (p == PosSF && filled(SF) && noneOf(n, 2, PosSG)) ||
                             (p == PosPG && filled(PG) && noneOf(n, 2, PosSG)))) {
      starter[SG] = v;
    } else if (empty(PG) && (p == PosPG || (p == PosSG && filled(SG) && noneOf(n, 3, PosPG)))) {
      starter[PG] = v;
    } else if (static_cast<int>(bench.size()) < benchPlaces) {
      bench.push_back(v);
    }
  }

  // A place nobody took is filled from the end of the bench.
  for (int& place : starter) {
    if (place >= 0 || bench.empty()) continue;
    place = bench.back();
    bench.pop_back();
  }

  std::vector<int> slots;
  slots.reserve(StarterPlaces + bench.size());
  for (int place : starter)
    if (place >= 0) slots.push_back(place);
  slots.insert(slots.end(), bench.begin(), bench.end());
  return slots;
}

std::optional<int> PlannedMinutes(int rank, int rosterSize) {
  static constexpr std::array<int, 10> TenOrMore = {37, 35, 32, 30, 26, 23, 19, 16, 14, 8};
  static constexpr std::array<int, 9> Nine = {38, 36, 33, 31, 28, 24, 19, 17, 14};
  static constexpr std::array<int, 8> Eight = {42, 37, 34, 32, 30, 24, 22, 19};
  if (rank < 0) return std::nullopt;
  if (rosterSize >= 10) {
    if (rank < 10) return TenOrMore[rank];
    if (rank < 15) return 0;
    return std::nullopt;
  }
  if (rosterSize == 9 && rank < 9) return Nine[rank];
  if (rosterSize == 8 && rank < 8) return Eight[rank];
  return std::nullopt;
}

int PlannedMins(const Value& playerMins) {
  return PlannedMins(playerMins.num());
}

int PlannedMins(double m) {
  if (std::isnan(m)) return 0;
  return static_cast<int>(std::clamp(std::trunc(m), 0.0, static_cast<double>(MaxPlannedMins)));
}

std::vector<int> SortByMins(const std::vector<int>& minutes) {
  std::vector<int> order(minutes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return minutes[a] > minutes[b]; });
  return order;
}

Position PositionNamed(std::string_view text) {
  static constexpr std::array<std::string_view, StarterPlaces> Names = {"C", "PF", "SF", "SG",
                                                                        "PG"};
  for (int p = 0; p < StarterPlaces; ++p)
    if (text == Names[static_cast<std::size_t>(p)]) return static_cast<Position>(p);
  return NoPosition;
}

std::array<int, StarterPlaces> SeatTopFive(
    const std::array<int, StarterPlaces>& minutes,
    const std::array<std::string, StarterPlaces>& positions) {
  std::array<Position, StarterPlaces> read{};
  for (int slot = 0; slot < StarterPlaces; ++slot) read[slot] = PositionNamed(positions[slot]);
  return SeatTopFive(minutes, read);
}

std::array<int, StarterPlaces> SeatTopFive(const std::array<int, StarterPlaces>& minutes,
                                           const std::array<Position, StarterPlaces>& positions) {
  // Most minutes first, equal minutes in slot order: each player's turn counted from the
  // others' minutes, without a branch on them (the computer's substitutions re-seat at every
  // call of the picker that changes the five).
  std::array<int, StarterPlaces> order{};
  for (int slot = 0; slot < StarterPlaces; ++slot) {
    int turn = 0;
    for (int other = 0; other < StarterPlaces; ++other)
      turn +=
          (minutes[other] > minutes[slot]) | ((other < slot) & (minutes[other] == minutes[slot]));
    order[turn] = slot;
  }
  std::array<int, StarterPlaces> seat{};
  unsigned taken = 0;
  for (int slot : order) {
    const int place = FirstFreePlace[static_cast<std::size_t>(positions[slot] + 1)][taken];
    seat[place] = slot;
    taken |= 1u << place;
  }
  return seat;
}

}  // namespace qx::match

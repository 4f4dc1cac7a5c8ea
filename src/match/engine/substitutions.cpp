// The replacement picker and the computer's substitutions.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "app/franchise_app.h"
#include "match/engine/sides.h"

namespace qx::match {

using namespace model;

namespace {

// The positions searched for the player leaving each court slot, in order.
constexpr std::array<std::array<Position, 3>, OnCourt> Searched = {{
    {PosC, PosPF, NoPosition},
    {PosPF, PosSF, PosC},
    {PosSF, PosSG, PosPF},
    {PosSG, PosPG, PosSF},
    {PosPG, PosSG, NoPosition},
}};

// Where a bench player of each position (by position + 1) stands in the search for the player
// leaving a court slot: the searched positions' order, or Unsearched. The last row, for a bench
// player leaving, searches no position.
constexpr std::uint8_t Unsearched = 3;
constexpr auto SearchRank = [] {
  std::array<std::array<std::uint8_t, OnCourt + 1>, OnCourt + 1> rank{};
  for (auto& positions : rank) positions.fill(Unsearched);
  for (std::size_t slot = 0; slot < Searched.size(); ++slot)
    for (std::uint8_t k = 0; k < Searched[slot].size(); ++k)
      if (Searched[slot][k] != NoPosition)
        rank[slot][static_cast<std::size_t>(Searched[slot][k] + 1)] = k;
  return rank;
}();

// Only stored data out of its ranges (planned minutes below 0) could keep the computer calling
// the picker; the rescan then stops after this many calls.
constexpr int MostPickerCalls = 1000;

}  // namespace

void Match::SubThisPlayerNow(const Value& player) {
  Session session(*this);
  const bool forced = app.MustSub.truthy();
  app.MustSub = false;
  if (!app.TempInGameRosterCPU) return;
  Value& side = *app.TempInGameRosterCPU;
  const int n = static_cast<int>(side.size());
  const int leaving = slotOf(side, player, n);
  if (leaving < 0) return;

  // 1. The candidates: fit bench players by the positions of the slot, else any fit one in
  //    slot order; the first 16 bench players besides the one leaving are looked at. Sorted
  //    by where they stand in the search in two walks of the bench, without a branch on the
  //    positions and the fitness, which make it a coin toss.
  struct Candidate {
    int slot;
    const Hot* hot;
  };
  constexpr int MostCandidates = 16;
  int end = std::min(n, OnCourt + MostCandidates);
  if (leaving >= OnCourt && leaving < end) end = std::min(n, end + 1);
  Hot* const* slots = slotsOf(side);
  auto benchAt = [&](int s) -> const Hot& { return slots ? *slots[s] : hotAt(side, s); };
  const auto& rankOf = SearchRank[static_cast<std::size_t>(std::min(leaving, OnCourt))];
  // Where each bench player goes: his rank in the search, or Unfit.
  constexpr std::uint8_t Unfit = Unsearched + 1;
  std::array<std::uint8_t, OnCourt + MostCandidates + 1> rankAt{};
  std::array<int, Unfit + 1> ranked{};
  for (int s = OnCourt; s < end; ++s) {
    const Hot& h = benchAt(s);
    const bool kept = (s != leaving) & h.fit;
    const std::uint8_t rank = kept ? rankOf[static_cast<std::size_t>(h.position + 1)] : Unfit;
    rankAt[static_cast<std::size_t>(s)] = rank;
    ++ranked[rank];
  }
  const int searched = ranked[0] + ranked[1] + ranked[2];
  const int count = searched > 0 ? searched : ranked[Unsearched];
  // Who is no candidate goes past the candidates, where nobody reads.
  constexpr int Past = MostCandidates;
  std::array<int, Unfit + 1> next = {0, ranked[0], ranked[0] + ranked[1], searched > 0 ? Past : 0,
                                     Past};
  std::array<Candidate, 2 * MostCandidates + 1> found;
  for (int s = OnCourt; s < end; ++s) {
    int& at = next[rankAt[static_cast<std::size_t>(s)]];
    found[static_cast<std::size_t>(at++)] = {s, &benchAt(s)};
  }

  auto swapWith = [&](int s) { swapSlots(side, leaving, s); };
  // 2. Forced: the first candidate, whatever his energy and minutes.
  if (forced) {
    if (count > 0) swapWith(found[0].slot);
    return;
  }
  // 3. Free: up to five rounds of the four tests, one draw R for each candidate in turn. What
  //    the tests read of a candidate stays the same through the rounds, so each candidate has
  //    a bar that R must stay below: a late-game regular always passes; a fresh player passes
  //    below the highest of the bars of his tests (planned minutes x 1.5 for the same
  //    position, planned minutes, 30 when the player leaving is tired, else 4); a tired one
  //    never does.
  const Hot& out = hot(player);
  const bool lateGame =
      (period_ == Period::Fourth && app.gameMins < 7) || period_ == Period::Overtime;
  const double tiredBar = out.energy < 50 ? 30 : 4;
  const double regularAbove = lateGame ? 30 : std::numeric_limits<double>::infinity();
  std::array<double, MostCandidates> bar;
  // No branch on energies, minutes and positions, which make them coin tosses: a bar that a
  // test does not set is dropped by a minimum or maximum with an infinity. Neither the tired
  // bar nor the highest of it and the planned minutes is ever NaN.
  for (int k = 0; k < count; ++k) {
    const Hot& c = *found[static_cast<std::size_t>(k)].hot;
    const double minutes = c.plannedMins;
    // The tired bar on a tie, and for minutes that are no number, as the test keeps it.
    double fresh = std::max(tiredBar, minutes);
    const bool samePosition = (c.position == out.position) & (c.position != NoPosition);
    fresh = std::max(fresh, std::min(minutes * 1.5, infinityIf(samePosition)));
    bar[static_cast<std::size_t>(k)] =
        std::max(std::min(fresh, infinityIf(c.energy > 90)), infinityIf(minutes > regularAbove));
  }
  // The five rounds as one run of draws, each candidate in turn.
  int chosen = -1;
  {
    Random::Run draws(app.random);
    for (int left = 5 * count, k = 0; left > 0; --left, k = k + 1 < count ? k + 1 : 0)
      if (draws.next() * 400 < bar[static_cast<std::size_t>(k)]) {
        chosen = k;
        break;
      }
  }
  if (chosen >= 0) swapWith(found[static_cast<std::size_t>(chosen)].slot);
}

Match::SubRules Match::subRules() const {
  const bool q4 = period_ == Period::Fourth;
  const bool overtime = period_ == Period::Overtime;
  // A player is considered while tired, while planned for few minutes (under 18 in overtime,
  // else under 10), or at any energy in the fourth quarter; but whoever is planned for more
  // than 30 minutes stays on through overtime and the last six minutes.
  const bool keepRegulars = overtime || (q4 && app.gameMins < 6);
  return {q4, overtime ? 18.0 : 10.0,
          keepRegulars ? 30.0 : std::numeric_limits<double>::infinity()};
}

void Match::CPUsubs(Value& side, bool homeSide) {
  Session session(*this);
  substitute(side, homeSide, subRules());
}

void Match::substitute(Value& side, bool homeSide, const SubRules& rules) {
  app.TempInGameRosterCPU = &lineup(app, homeSide);
  const bool q4 = rules.q4;
  const double fewMinutes = rules.fewMinutes;
  const double regularAbove = rules.regularAbove;
  const int five = std::min(OnCourt, static_cast<int>(side.size()));
  int calls = 0;
  // The scan over the five, started again after every call of the picker with new draws. Who
  // is considered is read for all five at once, without a branch on energies and minutes;
  // only they draw, in slot order, as one run of draws that ends before the picker draws.
  for (bool scanning = true; scanning;) {
    Hot* const* slots = slotsOf(side);
    std::uint32_t considered = 0;
    for (int s = 0; s < five; ++s) {
      const Hot& h = slots ? *slots[s] : hotAt(side, s);
      const double m = h.plannedMins;
      const bool is = (q4 | (h.energy < 85) | (m < fewMinutes)) & !(m > regularAbove);
      considered |= static_cast<std::uint32_t>(is) << s;
    }
    int called = -1;
    {
      Random::Run draws(app.random);
      for (; considered != 0; considered &= considered - 1) {
        const int s = std::countr_zero(considered);
        const Hot& h = slots ? *slots[s] : hotAt(side, s);
        const double m = h.plannedMins;
        const double draw = draws.next() * (h.energy < 65 ? 100 : 300);
        if (48 - m > draw && calls < MostPickerCalls) {
          called = s;
          break;
        }
      }
    }
    scanning = called >= 0;
    if (scanning) {
      ++calls;
      // The picker reads the player leaving before it swaps him, so his cell may be passed.
      SubThisPlayerNow(side.at(static_cast<std::size_t>(called)));
      AutoOrderTopFive(side);
    }
  }
}

}  // namespace qx::match

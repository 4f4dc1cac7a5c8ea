// The replacement picker and the computer's substitutions.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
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

  // 1. The candidates: fit bench players by the positions of the slot, else any fit one; the
  //    first 16 bench players besides the one leaving are looked at.
  struct Candidate {
    int slot;
    const Hot* hot;
  };
  constexpr int MostCandidates = 16;
  int end = std::min(n, OnCourt + MostCandidates);
  if (leaving >= OnCourt && leaving < end) end = std::min(n, end + 1);
  Hot* const* slots = slotsOf(side);
  // One look at each bench player: the fit ones as the bits of their slots, by position (an
  // unknown position first). No branch on the positions, which make it a coin toss.
  auto benchAt = [&](int s) -> const Hot& { return slots ? *slots[s] : hotAt(side, s); };
  std::array<std::uint32_t, OnCourt + 1> fitBy{};
  for (int s = OnCourt; s < end; ++s) {
    const Hot& h = benchAt(s);
    const bool kept = s != leaving && h.fit;
    fitBy[static_cast<std::size_t>(h.position + 1)] |= static_cast<std::uint32_t>(kept) << s;
  }
  std::array<Candidate, MostCandidates> found;
  int count = 0;
  auto collect = [&](std::uint32_t slotBits) {
    for (; slotBits != 0; slotBits &= slotBits - 1) {
      const int s = std::countr_zero(slotBits);
      found[static_cast<std::size_t>(count++)] = {s, &benchAt(s)};
    }
  };
  if (leaving < OnCourt)
    for (Position position : Searched[static_cast<std::size_t>(leaving)])
      if (position != NoPosition) collect(fitBy[static_cast<std::size_t>(position + 1)]);
  if (count == 0) collect(std::accumulate(fitBy.begin(), fitBy.end(), 0u, std::bit_or<>()));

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
  constexpr double Always = std::numeric_limits<double>::infinity();
  std::array<double, MostCandidates> bar;
  // Chosen, not branched on: energies and minutes make those branches coin tosses.
  for (int k = 0; k < count; ++k) {
    const Hot& c = *found[static_cast<std::size_t>(k)].hot;
    const double minutes = c.plannedMins;
    double fresh = minutes > tiredBar ? minutes : tiredBar;
    const bool samePosition = c.position != NoPosition && c.position == out.position;
    fresh = samePosition && minutes * 1.5 > fresh ? minutes * 1.5 : fresh;
    const bool regular = minutes > 30 && lateGame;
    bar[static_cast<std::size_t>(k)] = regular ? Always : c.energy > 90 ? fresh : -Always;
  }
  // The five rounds as one run of draws, each candidate in turn.
  for (int left = 5 * count, k = 0; left > 0; --left, k = k + 1 < count ? k + 1 : 0) {
    const double R = app.random.next() * 400;
    if (R < bar[static_cast<std::size_t>(k)]) {
      swapWith(found[static_cast<std::size_t>(k)].slot);
      return;
    }
  }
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
  // only they draw, in slot order.
  for (bool scanning = true; scanning;) {
    scanning = false;
    Hot* const* slots = slotsOf(side);
    std::uint32_t considered = 0;
    for (int s = 0; s < five; ++s) {
      const Hot& h = slots ? *slots[s] : hotAt(side, s);
      const double m = h.plannedMins;
      const bool is = (q4 | (h.energy < 85) | (m < fewMinutes)) & !(m > regularAbove);
      considered |= static_cast<std::uint32_t>(is) << s;
    }
    for (; considered != 0; considered &= considered - 1) {
      const int s = std::countr_zero(considered);
      const Hot& h = slots ? *slots[s] : hotAt(side, s);
      const double m = h.plannedMins;
      const double draw = app.random.next() * (h.energy < 65 ? 100 : 300);
      if (48 - m > draw && calls < MostPickerCalls) {
        ++calls;
        // The picker reads the player leaving before it swaps him, so his cell may be passed.
        SubThisPlayerNow(side.at(static_cast<std::size_t>(s)));
        AutoOrderTopFive(side);
        scanning = true;
        break;
      }
    }
  }
}

}  // namespace qx::match

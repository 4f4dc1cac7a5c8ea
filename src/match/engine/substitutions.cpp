// The replacement picker and the computer's substitutions.
#include <array>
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

// A bench player may come in while he has fewer than 6 fouls and no injury.
bool fit(const Value& p) {
  return col(p, PlayerGameFouls) < 6 && col(p, PlayerInjuryGames) == 0;
}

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

  // 1. The candidates: fit bench players by the positions of the slot, else any fit one.
  struct Candidate {
    int slot;
    const Hot* hot;
  };
  std::array<Candidate, 16> bench;
  int benchCount = 0;
  for (int s = OnCourt; s < n && benchCount < static_cast<int>(bench.size()); ++s)
    if (s != leaving) bench[benchCount++] = {s, &hotAt(side, s)};
  std::array<Candidate, 16> found;
  int count = 0;
  auto collect = [&](Position position, bool any) {
    for (int b = 0; b < benchCount; ++b) {
      const Candidate& c = bench[static_cast<std::size_t>(b)];
      if ((any || c.hot->position == position) &&
          fit(record(app, side.at(static_cast<std::size_t>(c.slot)))))
        found[count++] = c;
    }
  };
  if (leaving < OnCourt)
    for (Position position : Searched[static_cast<std::size_t>(leaving)])
      if (position != NoPosition) collect(position, false);
  if (count == 0) collect(NoPosition, true);

  auto swapWith = [&](int s) { swapSlots(side, leaving, s); };
  // 2. Forced: the first candidate, whatever his energy and minutes.
  if (forced) {
    if (count > 0) swapWith(found[0].slot);
    return;
  }
  // 3. Free: up to five rounds of the four tests, one draw for each candidate in turn. What
  //    the tests read of a candidate stays the same through the rounds.
  const Hot& out = hot(player);
  const bool lateGame = (quarterIs(app, "Q4") && app.gameMins < 7) || quarterIs(app, "OT");
  const bool outTired = out.energy < 50;
  struct Try {
    int slot;
    double mins;
    bool fresh, samePosition, late;
  };
  std::array<Try, 16> tries;
  for (int k = 0; k < count; ++k) {
    const Candidate& f = found[static_cast<std::size_t>(k)];
    const Hot& c = *f.hot;
    tries[static_cast<std::size_t>(k)] = {f.slot, c.plannedMins, c.energy > 90,
                                          c.position != NoPosition && c.position == out.position,
                                          c.plannedMins > 30 && lateGame};
  }
  for (int round = 0; round < 5; ++round)
    for (int k = 0; k < count; ++k) {
      const double R = app.random.next() * 400;
      const Try& c = tries[static_cast<std::size_t>(k)];
      if (c.late || (c.samePosition && c.mins * 1.5 > R && c.fresh) || (c.mins > R && c.fresh) ||
          (c.fresh && (R < 4 || (R < 30 && outTired)))) {
        swapWith(c.slot);
        return;
      }
    }
}

void Match::CPUsubs(Value& side, bool homeSide) {
  Session session(*this);
  app.TempInGameRosterCPU = &lineup(app, homeSide);
  const bool q4 = quarterIs(app, "Q4");
  const bool overtime = quarterIs(app, "OT");
  int calls = 0;
  int s = 0;
  while (s < OnCourt && s < static_cast<int>(side.size())) {
    // The picker reads the player leaving before it swaps him, so his cell may be passed.
    const Value& id = side.at(static_cast<std::size_t>(s));
    const Hot& h = hotAt(side, s);
    const double m = h.plannedMins;
    const double e = h.energy;
    bool considered = e < 85 || q4 || (overtime && m < 18) || m < 10;
    if (m > 30 && (overtime || (q4 && app.gameMins < 6))) considered = false;
    if (considered) {
      const double draw = app.random.next() * (e < 65 ? 100 : 300);
      if (48 - m > draw && calls < MostPickerCalls) {
        ++calls;
        SubThisPlayerNow(id);
        AutoOrderTopFive(side);
        // Every call, swap or not, starts the scan again with new draws.
        s = 0;
        continue;
      }
    }
    ++s;
  }
}

}  // namespace qx::match

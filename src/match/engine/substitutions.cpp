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
constexpr std::array<std::array<std::string_view, 3>, OnCourt> Searched = {{
    {"C", "PF", ""},
    {"PF", "SF", "C"},
    {"SF", "SG", "PF"},
    {"SG", "PG", "SF"},
    {"PG", "SG", ""},
}};

// A bench player may come in while he has fewer than 6 fouls and no injury.
bool fit(const Value& p) {
  return col(p, PlayerGameFouls) < 6 && col(p, PlayerInjuryGames) == 0;
}

bool plays(const Value& p, std::string_view position) {
  const Value& v = p.at(PlayerPosition);
  return v.isText() && v.str() == position;
}

// Only stored data out of its ranges (planned minutes below 0) could keep the computer calling
// the picker; the rescan then stops after this many calls.
constexpr int MostPickerCalls = 1000;

}  // namespace

void Match::SubThisPlayerNow(const Value& player) {
  const bool forced = app.MustSub.truthy();
  app.MustSub = false;
  if (!app.TempInGameRosterCPU) return;
  Value& side = *app.TempInGameRosterCPU;
  const int n = static_cast<int>(side.size());
  const int leaving = slotOf(side, player, n);
  if (leaving < 0) return;

  // 1. The candidates: fit bench players by the positions of the slot, else any fit one.
  std::array<int, 16> found{};
  int count = 0;
  auto collect = [&](std::string_view position) {
    for (int s = OnCourt; s < n && count < static_cast<int>(found.size()); ++s) {
      if (s == leaving) continue;
      const Value& p = record(app, side.at(static_cast<std::size_t>(s)));
      if (fit(p) && (position.empty() || plays(p, position))) found[count++] = s;
    }
  };
  if (leaving < OnCourt)
    for (std::string_view position : Searched[static_cast<std::size_t>(leaving)])
      if (!position.empty()) collect(position);
  if (count == 0) collect("");

  auto swapWith = [&](int s) {
    std::swap(side[static_cast<std::size_t>(leaving)], side[static_cast<std::size_t>(s)]);
  };
  // 2. Forced: the first candidate, whatever his energy and minutes.
  if (forced) {
    if (count > 0) swapWith(found[0]);
    return;
  }
  // 3. Free: up to five rounds of the four tests.
  const Value& out = record(app, player);
  const double outEnergy = col(out, PlayerFatigue);
  const bool lateGame = (quarterIs(app, "Q4") && app.gameMins < 7) || quarterIs(app, "OT");
  for (int round = 0; round < 5; ++round)
    for (int k = 0; k < count; ++k) {
      const double R = app.random.next() * 400;
      const Value& c = record(app, side.at(static_cast<std::size_t>(found[k])));
      const double mins = col(c, PlayerMins);
      const double energy = col(c, PlayerFatigue);
      const bool fresh = energy > 90;
      const bool samePosition = plays(c, out.at(PlayerPosition).text());
      if ((mins > 30 && lateGame) || (samePosition && mins * 1.5 > R && fresh) ||
          (mins > R && fresh) || (fresh && (R < 4 || (R < 30 && outEnergy < 50)))) {
        swapWith(found[k]);
        return;
      }
    }
}

void Match::CPUsubs(Value& side, bool homeSide) {
  app.TempInGameRosterCPU = &lineup(app, homeSide);
  int calls = 0;
  int s = 0;
  while (s < OnCourt && s < static_cast<int>(side.size())) {
    const Value id = side.at(static_cast<std::size_t>(s));
    const Value& p = record(app, id);
    const double m = col(p, PlayerMins);
    const double e = col(p, PlayerFatigue);
    bool considered = e < 85 || quarterIs(app, "Q4") || (quarterIs(app, "OT") && m < 18) || m < 10;
    if (m > 30 && (quarterIs(app, "OT") || (quarterIs(app, "Q4") && app.gameMins < 6)))
      considered = false;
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

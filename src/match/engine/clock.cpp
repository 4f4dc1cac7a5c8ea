// The clock step after a play that takes time, and the clock on the match screen.
#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>

#include "app/franchise_app.h"
#include "match/engine/screen.h"
#include "match/engine/sides.h"

namespace qx::match {

using namespace model;

void Match::MoveTime() {
  Session session(*this);
  // The scores the plays kept since the session began from the players' columns.
  showScores();
  CheckInjury();
  // The computer coaches every side but the user's in a watched match.
  const bool watch = mode() == Mode::Watch;
  const SubRules rules = subRules();
  if (!(watch && userSideIs(true))) substitute(app.Home, true, rules);
  if (!(watch && userSideIs(false))) substitute(app.Away, false, rules);

  int t = 8 + app.random.R(9);
  // The last minute never runs past zero, and a step never runs backwards: skipped displays
  // can leave the seconds below zero.
  if (app.gameMins == 0 && t > app.gameSeconds) t = std::max(0, std::min(t, app.gameSeconds));
  if (t > 0) {
    spendEnergy(app.Home, t);
    spendEnergy(app.Away, t);
  }
  app.gameSeconds -= t;
  updateTimeDisplay();
}

void Match::updateTimeDisplay() {
  // Free throws due: no display and no period end until the trip is over.
  if (pendingPlay() == Play::FreeThrows) {
    next_ = Step::Play;
    return;
  }
  if (app.gameSeconds <= 0 && app.gameMins == 0) {
    next_ = Step::None;
    app.QuarterTimer->start();
    return;
  }
  if (app.gameSeconds < 0) {
    app.gameSeconds += 60;
    app.gameMins -= 1;
  }
  show(ShownSeconds, app.gameSeconds);
  show(ShownMins, app.gameMins);
  next_ = Step::Play;
}

void Match::showNumber(ShownNumber which, int number) {
  switch (which) {
    case ShownHomeScore:
      setPartNumber(part(HomeScorePart), number);
      return;
    case ShownAwayScore:
      setPartNumber(part(AwayScorePart), number);
      return;
    case ShownMins:
      if (number == 0)
        setPartText(part(DisplayMinsPart), "  ");
      else
        setPartNumber(part(DisplayMinsPart), number, ":");
      return;
    case ShownSeconds: {
      // Two digits; "00" also for a negative value, which several skipped displays in a row
      // can leave.
      static constexpr std::array<std::string_view, 10> Padded = {"00", "01", "02", "03", "04",
                                                                  "05", "06", "07", "08", "09"};
      const int seconds = std::max(number, 0);
      if (seconds < 10)
        setPartText(part(DisplaySecondsPart), Padded[static_cast<std::size_t>(seconds)]);
      else
        setPartNumber(part(DisplaySecondsPart), seconds);
      return;
    }
    case ShownNumbers:
      return;
  }
}

void Match::showPendingNumbers() {
  for (int which = 0; which < ShownNumbers; ++which)
    if (toShowPending_ & (1u << which))
      showNumber(static_cast<ShownNumber>(which), toShow_[static_cast<std::size_t>(which)]);
  toShowPending_ = 0;
}

void Match::energyStep(Value& side, int t) {
  Session session(*this);
  spendEnergy(side, t);
}

void Match::spendEnergy(Value& side, int t) {
  assert(t > 0 && "a clock step takes time");
  const int n = static_cast<int>(side.size());
  Hot* const* slots = slotsOf(side);
  auto player = [&](int s) -> Hot& { return slots ? *slots[s] : hotAt(side, s); };
  // No branch on the energies, which make them coin tosses: every player's new energy is
  // stored, with whether it changed. Held to 1-100 or raised by a positive rest, an energy
  // that compares equal to the old one is the same number, so the store leaves it as it was.
  const double drain = 3.0 * t;
  for (int s = 0; s < std::min(n, OnCourt); ++s) {
    Hot& h = player(s);
    h.seconds += t;
    h.secondsChanged = true;
    // std::clamp's result, a value that is no number included.
    const double energy = std::min(std::max(h.energy - drain / h.drainDivisor, 1.0), 100.0);
    h.energyChanged |= !(energy == h.energy);
    h.energy = energy;
  }
  // A rested player stays at 100.
  const double rest = t / 20.0;
  for (int s = OnCourt; s < n; ++s) {
    Hot& h = player(s);
    const double energy = std::min(h.energy + rest, 100.0);
    h.energyChanged |= !(energy == h.energy);
    h.energy = energy;
  }
}

}  // namespace qx::match

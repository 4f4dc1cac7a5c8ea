// The clock step after a play that takes time, and the clock on the match screen.
#include <algorithm>
#include <string>

#include "app/franchise_app.h"
#include "match/engine/screen.h"
#include "match/engine/sides.h"

namespace qx::match {

using namespace model;

namespace {

// "00" also for a negative value, which several skipped displays in a row can leave.
std::string secondsText(int s) {
  if (s <= 0) return "00";
  if (s < 10) return "0" + std::to_string(s);
  return std::to_string(s);
}

}  // namespace

void Match::MoveTime() {
  Session session(*this);
  // The scores the plays kept since the session began from the players' columns.
  showScores();
  CheckInjury();
  // The computer coaches every side but the user's in a watched match.
  const bool watch = watched(app);
  if (!(watch && userSideIs(true))) CPUsubs(app.Home, true);
  if (!(watch && userSideIs(false))) CPUsubs(app.Away, false);

  int t = 8 + app.random.R(9);
  // The last minute never runs past zero, and a step never runs backwards: skipped displays
  // can leave the seconds below zero.
  if (app.gameMins == 0 && t > app.gameSeconds) t = std::max(0, std::min(t, app.gameSeconds));
  if (t > 0) {
    energyStep(app.Home, t);
    energyStep(app.Away, t);
  }
  app.gameSeconds -= t;
  updateTimeDisplay();
}

void Match::updateTimeDisplay() {
  // Free throws due: no display and no period end until the trip is over.
  if (isPlay(app.NextGamePlay, play::FreeThrows)) {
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
  setPartText(part(DisplaySecondsPart), secondsText(app.gameSeconds));
  setPartText(part(DisplayMinsPart),
              app.gameMins == 0 ? std::string("  ") : std::to_string(app.gameMins) + ":");
  next_ = Step::Play;
}

void Match::energyStep(Value& side, int t) {
  Session session(*this);
  const int n = static_cast<int>(side.size());
  for (int s = 0; s < n; ++s) {
    Hot& h = hotAt(side, s);
    double energy = h.energy;
    if (s < OnCourt) {
      h.seconds += t;
      h.secondsChanged = true;
      // A low-stamina player at a high defensive intensity would divide by zero or less; the
      // divisor keeps its floor of 1, where the drain is steepest.
      const double divisor = std::max(h.stamina - 8 * h.defIntensity, 1.0);
      energy -= 3.0 * t / divisor;
      energy = std::clamp(energy, 1.0, 100.0);
    } else {
      energy = std::min(energy + t / 20.0, 100.0);
    }
    if (!(energy == h.energy)) {
      h.energy = energy;
      h.energyChanged = true;
    }
  }
}

}  // namespace qx::match

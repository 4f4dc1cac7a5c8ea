// The driver loop, the play dispatcher with the user's time-out and substitution requests, the
// inbound, the start of a possession with its steal and turnover rolls, and the shooter choice.
#include <array>

#include "app/franchise_app.h"
#include "match/engine/sides.h"

namespace qx::match {

using namespace model;

void Match::drive() {
  // An entry from inside a step (a handler run by a door) only names the step; the loop that
  // is already running takes it.
  if (driving_) return;
  driving_ = true;
  Session session(*this);
  while (next_ != Step::None && !app.MatchOver) {
    const Step step = next_;
    next_ = Step::None;
    if (step == Step::Clock)
      MoveTime();
    else
      runPendingPlay();
  }
  driving_ = false;
}

void Match::NextGamePlayChoice() {
  if (app.MatchOver) return;
  next_ = Step::Play;
  drive();
}

void Match::GamePlayWatching() {
  if (modeIs(app, gv::simulation_mode::SimAll) || modeIs(app, "SimulateCPU")) {
    next_ = app.Skiptime ? Step::Play : Step::Clock;
    return;
  }
  next_ = Step::None;
  app.myTimer->start();
}

void Match::runPendingPlay() {
  const int user = user_;
  const bool userHasBall = user != 0 && (user == 1) == app.possesion;
  const Value& nextPlay = app.NextGamePlay;

  // 1. The user's time-out, taken when his side has the ball or the ball is dead, before a
  //    possession, a shot or a free throw.
  if (app.pendingTimeout && user != 0 && (userHasBall || app.SubsPossible) &&
      (isPlay(nextPlay, play::Offense) || isPlay(nextPlay, play::FreeThrows) ||
       isPlay(nextPlay, play::StartPossesion))) {
    flushHot();
    plan.GoForTimeout();
    return;
  }
  // 2. The user's substitutions at a dead ball, served only in a watched match of his: a
  //    request left over must not pause a simulated run.
  if (app.SubsPossible && app.pendingSubs && user != 0 && watched(app)) {
    flushHot();
    plan.GoForSubs();
    return;
  }
  // 3. The pending play; any other value runs nothing.
  if (isPlay(nextPlay, play::Inbound))
    inbound();
  else if (isPlay(nextPlay, play::Offense))
    offense(lineup(app, app.possesion));
  else if (isPlay(nextPlay, play::Rebound))
    rebound();
  else if (isPlay(nextPlay, play::StartPossesion))
    StartPossesion();
  else if (isPlay(nextPlay, play::LooseBall))
    freeBallFnc();
  else if (isPlay(nextPlay, play::FreeThrows))
    FreeThrows(app.FTShooter, app.FTC, app.FTShot);
}

void Match::inbound() {
  app.possesion = !app.possesion;
  StartPossesion();
}

// The side with the ball loses it; the other side starts a possession after the clock ran.
void Match::loseBall(const Value& player, bool steal) {
  app.possesion = !app.possesion;
  setPlay(app, play::StartPossesion);
  app.Skiptime = false;
  TurnOverOutcome(player, app.possesion, steal);
  GamePlayWatching();
}

void Match::StartPossesion() {
  Session session(*this);
  app.Skiptime = true;
  const bool homeBall = app.possesion;
  if (app.pendingTimeout && userSideIs(homeBall)) {
    // After the time-out the possession goes straight to the shot. Every other way on from
    // here, a lost ball or the shot, names the next play itself.
    setPlay(app, play::Offense);
    flushHot();
    plan.GoForTimeout();
    return;
  }

  // Steal roll over the five defenders.
  const Value& defence = lineup(app, !homeBall);
  const double stealMod = mod(!homeBall, TeamStealMod);
  const auto defenders = court(defence);
  for (int s = 0; s < OnCourt; ++s) {
    const int d = homeBall ? app.random.R(1300) : 1 + app.random.R(1300);
    if (defenders[static_cast<std::size_t>(s)]->stealRate * (500 + 3 * stealMod) > d) {
      loseBall(Value(defence.at(static_cast<std::size_t>(s))), true);
      return;
    }
  }

  // Turnover roll over the five with the ball.
  Value& offenceSide = lineup(app, homeBall);
  const double turnoverMod = mod(homeBall, TeamTurnoverMod);
  const auto attackers = court(offenceSide);
  for (int s = 0; s < OnCourt; ++s) {
    const int d = app.random.R(2000);
    if (attackers[static_cast<std::size_t>(s)]->turnoverRate * (400 + 2 * turnoverMod) > d) {
      loseBall(Value(offenceSide.at(static_cast<std::size_t>(s))), false);
      return;
    }
  }

  app.Skiptime = false;
  offense(offenceSide);
}

void Match::offense(const Value& side) {
  Session session(*this);
  std::array<double, OnCourt> weight{};
  double sum = 0;
  const auto five = court(side);
  for (int s = 0; s < OnCourt; ++s) {
    Hot& h = *five[static_cast<std::size_t>(s)];
    double w = h.shotWeight;
    w = w + w * h.offIntensity / 10;
    // The record holds the weight of every shot; writing the same again changes nothing.
    if (!(w == h.shotWeightWritten)) {
      record(app, side.at(static_cast<std::size_t>(s)))[PlayerShotWeight] = w;
      h.shotWeightWritten = w;
    }
    weight[static_cast<std::size_t>(s)] = w;
    sum += w;
  }
  const int d = 1 + app.random.R(1000);
  // Slot 4 takes every draw the bands before it leave, also when the weights cannot be
  // compared.
  int shooter = OnCourt - 1;
  double end = 0;
  for (int s = 0; s < OnCourt - 1; ++s) {
    end += weight[static_cast<std::size_t>(s)] / sum * 1000;
    if (d <= end) {
      shooter = s;
      break;
    }
  }
  attemptShot(Value(side.at(static_cast<std::size_t>(shooter))));
}

}  // namespace qx::match

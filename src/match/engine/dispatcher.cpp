// The driver loop, the play dispatcher with the user's time-out and substitution requests, the
// inbound, the start of a possession with its steal and turnover rolls, and the shooter choice.
#include <array>
#include <bit>
#include <string>
#include <string_view>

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
  const Mode m = mode();
  if (m == Mode::SimAll || m == Mode::SimulateCPU) {
    next_ = app.Skiptime ? Step::Play : Step::Clock;
    return;
  }
  next_ = Step::None;
  app.myTimer->start();
}

namespace {

// The texts of the plays, in the order of Match::Play.
constexpr std::array<std::string_view, 7> PlayNames = {"",
                                                       play::Offense,
                                                       play::StartPossesion,
                                                       play::Inbound,
                                                       play::Rebound,
                                                       play::LooseBall,
                                                       play::FreeThrows};

}  // namespace

Match::Play Match::readPlay() {
  Play named = Play::Other;
  if (app.NextGamePlay.isText()) {
    const std::string& text = app.NextGamePlay.str();
    for (std::size_t p = 1; p < PlayNames.size(); ++p)
      if (text == PlayNames[p]) {
        named = static_cast<Play>(p);
        break;
      }
  }
  if (sessions_ > 0) {
    play_ = named;
    playIn_ = epoch_;
  }
  return named;
}

void Match::setPlay(Play next) {
  if (pendingPlay() == next) return;
  if (sessions_ == 0) {
    app.NextGamePlay = PlayNames[static_cast<std::size_t>(next)];
    return;
  }
  play_ = next;
  playUnwritten_ = true;
}

void Match::handOver() {
  if (playUnwritten_) {
    app.NextGamePlay = PlayNames[static_cast<std::size_t>(play_)];
    playUnwritten_ = false;
  }
  playText_.layOut();
  flushHot();
}

Match::Mode Match::readMode() {
  Mode named = Mode::Other;
  if (modeIs(app, gv::simulation_mode::SimAll))
    named = Mode::SimAll;
  else if (modeIs(app, gv::simulation_mode::SimulateCPU))
    named = Mode::SimulateCPU;
  else if (modeIs(app, gv::simulation_mode::Watch))
    named = Mode::Watch;
  if (sessions_ > 0) {
    mode_ = named;
    modeIn_ = epoch_;
  }
  return named;
}

void Match::runPendingPlay() {
  const int user = user_;
  const bool userHasBall = user != 0 && (user == 1) == app.possesion;
  const Play nextPlay = pendingPlay();

  // 1. The user's time-out, taken when his side has the ball or the ball is dead, before a
  //    possession, a shot or a free throw.
  if (app.pendingTimeout && user != 0 && (userHasBall || app.SubsPossible) &&
      (nextPlay == Play::Offense || nextPlay == Play::FreeThrows ||
       nextPlay == Play::StartPossesion)) {
    handOver();
    plan.GoForTimeout();
    return;
  }
  // 2. The user's substitutions at a dead ball, served only in a watched match of his: a
  //    request left over must not pause a simulated run.
  if (app.SubsPossible && app.pendingSubs && user != 0 && mode() == Mode::Watch) {
    handOver();
    plan.GoForSubs();
    return;
  }
  // 3. The pending play; any other value runs nothing.
  switch (nextPlay) {
    case Play::Inbound:
      inbound();
      break;
    case Play::Offense:
      offense(lineup(app, app.possesion));
      break;
    case Play::Rebound:
      rebound();
      break;
    case Play::StartPossesion:
      StartPossesion();
      break;
    case Play::LooseBall:
      freeBallFnc();
      break;
    case Play::FreeThrows:
      FreeThrows(app.FTShooter, app.FTC, app.FTShot);
      break;
    case Play::Other:
      break;
  }
}

void Match::inbound() {
  app.possesion = !app.possesion;
  StartPossesion();
}

// The side with the ball loses it; the other side starts a possession after the clock ran.
void Match::loseBall(const Value& player, bool steal) {
  app.possesion = !app.possesion;
  setPlay(Play::StartPossesion);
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
    setPlay(Play::Offense);
    handOver();
    plan.GoForTimeout();
    return;
  }

  // The steal roll over the five defenders, then the turnover roll over the five with the ball.
  const Value& defence = lineup(app, !homeBall);
  Value& offenceSide = lineup(app, homeBall);
  const double stealReach = 500 + 3 * mod(!homeBall, TeamStealMod);
  const double turnoverReach = 400 + 2 * mod(homeBall, TeamTurnoverMod);
  const int stealFrom = homeBall ? 0 : 1;
  const auto defenders = court(defence);
  const auto attackers = court(offenceSide);
  int stealer = -1, loser = -1;
  {
    Random::Run draws(app.random);
    for (int s = 0; s < OnCourt; ++s) {
      const int d = stealFrom + draws.R(1300);
      if (defenders[static_cast<std::size_t>(s)]->stealRate * stealReach > d) {
        stealer = s;
        break;
      }
    }
    for (int s = 0; s < OnCourt && stealer < 0; ++s) {
      const int d = draws.R(2000);
      if (attackers[static_cast<std::size_t>(s)]->turnoverRate * turnoverReach > d) {
        loser = s;
        break;
      }
    }
  }
  if (stealer >= 0) {
    loseBall(Value(defence.at(static_cast<std::size_t>(stealer))), true);
    return;
  }
  if (loser >= 0) {
    loseBall(Value(offenceSide.at(static_cast<std::size_t>(loser))), false);
    return;
  }

  app.Skiptime = false;
  offense(offenceSide, attackers, defenders);
}

void Match::offense(const Value& side) {
  Session session(*this);
  if (&side == &app.Home || &side == &app.Away) {
    offense(side, court(side), court(lineup(app, &side != &app.Home)));
    return;
  }
  // A lineup that is neither side has no defenders of its own: its shooter shoots as
  // attemptShot finds him.
  const auto five = court(side);
  offense(side, five, five);
}

void Match::offense(const Value& side, const std::array<Hot*, 5>& five,
                    const std::array<Hot*, 5>& defenders) {
  ShotBands& bands = shotBands_[&side == &app.Home ? 0 : 1];
  if (!(bands.epoch == epoch_ && bands.five == five)) {
    bands.epoch = epoch_;
    bands.five = five;
    std::array<double, OnCourt> weight{};
    double sum = 0;
    for (int s = 0; s < OnCourt; ++s) {
      Hot& h = *five[static_cast<std::size_t>(s)];
      const double w = h.shotWeight;
      // The record holds the weight of every shot; writing the same again changes nothing.
      if (!(w == h.shotWeightWritten)) {
        record(app, side.at(static_cast<std::size_t>(s)))[PlayerShotWeight] = w;
        h.shotWeightWritten = w;
      }
      weight[static_cast<std::size_t>(s)] = w;
      sum += w;
    }
    double end = 0;
    for (int s = 0; s < OnCourt - 1; ++s) {
      end += weight[static_cast<std::size_t>(s)] / sum * 1000;
      bands.ends[static_cast<std::size_t>(s)] = end;
    }
  }
  const int d = 1 + app.random.R(1000);
  // The first band that holds the draw; slot 4 takes every draw the bands before it leave,
  // also when the weights cannot be compared. One bit a band, so the pick takes no branch on
  // the draw.
  unsigned holds = 1u << (OnCourt - 1);
  for (int s = 0; s < OnCourt - 1; ++s)
    holds |= static_cast<unsigned>(d <= bands.ends[static_cast<std::size_t>(s)]) << s;
  const int shooter = std::countr_zero(holds);
  const Value id = side.at(static_cast<std::size_t>(shooter));
  if (&side == &app.Home || &side == &app.Away)
    shoot(id, &side == &app.Home, shooter, true, five, defenders);
  else
    attemptShot(id);
}

}  // namespace qx::match

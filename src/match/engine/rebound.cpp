// Who gets the ball when nobody holds it: the rebound after a miss, the loose ball after a
// block.
#include <array>
#include <bit>

#include "app/franchise_app.h"
#include "match/engine/sides.h"

namespace qx::match {

using namespace model;

namespace {

constexpr int OnFloor = 2 * OnCourt;

// The ten on court, home slots 0-4 then away slots 0-4.
const Value& onFloor(FranchiseApp& app, int i) {
  const Value& side = i < OnCourt ? app.Home : app.Away;
  return side.at(static_cast<std::size_t>(i % OnCourt));
}

}  // namespace

void Match::rebound() {
  Session session(*this);
  app.SubsPossible = false;
  app.Skiptime = true;
  const int d = 1 + app.random.R(1000);
  const bool shotHome = app.possesion;

  std::array<double, OnFloor> weight{};
  double sum = 0;
  for (const bool home : {true, false}) {
    const bool shooting = home == shotHome;
    const double Hot::*rate = shooting ? &Hot::offRebRate : &Hot::defRebRate;
    const bool user = userSideIs(home);
    const auto five = court(lineup(app, home));
    double* w = &weight[home ? 0 : OnCourt];
    for (int s = 0; s < OnCourt; ++s) {
      w[s] = five[static_cast<std::size_t>(s)]->*rate;
      if (user) w[s] *= 1 + mod(home, shooting ? TeamOffRebMod : TeamDefRebMod) / 300;
      sum += w[s];
    }
  }
  const double u = 1000 / sum;

  // Bands in the order home 0-4, away 0-4: the first that holds the draw takes it. Home slot 4's
  // band is open at its end, so a draw equal to the end of the home bands goes to the away side,
  // and away slot 4 takes every draw left. One bit a band, so the pick takes no branch on the
  // draw.
  unsigned holds = 1u << (OnFloor - 1);
  double end = 0;
  for (int i = 0; i < OnFloor - 1; ++i) {
    end += weight[static_cast<std::size_t>(i)] * u;
    const bool held = i == OnCourt - 1 ? d < end : d <= end;
    holds |= static_cast<unsigned>(held) << i;
  }
  const int pick = std::countr_zero(holds);

  const bool reboundHome = pick < OnCourt;
  Value& rebounder = record(app, onFloor(app, pick));
  if (reboundHome == shotHome) {
    add(rebounder, PlayerGameOREB, 1);
    playText_().name(rebounder) << " Offensive Rebound";
  } else {
    add(rebounder, PlayerGameDREB, 1);
    playText_().name(rebounder) << " Defensive Rebound";
  }
  playText_.into(app.VarGameText);
  app.possesion = reboundHome;
  setPlay(Play::StartPossesion);
  GamePlayWatching();
}

void Match::freeBallFnc() {
  Session session(*this);
  const double d = app.random.next() * 1000;
  double sum = 0;
  const std::array<std::array<Hot*, OnCourt>, 2> floor = {court(app.Home), court(app.Away)};
  auto fastBreak = [&](int i) {
    return floor[i < OnCourt ? 0 : 1][static_cast<std::size_t>(i % OnCourt)]->fastBreak;
  };
  for (int i = 0; i < OnFloor; ++i) sum += fastBreak(i);
  const double u = 1000 / sum;
  // A draw that no band holds (the bands may end a hair below 1000) goes to away slot 4.
  int pick = OnFloor - 1;
  double a = 0;
  for (int i = 0; i < OnFloor; ++i) {
    const double band = fastBreak(i) * u;
    if (d >= a && d < a + band) {
      pick = i;
      break;
    }
    a += band;
  }
  const Value& winner = record(app, onFloor(app, pick));
  playText_().name(winner) << " gets the lose ball";
  playText_.into(app.VarGameText);
  app.possesion = pick < OnCourt;
  setPlay(Play::StartPossesion);
  GamePlayWatching();
}

}  // namespace qx::match

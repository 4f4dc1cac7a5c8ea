// Who gets the ball when nobody holds it: the rebound after a miss, the loose ball after a
// block.
#include <array>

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
    const bool user = userSideIs(home);
    const auto five = court(lineup(app, home));
    for (int s = 0; s < OnCourt; ++s) {
      const Hot& h = *five[static_cast<std::size_t>(s)];
      double& w = weight[static_cast<std::size_t>(home ? s : OnCourt + s)];
      w = shooting ? h.offRebRate : h.defRebRate;
      if (user) w *= 1 + mod(home, shooting ? TeamOffRebMod : TeamDefRebMod) / 300;
      sum += w;
    }
  }
  const double u = 1000 / sum;

  // Bands in the order home 0-4, away 0-4; a draw equal to the end of the home bands goes to
  // the away side, and away slot 4 takes every draw left.
  int pick = OnFloor - 1;
  double end = 0;
  for (int i = 0; i < OnCourt - 1 && pick == OnFloor - 1; ++i) {
    end += weight[static_cast<std::size_t>(i)] * u;
    if (d <= end) pick = i;
  }
  if (pick == OnFloor - 1) {
    end += weight[OnCourt - 1] * u;
    const double H = end;
    if (d < H) {
      pick = OnCourt - 1;
    } else {
      for (int i = OnCourt; i < OnFloor - 1; ++i) {
        end += weight[static_cast<std::size_t>(i)] * u;
        if (d <= end) {
          pick = i;
          break;
        }
      }
    }
  }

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

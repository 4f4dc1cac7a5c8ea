// Energy at the breaks and after the match, foul-outs, and the injuries of a clock step.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/franchise_app.h"
#include "match/engine/sides.h"

namespace qx::match {

using namespace model;

void Match::increaseFatigue() {
  const double facility = app.GameVariables.at(gv::StaminaMoraleRating).num();
  for (const bool home : {true, false}) {
    const bool user = isUserSide(app, home);
    for (const Value& id : lineup(app, home).items()) {
      Value& p = record(app, id);
      const double S = col(p, PlayerStaminaRating);
      const double gain = user ? S / 18 + facility / 3 : S / 13;
      p[PlayerFatigue] = std::min(col(p, PlayerFatigue) + gain, 100.0);
    }
  }
}

void Match::ChangeFatigueForTraining() {
  for (const bool home : {true, false})
    for (const Value& id : lineup(app, home).items()) {
      Value& p = record(app, id);
      const double energy = col(p, PlayerFatigue) - (col(p, PlayerTrainingTotal) - 28);
      p[PlayerFatigue] = std::clamp(energy, 0.0, 100.0);
    }
}

void Match::CheckFoulOut(const Value& player, bool homeSide) {
  const Value& p = record(app, player);
  // Every write of a player's fouls or injury in the engine is followed by this test, which so
  // takes again whether he may come in.
  hot(player).fit = MayComeIn(p);
  if (!(col(p, PlayerGameFouls) >= 6 || col(p, PlayerInjuryGames) >= 3)) return;
  app.MustSub = true;
  app.TempInGameRosterCPU = &lineup(app, homeSide);
  SubThisPlayerNow(player);
}

void Match::CheckInjury() {
  const double bar = 99980 + app.GameVariables.at(gv::PreventRecoverRating).num();
  for (const bool home : {true, false}) {
    // One of the five on court or the first bench player.
    int s = 0;
    double r = 0;
    {
      Random::Run draws(app.random);
      s = draws.R(6);
      const double x = draws.next() * 100000;
      if (!(x > bar)) continue;
      r = draws.next();
    }
    const Value& side = lineup(app, home);
    if (s >= static_cast<int>(side.size())) continue;
    const double G = app.GameVariables.at(gv::SeasonLength).num();
    const Value id = side.at(static_cast<std::size_t>(s));
    record(app, id)[PlayerInjuryGames] = std::floor(r / 2.1 * G) + 1;
    CheckFoulOut(id, home);
    textForInjury(id);
  }
}

void Match::textForInjury(const Value& player) {
  struct Injury {
    double share;  // the duration must be more than this share of the season
    const char* name;
  };
  static constexpr std::array<Injury, 14> Names = {{
      {0.47, "ACL Reconstruction"},
      {0.45, "Herniated Disc"},
      {0.42, "Torn Calf"},
      {0.38, "Hyperextended Elbow"},
      {0.36, "Fractured Ribs"},
      {0.34, "Osteitis Pubis"},
      {0.31, "Medial Cruciate Ligament Strain"},
      {0.28, "Shoulder Girdle Dislocation"},
      {0.25, "Bone Fracture"},
      {0.22, "Ankle Ligament Tear"},
      {0.18, "Hamstring Strain"},
      {0.14, "Back Spasms"},
      {0.10, "Ankle Sprain light"},
      {0.07, "General Soreness"},
  }};
  Value& p = record(app, player);
  const double g = col(p, PlayerInjuryGames);
  const double G = app.GameVariables.at(gv::SeasonLength).num();
  const char* name = "Knee Bruise";
  for (const Injury& injury : Names)
    if (g > injury.share * G) {
      name = injury.name;
      break;
    }
  p[PlayerInjury] = name;
}

}  // namespace qx::match

// One shot: assist, a foul before the shot, two or three, block, a foul on the shot and the
// make, with the bookings, the streaks, the play text and the next play.
#include <array>
#include <string_view>

#include "app/franchise_app.h"
#include "match/engine/sides.h"
#include "model/player_match.h"

namespace qx::match {

using namespace model;
using namespace std::string_view_literals;

namespace {

// A defender's foul: his personal foul, his team's foul of the period; the team count.
int bookFoul(FranchiseApp& app, Value& fouler, bool defenceHome) {
  add(fouler, PlayerGameFouls, 1);
  Value& team = sideTeam(app, defenceHome);
  add(team, TeamFouls, 1);
  return static_cast<int>(col(team, TeamFouls));
}

}  // namespace

void Match::awardFreeThrows(const Value& shooter, int awarded) {
  setPlay(Play::FreeThrows);
  app.FTC = awarded;
  app.FTShot = 0;
  app.FTShooter = shooter;
}

void Match::attemptShot(const Value& shooterId) {
  int slot = slotOf(app.Home, shooterId, OnCourt);
  const bool home = slot >= 0;
  bool onCourt = home;
  if (!home) {
    slot = slotOf(app.Away, shooterId, OnCourt);
    onCourt = slot >= 0;
    slot = std::max(0, slot);
  }
  Session session(*this);
  shoot(shooterId, home, slot, onCourt, court(lineup(app, home)), court(lineup(app, !home)));
}

void Match::shoot(const Value& shooterId, bool home, int slot, bool onCourt,
                  const std::array<Hot*, 5>& attackers, const std::array<Hot*, 5>& defenders) {
  Session session(*this);
  // 1. Set-up.
  app.SubsPossible = false;
  app.PID = shooterId;
  Value& shooter = record(app, shooterId);
  Value& attack = lineup(app, home);
  Value& defence = lineup(app, !home);
  // A shooter found in his slot is the player the engine holds there.
  const Hot& S = onCourt ? *attackers[static_cast<std::size_t>(slot)] : hot(shooterId);
  const Hot& matched = *defenders[static_cast<std::size_t>(slot)];
  const bool againstUser = userSideIs(!home);
  double F = S.position == PosPG ? 940 : 920;
  if (app.AllStarWeekend) F = 1300;

  // 2.-4. Double teams and the user's make value.
  if (app.DoubleTeamsTotal > 0 && againstUser) {
    F += 50;
    if (app.DoubleTeamsTotal == 2) F += 50;
  }
  if (S.doubleTeamed == 1) F -= 200;
  F += mod(home, TeamMakeMod);

  // 5. The matched defender.
  const double D = matched.shotDefence;

  // 6. Assist, and 7. the defender who fouls before the shot, if any.
  Random& random = app.random;
  // The matched defender's foul draws count half: a factor per slot instead of a test in the
  // loops, since the shooter's slot is a coin toss for the branch predictor. Halving is exact,
  // so f * 0.5 is f / 2.
  std::array<double, OnCourt> halved;
  halved.fill(1);
  halved[static_cast<std::size_t>(slot)] = 0.5;
  int assistSlot = -1, foulSlot = -1;
  {
    Random::Run draws(random);
    const double assistReach = 1600 + 2 * mod(home, TeamAssistMod);
    // The others in slot order: the k-th of them stands in slot k, or k + 1 from the
    // shooter's slot on.
    for (int k = 0; k < OnCourt - 1; ++k) {
      const int s = k + (k >= slot);
      const int a = draws.R(1000);
      if (attackers[static_cast<std::size_t>(s)]->assistRate * assistReach > a) {
        assistSlot = s;
        F += draws.R(140);
        break;
      }
    }
    const int foulFrom = app.possesion ? 0 : 1;
    for (int s = 0; s < OnCourt; ++s) {
      const double f = (foulFrom + draws.R(1000)) * halved[static_cast<std::size_t>(s)];
      if (f < defenders[static_cast<std::size_t>(s)]->foulBar) {
        foulSlot = s;
        break;
      }
    }
  }

  // 7. A foul before the shot ends it with no attempt.
  if (foulSlot >= 0) {
    const Value id = defence.at(static_cast<std::size_t>(foulSlot));
    Value& fouler = record(app, id);
    app.SubsPossible = true;
    const int teamFouls = bookFoul(app, fouler, !home);
    CheckFoulOut(id, !home);
    playText_() << "Defensive foul on ";
    playText_.name(fouler) << ". Team Fouls: " << teamFouls;
    playText_.into(app.VarGameText);
    if (teamFouls >= 5) {
      awardFreeThrows(shooterId, 2);
    } else {
      setPlay(Play::StartPossesion);
    }
    app.Skiptime = false;
    GamePlayWatching();
    return;
  }

  // 8. Two or three, 9.1 / 10.1 the defender who blocks it, if any, else 9.2 / 10.2 the one who
  // fouls the shot, if any. On a three one foul draw serves all five and stays halved from the
  // matched defender on; on a two each defender has his own.
  bool three;
  int blockSlot = -1;
  foulSlot = -1;
  {
    Random::Run draws(random);
    const int c = 1 + draws.R(1000);
    three = S.threeShare * 1000 > c;
    const double blockMod = mod(!home, TeamBlockMod);
    // Both reaches, picked by the kind of shot without a branch on the draw.
    const std::array<double, 2> reaches = {500 + 2 * blockMod, 150 + blockMod};
    const double blockReach = reaches[three];
    for (int s = 0; s < OnCourt; ++s) {
      const int b = 1 + draws.R(1000);
      if (defenders[static_cast<std::size_t>(s)]->blockRate * blockReach > b) {
        blockSlot = s;
        break;
      }
    }
    if (blockSlot < 0 && three) {
      double f = 1 + draws.R(1000);
      for (int s = 0; s < OnCourt; ++s) {
        f *= halved[static_cast<std::size_t>(s)];
        if (f < defenders[static_cast<std::size_t>(s)]->shotFoulBar) {
          foulSlot = s;
          break;
        }
      }
    } else if (blockSlot < 0) {
      for (int s = 0; s < OnCourt; ++s) {
        const double f = (1 + draws.R(1000)) * halved[static_cast<std::size_t>(s)];
        if (f < defenders[static_cast<std::size_t>(s)]->shotFoulBar) {
          foulSlot = s;
          break;
        }
      }
    }
  }
  const ShotKind kind = three ? ShotKind::Outside : ShotKind::Inside;
  app.Skiptime = false;

  if (blockSlot >= 0) {
    Value& blocker = record(app, defence.at(static_cast<std::size_t>(blockSlot)));
    playText_().name(blocker) << " Blocks ";
    playText_.name(shooter) << (three ? " 3Pt attempt"sv : " 2pt attempt"sv);
    playText_.into(app.VarGameText);
    add(blocker, PlayerGameBLK, 1);
    // A blocked try is a missed attempt, so twos (FGA - TPA) never go negative.
    add(shooter, PlayerGameFGA, 1);
    if (three) add(shooter, PlayerGameTPA, 1);
    setPlay(Play::LooseBall);
    GamePlayWatching();
    return;
  }

  const Value* fouler = nullptr;
  int teamFouls = 0;
  const bool fouled = foulSlot >= 0;
  if (fouled) {
    const Value id = defence.at(static_cast<std::size_t>(foulSlot));
    Value& foulerRecord = record(app, id);
    fouler = &foulerRecord;
    app.SubsPossible = true;
    teamFouls = bookFoul(app, foulerRecord, !home);
    CheckFoulOut(id, !home);
    F = F / 1.5;
  }

  // 9.3 / 10.3 The make roll; a tired shooter finds it harder.
  double m = 1 + random.R(1000) + D;
  const double energy = S.energy;
  // Adding nothing for a fresh shooter leaves every comparison with m as it was.
  const double tiredBy = three ? 2.5 : 3;
  m += energy < 70 ? (70 - energy) * tiredBy : 0.0;
  bool made;
  if (three) {
    if (againstUser) F += mod(!home, TeamOpp3PtMakeMod);
    made = S.threeFGP * (F + col(shooter, PlayerOutsideHotCold)) > m;
  } else {
    if (againstUser) F += mod(!home, TeamOpp2PtMakeMod);
    made = S.insideMake * (F + col(shooter, PlayerInsideHotCold)) > m;
  }

  // The play text: the shot, the foul on it, and on a make the assist. The make is a coin
  // toss, so everything that follows it hangs on one test of it.
  auto shootingFoul = [&] {
    if (fouled) {
      playText_ << ". Shooting foul on ";
      playText_.name(*fouler) << ". Team Fouls: " << teamFouls;
    }
  };
  if (made) {
    playText_().name(shooter) << (three ? " Makes a 3PT"sv : " Makes a FG"sv);
    shootingFoul();
    Value* assister = nullptr;
    if (assistSlot >= 0) {
      assister = &record(app, attack.at(static_cast<std::size_t>(assistSlot)));
      playText_ << ", Assist by ";
      playText_.name(*assister);
    }
    playText_.into(app.VarGameText);
    add(shooter, PlayerGameFGA, 1);
    add(shooter, PlayerGameFGM, 1);
    if (three) {
      add(shooter, PlayerGameTPA, 1);
      add(shooter, PlayerGameTPM, 1);
    }
    StreakAfterShot(shooter, kind, true);
    scored(home, three ? 3 : 2);
    if (assister) add(*assister, PlayerGameAST, 1);
    if (fouled) {
      app.SubsPossible = true;
      awardFreeThrows(shooterId, 1);
    } else {
      setPlay(Play::Inbound);
    }
  } else {
    playText_().name(shooter) << (three ? " Misses a 3PT"sv : " Misses a FG"sv);
    shootingFoul();
    playText_.into(app.VarGameText);
    if (fouled) {
      awardFreeThrows(shooterId, three ? 3 : 2);
    } else {
      add(shooter, PlayerGameFGA, 1);
      if (three) add(shooter, PlayerGameTPA, 1);
      StreakAfterShot(shooter, kind, false);
      setPlay(Play::Rebound);
    }
  }
  app.Skiptime = false;
  GamePlayWatching();
}

}  // namespace qx::match

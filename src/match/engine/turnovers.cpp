// A lost ball (a steal, or a turnover of one of seven kinds) and one free throw of a trip.
#include <algorithm>
#include <array>
#include <string_view>

#include "app/franchise_app.h"
#include "match/engine/sides.h"

namespace qx::match {

using namespace model;
using namespace std::string_view_literals;

namespace {

struct TurnoverKind {
  int upTo;  // the last draw of the kind
  std::string_view text;
  bool offensiveFoul;
};

constexpr std::array<TurnoverKind, 7> Kinds = {{
    {50, ", Cross Court Violation", false},
    {100, ", Double Dribble", false},
    {300, ", Offensive Foul", true},
    {400, ", Traveling Violation", false},
    {700, ", Bad pass out of bounds", false},
    {900, ", Shot Clock Violation", false},
    {999, ", Offensive 3 seconds violation", false},
}};

}  // namespace

void Match::TurnOverOutcome(const Value& playerId, bool newPossesion, bool steal) {
  Session session(*this);
  const int t = app.random.R(1000);
  if (steal) {
    Value& stealer = record(app, playerId);
    add(stealer, PlayerGameSTL, 1);
    // The player robbed, by his share of the turnover rates of the side that lost the ball.
    const Value& robbedSide = lineup(app, !newPossesion);
    std::array<double, OnCourt> weight{};
    double sum = 0;
    const auto robbedFive = court(robbedSide);
    for (int s = 0; s < OnCourt; ++s) {
      weight[static_cast<std::size_t>(s)] = robbedFive[static_cast<std::size_t>(s)]->turnoverRate;
      sum += weight[static_cast<std::size_t>(s)];
    }
    const double u = 1000 / sum;
    int robbed = OnCourt - 1;
    double end = 0;
    for (int s = 0; s < OnCourt - 1; ++s) {
      end += weight[static_cast<std::size_t>(s)] * u;
      // Slot 3's band is open at its end; slots 0-2 hold theirs.
      if (s < 3 ? t <= end : t < end) {
        robbed = s;
        break;
      }
    }
    Value& loser = record(app, robbedSide.at(static_cast<std::size_t>(robbed)));
    add(loser, PlayerGameTO, 1);
    playText_().name(stealer) << " Stole the Ball from ";
    playText_.name(loser).into(app.VarGameText);
    return;
  }

  app.SubsPossible = true;
  Value& loser = record(app, playerId);
  add(loser, PlayerGameTO, 1);
  const TurnoverKind* kind = &Kinds.back();
  for (const TurnoverKind& k : Kinds)
    if (t <= k.upTo) {
      kind = &k;
      break;
    }
  int teamFouls = 0;
  if (kind->offensiveFoul) {
    const bool loserHome = !newPossesion;
    add(loser, PlayerGameFouls, 1);
    CheckFoulOut(playerId, loserHome);
    Value& team = sideTeam(app, loserHome);
    add(team, TeamFouls, 1);
    teamFouls = static_cast<int>(col(team, TeamFouls));
  }
  playText_().name(loser) << kind->text;
  if (kind->offensiveFoul) playText_ << ". Team Fouls: " << teamFouls;
  playText_.into(app.VarGameText);
}

void Match::FreeThrows(const Value& shooterId, int awarded, int taken) {
  Session session(*this);
  app.Skiptime = true;
  const double v = app.random.next() * 1000;
  Value& shooter = record(app, shooterId);
  add(shooter, PlayerGameFTA, 1);
  app.FTShot = taken + 1;
  const bool made = hot(shooterId).freeThrowFGP * 1000 >= v;
  if (made) {
    add(shooter, PlayerGameFTM, 1);
    // The trip's shooter scores for his side even when he has left the court meanwhile.
    const int n = static_cast<int>(std::max(app.TipOffHome.size(), app.Home.size()));
    scored(slotOf(app.Home, shooterId, n) >= 0 || slotOf(app.TipOffHome, shooterId, n) >= 0, 1);
  }
  playText_().name(shooter) << (made ? " makes FT "sv : " misses FT "sv) << app.FTShot << " of "
                            << awarded;
  playText_.into(app.VarGameText);
  // ">=" ends a trip that was awarded none.
  if (app.FTShot >= awarded) {
    app.FTShot = 0;
    setPlay(made ? Play::Inbound : Play::Rebound);
  }
  GamePlayWatching();
}

}  // namespace qx::match

#include "match/engine/hot.h"

#include <algorithm>
#include <cmath>

#include "app/franchise_app.h"
#include "match/engine/sides.h"

namespace qx::match {

using namespace model;

namespace {

Position positionOf(const Value& p) {
  const Value& v = p.at(PlayerPosition);
  if (!v.isText()) return NoPosition;
  const std::string& s = v.str();
  if (s == "C") return PosC;
  if (s == "PF") return PosPF;
  if (s == "SF") return PosSF;
  if (s == "SG") return PosSG;
  if (s == "PG") return PosPG;
  return NoPosition;
}

void load(Hot& h, const Value& p) {
  const double minutes = col(p, PlayerStatlineMinutes);
  h.position = positionOf(p);
  h.stealRate = col(p, PlayerStatlineSTL) / minutes;
  h.turnoverRate = col(p, PlayerStatlineTO) / minutes;
  h.assistRate = col(p, PlayerStatlineAST) / minutes;
  h.blockRate = col(p, PlayerStatlineBLK) / minutes;
  h.offRebRate = col(p, PlayerStatlineOREB) / minutes;
  h.defRebRate = col(p, PlayerStatlineDREB) / minutes;
  const double fga = col(p, PlayerStatlineInsideFGA);
  const double tpa = col(p, PlayerStatlineTPA);
  h.shotWeight = (fga + tpa) / col(p, PlayerStatlineGames) / minutes;
  h.threeShare = tpa / (tpa + fga);
  h.insideFGP = col(p, PlayerStatlineInsideFGP);
  h.threeFGP = col(p, PlayerStatlineTPP);
  h.freeThrowFGP = col(p, PlayerStatlineFTP);
  h.fastBreak = col(p, PlayerFastBreak);
  h.defence = col(p, PlayerDefence);
  h.stamina = col(p, PlayerStaminaRating);
  h.defIntensity = col(p, PlayerDefIntensity);
  h.offIntensity = col(p, PlayerOffIntensity);
  h.doubleTeamed = col(p, PlayerDoubleTeamed);
  h.plannedMins = col(p, PlayerMins);
  h.shotWeightWritten = col(p, PlayerShotWeight);
  h.energy = col(p, PlayerFatigue);
  h.seconds = col(p, PlayerGameSeconds);
  h.energyChanged = h.secondsChanged = false;
}

}  // namespace

Match::Session::Session(Match& m) : m(m) {
  if (m.sessions_++ > 0) return;
  ++m.epoch_;
  if (m.hot_.size() != m.app.players.size()) m.hot_.assign(m.app.players.size(), Hot{});
  m.user_ = userSide(m.app);
  const Value& team = teamRow(m.app, m.app.GameVariables.at(gv::UserTeamIndex));
  for (int c = 0; c < static_cast<int>(m.userMods_.size()); ++c)
    m.userMods_[static_cast<std::size_t>(c)] = col(team, TeamOffRebMod + c);
  m.recountScores();
}

Match::Session::~Session() {
  if (--m.sessions_ == 0) m.flushHot();
}

Hot& Match::loadHot(const Value& id) {
  const double n = id.num();
  if (!(n >= 0 && n < static_cast<double>(hot_.size()))) {
    load(scratch_, Value::emptyList());
    return scratch_;
  }
  const auto at = static_cast<std::size_t>(n);
  Hot& h = hot_[at];
  if (h.epoch != epoch_) {
    load(h, app.players.at(at));
    h.epoch = epoch_;
    touched_.push_back(at);
  }
  return h;
}

Hot& Match::refillSlots(const Value& side, int slot) {
  const bool known = &side == &app.Home || &side == &app.Away;
  if (!known) return hot(side.at(static_cast<std::size_t>(slot)));
  homeLineup_ = &app.Home;
  SlotCache& c = slots_[&side == &app.Home ? 0 : 1];
  c.side = &side;
  c.epoch = epoch_;
  c.changes = lineupChanges_;
  c.count = static_cast<int>(std::min(side.size(), c.at.size()));
  for (int s = 0; s < c.count; ++s)
    c.at[static_cast<std::size_t>(s)] = &hot(side.at(static_cast<std::size_t>(s)));
  if (slot < c.count) return *c.at[static_cast<std::size_t>(slot)];
  return hot(side.at(static_cast<std::size_t>(slot)));
}

void Match::flushHot() {
  for (std::size_t at : touched_) {
    Hot& h = hot_[at];
    if (h.epoch != epoch_) continue;
    Value& p = app.players[at];
    if (h.energyChanged) p[PlayerFatigue] = h.energy;
    if (h.secondsChanged) p[PlayerGameSeconds] = h.seconds;
  }
  touched_.clear();
  // Whatever reads or changes the records next, the engine loads them anew.
  ++epoch_;
}

double Match::mod(bool home, int column) const {
  return userSideIs(home) ? userMods_[static_cast<std::size_t>(column - TeamOffRebMod)] : 0;
}

}  // namespace qx::match

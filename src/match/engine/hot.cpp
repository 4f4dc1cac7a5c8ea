/*
 * Plays read player numbers from an array of plain entries, indexed like the player records,
 * instead of from the records themselves. An entry counts only while its epoch equals the
 * session's, so raising the epoch makes every entry stale at once and the next use reloads it.
 * Each load is noted in a list, which the flush walks to write changed energy and seconds back.
 * The slot caches point into the array for quick access by lineup place, so they must be dropped
 * or kept in step whenever entries or lineups change.
 */
#include "match/engine/hot.h"

#include <algorithm>
#include <cmath>

#include "app/franchise_app.h"
#include "match/engine/rotation.h"
#include "match/engine/sides.h"

namespace qx::match {

using namespace model;

namespace {

void load(Hot& h, const Value& p) {
  // The record's cells read straight from its list; a cell past its end reads as unset.
  const List& cells = p.items();
  auto col = [&cells](int c) {
    const auto at = static_cast<std::size_t>(c);
    return at < cells.size() ? cells[at].num() : Value().num();
  };
  const double minutes = col(PlayerStatlineMinutes);
  h.position = PositionNamed(p.at(PlayerPosition).str());
  // Nothing guards the division: 0 steals in 0 minutes give NaN, and the steal roll's comparison
  // with NaN is false.
  h.stealRate = col(PlayerStatlineSTL) / minutes;
  h.turnoverRate = col(PlayerStatlineTO) / minutes;
  h.assistRate = col(PlayerStatlineAST) / minutes;
  h.blockRate = col(PlayerStatlineBLK) / minutes;
  h.offRebRate = col(PlayerStatlineOREB) / minutes;
  h.defRebRate = col(PlayerStatlineDREB) / minutes;
  const double fga = col(PlayerStatlineInsideFGA);
  const double tpa = col(PlayerStatlineTPA);
  h.threeShare = tpa / (tpa + fga);
  h.threeFGP = col(PlayerStatlineTPP);
  h.freeThrowFGP = col(PlayerStatlineFTP);
  h.fastBreak = col(PlayerFastBreak);
  h.stamina = col(PlayerStaminaRating);
  h.defIntensity = col(PlayerDefIntensity);
  h.offIntensity = col(PlayerOffIntensity);
  const double shotWeight = (fga + tpa) / col(PlayerStatlineGames) / minutes;
  // With a base weight of 0.5 and an intensity of 2 this gives 0.5 + 0.1 = 0.6.
  h.shotWeight = shotWeight + shotWeight * h.offIntensity / 10;
  const double insideFGP = col(PlayerStatlineInsideFGP);
  h.insideMake = insideFGP - insideFGP * h.offIntensity / 30;
  // Defence under 70 counts against him: 65 at intensity 1 gives -20 + 10 = -10.
  h.shotDefence = (col(PlayerDefence) - 70) * 4 + h.defIntensity * 10;
  h.foulBar = 15 + 3 * h.defIntensity;
  h.shotFoulBar = 19 + 4 * h.defIntensity;
  h.doubleTeamed = col(PlayerDoubleTeamed);
  h.plannedMins = col(PlayerMins);
  h.plannedWhole = PlannedMins(h.plannedMins);
  h.drainDivisor = std::max(h.stamina - 8 * h.defIntensity, 1.0);
  h.shotWeightWritten = col(PlayerShotWeight);
  h.energy = col(PlayerFatigue);
  h.seconds = col(PlayerGameSeconds);
  h.energyChanged = h.secondsChanged = false;
  h.fit = MayComeIn(p);
}

}  // namespace

// Stricter than CheckFoulOut, which acts from 3 injury games: 1 or 2 already bar an entry.
bool MayComeIn(const Value& player) {
  return col(player, PlayerGameFouls) < 6 && col(player, PlayerInjuryGames) == 0;
}

void Match::beginSession() {
  ++epoch_;
  if (hot_.size() != app.players.size()) hot_.assign(app.players.size(), Hot{});
  lineupChanged();
  user_ = userSide(app);
  period_ = quarterIs(app, "Q4")   ? Period::Fourth
            : quarterIs(app, "OT") ? Period::Overtime
                                   : Period::Other;
  const Value& team = teamRow(app, app.GameVariables.at(gv::UserTeamIndex));
  // Relies on the team's modifier columns being consecutive from TeamOffRebMod.
  for (int c = 0; c < static_cast<int>(userMods_.size()); ++c)
    userMods_[static_cast<std::size_t>(c)] = col(team, TeamOffRebMod + c);
  recountScores();
}

Hot& Match::loadHot(const Value& id) {
  const double n = id.num();
  // Written as a negation so that NaN fails too. All such ids share one scratch entry, which is
  // never listed for writing back.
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
  // New slots may hold another five, so AutoOrderTopFive has to check the seating again.
  c.seated = false;
  c.count = static_cast<int>(std::min(side.size(), c.at.size()));
  for (int s = 0; s < c.count; ++s)
    c.at[static_cast<std::size_t>(s)] = &hot(side.at(static_cast<std::size_t>(s)));
  if (slot < c.count) return *c.at[static_cast<std::size_t>(slot)];
  return hot(side.at(static_cast<std::size_t>(slot)));
}

std::array<Hot*, 5> Match::courtOfAnySide(const Value& side) {
  std::array<Hot*, 5> five{};
  for (int s = 0; s < OnCourt; ++s) five[static_cast<std::size_t>(s)] = &hotAt(side, s);
  return five;
}

void Match::swapSlots(Value& side, int a, int b) {
  std::swap(side[static_cast<std::size_t>(a)], side[static_cast<std::size_t>(b)]);
  SlotCache* c = validSlots(side);
  if (c && a < c->count && b < c->count) {
    std::swap(c->at[static_cast<std::size_t>(a)], c->at[static_cast<std::size_t>(b)]);
    // A swap within the bench leaves the seating of the five valid.
    if (a < OnCourt || b < OnCourt) c->seated = false;
  } else
    lineupChanged();
}

void Match::flushHot() {
  showPendingNumbers();
  for (std::size_t at : touched_) {
    Hot& h = hot_[at];
    // An entry left from an earlier epoch must not overwrite the record.
    if (h.epoch != epoch_) continue;
    Value& p = app.players[at];
    if (h.energyChanged) p[PlayerFatigue] = h.energy;
    if (h.secondsChanged) p[PlayerGameSeconds] = h.seconds;
  }
  touched_.clear();
  // Whatever reads or changes the records next, the engine loads them anew.
  ++epoch_;
  lineupChanged();
}

}  // namespace qx::match

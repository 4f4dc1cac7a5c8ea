// The trait step that closes every development: the active traits act on the player and on a
// random teammate and run down, then new traits may be gained by chance, by long service or,
// for Future Hall Of Fame, by the awards collected.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/league_lists.h"
#include "people/development/development.h"
#include "people/development/trait_tables.h"

namespace qx::people {

using namespace development;
using namespace model;

namespace {

// The effect of each trait column, -1 for the traits that only count.
constexpr std::array<int, PlayerTraits.size()> kEffectIndex = [] {
  std::array<int, PlayerTraits.size()> index{};
  index.fill(-1);
  for (std::size_t e = 0; e < kTraitEffects.size(); ++e)
    index[static_cast<std::size_t>(kTraitEffects[e].trait - PlayerTraits.first)] =
        static_cast<int>(e);
  return index;
}();

const TraitEffect* EffectOf(int trait) {
  const int e = kEffectIndex[static_cast<std::size_t>(trait - PlayerTraits.first)];
  return e < 0 ? nullptr : &kTraitEffects[static_cast<std::size_t>(e)];
}

const TraitInfo& InfoOf(int trait) {
  return PlayerTraitTable[static_cast<std::size_t>(trait - PlayerTraits.first)];
}

// How long a gained trait holds its column: k x G steps, or 1 while on the team.
double DurationOf(int trait, double G) {
  const TraitInfo& info = InfoOf(trait);
  return info.kind == TraitKind::Countdown ? std::round(info.seasonShare * G) : 1;
}

void Move(Value& record, int column, double delta) {
  if (delta != 0) cell(record, column) = meter(record, column) + delta;
}

// A teammate's value moves only up to 100 when raised and down to 0 when lowered.
void MoveBounded(Value& record, int column, double delta) {
  if (delta == 0) return;
  double v = meter(record, column) + delta;
  if (delta > 0 && v > 100) v = 100;
  if (delta < 0 && v < 0) v = 0;
  cell(record, column) = v;
}

// The values the rolls look at, read once after the step's effects (no roll changes them).
struct RollInputs {
  explicit RollInputs(const Value& p) {
    for (std::size_t m = 1; m < kMeasureColumns.size(); ++m) values[m] = col(p, kMeasureColumns[m]);
  }
  double of(Measure m) const { return values[static_cast<std::size_t>(m)]; }
  std::array<double, kMeasureColumns.size()> values{};
};

// Every need of the trait rolls (bits 0-19) and the service rolls (20 and 21), flattened and
// split by the side a value must lie on.
constexpr std::size_t kServiceRollBit = kTraitRolls.size();
static_assert(kTraitRolls.size() + kServiceRolls.size() <= 32);

struct FlatNeed {
  int roll;  // the roll's bit
  Measure measure;
  double bound;
  double perSeason;
};

template <class Each>
constexpr void ForEachNeed(Each each) {
  for (std::size_t r = 0; r < kTraitRolls.size(); ++r)
    for (const TraitNeed& need : kTraitRolls[r].needs) each(static_cast<int>(r), need);
  for (std::size_t r = 0; r < kServiceRolls.size(); ++r)
    for (const TraitNeed& need : kServiceRolls[r].needs)
      each(static_cast<int>(kServiceRollBit + r), need);
}

constexpr std::size_t NeedCount(bool above) {
  std::size_t count = 0;
  ForEachNeed([&](int, const TraitNeed& need) {
    if (need.measure != Measure::None && need.above == above) ++count;
  });
  return count;
}

template <bool Above>
constexpr std::array<FlatNeed, NeedCount(Above)> kFlatNeeds = [] {
  std::array<FlatNeed, NeedCount(Above)> needs{};
  std::size_t k = 0;
  ForEachNeed([&](int roll, const TraitNeed& need) {
    if (need.measure != Measure::None && need.above == Above)
      needs[k++] = {roll, need.measure, need.bound, need.perSeason};
  });
  return needs;
}();

// The rolls whose needs all hold, one bit a roll. Every need is tested: whether one holds
// varies from player to player, so a branch on each would be a toss-up.
std::uint32_t RollsWhoseNeedsHold(const RollInputs& in, double G) {
  std::uint32_t failed = 0;
  for (const FlatNeed& need : kFlatNeeds<true>)
    failed |= std::uint32_t{!(in.of(need.measure) > need.bound + need.perSeason * G)} << need.roll;
  for (const FlatNeed& need : kFlatNeeds<false>)
    failed |= std::uint32_t{!(in.of(need.measure) < need.bound + need.perSeason * G)} << need.roll;
  return ~failed;
}

int AwardEntries(const Value& p) {
  int entries = 0;
  for (int c : PlayerAwards) entries += static_cast<int>(p.at(static_cast<std::size_t>(c)).size());
  return entries;
}

// The step of one player: the counts it keeps and what it needs of the league.
class TraitStep {
 public:
  TraitStep(FranchiseApp& app, Value& p)
      : app(app), p(p), cells(p.items()), G(SeasonLengthOf(app)) {}

  void Run() {
    cell(p, PlayerPotentialModifier) = 0;
    cell(p, PlayerGamesWithTeam) = count(p, PlayerGamesWithTeam) + 1;
    // Every trait column lies before that cell, so the record now holds them all, and no step
    // shortens it.
    static_assert(PlayerGamesWithTeam > PlayerTraits.last);
    for (int trait : PlayerTraits)
      if (cells[static_cast<std::size_t>(trait)].num() > 0) Act(trait);
    const std::uint32_t holding = RollsWhoseNeedsHold(RollInputs(p), G);
    Roll(kTraitRolls, holding);
    if (AwardEntries(p) > HallOfFameAwardEntries) Gain(PlayerTraitFutureHallOfFame, 1);
    Roll(kServiceRolls, holding >> kServiceRollBit);
    for (int c : {PlayerMorale, PlayerPersonality, PlayerFlashiness, PlayerFatigue}) {
      const double v = col(p, c);
      if (!(v >= 0 && v <= 100)) cell(p, c) = clamp(meter(p, c), 0, 100);
    }
    cell(p, PlayerActiveTraits) = active;
    if (active == 0) cell(p, PlayerNewTraits) = 0;
  }

 private:
  // The ids a teammate is drawn from: the roster of the player's team, read when a teammate
  // effect first needs it; empty for a player without a team.
  const std::vector<int>& Teammates() {
    if (teammates) return *teammates;
    teammates.emplace();
    const double team = col(p, PlayerTeam);
    if (team >= 0 && team < static_cast<double>(app.Roster.size())) {
      *teammates = rosterIds(app.Roster.at(static_cast<std::size_t>(team)));
      std::erase_if(*teammates,
                    [&](int id) { return static_cast<std::size_t>(id) >= app.players.size(); });
    }
    return *teammates;
  }

  void Act(int trait) {
    ++active;
    if (const TraitEffect* e = EffectOf(trait)) {
      Move(p, PlayerFlashiness, e->fame / G);
      Move(p, PlayerPersonality, e->personality / G);
      Move(p, PlayerFatigue, e->energy / G);
      Move(p, PlayerMorale, e->morale / G);
      if (e->moodSwing) Move(p, PlayerMorale, app.random.next() * 40 - 20);
      if (e->modifier != 0) cell(p, PlayerPotentialModifier) = e->modifier;
      // Without a roster to draw from, the teammate part does nothing.
      if (e->teammate.any() && !Teammates().empty()) {
        const std::vector<int>& ids = Teammates();
        const int id = ids[static_cast<std::size_t>(app.random.R(static_cast<int>(ids.size())))];
        Value& mate = app.players[static_cast<std::size_t>(id)];
        MoveBounded(mate, PlayerMorale, e->teammate.morale / G);
        MoveBounded(mate, PlayerPersonality, e->teammate.personality / G);
        if (e->teammate.setsModifier) cell(mate, PlayerPotentialModifier) = 100;
      }
    }
    if (InfoOf(trait).kind == TraitKind::Countdown) cell(p, trait) = col(p, trait) - 1;
  }

  // The rolls in order whose bit is set in `holding`, each with its draw, until the step
  // counts enough traits (no gain lowers the count).
  template <std::size_t N>
  void Roll(const std::array<TraitRoll, N>& rolls, std::uint32_t holding) {
    for (std::uint32_t left = holding & ((1u << N) - 1);
         left != 0 && active < MostTraitsRolledBelow; left &= left - 1) {
      const TraitRoll& roll = rolls[static_cast<std::size_t>(std::countr_zero(left))];
      if (app.random.next() * 1000 > roll.threshold) Gain(roll.trait, DurationOf(roll.trait, G));
    }
  }

  void Gain(int trait, double duration) {
    ++active;
    cell(p, PlayerNewTraits) = count(p, PlayerNewTraits) + 1;
    cell(p, trait) = duration;
  }

  FranchiseApp& app;
  Value& p;
  // The record's cells; a write past its end grows this same list.
  const List& cells;
  double G;
  std::optional<std::vector<int>> teammates;
  int active = 0;
};

}  // namespace

void People::ProgressAllTraits(int player) {
  if (Value* p = playerAt(app, player)) TraitStep(app, *p).Run();
}

}  // namespace qx::people

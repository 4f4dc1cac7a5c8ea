// The per-game development of the fourteen skills: each step is drawn from chance, the game
// form, age, training, potential, the trait modifier and, for the user's players, the
// assistant coach; it is damped near the ends of the scale, slowed for skills that do not suit
// the position, appended to the skill's form history and written back into the statline.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "model/player_ratings.h"
#include "people/development/development.h"

namespace qx::people {

using namespace development;
using namespace model;

namespace {

constexpr int SkillCount = PlayerDevelopedForms.size();
constexpr int NoAbility = -1;

// The assistant coach's ability that develops each skill, in form-column order. The two
// attempt skills and Ball Security have none.
constexpr std::array<int, SkillCount> kDevelopingAbility = {
    NoAbility,                 // 209 Inside Shot Attempts
    NoAbility,                 // 210 Outside Shot Attempts
    CoachDevelopShooting,      // 211 Inside Shot Accuracy
    CoachDevelopShooting,      // 212 Outside Shot Accuracy
    CoachDevelopRebounding,    // 213 Offensive Rebounding
    CoachDevelopRebounding,    // 214 Defensive Rebounding
    CoachDevelopBallMovement,  // 215 Passing
    CoachDevelopDefence,       // 216 Steals
    CoachDevelopDefence,       // 217 Blocks
    CoachDevelopFitness,       // 218 Stamina
    CoachDevelopDefence,       // 219 Defence
    CoachDevelopBallMovement,  // 220 Fast Break
    CoachDevelopShooting,      // 221 Free Throws
    NoAbility,                 // 222 Ball Security
};

enum class PositionGroup { Guard, Big, SmallForward, Other };

PositionGroup GroupOf(const Value& position) {
  if (!position.isText()) return PositionGroup::Other;
  const std::string_view text = position.str();
  if (text == "PG" || text == "SG") return PositionGroup::Guard;
  if (text == "C" || text == "PF") return PositionGroup::Big;
  if (text == "SF") return PositionGroup::SmallForward;
  return PositionGroup::Other;
}

constexpr bool OneOf(int formColumn, std::initializer_list<int> skills) {
  for (int skill : skills)
    if (skill == formColumn) return true;
  return false;
}

// What a step is divided by for a skill that does not suit the position.
constexpr double PositionDivisor(PositionGroup group, int f) {
  switch (group) {
    case PositionGroup::Guard:
      return OneOf(f, {209, 211, 213, 214, 217}) ? 2.5 : 1;
    case PositionGroup::Big:
      return OneOf(f, {210, 212, 215, 216, 220}) ? 3 : 1;
    case PositionGroup::SmallForward:
      if (f == PlayerFormPassing) return 3;
      return OneOf(f, {210, 213, 214, 217, 220}) ? 2 : 1;
    case PositionGroup::Other:
      break;
  }
  return 1;
}

// The divisors of every group and skill, looked up by a step.
constexpr auto kPositionDivisors = [] {
  std::array<std::array<double, SkillCount>, 4> divisors{};
  for (PositionGroup group : {PositionGroup::Guard, PositionGroup::Big, PositionGroup::SmallForward,
                              PositionGroup::Other})
    for (int f : PlayerDevelopedForms)
      divisors[static_cast<std::size_t>(group)]
              [static_cast<std::size_t>(f - PlayerFormInsideShotAttempts)] =
                  PositionDivisor(group, f);
  return divisors;
}();

// The potential term; the ExtraDevelopment perk raises it in bands.
double PotentialTerm(double pot, bool extraDevelopment) {
  if (!extraDevelopment) return (pot - 50) / 2;
  if (pot < 50) return (pot - 30) / 2;
  if (pot < 80) return (pot - 40) / 2;
  return (pot - 45) / 2;
}

// What every skill step of one player reads, taken from the records once per development.
struct StepInputs {
  double G;
  double form;
  double age;
  double P;
  double modifierTerm;
  // The assistant coach's term of each skill: 0 for other clubs' players, -10 for the user's
  // while the post is vacant.
  std::array<double, SkillCount> coach;
  const std::array<double, SkillCount>* divisors;  // of the player's position group
  StatlineScale scale;                             // no step writes games or minutes back
};

double CoachTerm(bool userPlayer, const Value* assistant, std::size_t skill) {
  if (!userPlayer) return 0;
  if (assistant == nullptr) return -10;
  const int ability = kDevelopingAbility[skill];
  return ability == NoAbility ? 0 : (col(*assistant, ability) - 50) / 6;
}

StepInputs ReadInputs(FranchiseApp& app, Value& p) {
  // An unset modifier is stored as 0 by the first step that reads it.
  if (cell(p, PlayerPotentialModifier).isUnset()) cell(p, PlayerPotentialModifier) = 0;
  StepInputs in{};
  in.G = SeasonLengthOf(app);
  in.form = col(p, PlayerLastGameForm);
  in.age = col(p, PlayerAge);
  in.P = PotentialTerm(col(p, PlayerPotential), col(p, PlayerPerkExtraDevelopment) > 0);
  in.modifierTerm = col(p, PlayerPotentialModifier) / 3;
  const bool userPlayer = IsUserPlayer(app, p);
  const Value* assistant = userPlayer ? UserStaff(app, TeamAssistantCoach) : nullptr;
  for (std::size_t k = 0; k < SkillCount; ++k) in.coach[k] = CoachTerm(userPlayer, assistant, k);
  in.divisors = &kPositionDivisors[static_cast<std::size_t>(GroupOf(p.at(PlayerPosition)))];
  in.scale = StatlineScaleOf(p);
  return in;
}

// The rating each developed list writes back, looked up once.
const std::array<Rating, SkillCount> kRatingOfSkill = [] {
  std::array<Rating, SkillCount> ratings{};
  for (int f : PlayerDevelopedForms)
    ratings[static_cast<std::size_t>(f - PlayerFormInsideShotAttempts)] = *RatingOfFormList(f);
  return ratings;
}();

// A skill's form history and its last entry. The fourteen histories of a record lie far apart
// in memory, so a development reads all their ends before its first step, fetching the lists
// in one round and their last entries in the next: the reads then overlap instead of waiting
// one after another. No step changes another skill's history.
struct History {
  List* entries = nullptr;  // nullptr: no history to continue
  double last = 0;
};

History HistoryOf(Value& p, int formColumn) {
  List& cells = p.items();
  const auto f = static_cast<std::size_t>(formColumn);
  if (f >= cells.size() || !cells[f].isList() || cells[f].empty()) return {};
  List& entries = cells[f].items();
  return {&entries, entries.back().num()};
}

std::array<History, SkillCount> ReadHistories(Value& p) {
  std::array<History, SkillCount> histories;
  List& cells = p.items();
  if (cells.size() <= static_cast<std::size_t>(PlayerDevelopedForms.last)) {
    for (int f : PlayerDevelopedForms)
      histories[static_cast<std::size_t>(f - PlayerFormInsideShotAttempts)] = HistoryOf(p, f);
    return histories;
  }
  Value* forms = &cells[static_cast<std::size_t>(PlayerDevelopedForms.first)];
  std::array<List*, SkillCount> lists;
  for (std::size_t k = 0; k < SkillCount; ++k) {
    lists[k] = forms[k].isList() ? &forms[k].items() : nullptr;
    if (lists[k]) __builtin_prefetch(lists[k]);
  }
  for (List* entries : lists)
    if (entries && !entries->empty()) __builtin_prefetch(&entries->back());
  for (std::size_t k = 0; k < SkillCount; ++k)
    if (List* entries = lists[k]; entries && !entries->empty())
      histories[k] = {entries, entries->back().num()};
  return histories;
}

// A training level; NaN on a record too short to hold it.
double LevelOf(const Value& p, int trainingColumn) {
  const List& cells = p.items();
  const auto t = static_cast<std::size_t>(trainingColumn);
  return t < cells.size() ? cells[t].num() : std::nan("");
}

// One skill's step from its draw u in [0, 100). The draw is made whatever the record holds, so
// the draws of a development keep their order. It runs fourteen times a player after every
// game, in the development's own loop.
[[gnu::always_inline]] inline void StepSkill(double u, Value& p, const StepInputs& in,
                                             const History& history, std::size_t skill,
                                             double level) {
  const double c = in.coach[skill];
  if (history.entries == nullptr) return;
  const double last = history.last;
  // A damaged history is left as it is rather than continued from a NaN.
  if (!std::isfinite(last)) return;

  const double r =
      c + (u - 50) + 10 * in.form + 2 * (24 - in.age) + 8 * (level - 3) + in.P + in.modifierTerm;
  double s = r / 9 / in.G;
  if (last < 30)
    s = s / 30 * last;
  else if (last > 70)
    s = s / last * (110 - last);
  // A skill that suits the position has the divisor 1, which changes no bit.
  s /= (*in.divisors)[skill];
  // A record missing an input holds the skill where it is, so every history keeps its length.
  s = std::isfinite(s) ? s : 0;
  const double v = clamp(last + s, 1, 120);
  MakeRoomForASeason(*history.entries, in.G);
  history.entries->emplace_back(v);
  WriteRatingBack(p, kRatingOfSkill[skill], v, in.scale);
}

}  // namespace

void People::ProgressStatline(int player, int formColumn, int trainingColumn) {
  Value* p = playerAt(app, player);
  if (p == nullptr || !PlayerDevelopedForms.contains(formColumn) ||
      !PlayerTrainingLevels.contains(trainingColumn))
    return;
  const StepInputs in = ReadInputs(app, *p);
  StepSkill(app.random.next() * 100, *p, in, HistoryOf(*p, formColumn),
            static_cast<std::size_t>(formColumn - PlayerFormInsideShotAttempts),
            LevelOf(*p, trainingColumn));
}

void People::DevelopSkills(int player) {
  Value* p = playerAt(app, player);
  if (p == nullptr) return;
  const StepInputs in = ReadInputs(app, *p);
  const std::array<History, SkillCount> histories = ReadHistories(*p);
  // Nothing else draws during a development, so its fourteen draws are made in a row first.
  std::array<double, SkillCount> draws;
  {
    Random::Run run(app.random);
    for (double& u : draws) u = run.next() * 100;
  }
  // Passing is stepped before Ball Security, whose write-back divides the new assists.
  for (std::size_t k = 0; k < SkillCount; ++k)
    StepSkill(draws[k], *p, in, histories[k], k,
              LevelOf(*p, PlayerTrainingLevels.first + static_cast<int>(k)));
}

void People::playerProgression(int player) {
  if (playerAt(app, player) == nullptr) return;
  UndoMatchModifiers(player);
  DevelopSkills(player);
  ProgressAllTraits(player);
}

}  // namespace qx::people

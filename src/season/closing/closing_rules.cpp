/*
 * Works out who won the finals, who was their MVP and how far a player's form moved, and leaves
 * storing the results to the caller. A result that cannot be formed comes back empty and the
 * caller picks the fallback: the season end keeps the old Value, the progression screen shows 0.
 * FormChange serves both, summed up in ValueAfterForm or passed cell by cell to ProgressionText
 * and ProgressionColour.
 */
#include "season/closing/closing_rules.h"

#include <algorithm>
#include <cmath>

#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "season/season.h"

namespace qx::season::closing {
namespace {

// Only a whole number from 0 to size - 1 names a row. The range test is negated so that NaN, which
// fails both comparisons, is turned away too.
std::optional<int> teamRow(const Value& cell, const Value& TeamInfo) {
  if (!cell.isNumber()) return std::nullopt;
  const double t = cell.num();
  if (!(t >= 0 && t < static_cast<double>(TeamInfo.size()) && t == std::floor(t)))
    return std::nullopt;
  return static_cast<int>(t);
}

}  // namespace

std::optional<int> SeasonChampion(const Value& VornFinals, const Value& TeamInfo,
                                  const Value& VornChampions) {
  for (std::size_t i = 0; i < VornFinals.size(); ++i) {
    const std::optional<int> team = teamRow(VornFinals.at(i), TeamInfo);
    if (!team) continue;
    const Value& wins = TeamInfo.at(static_cast<std::size_t>(*team)).at(model::TeamFinalsWins);
    if (wins.isNumber() && wins.num() == 4) return team;
  }
  return model::ChampionTeam(VornChampions, TeamInfo);
}

std::optional<int> FinalsMVP(const Value& players, const Value& roster) {
  std::optional<int> best;
  double bestScore = 0;
  for (int id : model::rosterIds(roster)) {
    if (static_cast<std::size_t>(id) >= players.size()) continue;
    const double score = AwardScore(players.at(static_cast<std::size_t>(id)), true);
    if (score > bestScore) {
      bestScore = score;
      best = id;
    }
  }
  return best;
}

std::optional<double> FormChange(const Value& player, int formColumn) {
  const Value& first = player.at(static_cast<std::size_t>(model::PlayerFormInsideShotAttempts));
  const Value& list = player.at(static_cast<std::size_t>(formColumn));
  if (!first.isList() || first.empty() || !list.isList()) return std::nullopt;
  const Value& last = list.at(first.size() - 1);
  const Value& seed = list.at(0);
  if (!last.isNumber() || !seed.isNumber()) return std::nullopt;
  const double change = last.num() - seed.num();
  if (!std::isfinite(change)) return std::nullopt;
  return change;
}

std::optional<double> ValueAfterForm(const Value& player) {
  double sum = 0;
  for (int column : model::PlayerDevelopedForms) {
    const std::optional<double> change = FormChange(player, column);
    // One unreadable list drops the whole update, so a partial sum never reaches Value.
    if (!change) return std::nullopt;
    // With every change at +1 the sum is 14, and a Value of 80 becomes about 81.08.
    sum += *change;
  }
  const Value& value = player.at(model::PlayerValue);
  if (!value.isNumber() || !std::isfinite(value.num())) return std::nullopt;
  // Fourteen skills over 13: the season's form weighs a little more than its average.
  return std::clamp(value.num() + sum / 13, 5.0, 100.0);
}

std::string ProgressionText(double change) {
  return (change > 0 ? "+" : "") + fixed(change, 1);
}

std::optional<std::uint32_t> ProgressionColour(double change) {
  // The unrounded change decides: 2.04 is green though its cell reads "+2.0", while exactly 2
  // stays uncoloured.
  if (change > 2) return ProgressionGreen;
  if (change < -2) return ProgressionRed;
  return std::nullopt;
}

}  // namespace qx::season::closing

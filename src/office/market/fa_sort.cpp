/*
 * Turns the label and position chosen on the free-agent panel into a sort key for a player and
 * into the next choice when a stepper is pressed. The two tables drive it: their order is the
 * stepping order, and lookups compare text against their entries. A caller steps the label first,
 * stores the resulting label and column together, then asks for a key per player. Nothing is
 * stored here, so the caller holds the current choice.
 */
#include "office/market/fa_sort.h"

#include "model/player_record.h"

namespace qx::office::market {
namespace {
using namespace model;

double col(const Value& player, int column) {
  return player[static_cast<std::size_t>(column)].num();
}

// Attempts per game per minute: the order of the profile's rating, without its factor.
double attemptRate(const Value& p, double attempts) {
  // 200 attempts in 50 games at 25 minutes give 200 / 50 / 25 = 0.16.
  return attempts / col(p, PlayerStatlineGames) / col(p, PlayerStatlineMinutes);
}

double perMinute(const Value& p, int column) {
  return col(p, column) / col(p, PlayerStatlineMinutes);
}

// A cell's text; nothing for a cell that holds no text.
std::string_view textIn(const Value& v) {
  return v.isText() ? std::string_view(v.str()) : std::string_view();
}

// Adding N before the remainder keeps the sum from going negative on a step back: with N = 11,
// index 0 and step -1 give 10 % 11 = 10, the last entry. It holds for steps down to -N.
template <std::size_t N>
std::size_t stepped(std::size_t k, int step) {
  return static_cast<std::size_t>(static_cast<int>(k) + static_cast<int>(N) + step) % N;
}
}  // namespace

// Two labels share the inside-attempts column, so a column alone does not identify a ranking; the
// label does.
const std::array<FASortRanking, 11> FASortRankings = {{{"Value", PlayerValue},
                                                       {"Shot Tendency", PlayerStatlineInsideFGA},
                                                       {"Inside Scoring", PlayerStatlineInsideFGA},
                                                       {"Outside Scoring", PlayerStatlineTPA},
                                                       {"Rebounding", PlayerStatlineDREB},
                                                       {"Passing", PlayerStatlineAST},
                                                       {"Steals", PlayerStatlineSTL},
                                                       {"Blocks", PlayerStatlineBLK},
                                                       {"Stamina", PlayerStaminaRating},
                                                       {"Defence", PlayerDefence},
                                                       {"Fast Break", PlayerFastBreak}}};

const std::array<FASortPosition, 5> FASortPositions = {{{"PG", "Point Guard"},
                                                        {"SG", "Shooting Guard"},
                                                        {"SF", "Small Forward"},
                                                        {"PF", "Power Forward"},
                                                        {"C", "Center"}}};

std::size_t FASortRankingIndex(const Value& label) {
  for (std::size_t k = 0; k < FASortRankings.size(); ++k)
    if (textIn(label) == FASortRankings[k].label) return k;
  // This fallback relies on "Value" staying first in the table.
  return 0;
}

const FASortRanking& FASortRankingStepped(const Value& label, int step) {
  return FASortRankings[stepped<11>(FASortRankingIndex(label), step)];
}

double FASortKey(const Value& p, const Value& label, int column) {
  const std::string_view l = textIn(label);
  // The rate labels must be tested before the table loop below, which would match them too and
  // return the raw column instead of the rate.
  if (l == "Shot Tendency")
    return attemptRate(p, col(p, PlayerStatlineInsideFGA) + col(p, PlayerStatlineTPA));
  if (l == "Inside Scoring") return attemptRate(p, col(p, PlayerStatlineInsideFGA));
  if (l == "Outside Scoring") return attemptRate(p, col(p, PlayerStatlineTPA));
  if (l == "Rebounding") return perMinute(p, PlayerStatlineDREB);
  if (l == "Passing") return perMinute(p, PlayerStatlineAST);
  if (l == "Steals") return perMinute(p, PlayerStatlineSTL);
  if (l == "Blocks") return perMinute(p, PlayerStatlineBLK);
  for (const FASortRanking& r : FASortRankings)
    if (l == r.label) return col(p, r.column);
  // A negative column means none was given, and the player's value stands in.
  return column >= 0 ? col(p, column) : col(p, PlayerValue);
}

std::string_view FASortPositionName(const Value& code) {
  for (const FASortPosition& p : FASortPositions)
    if (textIn(code) == p.code) return p.name;
  return {};
}

std::string_view FASortPositionStepped(std::string_view shownName, const Value& code, int step) {
  for (std::size_t k = 0; k < FASortPositions.size(); ++k)
    if (FASortPositions[k].name == shownName) return FASortPositions[stepped<5>(k, step)].code;
  // Reached when the shown name matches no position, for example when there is no panel yet to
  // read it from.
  for (std::size_t k = 0; k < FASortPositions.size(); ++k)
    if (textIn(code) == FASortPositions[k].code) return FASortPositions[stepped<5>(k, step)].code;
  return FASortPositions[0].code;
}

}  // namespace qx::office::market

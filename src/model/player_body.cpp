/*
 * Draws a new player's height and weight from a table of ranges by position, now and then replaces
 * the height with an outlier, and writes the result into the record. Each roll advances the shared
 * Random, so the order and number of draws decide what later callers get from it.
 */
#include "model/player_body.h"

#include <array>
#include <string_view>

#include "model/columns.h"
#include "model/player_record.h"
#include "model/player_texts.h"

namespace qx::model {
namespace {

// Both ends are included.
struct Span {
  int low, high;
};
struct PositionBody {
  std::string_view position;
  Span height, weight;
};
constexpr std::array<PositionBody, 5> kBodies = {{{"PG", {177, 190}, {150, 219}},
                                                  {"SG", {180, 199}, {170, 229}},
                                                  {"SF", {192, 210}, {175, 244}},
                                                  {"PF", {195, 213}, {185, 274}},
                                                  {"C", {205, 215}, {200, 329}}}};
// Outlying heights: a point guard short or tall by a second roll, a centre taller still.
constexpr Span kShortGuard = {159, 176};
// No guard is ever 191 cm: the usual range ends at 190 and this one starts at 192.
constexpr Span kTallGuard = {192, 208};
constexpr Span kTallCentre = {215, 233};

// A whole number from low to high, each equally likely.
int drawIn(Span span, Random& random) {
  // For 177 to 190 this is 177 + R(14), where R gives 0 to 13.
  return span.low + random.R(span.high - span.low + 1);
}

}  // namespace

std::optional<PlayerBody> DrawPlayerBody(const Value& position, int outlierAbove, Random& random) {
  for (const PositionBody& b : kBodies) {
    if (!holdsText(position, b.position)) continue;
    PlayerBody body;
    body.heightCm = drawIn(b.height, random);
    body.weight = drawIn(b.weight, random);
    // Rolled for every position, though only PG and C act on it. The first height roll is still
    // spent, and the weight keeps its usual range.
    if (random.R(100) > outlierAbove) {
      if (b.position == "PG")
        body.heightCm = drawIn(random.R(100) > 50 ? kShortGuard : kTallGuard, random);
      else if (b.position == "C")
        body.heightCm = drawIn(kTallCentre, random);
    }
    return body;
  }
  return std::nullopt;
}

void WritePlayerBody(Value& player, const PlayerBody& body) {
  player[static_cast<std::size_t>(PlayerHeightCm)] = body.heightCm;
  player[static_cast<std::size_t>(PlayerWeight)] = body.weight;
  // Made from the same centimetres, so the two height columns agree.
  player[static_cast<std::size_t>(PlayerHeight)] = HeightText(body.heightCm);
}

}  // namespace qx::model

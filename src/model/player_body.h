// The body of a new player (columns 121-123): a height and a weight drawn by position, a rare
// outlier height, and the feet-and-inches text. The factory build, the draft class and the
// prospects all draw it the same way; only the outlier chance differs.
#pragma once
#include <optional>

#include "core/random.h"
#include "core/value.h"

namespace qx::model {

struct PlayerBody {
  int heightCm;
  int weight;  // pounds
};

// The outlier roll R(100) must exceed this: 2 in 100 for factory rows, 9 in 100 for rookies and
// prospects.
inline constexpr int FactoryBodyOutlierAbove = 97;
inline constexpr int GeneratedBodyOutlierAbove = 90;

// Draws, in this order, the height and the weight of the position, the outlier roll and, for an
// outlying point guard, the roll that makes him short or tall. None for a position that is not
// one of the five, drawing nothing.
std::optional<PlayerBody> DrawPlayerBody(const Value& position, int outlierAbove, Random& random);

// Writes PlayerHeightCm, PlayerWeight and the PlayerHeight text.
void WritePlayerBody(Value& player, const PlayerBody& body);

}  // namespace qx::model

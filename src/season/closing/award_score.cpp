// The award score that ranks the All-Stars, the season's award winners and the Finals MVP.
#include "model/player_record.h"
#include "season/season.h"

namespace qx::season {

double AwardScore(const Value& player, bool playoffs) {
  using namespace model;
  const ColumnRange block = playoffs ? PlayerPlayoffBlock : PlayerSeasonBlock;
  auto total = [&](int statistic) {
    return player.at(static_cast<std::size_t>(block[statistic])).num();
  };
  return total(StatPTS) + total(StatOREB) + total(StatDREB) + 3 * total(StatBLK) +
         4 * total(StatSTL) + 1.5 * total(StatAST);
}

}  // namespace qx::season

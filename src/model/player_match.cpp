#include "model/player_match.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "model/game_variables.h"
#include "model/player_record.h"

namespace qx::model {
namespace {

Value& at(Value& player, int column) {
  return player[static_cast<std::size_t>(column)];
}
double col(const Value& player, int column) {
  return player[static_cast<std::size_t>(column)].num();
}
// A running counter read as a number; a cell that is not one counts as 0.
double counterValue(const Value& cell) {
  const double v = cell.num();
  return std::isnan(v) ? 0 : v;
}
double counter(const Value& player, int column) {
  return counterValue(player[static_cast<std::size_t>(column)]);
}

// A record's cells read straight from its list, which no read moves; a column past the end
// reads as an unset cell does.
class Cells {
 public:
  explicit Cells(const Value& record)
      : cells(record.items().data()), count(record.items().size()) {}
  double num(int column) const {
    const auto c = static_cast<std::size_t>(column);
    return c < count ? cells[c].num() : Value().num();
  }

 private:
  const Value* cells;
  std::size_t count;
};

// The game-block offsets of the single-game statistics after points and rebounds.
constexpr std::array<int, SingleGameStatisticCount - 2> kPlainStatistics = {
    StatAST, StatSTL, StatBLK, StatTO, StatFGM, StatFGA, StatTPM, StatTPA, StatFTM, StatFTA};

double of(const GameBox& box, int offset) {
  return box[static_cast<std::size_t>(offset)];
}

}  // namespace

double BlockPoints(const Value& player, ColumnRange block) {
  return 2 * col(player, block[StatFGM]) + col(player, block[StatTPM]) +
         col(player, block[StatFTM]);
}

double GamePoints(const Value& player) {
  return BlockPoints(player, PlayerGameBlock);
}

GameBox GameBoxOf(const Value& player) {
  GameBox box;
  const List& list = player.items();
  if (list.size() > static_cast<std::size_t>(PlayerGameBlock.last)) {
    const Value* block = &list[static_cast<std::size_t>(PlayerGameBlock.first)];
    for (std::size_t offset = 0; offset < box.size(); ++offset) box[offset] = block[offset].num();
    return box;
  }
  const Cells cells(player);
  for (int offset = StatSeconds; offset <= StatPTS; ++offset)
    box[static_cast<std::size_t>(offset)] = cells.num(PlayerGameBlock[offset]);
  return box;
}

double GamePoints(const GameBox& box) {
  return 2 * of(box, StatFGM) + of(box, StatTPM) + of(box, StatFTM);
}

void BookGame(Value& player, bool playoffs) {
  BookGame(player, playoffs, GameBoxOf(player));
}

void BookGame(Value& player, bool playoffs, const GameBox& box) {
  const ColumnRange target = playoffs ? PlayerPlayoffBlock : PlayerSeasonBlock;
  const double points = GamePoints(box);
  const bool played = of(box, StatSeconds) > 0;
  List& list = player.items();
  // A record that holds the whole block is written in place; no write then moves its cells.
  if (list.size() > static_cast<std::size_t>(target.last)) {
    Value* block = &list[static_cast<std::size_t>(target.first)];
    for (int offset = StatSeconds; offset <= StatTO; ++offset) {
      Value& cell = block[offset];
      cell = cell.num() + of(box, offset);
    }
    block[StatPTS] = block[StatPTS].num() + points;
    if (played) block[StatGP] = block[StatGP].num() + 1;
    return;
  }
  // A write may grow a short record, so each cell is looked up as it is written.
  auto add = [&player, target](int offset, double figure) {
    Value& cell = at(player, target[offset]);
    cell = cell.num() + figure;
  };
  for (int offset = StatSeconds; offset <= StatTO; ++offset) add(offset, of(box, offset));
  add(StatPTS, points);
  if (played) add(StatGP, 1);
}

void StreakAfterShot(Value& player, ShotKind kind, bool made) {
  const bool inside = kind == ShotKind::Inside;
  // The bonus column lies past the streak column, so once it is there neither cell moves.
  static_assert(PlayerInsideHotCold > PlayerInsideStreak &&
                PlayerOutsideHotCold > PlayerOutsideStreak);
  Value& bonusCell = at(player, inside ? PlayerInsideHotCold : PlayerOutsideHotCold);
  Value& streakCell = at(player, inside ? PlayerInsideStreak : PlayerOutsideStreak);
  double streak = counterValue(streakCell);
  double bonus = counterValue(bonusCell);
  if (made) {
    streak = streak <= 0 ? 1 : streak + 1;
    // A three gets hot one make sooner, and its top bonus jumps past 200 to 250.
    const double warm = inside ? 3 : 2;
    if (streak == warm && bonus < 0) bonus = 0;
    if (streak >= warm + 1) bonus += 50;
    if (bonus >= 200) bonus = inside ? 200 : 250;
  } else {
    streak = streak > 0 ? -1 : streak - 1;
    if (streak == -3 && bonus > 0) bonus = 0;
    if (streak <= -5) bonus -= 50;
    if (bonus <= -200) bonus = -200;
  }
  streakCell = streak;
  // Most shots leave the bonus as it was; a cell already holding its exact number stays.
  if (!(bonusCell.isNumber() &&
        std::bit_cast<std::uint64_t>(bonusCell.num()) == std::bit_cast<std::uint64_t>(bonus)))
    bonusCell = bonus;
}

void CarryStreaksIntoNextGame(Value& player) {
  double inside = counter(player, PlayerInsideStreak);
  if (!(inside >= 4 || inside <= -4)) at(player, PlayerInsideStreak) = 0;
  double outside = counter(player, PlayerOutsideStreak);
  if (!(outside >= 3 || outside <= -4)) at(player, PlayerOutsideStreak) = 0;
}

double GameScore(const Value& p) {
  return GameScore(GameBoxOf(p));
}

double GameScore(const GameBox& box) {
  return 2 * of(box, StatFGM) + of(box, StatTPM) + of(box, StatFTM) + of(box, StatOREB) +
         of(box, StatDREB) + 3 * of(box, StatBLK) + 4 * of(box, StatSTL) + 1.5 * of(box, StatAST);
}

double LastGameFormFor(const Value& p) {
  return LastGameFormFor(p, GameBoxOf(p));
}

double LastGameFormFor(const Value& p, const GameBox& box) {
  double form = GameScore(box) > 50 ? 3 : 0;
  // Without an attempt the ratio is NaN and both comparisons fail.
  double ratio = of(box, StatFGM) / of(box, StatFGA);
  double rate = col(p, PlayerStatlineInsideFGP);
  if (ratio > rate)
    form += 1;
  else if (ratio < rate - 0.1)
    form -= 1;
  return form;
}

double SingleGameStatistic(const Value& p, int statistic) {
  if (statistic < 0 || statistic >= SingleGameStatisticCount) return std::nan("");
  return SingleGameStatistics(p)[static_cast<std::size_t>(statistic)];
}

SingleGameLine SingleGameStatistics(const Value& p) {
  return SingleGameStatistics(GameBoxOf(p));
}

SingleGameLine SingleGameStatistics(const GameBox& box) {
  SingleGameLine line{};
  line[0] = of(box, StatTPM) + of(box, StatFTM) + 2 * of(box, StatFGM);
  line[1] = of(box, StatOREB) + of(box, StatDREB);
  for (std::size_t i = 0; i < kPlainStatistics.size(); ++i)
    line[i + 2] = of(box, kPlainStatistics[i]);
  return line;
}

double RecordBookValue(const Value& player, int recordSlot) {
  return SingleGameStatistic(player, recordSlot - gv::FirstLeagueRecord);
}

void RaiseHighs(Value& player, bool playoffs) {
  RaiseHighs(player, playoffs, SingleGameStatistics(player));
}

void RaiseHighs(Value& player, bool playoffs, const SingleGameLine& line) {
  static_assert(PlayerHighs.size() == SingleGameStatisticCount &&
                PlayerPlayoffHighs.size() == SingleGameStatisticCount);
  const ColumnRange highs = playoffs ? PlayerPlayoffHighs : PlayerHighs;
  // A high past the end of a short record reads as NaN, which nothing exceeds, so no write
  // here grows the record and the cells read stay in place.
  if (player.size() > static_cast<std::size_t>(highs.last)) {
    Value* cells = &player.items()[static_cast<std::size_t>(highs.first)];
    for (std::size_t i = 0; i < line.size(); ++i) {
      Value& cell = cells[i];
      // Whether a game sets a high is a toss-up, so a number cell takes the greater of the
      // two without a branch: rewriting its own number changes nothing.
      if (cell.isNumber()) {
        const double high = cell.num();
        cell = line[i] > high ? line[i] : high;
      } else if (line[i] > cell.num()) {
        cell = line[i];
      }
    }
    return;
  }
  const Cells cells(player);
  for (int i = 0; i < SingleGameStatisticCount; ++i) {
    const double value = line[static_cast<std::size_t>(i)];
    if (value > cells.num(highs[i])) at(player, highs[i]) = value;
  }
}

void AppendHistoryEntry(Value& cell, Value entry) {
  if (!cell.isList()) cell = Value::emptyList();
  cell.push(std::move(entry));
}

bool AddAwardYear(Value& player, int awardColumn, double seasonYear) {
  Value& awards = at(player, awardColumn);
  if (awards.isList() && findIndexInArray(Value(seasonYear), awards)) return false;
  AppendHistoryEntry(awards, Value(seasonYear));
  return true;
}

}  // namespace qx::model

// The rules of the statistic blocks and the match state of a player record: points from
// makes, the booking of a game, the shooting streaks and their hot or cold bonuses, the form
// mark of the last game, single-game highs and the history lists.
#pragma once
#include <algorithm>
#include <array>

#include "core/value.h"
#include "model/columns.h"
#include "model/player_columns_stats.h"

namespace qx::model {

// Points of a block: 2 x FGM + TPM + FTM (a made three counts in FGM and in TPM).
double BlockPoints(const Value& player, ColumnRange block);
// The points of the game block.
double GamePoints(const Value& player);

// The game block's figures by offset (StatSeconds ... StatPTS), read from the record once for
// the booking, the form mark and the highs after a game.
using GameBox = std::array<double, StatPTS + 1>;
GameBox GameBoxOf(const Value& player);
double GamePoints(const GameBox& box);

// Books the game block into the season block, or into the playoff block once the playoffs
// have started: offsets 0-12 grow by the game's columns, PTS by the game's points, and GP by
// 1 when the player was on court. A lineup player who never entered books zeros.
void BookGame(Value& player, bool playoffs);
void BookGame(Value& player, bool playoffs, const GameBox& box);

// The two kinds of shot with their own streak and bonus.
enum class ShotKind { Inside, Outside };
// Moves the streak and the bonus after a make or a miss (a blocked shot calls nothing).
void StreakAfterShot(Value& player, ShotKind kind, bool made);
// Before a game a short streak starts again from 0; a long one (inside 4 or more, outside 3
// or more, either -4 or less) carries over. The bonuses carry over.
void CarryStreaksIntoNextGame(Value& player);

// The game score of the form mark: 2 x FGM + TPM + FTM + OREB + DREB + 3 x BLK + 4 x STL +
// 1.5 x AST of the game block.
double GameScore(const Value& player);
double GameScore(const GameBox& box);
// The form mark of a lineup player: 3 for a game score above 50, else 0; then +1 when his
// game FGM / FGA is above his InsideFGP, -1 when below InsideFGP - 0.1 (neither without a
// field-goal attempt).
double LastGameFormFor(const Value& player);
double LastGameFormFor(const Value& player, const GameBox& box);

// One of the twelve single-game statistics of the highs and of the record book, in their
// shared order (points, rebounds, assists, steals, blocks, turnovers, FGM, FGA, TPM, TPA, FTM,
// FTA), from the game block.
double SingleGameStatistic(const Value& player, int statistic);
inline constexpr int SingleGameStatisticCount = 12;
// All twelve of them, read once for the highs and the record book together.
using SingleGameLine = std::array<double, SingleGameStatisticCount>;
SingleGameLine SingleGameStatistics(const Value& player);
SingleGameLine SingleGameStatistics(const GameBox& box);
// The game's value of a record-book slot (LeagueRecordPTS ... LeagueRecordFTA).
double RecordBookValue(const Value& player, int recordSlot);
// Raises every regular-season or playoff high the game strictly exceeds.
void RaiseHighs(Value& player, bool playoffs);
void RaiseHighs(Value& player, bool playoffs, const SingleGameLine& line);

// Asks memory for the cells of a run of columns of a record ahead of their use: the columns of
// a record lie far apart, and each run first read waits for memory on its own. Reads nothing
// the game sees and changes nothing.
inline void FetchColumns(const Value& record, ColumnRange columns) {
  const List& cells = record.items();
  if (columns.first < 0 || static_cast<std::size_t>(columns.first) >= cells.size()) return;
  const std::size_t last = std::min(cells.size() - 1, static_cast<std::size_t>(columns.last));
  constexpr std::size_t kCellsPerLine = 64 / sizeof(Value);
  for (auto c = static_cast<std::size_t>(columns.first); c < last; c += kCellsPerLine)
    __builtin_prefetch(&cells[c]);
  __builtin_prefetch(&cells[last]);
}

// Adds an entry to a history cell: an unset cell (or the 0 of a team history) becomes a list
// holding the entry, a list gets it appended.
void AppendHistoryEntry(Value& cell, Value entry);
// Adds the season's year to an award list; a list holds each season once. Returns whether it
// was added.
bool AddAwardYear(Value& player, int awardColumn, double seasonYear);

}  // namespace qx::model

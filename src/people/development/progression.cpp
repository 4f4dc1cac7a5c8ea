// The development of a club's players after a match, one player after another.
//
// A development reads cells all over the record and fourteen form histories and seven award
// lists scattered over the heap, each reached through its own list block and read at its end.
// Read when a step needs them, each of those reads waits for memory in turn. So while one
// player develops, the next players are fetched ahead, each a stage further: the cells three
// players ahead, the list blocks those cells point to two ahead, the histories' last entries
// one ahead. Fetching reads nothing the game sees and changes nothing.
#include "model/player_match.h"
#include "people/development/development.h"

namespace qx::people {

using namespace development;
using namespace model;

namespace {

// The columns a development reads and writes: the statline and the meters, the form mark, the
// award lists, form histories and training levels, and the traits with their counts.
constexpr std::array<ColumnRange, 6> kDevelopedColumns = {{
    {PlayerStatlinePPG, PlayerValue},
    {PlayerFatigue, PlayerFatigue},
    {PlayerMorale, PlayerMorale},
    {PlayerLastGameForm, PlayerLastGameForm},
    {PlayerAwards.first, PlayerTrainingLevels.last},
    {PlayerPerkExtraDevelopment, PlayerGamesWithTeam},
}};

// The award lists and the developed form histories lie next to each other.
static_assert(PlayerAwards.last + 1 == PlayerDevelopedForms.first);
constexpr ColumnRange kListColumns = {PlayerAwards.first, PlayerDevelopedForms.last};

void FetchCells(const Value& p) {
  for (const ColumnRange& range : kDevelopedColumns) FetchColumns(p, range);
}

void FetchListBlocks(const List& cells) {
  for (int c : kListColumns)
    if (static_cast<std::size_t>(c) < cells.size() && cells[static_cast<std::size_t>(c)].isList())
      __builtin_prefetch(&cells[static_cast<std::size_t>(c)].items());
}

void FetchLastEntries(const List& cells) {
  for (int c : PlayerDevelopedForms)
    if (static_cast<std::size_t>(c) < cells.size()) {
      const List& entries = cells[static_cast<std::size_t>(c)].items();
      if (!entries.empty()) __builtin_prefetch(&entries.back());
    }
}

}  // namespace

void People::ProgressPlayers(const std::vector<int>& ids) {
  auto playerOf = [this, &ids](std::size_t k) -> const Value* {
    return k < ids.size() ? playerAt(app, ids[k]) : nullptr;
  };
  for (std::size_t k = 0; k < 3; ++k)
    if (const Value* p = playerOf(k)) FetchCells(*p);
  for (std::size_t k = 0; k < ids.size(); ++k) {
    // The nearest player's first: his reads come soonest.
    if (const Value* p = playerOf(k + 1)) FetchLastEntries(p->items());
    if (const Value* p = playerOf(k + 2)) FetchListBlocks(p->items());
    if (const Value* p = playerOf(k + 3)) FetchCells(*p);
    playerProgression(ids[k]);
  }
}

}  // namespace qx::people

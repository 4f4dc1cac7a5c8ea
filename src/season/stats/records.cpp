// The league record book and the players' single-game highs, raised after every booked game.
#include <optional>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_match.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "season/season.h"

namespace qx::season {
namespace {

static_assert(gv::LastLeagueRecord - gv::FirstLeagueRecord + 1 == model::SingleGameStatisticCount);

// The book's slots, a short list grown to hold them all, as a write into each would grow it.
Value* RecordBook(FranchiseApp& app) {
  List& vars = app.GameVariables.items();
  if (vars.size() <= static_cast<std::size_t>(gv::LastLeagueRecord))
    vars.resize(gv::LastLeagueRecord + 1);
  return &vars[gv::FirstLeagueRecord];
}

}  // namespace

// The regular-season and the playoff half each have their own highs and their own half of
// every book entry; a game only ever reaches the half it was played in.
void GameRecordCheck::Check(int player, const model::GameBox& box) {
  if (player < 0 || static_cast<std::size_t>(player) >= app.players.size()) return;
  Value& p = app.players[static_cast<std::size_t>(player)];
  p[model::PlayerGamePTS] = model::GamePoints(box);
  const model::SingleGameLine line = model::SingleGameStatistics(box);
  model::RaiseHighs(p, playoffs, line);
  Value* book = RecordBook(app);
  if (!highs) {
    // A short entry grows to hold its half, as the first test against it would grow it.
    highs.emplace();
    const auto half =
        static_cast<std::size_t>(playoffs ? gv::RecordPlayoffHigh : gv::RecordSeasonHigh);
    for (std::size_t k = 0; k < line.size(); ++k) (*highs)[k] = book[k][half].num();
  }
  // The holder is named only for a record that falls: most games break none.
  std::optional<Value> holder;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const double value = line[k];
    if (!(value > (*highs)[k])) continue;
    if (!holder) holder.emplace(model::PlayerShortName(p));
    gv::CheckRecordEntry(book[k], playoffs, value, *holder, app.GameVariables.at(gv::SeasonYear));
    (*highs)[k] = value;
  }
}

void Season::CheckRecords(int player) {
  GameRecordCheck(app, false)
      .Check(player, model::GameBoxOf(app.players.at(static_cast<std::size_t>(player))));
}

void Season::CheckPlayoffRecords(int player) {
  GameRecordCheck(app, true).Check(
      player, model::GameBoxOf(app.players.at(static_cast<std::size_t>(player))));
}

}  // namespace qx::season

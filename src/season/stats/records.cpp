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

// The regular-season and the playoff half each have their own highs and their own half of
// every book entry; a game only ever reaches the half it was played in.
void checkRecordBook(FranchiseApp& app, int player, bool playoffs, const model::GameBox* read) {
  if (player < 0 || static_cast<std::size_t>(player) >= app.players.size()) return;
  Value& p = app.players[static_cast<std::size_t>(player)];
  const model::GameBox box = read ? *read : model::GameBoxOf(p);
  p[model::PlayerGamePTS] = model::GamePoints(box);
  const model::SingleGameLine line = model::SingleGameStatistics(box);
  model::RaiseHighs(p, playoffs, line);
  // The holder is named only for a record that falls: most games break none.
  std::optional<Value> holder;
  const Value year = app.GameVariables.at(gv::SeasonYear);
  // The book's slots are looked up once; a short list grows to hold them all, as a write into
  // each would grow it.
  List& vars = app.GameVariables.items();
  if (vars.size() <= static_cast<std::size_t>(gv::LastLeagueRecord))
    vars.resize(gv::LastLeagueRecord + 1);
  Value* book = &vars[gv::FirstLeagueRecord];
  for (std::size_t k = 0; k < line.size(); ++k) {
    Value& entry = book[k];
    const double value = line[k];
    if (!gv::RecordBeaten(entry, playoffs, value)) continue;
    if (!holder) holder.emplace(model::PlayerShortName(p));
    gv::CheckRecordEntry(entry, playoffs, value, *holder, year);
  }
}

}  // namespace

void Season::CheckRecords(int player) {
  checkRecordBook(app, player, false, nullptr);
}

void Season::CheckPlayoffRecords(int player) {
  checkRecordBook(app, player, true, nullptr);
}

void Season::CheckRecords(int player, const model::GameBox& box) {
  checkRecordBook(app, player, false, &box);
}

void Season::CheckPlayoffRecords(int player, const model::GameBox& box) {
  checkRecordBook(app, player, true, &box);
}

}  // namespace qx::season

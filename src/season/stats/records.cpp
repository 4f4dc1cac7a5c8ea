// The league record book and the players' single-game highs, raised after every booked game.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_match.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "season/season.h"

namespace qx::season {
namespace {

// The regular-season and the playoff half each have their own highs and their own half of
// every book entry; a game only ever reaches the half it was played in.
void checkRecordBook(FranchiseApp& app, int player, bool playoffs) {
  if (player < 0 || static_cast<std::size_t>(player) >= app.players.size()) return;
  Value& p = app.players[static_cast<std::size_t>(player)];
  p[model::PlayerGamePTS] = model::GamePoints(p);
  model::RaiseHighs(p, playoffs);
  const Value holder(model::PlayerShortName(p));
  const Value year = app.GameVariables.at(gv::SeasonYear);
  for (int slot = gv::FirstLeagueRecord; slot <= gv::LastLeagueRecord; ++slot)
    gv::CheckRecordEntry(app.GameVariables[static_cast<std::size_t>(slot)], playoffs,
                         model::RecordBookValue(p, slot), holder, year);
}

}  // namespace

void Season::CheckRecords(int player) {
  checkRecordBook(app, player, false);
}

void Season::CheckPlayoffRecords(int player) {
  checkRecordBook(app, player, true);
}

}  // namespace qx::season

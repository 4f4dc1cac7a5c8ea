// The two ends of a game block's life: emptied at the tip-off, booked after the buzzer.
#include <algorithm>
#include <optional>

#include "match/day/day.h"
#include "model/player_match.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "season/season.h"

namespace qx::match {
namespace {

using namespace model;

constexpr double kBigGame = 50;
constexpr double kBigGameFame = 3;
constexpr double kBigPlayoffGameFame = 5;
constexpr double kGoodShootingFame = 0.6;
constexpr double kPoorShootingFame = 0.5;

double c(const Value& p, int column) {
  return p.at(static_cast<std::size_t>(column)).num();
}

// "J. Smith    31pts   10reb   5ast   2stl   1blk".
std::string bigGameNews(const Value& p) {
  auto n = [](double v) { return numberText(v); };
  return PlayerShortName(p) + "    " + n(GamePoints(p)) + "pts   " +
         n(c(p, PlayerGameOREB) + c(p, PlayerGameDREB)) + "reb   " + n(c(p, PlayerGameAST)) +
         "ast   " + n(c(p, PlayerGameSTL)) + "stl   " + n(c(p, PlayerGameBLK)) + "blk";
}

// Works on the players of a list of ids in turn (skipping ids that name none). The columns a
// player's work reads lie apart in his record, each a wait for memory when first read, so the
// next player's are fetched while one is worked on.
template <class Fetch, class Work>
void eachPlayerFetchingAhead(FranchiseApp& app, const Value& ids, Fetch fetch, Work work) {
  const List& list = ids.items();
  std::optional<std::size_t> next;
  if (!list.empty()) next = day::playerIndex(app, list.front());
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::optional<std::size_t> index = next;
    next = k + 1 < list.size() ? day::playerIndex(app, list[k + 1]) : std::nullopt;
    if (next) fetch(app.players.at(*next));
    if (index) work(*index);
  }
}

// What the set-up before a game reads and writes.
void fetchForTipOff(const Value& p) {
  FetchColumns(p, {PlayerTeam, PlayerTeam});
  FetchColumns(p, PlayerGameBlock);
  FetchColumns(p, {PlayerGameFouls, PlayerOutsideStreak});
  FetchColumns(p, {PlayerTraitExplosive, PlayerTraitExplosive});
}

// What the booking reads and writes, away from the game block the match wrote.
void fetchForBooking(const Value& p, bool playoffs) {
  FetchColumns(p, {PlayerStatlineInsideFGP, PlayerFlashiness});
  FetchColumns(p, playoffs ? PlayerPlayoffBlock : PlayerSeasonBlock);
  FetchColumns(p, playoffs ? PlayerPlayoffHighs : PlayerHighs);
}

}  // namespace

void Match::ClearStatsBeforeGame() {
  for (const Value* side : {&app.Home, &app.Away})
    eachPlayerFetchingAhead(app, *side, fetchForTipOff, [this](std::size_t index) {
      Value& p = app.players[index];
      // The fouls cell lies past the rest of the game block: a short record grows to it once,
      // as the writes would grow it, and every cell is then cleared in place.
      static_assert(PlayerGameFouls > PlayerGamePTS);
      if (p.size() <= static_cast<std::size_t>(PlayerGameFouls)) p.resize(PlayerGameFouls + 1);
      List& cells = p.items();
      for (int col = PlayerGameSeconds; col <= PlayerGamePTS; ++col)
        cells[static_cast<std::size_t>(col)] = 0;
      cells[PlayerGameFouls] = 0;
      CarryStreaksIntoNextGame(p);
      app.people.ApplyMatchModifiers(static_cast<int>(index));
    });
}

void Match::UpdatePlayerStats() {
  const bool playoffs = day::inPlayoffs(app);
  std::vector<int> rosters;
  for (bool home : {true, false})
    if (const auto team = day::teamIndex(app, day::sideTeamOf(app, home))) {
      std::vector<int> ids = rosterIds(app.Roster.at(*team));
      rosters.insert(rosters.end(), ids.begin(), ids.end());
    }

  // 1. Whoever was not in the game keeps no form mark of an earlier one.
  for (int id : rosters)
    if (auto p = day::playerIndex(app, id)) app.players[*p][PlayerLastGameForm] = -1;

  // 2-3. The home side first in the regular season, the away side first in the playoffs.
  season::GameRecordCheck records(app, playoffs);
  for (bool home : {!playoffs, playoffs}) {
    const Value side = TookPart(home);
    auto fetch = [playoffs](const Value& p) { fetchForBooking(p, playoffs); };
    eachPlayerFetchingAhead(app, side, fetch, [&](std::size_t index) {
      Value& p = app.players[index];
      const GameBox box = GameBoxOf(p);
      BookGame(p, playoffs, box);
      const bool big = GameScore(box) > kBigGame;
      const double form = LastGameFormFor(p, box);
      const double shooting = form - (big ? 3 : 0);
      p[PlayerLastGameForm] = form;
      double fame = c(p, PlayerFlashiness);
      if (big) {
        fame += playoffs ? kBigPlayoffGameFame : kBigGameFame;
        app.LeagueNews.push(
            MatchNewsItem(bigGameNews(p), playoffs && !home ? " ++ Fame" : "++ Fame"));
      }
      if (shooting > 0)
        fame += kGoodShootingFame;
      else if (shooting < 0)
        fame -= kPoorShootingFame;
      p[PlayerFlashiness] = std::clamp(fame, 1.0, 100.0);
      records.Check(static_cast<int>(index), box);
    });
  }

  // 4. The development of both rosters, which also undoes the one-game modifiers.
  std::erase_if(rosters, [this](int id) { return !day::playerIndex(app, id); });
  app.people.ProgressPlayers(rosters);

  // 5. The league-wide steps run on the user's match days only.
  if (!day::userPlays(app)) return;
  app.draft.ProgressYourStaff();
  app.people.ProgressAllInjuries();
  app.people.ProgressAllFAs();
  app.people.ProgressYourPlayersPerks();
}

}  // namespace qx::match

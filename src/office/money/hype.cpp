// The fan hype: its sources (the club's record, stars, per-game production, traits) rebuilt at
// every visit of the hub, and the percent that fills the home crowd.
#include <algorithm>
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "model/team_record.h"
#include "office/money/money.h"

namespace qx::office {
namespace {

// The percent before any source counts. With rows adding up to -10 it becomes 30, and a sum of 75
// is cut to 100.
constexpr double kHypeBase = 40;
constexpr double kHypeMin = 1;
constexpr double kHypeMax = 100;

struct PerGame {
  std::string_view label;
  double above;  // the row counts above this many a game, with 2 points at the threshold
  // Divides by games without a check, so the caller must pass a count above 0.
  double (*perGame)(const Value& player, double games);
};
double stat(const Value& p, int column) {
  return num(p.at(static_cast<std::size_t>(column)));
}
constexpr PerGame kPerGame[] = {
    {"Rebs", 9,
     [](const Value& p, double gp) {
       return (stat(p, model::PlayerSeasonOREB) + stat(p, model::PlayerSeasonDREB)) / gp;
     }},
    {"Points", 18,
     [](const Value& p, double gp) {
       // A three-pointer is also a field goal, so it earns 2 there and 1 more here: 8 field goals,
       // 2 of them threes, and 4 free throws make 2 + 16 + 4 = 22.
       return (stat(p, model::PlayerSeasonTPM) + 2 * stat(p, model::PlayerSeasonFGM) +
               stat(p, model::PlayerSeasonFTM)) /
              gp;
     }},
    {"Assist", 5, [](const Value& p, double gp) { return stat(p, model::PlayerSeasonAST) / gp; }},
};

struct TraitSource {
  std::string_view label;
  int column;
  double points;
};
constexpr TraitSource kTraits[] = {{"Hated", model::PlayerTraitHomeCrowdFighter, -5},
                                   {"HOF", model::PlayerTraitFutureHallOfFame, 10},
                                   {"Hero", model::PlayerTraitHomeTownHero, 5},
                                   {"Ladies Man", model::PlayerTraitGoodLooking, 1},
                                   {"Exciting", model::PlayerTraitShowPony, 2},
                                   {"Boring", model::PlayerTraitNoShow, -2}};

// The push order must match the TeamHype column constants by which the rows are read.
Value hypeRow(std::string_view label, const std::string& name, double points) {
  Value row = Value::emptyList();
  row.push(std::string(label));
  row.push(name);
  row.push(points);
  return row;
}

}  // namespace

// Starts from an empty list each time, so repeated calls do not pile up points. Without a team row
// the previous list is kept.
void Office::UpdateHype() {
  using namespace model;
  Value* team = money::UserTeamRow(app);
  if (!team) return;
  Value& hype = app.TeamHype;
  hype = Value::emptyList();
  // The record goes in first, which keeps it at the top of the club screen; 30 wins and 20 losses
  // give 20 points.
  hype.push(
      hypeRow(TeamHypeWinLoss, "", (num(team->at(TeamWins)) - num(team->at(TeamLosses))) * 2));

  for (int id : money::UserPlayers(app)) {
    const Value& p = app.players.at(static_cast<std::size_t>(id));
    const std::string name = PlayerShortName(p);
    if (stat(p, PlayerValue) > 70) hype.push(hypeRow("Star", name, 5));
    const double games = stat(p, PlayerSeasonGP);
    if (games > 0) {
      for (const PerGame& row : kPerGame) {
        const double figure = row.perGame(p, games);
        // 12.5 rebounds a game give 12.5 - 9 + 2 = 5.5 points, while exactly 9 adds no row.
        if (figure > row.above) hype.push(hypeRow(row.label, name, figure - row.above + 2));
      }
    }
    // Traits lie outside the games check, so a player who has not played still counts.
    for (const TraitSource& t : kTraits)
      if (stat(p, t.column) > 0) hype.push(hypeRow(t.label, name, t.points));
  }

  double points = 0;
  for (const Value& row : hype.items()) points += num(row.at(TeamHypeRating));
  // A record row that holds no number leaves the percent at its floor rather than NaN.
  const double percent = kHypeBase + points;
  (*team)[TeamHypePercent] =
      percent > kHypeMax ? kHypeMax : (percent >= kHypeMin ? percent : kHypeMin);
}

}  // namespace qx::office

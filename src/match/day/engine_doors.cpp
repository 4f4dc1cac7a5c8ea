// Doors of the match engine until it keeps the tip-off lists: the lineups as they stand are
// everyone who took part. The engine's own versions replace this file.
#include "app/franchise_app.h"
#include "match/day/day.h"
#include "model/player_match.h"

namespace qx::match {

void Match::UpdateTeamScores() {
  auto score = [this](const Value& side) {
    double points = 0;
    for (const Value& id : side.items())
      if (auto p = day::playerIndex(app, id)) points += model::GamePoints(app.players.at(*p));
    return static_cast<int>(points);
  };
  app.HomeScoreVar = score(app.Home);
  app.AwayScoreVar = score(app.Away);
  day::setScreenText(app, "HomeScore", std::to_string(app.HomeScoreVar));
  day::setScreenText(app, "AwayScore", std::to_string(app.AwayScoreVar));
}

Value Match::TookPart(bool homeSide) const {
  return homeSide ? app.Home : app.Away;
}

}  // namespace qx::match

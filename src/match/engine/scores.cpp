// The two scores, summed from the players' game columns.
#include <string>

#include "app/franchise_app.h"
#include "match/engine/screen.h"
#include "match/engine/sides.h"
#include "model/player_match.h"

namespace qx::match {

using namespace model;

namespace {

// Points of everyone who took part: the half-time cut may leave scorers out of the lineup,
// and a score must never fall.
int sideScore(FranchiseApp& app, bool home) {
  const Value& tipOff = home ? app.TipOffHome : app.TipOffAway;
  const Value& players = tipOff.empty() ? lineup(app, home) : tipOff;
  double points = 0;
  for (const Value& id : players.items()) points += GamePoints(record(app, id));
  return static_cast<int>(points);
}

}  // namespace

void Match::UpdateTeamScores() {
  recountScores();
  showScores();
}

void Match::recountScores() {
  running_ = {sideScore(app, true), sideScore(app, false)};
}

void Match::showScores() {
  app.HomeScoreVar = running_[0];
  app.AwayScoreVar = running_[1];
  show(ShownHomeScore, app.HomeScoreVar);
  show(ShownAwayScore, app.AwayScoreVar);
}

Value Match::TookPart(bool homeSide) const {
  const Value& side = homeSide ? app.Home : app.Away;
  Value players = side;
  for (const Value& id : (homeSide ? app.TipOffHome : app.TipOffAway).items())
    if (!findIndexInArray(id, side)) players.push(id);
  return players;
}

}  // namespace qx::match

// The tip-off and one step of a watched match.
#include "app/franchise_app.h"
#include "match/engine/screen.h"
#include "match/engine/sides.h"

namespace qx::match {

void Match::timerListen() {
  app.ThisTimer->stop();
  app.ThisTimer->reset();
  startGame();
}

void Match::startGame() {
  ClearStatsBeforeGame();
  app.MatchOver = false;
  app.TipOffHome = app.Home;
  app.TipOffAway = app.Away;
  app.VarGameText = "";
  app.NextGamePlay = "";
  app.FTShooter = Value();
  app.possesion = true;
  next_ = Step::None;
  jumpball();
  // The first possession and the run from it are one session: nothing outside the engine runs
  // between them, so the players are loaded once for both.
  Session session(*this);
  // The first possession has no time-out test and no steal or turnover roll.
  offense(lineup(app, app.possesion));
  drive();
}

void Match::jumpball() {
  if (!modeIs(app, gv::simulation_mode::SimAll)) UpdateBoxScores();
  const int d = app.random.R(100) + 1;
  app.possesion = d > 50;
  setPartText(part(GameDisplayPart),
              app.possesion ? "Home team wins Jump ball" : "Away team wins Jump ball");
}

void Match::timerListener() {
  if (app.MatchOver) return;
  UpdateBoxScores();
  app.myTimer->reset();
  setPartText(part(GameDisplayPart), app.VarGameText.text());
  next_ = app.Skiptime ? Step::Play : Step::Clock;
  drive();
}

}  // namespace qx::match

// The pauses of a watched match for the user's time-out and substitutions, and the return to
// play when the page closes.
#include "app/franchise_app.h"
#include "match/day/day.h"
#include "match/gameplan/gameplan.h"

namespace qx::match {

namespace {

void glowOff(FranchiseApp& app, std::string_view button) {
  if (display::Element* e = day::screenPart(app, button)) e->setGlow(false);
}

bool showing(FranchiseApp& app, std::string_view button) {
  const display::Element* e = day::screenPart(app, button);
  return e && e->visible;
}

// The pause's note goes on the play text, which the screen shows at once: no tick comes to
// show it while play stands.
void announce(FranchiseApp& app, std::string_view note) {
  app.VarGameText = app.VarGameText.text() + std::string(note);
  day::setScreenText(app, "GameDisplay", app.VarGameText.text());
}

}  // namespace

void GamePlan::GoForTimeout() {
  announce(app, " - Timeout Called");
  app.Skiptime = false;
  glowOff(app, "TimeOutButton");
  glowOff(app, "SubsButton");
  // A substitution asked for meanwhile lapses: in the time-out Subs opens the page at once.
  app.pendingTimeout = false;
  app.pendingSubs = false;
  app.TimeOutActive = true;
  day::showScreenPart(app, "TimeOutButton", false);
  day::showScreenPart(app, "NextQuarterBtnCont", true);
}

void GamePlan::GoForSubs() {
  // The flag alone can outlive the page (a screen that cleared the stage under it); only a
  // page on the stage can take the substitution, otherwise a fresh one opens.
  if (app.SubsScreenUp && pageShown()) {
    app.pendingSubs = false;
    app.SubsPossible = false;
    page().child("LineupBtns").visible = true;
    glowOff(app, "SubsButton");
    return;
  }
  announce(app, " - Subs Called");
  app.Skiptime = false;
  app.SubsPossible = false;
  app.pendingSubs = false;
  app.SubsScreenUp = true;
  glowOff(app, "SubsButton");
  AddGamePlan();
  ShowGamePlan();
}

void GamePlan::SubsButtonApplyFnc() {
  if (showing(app, "NextQuarterBtnCont")) day::showScreenPart(app, "TimeOutButton", false);
  app.SubsScreenUp = false;
  app.match.UpdateBoxScores();
  // After the final buzzer there is nothing to go back to.
  if (app.MatchOver) return;
  if (app.StartOfGame) day::showScreenPart(app, "ApplyCoachingStartGame", true);
  if (app.StartOfQuarter || app.TimeOutActive) day::showScreenPart(app, "NextQuarterBtnCont", true);
  if (app.StartOfGame || app.StartOfQuarter || app.TimeOutActive) return;
  // Live play resumes at once. A pace tick still pending carries the last play's clock step:
  // run it now rather than the next play, or that step would be lost.
  if (app.myTimer && app.myTimer->running()) {
    app.myTimer->stop();
    app.myTimer->reset();
    app.match.timerListener();
  } else {
    app.match.NextGamePlayChoice();
  }
}

}  // namespace qx::match

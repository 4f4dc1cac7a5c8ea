// The buttons of the match screen, each shown only in the states where it can act.
#include "match/day/day.h"

namespace qx::match {
namespace {

// The lambda takes its own copy of the handler and drops the pointer event, so a handler needs no
// arguments. The handlers wired below hold a raw this, so the Match must outlive every screen it
// has wired.
template <typename Handler>
void onPress(display::Element& screen, std::string_view path, Handler handler) {
  screen.child(path).onPress = [handler](const display::PointerEvent&) { handler(); };
}

}  // namespace

void Match::wireMatchScreen(display::Element& screen) {
  onPress(screen, "Watch", [this] { FncWatchBtn(); });
  onPress(screen, "NextGame", [this] { FncNextGameBtn(); });
  onPress(screen, "ApplyCoachingStartGame", [this] { FncApplyCoachingStartGame(); });
  onPress(screen, "CoachingButton", [this] { FncCoachingButton(); });
  onPress(screen, "SubsButton", [this] { FncSubsButton(); });
  onPress(screen, "TimeOutButton", [this] { FncTimeOutButton(); });
  onPress(screen, "NextQuarterBtnCont", [this] { FncNextQuarterBtnCont(); });
  onPress(screen, "SwitchBoxScores", [this] { SwitchBoxScoresFNC(); });
  onPress(screen, "NextGameBtnToday", [this] { FncNextGameBtnToday(); });
  onPress(screen, "ViewResultsBTN", [this] { FncViewResultsBTN(); });
  // UpdateGameSpeedIcons compares the stored pace with 3500 and 1500 to choose the lit button, and
  // takes any other number for GameSpeed3. A changed delay has to be changed there too.
  onPress(screen, "GameSpeedButtons/GameSpeed1", [this] { FncGameSpeed(3500); });
  onPress(screen, "GameSpeedButtons/GameSpeed2", [this] { FncGameSpeed(1500); });
  onPress(screen, "GameSpeedButtons/GameSpeed3", [this] { FncGameSpeed(100); });
}

// Choosing to watch does not start play: it sets StartOfGame, which makes atBreak true, so lineups
// can be changed at once. The game begins when ApplyCoachingStartGame is pressed.
void Match::FncWatchBtn() {
  app.GameVariables[gv::SimulationMode] = gv::simulation_mode::Watch;
  app.StartOfGame = true;
  for (const char* button : {"Watch", "NextGame", "NextGameBtnToday", "ViewResultsBTN"})
    day::showScreenPart(app, button, false);
  for (const char* button :
       {"SwitchBoxScores", "CoachingButton", "SubsButton", "ApplyCoachingStartGame"})
    day::showScreenPart(app, button, true);
}

// SimulationMode stays as it is here, unlike in FncWatchBtn, and the game is left to the tip-off
// timer.
void Match::FncNextGameBtn() {
  day::showScreenPart(app, "NextGame", false);
  day::showScreenPart(app, "Watch", false);
  startTipOffTimer();
}

void Match::FncApplyCoachingStartGame() {
  // The flag and the buttons are settled before startGame, because that call already plays the
  // first possession. With StartOfGame still set, a press on SubsButton would open the page
  // instead of leaving a request.
  app.StartOfGame = false;
  day::showScreenPart(app, "ApplyCoachingStartGame", false);
  for (const char* button : {"SubsButton", "CoachingButton", "TimeOutButton"})
    day::showScreenPart(app, button, true);
  startGame();
}

bool Match::atBreak() const {
  return app.StartOfGame || app.StartOfQuarter || app.TimeOutActive;
}

void Match::FncCoachingButton() {
  plan.AddGamePlan();
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::GamePlan;
  plan.UpdateFastBreak();
  // The page is reached through app.MGImage, which is dereferenced below, so nothing may touch it
  // unless the plan reports its page as shown.
  if (!plan.pageShown()) return;
  display::Element& page = *app.MGImage;
  page.child("CoachingPageDisplay").visible = true;
  app.SubsScreenUp = true;
  // Lineups can be changed from this page only at a break; during play the page opens without
  // these buttons.
  page.child("LineupBtns").visible = atBreak();
  plan.BlitzTokens();
  plan.UpdateTokenTrails();
  plan.CoachingScreenDisplay();
}

void Match::FncSubsButton() {
  display::Element* tipOff = day::screenPart(app, "ApplyCoachingStartGame");
  display::Element* resume = day::screenPart(app, "NextQuarterBtnCont");
  // The visibility is read before both buttons are hidden, since it decides what is put back if
  // the page fails to open. Without a match screen both count as not shown.
  const bool tipOffShown = tipOff && tipOff->visible;
  const bool resumeShown = resume && resume->visible;
  day::showScreenPart(app, "ApplyCoachingStartGame", false);
  day::showScreenPart(app, "NextQuarterBtnCont", false);
  if (atBreak()) {
    plan.GoForSubs();
    // A page that did not open must not leave the game without its way on.
    if (!app.SubsScreenUp) {
      day::showScreenPart(app, "ApplyCoachingStartGame", tipOffShown);
      day::showScreenPart(app, "NextQuarterBtnCont", resumeShown);
    }
    return;
  }
  // During play the press only leaves a request, marked by the glow. freshSetUp drops both if the
  // game ends first.
  if (display::Element* e = day::screenPart(app, "SubsButton")) e->setGlow(true);
  app.pendingSubs = true;
}

void Match::FncTimeOutButton() {
  if (display::Element* e = day::screenPart(app, "TimeOutButton")) e->setGlow(true);
  app.pendingTimeout = true;
}

void Match::FncNextQuarterBtnCont() {
  app.StartOfQuarter = false;
  day::showScreenPart(app, "NextQuarterBtnCont", false);
  day::showScreenPart(app, "TimeOutButton", true);
  // Both break flags are down before NextGamePlayChoice resumes play, so atBreak is false again
  // unless StartOfGame is set.
  app.TimeOutActive = false;
  NextGamePlayChoice();
}

void Match::FncViewResultsBTN() {
  // While this is on, showResult waits on the finished game; while it is off, the run goes on by
  // itself unless the save failed.
  app.ViewMyResults = !app.ViewMyResults;
  if (display::Element* e = day::screenPart(app, "ViewResultsBTN")) e->setGlow(app.ViewMyResults);
}

void Match::FncGameSpeed(int milliseconds) {
  // The field is stored before the icons are updated, because they read the pace from it and not
  // from the timer.
  app.gameSpeedMilliseconds = milliseconds;
  app.myTimer->setDelay(milliseconds);
  UpdateGameSpeedIcons();
}

}  // namespace qx::match

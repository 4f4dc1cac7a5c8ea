/*
 * Plays a season by pressing the game's own buttons until a wanted state is reached or no way on
 * is found. One loop, play(), lets the timers settle, classifies the screen, checks the league's
 * invariants, tests the goal and then makes the next step. The progress flags, the press count and
 * the snapshot live in the driver and carry over from one run to the next. The result tells
 * whether the goal was reached, or else why the run stopped.
 */
#include "app/season_driver.h"

#include <utility>
#include <vector>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx {
namespace {

using namespace model;

bool onShow(const display::ElementPtr& layer, std::string_view symbol) {
  return layer && layer->symbol == symbol && layer->onStage() && layer->shown();
}

// Collects the element's own text and then its children's, depth first, as a quoted list such as
// "Title", "OK". Empty texts are left out.
void textsOf(const display::Element& e, std::string& out) {
  if (!e.text().empty()) out += (out.empty() ? "\"" : ", \"") + e.text() + "\"";
  for (const display::ElementPtr& c : e.children()) textsOf(*c, out);
}

}  // namespace

std::optional<SeasonMark> SeasonMarkNamed(std::string_view name) {
  if (name == "awards") return SeasonMark::Awards;
  if (name == "champions") return SeasonMark::Champions;
  if (name == "progression") return SeasonMark::Progression;
  if (name == "off-season") return SeasonMark::OffSeason;
  return std::nullopt;
}

SeasonRun SeasonDriver::playUntil(SeasonMark mark) {
  return play([mark](Screen screen) { return reached(mark, screen); });
}

SeasonRun SeasonDriver::playUntil(const std::function<bool(const FranchiseApp&)>& done) {
  // Holding done by reference is sound because play() finishes before this call returns.
  return play([this, &done](Screen) { return done(game.app()); });
}

SeasonRun SeasonDriver::play(const std::function<bool(Screen)>& done) {
  SeasonRun run;
  // presses counts over the driver's whole life, so the limit and the result are measured from
  // this starting value.
  const int start = presses;
  for (;;) {
    // Timers must run out before the screen is read, otherwise a screen still being built could be
    // classified.
    game.runUntilIdle();
    const Screen screen = screenOnShow();
    if (screen == Screen::Card) {
      run.stoppedBy = "an alert card stopped the season: " + describeCard();
      break;
    }
    // Checked before the goal, so a broken league on the wanted screen ends the run as a failure
    // and not as reached.
    if (checkInvariants)
      if (std::optional<std::string> broken = check(screen)) {
        run.stoppedBy = *broken;
        break;
      }
    if (done(screen)) {
      run.reached = true;
      break;
    }
    // A step can make two presses and so skip over the exact limit, hence >= and not ==.
    if (presses - start >= pressLimit) {
      run.stoppedBy =
          "no way past " + describeStage() + " after " + std::to_string(pressLimit) + " presses";
      break;
    }
    if (!pressOn(screen)) {
      run.stoppedBy = "no known way on from the screen " + describeStage();
      break;
    }
  }
  run.presses = presses - start;
  return run;
}

// The order matters where several of these are on show at once: an alert card wins over
// everything, then a proposal, and the hub is asked last. The off-season counts only after this
// driver has pressed Advance, and that flag is not reset here.
SeasonDriver::Screen SeasonDriver::screenOnShow() {
  FranchiseApp& app = game.app();
  if (app.SplashAlert && app.SplashAlert->onStage() && app.SplashAlert->shown())
    return Screen::Card;
  // A computer club's trade proposal that a hub visit brought.
  if (shown("FASortOptionsMC/Btn5")) return Screen::Proposal;
  if (onShow(app.BGImage, "ProgressionMC")) return Screen::Progression;
  if (onShow(app.FGImage, "VornChampionsDisply")) return Screen::Champions;
  if (onShow(app.FGImage, "EOYAwardsMC")) return Screen::Awards;
  if (onShow(app.SplashPage, "PlayoffTreeMC")) return Screen::Bracket;
  if (onShow(app.FGImage, "InGameStats") && app.NowInGame) return Screen::Match;
  if (advanced &&
      !holdsText(app.GameVariables.at(gv::SeasonStage), gv::season_stage::RegularSeason))
    return Screen::OffSeason;
  if (shown("MainTeamMenu")) return Screen::Hub;
  return Screen::Other;
}

bool SeasonDriver::reached(SeasonMark mark, Screen screen) {
  switch (mark) {
    case SeasonMark::Awards:
      return screen == Screen::Awards;
    case SeasonMark::Champions:
      return screen == Screen::Champions;
    case SeasonMark::Progression:
      return screen == Screen::Progression;
    case SeasonMark::OffSeason:
      return screen == Screen::OffSeason;
  }
  return false;
}

std::optional<std::string> SeasonDriver::check(Screen screen) {
  const FranchiseApp& app = game.app();
  const bool endOfYear = holdsText(app.playoffsStarted, playoffs_started::EndOfYear);
  std::optional<std::string> broken;
  // The three flags are never cleared, so one driver makes each of these checks at most once, even
  // over several runs.
  if (screen == Screen::Awards && !awardsChecked) {
    awardsChecked = true;
    if ((broken = CheckAtAwards(app))) return "at the awards: " + *broken;
  }
  // The last finals result waits on the match screen before the season end runs.
  if (screen == Screen::Match && endOfYear && !finalsChecked) {
    finalsChecked = true;
    if ((broken = CheckAfterFinals(app))) return "after the finals: " + *broken;
  }
  // What the season end must keep is read before the press that leads into it.
  if (!endOfYear || screen == Screen::Match) beforeSeasonEnd = TakeLeagueSnapshot(app);
  // The snapshot is renewed on each pass until the year's end is flagged, and after that only on
  // the match screen, so here it still shows the league before the season end. A driver first
  // started after that point has no snapshot and skips this check.
  if (screen == Screen::Champions && !seasonEndChecked && beforeSeasonEnd) {
    seasonEndChecked = true;
    if ((broken = CheckAfterSeasonEnd(app, *beforeSeasonEnd)))
      return "after the season end: " + *broken;
  }
  return std::nullopt;
}

bool SeasonDriver::pressOn(Screen screen) {
  switch (screen) {
    case Screen::Proposal:
      press("FASortOptionsMC/Btn5");
      return true;
    case Screen::Hub:
      return pressOnHub();
    case Screen::Match:
      return pressOnMatch();
    case Screen::Bracket:
      press("PlayoffTreeMC/SimRound");
      return true;
    case Screen::Awards:
      press("EOYAwardsMC/NextBtn");
      return true;
    case Screen::Champions:
      press("VornChampionsDisply/NextBtn");
      return true;
    case Screen::Progression:
      advanced = true;
      press("ProgressionMC/Advance");
      return true;
    // Card, OffSeason and Other end here. play() handles a card itself beforehand; for the others
    // the run stops unless its goal already holds.
    default:
      return false;
  }
}

bool SeasonDriver::pressOnHub() {
  FranchiseApp& app = game.app();
  // In the playoffs Next Game opens the bracket.
  if (!holdsText(app.playoffsStarted, playoffs_started::Nope)) {
    press("MainTeamMenu/Btn10");
    return true;
  }
  const Value& team = app.TeamInfo.at(app.GameVariables.at(gv::UserTeamIndex));
  // Wins plus losses are the games played: at 40-41 that is 81, so with 82 scheduled games Btn10
  // is pressed once more.
  const double played = num(team.at(TeamWins)) + num(team.at(TeamLosses));
  if (played < app.season.UserScheduledGames()) {
    press("MainTeamMenu/Btn10");
    return true;
  }
  // The club's games are over and the league's go on: the schedule card's Simulate plays them.
  press("MainTeamMenu/Btn3");
  // Looked up straight after the press, with no timers run in between. If the button is not on
  // show, false ends the run with the stage described.
  if (!shown("ScheduleMC/Simulate")) return false;
  press("ScheduleMC/Simulate");
  return true;
}

bool SeasonDriver::pressOnMatch() {
  FranchiseApp& app = game.app();
  // NextGame is tried first; NextGameBtnToday is used only when that is not on show.
  if (shown("InGameStats/NextGame")) {
    press("InGameStats/NextGame");
    return true;
  }
  if (!shown("InGameStats/NextGameBtnToday")) return false;
  // The regular season's results go by unseen; the playoffs' wait, so that the finals can be
  // checked before the season end runs.
  if (holdsText(app.playoffsStarted, playoffs_started::Nope) && app.ViewMyResults &&
      shown("InGameStats/ViewResultsBTN"))
    press("InGameStats/ViewResultsBTN");
  press("InGameStats/NextGameBtnToday");
  return true;
}

bool SeasonDriver::shown(std::string_view path) {
  display::Element* e = game.find(path);
  return e && e->onStage() && e->shown();
}

// The path must exist, since tap() throws MissingElement otherwise. Callers test shown() first
// where a button may be absent.
void SeasonDriver::press(std::string_view path) {
  ++presses;
  game.tap(path);
}

// Called only for Screen::Card, which guarantees that SplashAlert is not null.
std::string SeasonDriver::describeCard() {
  std::string texts;
  textsOf(*game.app().SplashAlert, texts);
  return texts.empty() ? "(no text)" : texts;
}

std::string SeasonDriver::describeStage() {
  // The symbols on show in stage order, a run of rows of one kind as one entry with its count.
  std::vector<std::pair<std::string, int>> runs;
  for (const display::ElementPtr& e : game.app().stage.root().children()) {
    // Hidden elements and those without a symbol are skipped and do not break a run of equal
    // symbols.
    if (!e->shown() || e->symbol.empty()) continue;
    if (!runs.empty() && runs.back().first == e->symbol)
      ++runs.back().second;
    else
      runs.emplace_back(e->symbol, 1);
  }
  // Three rows of symbol A followed by one B come out as "[A x3, B]"; an empty stage gives "[]".
  std::string symbols;
  for (const auto& [symbol, count] : runs)
    symbols += (symbols.empty() ? "" : ", ") + symbol +
               (count > 1 ? " x" + std::to_string(count) : std::string());
  return "[" + symbols + "]";
}

}  // namespace qx

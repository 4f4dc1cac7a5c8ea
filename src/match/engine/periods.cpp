// The end of a period: the next quarter, half time, overtime while level, or the end of the
// match with the players' reactions to their minutes.
#include <string>

#include "app/franchise_app.h"
#include "match/engine/screen.h"
#include "match/engine/sides.h"

namespace qx::match {

using namespace model;

namespace {

void clearTeamFouls(FranchiseApp& app) {
  sideTeam(app, true)[TeamFouls] = 0;
  sideTeam(app, false)[TeamFouls] = 0;
}

std::string listName(const Value& p) {
  const std::string first = p.at(PlayerFirstName).text();
  return first.substr(0, 1) + ". " + lastName(p);
}

}  // namespace

void Match::QuarterTimerListen() {
  app.QuarterTimer->stop();
  app.QuarterTimer->reset();
  if (app.MatchOver) return;
  const bool lastPeriod = quarterIs(app, "Q4") || quarterIs(app, "OT");
  if (lastPeriod && app.HomeScoreVar == app.AwayScoreVar)
    overtimeBreak();
  else if (lastPeriod)
    endOfMatch();
  else if (quarterIs(app, "Q3"))
    nextQuarter("Q4");
  else if (quarterIs(app, "Q2"))
    halfTime();
  else if (quarterIs(app, "Q1"))
    nextQuarter("Q2");
}

void Match::overtimeBreak() {
  increaseFatigue();
  setPartText(part(DisplayMinsPart), "5:");
  setPartText(part(DisplaySecondsPart), "00");
  app.gameSeconds = 60;
  app.gameMins = 4;
  clearTeamFouls(app);
  if (quarterIs(app, "Q4")) {
    app.gameQuarter = "OT";
    app.OTVariable = 1;
    setPartText(part(DisplayQuarterPart), "OT");
  } else {
    app.OTVariable += 1;
    setPartText(part(DisplayQuarterPart), "OT" + std::to_string(app.OTVariable));
  }
  breakOfTheMode();
}

void Match::endOfMatch() {
  for (int k = 0; k < 3; ++k) increaseFatigue();
  ChangeFatigueForTraining();
  showPart(part(TimeOutButtonPart), false);
  showPart(part(SubsButtonPart), false);
  showPart(part(CoachingButtonPart), false);
  if (userSide(app) != 0 && !app.AllStarWeekend) minutesReactions();
  // The buzzer: nothing plays on, whatever resumes later, until the next tip-off.
  app.MatchOver = true;
  next_ = Step::None;
  EndTheGame();
}

void Match::nextQuarter(const char* label) {
  increaseFatigue();
  clearTeamFouls(app);
  app.gameQuarter = label;
  setPartText(part(DisplayMinsPart), "12:");
  setPartText(part(DisplaySecondsPart), "00");
  app.gameSeconds = 60;
  app.gameMins = 11;
  setPartText(part(DisplayQuarterPart), label);
  breakOfTheMode();
}

void Match::halfTime() {
  increaseFatigue();
  increaseFatigue();
  clearTeamFouls(app);
  // The user's lineup in a watched match stays as he left it. Both sides are sorted before
  // either is given positions.
  const bool watch = watched(app);
  const bool reorderHome = !(watch && isUserSide(app, true));
  const bool reorderAway = !(watch && isUserSide(app, false));
  if (reorderHome) SortViaMins(app.Home, true);
  if (reorderAway) SortViaMins(app.Away, false);
  if (reorderHome) AutoOrderRostersViaMins(app.Home, true);
  if (reorderAway) AutoOrderRostersViaMins(app.Away, false);
  // The injured and those with four fouls sit for the second half; who comes in is not
  // tested again. DisplayBoxScores points at Home or Away, so it shows the same side.
  for (const bool home : {true, false}) {
    Value& side = lineup(app, home);
    for (int s = 0; s < OnCourt && s < static_cast<int>(side.size()); ++s) {
      const Value id = side.at(static_cast<std::size_t>(s));
      const Value& p = record(app, id);
      if (col(p, PlayerInjuryGames) >= 1 || col(p, PlayerGameFouls) >= 4) {
        app.MustSub = true;
        app.TempInGameRosterCPU = &side;
        SubThisPlayerNow(id);
      }
    }
  }
  nextQuarter("Q3");
}

void Match::breakOfTheMode() {
  if (!watched(app)) {
    next_ = Step::Play;
    drive();
    return;
  }
  // A watched match waits for the continue button; a request made before the break stays
  // pending for the dispatcher.
  showPart(part(TimeOutButtonPart), false);
  showPart(part(NextQuarterBtnContPart), true);
  app.StartOfQuarter = true;
  glowPart(part(SubsButtonPart), false);
  glowPart(part(TimeOutButtonPart), false);
}

void Match::minutesReactions() {
  Value& side = lineup(app, userSide(app) == 1);
  for (const Value& id : side.items()) {
    Value& p = record(app, id);
    if (col(p, PlayerInjuryGames) != 0) continue;
    const double E = col(p, PlayerExpectation);
    const double M = col(p, PlayerGameSeconds) / 60;
    const std::string minutes = std::to_string(static_cast<long long>(roundHalfUp(M)));
    if (E / 3.2 > M && E > 20) {
      const double d = roundHalfUp((E / 3.2 - M) / 2);
      double morale = col(p, PlayerMorale) - d;
      if (morale < 0) morale = 1;
      p[PlayerMorale] = morale;
      app.LeagueNews.push(Value{listName(p) + " disappointed with " + minutes + " mins played",
                                "-" + numberText(d) + " morale"});
    } else if (E / 2.4 < M) {
      const double d = roundHalfUp((M - E / 2.4) / 2);
      p[PlayerMorale] = std::min(col(p, PlayerMorale) + d, 100.0);
      app.LeagueNews.push(Value{listName(p) + " happy with " + minutes + " mins played",
                                "+" + numberText(d) + " morale"});
    }
  }
}

}  // namespace qx::match

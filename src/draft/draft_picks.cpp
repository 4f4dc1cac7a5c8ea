// The picks of the draft: a computer club's on each tick of the draft timer, the user's from the
// rookie page, and the end of the draft after the last pick of the second round.
//
// During the draft a drafted rookie already stands in his club's roster under the id he gets
// when the class joins the players at the end; nothing of the draft reads a record through it.
#include "app/franchise_app.h"
#include "draft/draft_order.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::draft {
namespace {
constexpr int kUndrafted = -3;
constexpr int kLastRound = 2;
constexpr std::uint32_t kDraftedColour = 0xFF0000;
constexpr std::uint32_t kUserColour = 0x00CCFF;

bool undrafted(const Value& rookie) {
  return num(rookie.at(model::PlayerTeam)) == kUndrafted;
}
}  // namespace

void Draft::draftRookie(int k, int owner) {
  using namespace model;
  Value& vars = app.GameVariables;
  if (owner < 0 || static_cast<std::size_t>(owner) >= app.Roster.size()) return;
  rosterAdd(app.Roster[static_cast<std::size_t>(owner)], PendingRookieId(app.players.size(), k));
  Value& rookie = app.Rookies[static_cast<std::size_t>(k)];
  const Value& city = app.TeamInfo.at(static_cast<std::size_t>(owner)).at(TeamCity);
  rookie[PlayerTeam] = owner;
  rookie[PlayerDraftYear] = vars.at(gv::SeasonYear);
  rookie[PlayerDraftRound] = vars.at(gv::CurrentDraftRound);
  rookie[PlayerDraftPick] = vars.at(gv::CurrentDraftPick);
  rookie[PlayerScoutedPotential] = city;
  if (static_cast<std::size_t>(k) < app.ArrayDisp1.size()) {
    display::Element& grade = app.ArrayDisp1[static_cast<std::size_t>(k)]->child("Grade");
    grade.setText(city.text());
    grade.setTextColour(kDraftedColour);
    // The user's own picks stand out in his club's light blue.
    if (owner == userTeam())
      app.ArrayDisp1[static_cast<std::size_t>(k)]->child("Name").setTextColour(kUserColour);
  }
}

bool Draft::moveToNextPick() {
  Value& vars = app.GameVariables;
  vars[gv::CurrentDraftPick] = num(vars.at(gv::CurrentDraftPick)) + 1;
  if (num(vars.at(gv::CurrentDraftPick)) > slotCount()) {
    vars[gv::CurrentDraftPick] = 1;
    vars[gv::CurrentDraftRound] = num(vars.at(gv::CurrentDraftRound)) + 1;
    DraftPickSearchRd2();
  }
  if (num(vars.at(gv::CurrentDraftRound)) > kLastRound) {
    if (app.DraftTimer) app.DraftTimer->stop();
    EndTheDraft();
    return false;
  }
  showDraftHeader();
  if (ownerOnTheClock() == userTeam()) {
    if (app.DraftTimer) app.DraftTimer->stop();
    vars[gv::UserOnTheClock] = true;
  }
  return true;
}

void Draft::DraftTick() {
  const int owner = ownerOnTheClock();
  if (owner == userTeam()) {
    if (app.DraftTimer) app.DraftTimer->stop();
    app.GameVariables[gv::UserOnTheClock] = true;
    return;
  }
  std::vector<int> candidates;
  for (std::size_t k = 0; k < app.Rookies.size() && candidates.size() < DraftCandidates; ++k)
    if (undrafted(app.Rookies.at(k))) candidates.push_back(static_cast<int>(k));
  const int choice = CandidateForDraw(app.random.R(100));
  // A class always holds more undrafted rookies than a draft has picks; a smaller one takes
  // the last it has.
  if (candidates.empty()) {
    moveToNextPick();
    return;
  }
  const std::size_t at = std::min(static_cast<std::size_t>(choice), candidates.size() - 1);
  draftRookie(candidates[at], owner);
  moveToNextPick();
}

void Draft::FncRookiesBtn2Bio() {
  Value& vars = app.GameVariables;
  Value* rookie = shownRookie();
  // The button shows only while the user is on the clock and the rookie is still to be had.
  if (!rookie || !undrafted(*rookie) || !looseEquals(vars.at(gv::UserOnTheClock), Value(true)))
    return;
  vars[gv::UserOnTheClock] = false;
  draftRookie(static_cast<int>(num(app.PID)), userTeam());
  if (app.SplashPage3) app.SplashPage3->visible = false;
  // The list scrolls again; only the glide is started, which stops by itself, since no finger
  // is on the list to drag it.
  if (app.GlideTimer) app.GlideTimer->start();
  if (!moveToNextPick()) return;
  if (!looseEquals(vars.at(gv::UserOnTheClock), Value(true)) && app.DraftTimer)
    app.DraftTimer->start();
}

void Draft::EndTheDraft() {
  ConvertRookiesToPlayers();
  app.season.ClearTeamStats();
  app.GameVariables[gv::SeasonStage] = gv::season_stage::FreeAgencyWeek1;
  app.FreeAgencyCounter = 0;
  app.office.FAIncrementWeek();
  app.office.FreeAgency();
}

void Draft::ConvertRookiesToPlayers() {
  // Prospects who join from now on are behind these, and the end of the off-season carries them.
  RookiesConverted = static_cast<long long>(app.Rookies.size());
  for (const Value& rookie : app.Rookies.items()) {
    Value player = rookie;
    player[model::PlayerID] = app.players.size();
    app.players.push(std::move(player));
  }
}

}  // namespace qx::draft

// The coaching view: the defence set with its diagram and modifiers, the two tempo settings
// with their bars and trails, and in a match the opponents the user may double-team.
#include "app/franchise_app.h"
#include "match/gameplan/gameplan.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"

namespace qx::match {

namespace {
// The opponent list: rows 60 px apart from y 135, at most 12.
constexpr double MatchupTop = 135;
constexpr double MatchupTouchWidth = 320;
constexpr std::size_t MatchupRows = 12;
constexpr double ListBottom = 545;
constexpr int MaxDoubleTeams = 2;
constexpr std::uint32_t Doubled = 0x3DDC84;
constexpr std::uint32_t NotDoubled = 0xB7C6DE;

// Whether the user double-teams the player.
bool doubled(const Value& player) {
  return num(player.at(model::PlayerDoubleTeamed)) == 1;
}

void fillMatchup(display::Element& line, const Value& player) {
  line.child("Name").setText(model::PlayerShortName(player));
  line.child("Position").setText(player.at(model::PlayerPosition).text());
  display::Element& off = line.child("Off");
  off.setText(doubled(player) ? "Yes" : "No");
  off.setTextColour(doubled(player) ? Doubled : NotDoubled);
}
}  // namespace

void GamePlan::BlitzTokens() {
  Value& scheme = app.GameVariables[gv::DefenceScheme];
  if (num(scheme) == DefenceSetCount + 1) scheme = 1;
  const DefenceSet* set = DefenceSetOf(scheme);
  if (!set) return;
  display::Element& view = page().child("CoachingPageDisplay");
  view.child("DefenceSet").setText(std::string(set->name));
  for (std::size_t k = 0; k < TokenNames.size(); ++k) {
    display::Element& token = view.child(TokenNames[k]);
    token.x = set->tokens[k].first - token.width / 2;
    token.y = set->tokens[k].second - token.height / 2;
  }
  if (Value* team = userTeam())
    for (std::size_t k = 0; k < set->modifiers.size(); ++k)
      (*team)[model::TeamOffRebMod + k] = set->modifiers[k];
  view.touch();
}

void GamePlan::FncChangeDefence() {
  Value& scheme = app.GameVariables[gv::DefenceScheme];
  scheme = num(scheme) + 1;
  BlitzTokens();
}

void GamePlan::sliderFastBreak() {
  if (Value* team = userTeam())
    (*team)[model::TeamFastBreak] = NextTempo(team->at(model::TeamFastBreak));
  UpdateFastBreak();
}

void GamePlan::sliderGetBack() {
  if (Value* team = userTeam())
    (*team)[model::TeamGetBack] = NextTempo(team->at(model::TeamGetBack));
  UpdateFastBreak();
}

void GamePlan::UpdateFastBreak() {
  static const Value kNoTeam;
  const Value* team = userTeam();
  const Value& fastBreak = team ? team->at(model::TeamFastBreak) : kNoTeam;
  const Value& getBack = team ? team->at(model::TeamGetBack) : kNoTeam;
  display::Element& view = page().child("CoachingPageDisplay");
  for (auto [bar, setting] : {std::pair{"FastBreak", &fastBreak}, {"OffReb", &getBack}}) {
    const TempoBar shape = TempoBarOf(*setting);
    display::Element& e = view.child(bar);
    e.x = shape.x;
    e.width = shape.width;
  }
  app.GameVariables[gv::GetBackTrail] = getBack;
  app.GameVariables[gv::FastBreakTrail] = fastBreak;
  UpdateTokenTrails();
}

void GamePlan::UpdateTokenTrails() {
  const double getBack = num(app.GameVariables.at(gv::GetBackTrail));
  const double fastBreak = num(app.GameVariables.at(gv::FastBreakTrail));
  display::Element& view = page().child("CoachingPageDisplay");
  for (std::size_t k = 0; k < TokenNames.size(); ++k) {
    display::Element& token = view.child(TokenNames[k]);
    for (auto [trail, setting] : {std::pair{"Back0", getBack}, {"Fast", fastBreak}}) {
      display::Element& e = token.child(trail);
      // A negative setting draws the trail the other way; none at all draws no trail.
      const bool drawn = setting != 0 && !std::isnan(setting);
      e.visible = drawn;
      e.scaleX = drawn ? setting / TrailDivisors[k] : 0;
    }
  }
  view.touch();
}

void GamePlan::CoachingScreenDisplay() {
  if (app.NowInGame) {
    const std::vector<int> ids = model::rosterIds(app.youAreAtHome ? app.Away : app.Home);
    const std::size_t n = std::min(ids.size(), MatchupRows);
    for (std::size_t k = 0; k < n; ++k) DisplayMatchup(static_cast<int>(k), ids[k]);
  }
  page().child("CoachingPageDisplay/NoOpponents").visible = !app.NowInGame;
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::DoubleTeams;
  DisplayMatchupsDragListen();
  page().child("DisplayIntensity").visible = false;
}

void GamePlan::DisplayMatchupsDragListen() {
  layTouchArea(MatchupTop, MatchupTouchWidth, MatchupTop, ListBottom);
}

void GamePlan::DisplayMatchup(int row, int player) {
  display::ElementPtr line = display::create("RosterMatchups");
  app.ArrayDisp1.push_back(line);
  line->x = 2;
  line->y = MatchupTop + 60 * static_cast<double>(row);
  const Value& record = app.players.at(static_cast<std::size_t>(player));
  (*line)["Ident"] = record.at(model::PlayerID);
  (*line)["Identity"] = player;
  display::Element& button = line->child("Double");
  button["Ident"] = record.at(model::PlayerID);
  button.onPress = [this](const display::PointerEvent& e) { FncChangeDouble(e); };
  fillMatchup(*line, record);
  app.stage.add(line);
}

void GamePlan::FncChangeDouble(const display::PointerEvent& event) {
  Value* player = pressedPlayer(event);
  if (!player) return;
  Value& flag = (*player)[model::PlayerDoubleTeamed];
  if (doubled(*player)) {
    flag = 0;
    --app.DoubleTeamsTotal;
  } else if (app.DoubleTeamsTotal < MaxDoubleTeams) {
    // A flag never set reads as no double team, as its row shows it.
    flag = 1;
    ++app.DoubleTeamsTotal;
  }
  UpdateArrayMatchups();
}

void GamePlan::UpdateArrayMatchups() {
  for (const display::ElementPtr& line : app.ArrayDisp1) {
    if (!line || line->symbol != "RosterMatchups") continue;
    fillMatchup(*line, app.players.at(line->get("Identity")));
  }
}

}  // namespace qx::match

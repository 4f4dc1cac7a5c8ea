// The progression screen: team by team, how each player's fourteen skills moved over the
// finished season, and Advance into the off-season.
#include <array>
#include <string_view>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "season/closing/closing_rules.h"
#include "season/season.h"

namespace qx::season {
namespace {

using namespace model;

// The row's fourteen cells in the order of the form lists.
constexpr std::array<std::string_view, 14> kCells = {"Ins", "Out",  "InP", "OP",  "OR",
                                                     "DR",  "Pass", "Stl", "Blk", "Stm",
                                                     "Def", "FBrk", "FTP", "BSec"};
// Cells and form lists are paired by index. A list added on one side only would leave a skill out
// or read past the end, so the build stops instead.
static_assert(kCells.size() == static_cast<std::size_t>(PlayerDevelopedForms.size()));

// The place of the first row and the step down to the next: the third row stands at 118 + 2 * 33 =
// 184.
constexpr double kRowsX = 20;
constexpr double kRowsY = 118;
constexpr double kRowSpacing = 33;

void button(display::Element& screen, std::string_view name, std::function<void()> handler) {
  screen.child(name).onPress = [handler = std::move(handler)](const display::PointerEvent&) {
    handler();
  };
}

}  // namespace

// The Next button of the champions screen leads here once EndSeasonResetStats has done its work.
void Season::NextBtnFncFnc() {
  ShowPlayerProgression();
}

// The press handlers capture this, so the Season has to outlive the screen. The page must exist
// before UpdateProgressionsDisp runs, because that writes the city name into app.BGImage.
void Season::ShowPlayerProgression() {
  app.shell.ClearScreen();
  app.BGImage = display::create("ProgressionMC");
  app.stage.add(app.BGImage);
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  // The index is not range-checked here; UpdateProgressionsDisp turns one outside TeamInfo into 0.
  ProgressionTeamShown = user.isNumber() ? static_cast<int>(user.num()) : 0;
  display::Element& screen = *app.BGImage;
  button(screen, "NextTeam", [this] { FncNextTeamProgress(); });
  button(screen, "PrevTeam", [this] { FncPrevTeamProgress(); });
  button(screen, "Advance", [this] { FncAdvancePreSeason(); });
  UpdateProgressionsDisp();
}

void Season::UpdateProgressionsDisp() {
  app.shell.ClearDisplayArray2();
  const int teams = static_cast<int>(app.TeamInfo.size());
  // The index is corrected before its first use, and an empty TeamInfo returns before any row is
  // read.
  if (ProgressionTeamShown < 0 || ProgressionTeamShown >= teams) ProgressionTeamShown = 0;
  if (teams == 0) return;
  const auto team = static_cast<std::size_t>(ProgressionTeamShown);
  app.BGImage->child("Team").setText(app.TeamInfo.at(team).at(TeamCity).text());

  std::size_t row = 0;
  for (int id : rosterIds(app.Roster.at(team))) {
    // An id past the player list is skipped before row is raised, so it leaves no gap on the
    // screen.
    if (static_cast<std::size_t>(id) >= app.players.size()) continue;
    const Value& player = app.players.at(static_cast<std::size_t>(id));
    display::ElementPtr clip = display::create("PlayerProgressionMC");
    clip->x = kRowsX;
    clip->y = kRowsY + kRowSpacing * static_cast<double>(row++);
    clip->child("player").setText(PlayerShortName(player));
    for (std::size_t k = 0; k < kCells.size(); ++k) {
      // A player without readable form lists shows no change.
      const double change =
          closing::FormChange(player, PlayerDevelopedForms[static_cast<int>(k)]).value_or(0);
      display::Element& cell = clip->child(kCells[k]);
      cell.setText(closing::ProgressionText(change));
      // Each clip is newly created, so a cell given no colour here cannot keep one from the team
      // shown before.
      if (const std::optional<std::uint32_t> colour = closing::ProgressionColour(change))
        cell.setTextColour(*colour);
    }
    app.ArrayDisp2.push_back(clip);
    app.stage.add(clip);
  }
}

// Wraps past the last team: with 30 teams, 29 is followed by 0.
void Season::FncNextTeamProgress() {
  const int teams = static_cast<int>(app.TeamInfo.size());
  ProgressionTeamShown = ProgressionTeamShown + 1 >= teams ? 0 : ProgressionTeamShown + 1;
  UpdateProgressionsDisp();
}

// Wraps the other way, from 0 to 29 with 30 teams. Without teams it gives -1, which
// UpdateProgressionsDisp sets back to 0.
void Season::FncPrevTeamProgress() {
  const int teams = static_cast<int>(app.TeamInfo.size());
  ProgressionTeamShown = ProgressionTeamShown - 1 < 0 ? teams - 1 : ProgressionTeamShown - 1;
  UpdateProgressionsDisp();
}

void Season::FncAdvancePreSeason() {
  app.office.StartPreSeason();
}

}  // namespace qx::season

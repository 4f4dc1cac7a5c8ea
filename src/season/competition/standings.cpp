// The conference standings: the ranking by win fraction that the playoffs and the All-Star
// selection share, and the standings screen with its East / West toggle.
#include <algorithm>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "season/competition/competition.h"
#include "season/season.h"

namespace qx::season {
namespace {

using namespace model;

// Rows 0 to 17 of the sort buffer start empty: a conference and a founded club, with room.
constexpr std::size_t kSortRows = 18;
constexpr double kRowsX = 20;
constexpr double kRowsY = 182;
constexpr double kRowSpacing = 28;

struct Record {
  double wins, losses;
};
// Reads the regular-season columns only. UpdateWinner books playoff games into other columns, so
// the ranking does not move during the playoffs.
Record recordOf(const FranchiseApp& app, int team) {
  const Value& row = app.TeamInfo.at(static_cast<std::size_t>(team));
  return {num(row.at(TeamWins)), num(row.at(TeamLosses))};
}

}  // namespace

namespace competition {

// Needs at least one game, since the sum is the divisor; LStandings passes only ranked teams,
// which have played. 3 wins and 1 loss give 0.750.
std::string WinFractionText(double wins, double losses) {
  return fixed(wins / (wins + losses), 3);
}

// Replaces whatever press handler the button had and drops the pointer event, which these handlers
// have no use for.
void OnPress(display::Element& parent, std::string_view button, std::function<void()> handler) {
  parent.child(button).onPress = [handler = std::move(handler)](const display::PointerEvent&) {
    handler();
  };
}

}  // namespace competition

// Picks the best team not yet ranked, once per place. The comparison is strict, so on equal
// fractions the team earlier in TeamThisConf goes first: 6-2 and 3-1 both make 0.750 and keep
// their list order. Besides the returned list it leaves TeamThisConf and LeagueLeadersSort filled,
// which LStandings draws from.
std::vector<int> Season::PlayoffStandings(int conference) {
  app.TeamThisConf =
      TeamThisConfFor(conference == West ? Conference::West : Conference::East, app.TeamInfo);
  // Without this reset, rows of a longer earlier ranking would stay behind the new one and be
  // drawn as places.
  for (std::size_t r = 0; r < kSortRows; ++r) SetSortRow(app.LeagueLeadersSort, r, -1, -1);

  std::vector<int> teams;
  for (const Value& t : app.TeamThisConf.items())
    if (t.num() >= 0 && t.num() < static_cast<double>(app.TeamInfo.size()))
      teams.push_back(static_cast<int>(t.num()));

  std::vector<int> ranked;
  for (std::size_t place = 0; place < teams.size(); ++place) {
    // Starts below zero so that a team with no wins, whose fraction is 0, can still be picked.
    double key = -1;
    int ident = -1;
    for (int t : teams) {
      const Record r = recordOf(app, t);
      // A team without a game has no fraction and takes no place.
      if (!(r.wins + r.losses > 0)) continue;
      const double fraction = r.wins / (r.wins + r.losses);
      if (fraction > key && std::find(ranked.begin(), ranked.end(), t) == ranked.end()) {
        key = fraction;
        ident = t;
      }
    }
    // Nobody is left but teams without a game, so the ranking ends here, shorter than the
    // conference.
    if (ident < 0) break;
    SetSortRow(app.LeagueLeadersSort, place, key, ident);
    ranked.push_back(ident);
  }
  return ranked;
}

// The ranking has to run before LStandings, which reads its result, and the "NoGames" note comes
// last because it depends on whether any row was drawn.
void Season::DisplayStandings() {
  app.shell.ClearScreen();
  app.BGImage = display::create("Background3");
  app.stage.add(app.BGImage);
  competition::OnPress(*app.BGImage, "Next", [this] { FncEastWestToggle(); });
  // Any value but West counts as East, the same reading as in PlayoffStandings and the toggle.
  const bool east = ConferenceOnShow != West;
  app.BGImage->child("Conference").setText(east ? "Eastern Conference" : "Western Conference");
  app.BGImage->child("Next").setText(east ? "West  \u25B6" : "\u25C0  East");
  app.menu.LoadHeaderDisplay();
  app.menu.LoadMenu();
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::Standings;
  app.ClearLLS();
  PlayoffStandings(ConferenceOnShow);
  LStandings();
  app.BGImage->child("NoGames").visible = app.ArrayDisp1.empty();
}

// Draws the current contents of the sort buffer, so it shows whichever conference PlayoffStandings
// ranked last.
void Season::LStandings() {
  app.shell.ClearDisplayArrays();
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  for (std::size_t place = 0; place < app.TeamThisConf.size(); ++place) {
    const Value& sorted = app.LeagueLeadersSort.at(place);
    // A key of -1 marks an unfilled place; a winless team has key 0 and is still shown.
    if (!(num(sorted.at(LeagueLeadersSortKey)) > -1)) continue;
    const Value& ident = sorted.at(LeagueLeadersSortIdent);
    const Value& team = app.TeamInfo.at(ident);
    display::ElementPtr row = display::create("StandingsDisplayMC");
    row->x = kRowsX;
    // Spaced by the rows already drawn: the third lies at 182 + 2 x 28 = 238.
    row->y = kRowsY + static_cast<double>(app.ArrayDisp1.size()) * kRowSpacing;
    (*row)["Ident"] = ident;
    app.stage.add(row);
    app.ArrayDisp1.push_back(row);

    const Record r = recordOf(app, static_cast<int>(num(ident)));
    const std::pair<const char*, std::string> texts[] = {
        {"Seed", numberText(static_cast<double>(place + 1)) + "."},
        {"TeamName", team.at(TeamCity).text() + " " + team.at(TeamNickname).text()},
        {"wins", numberText(r.wins)},
        {"loss", numberText(r.losses)},
        {"perc", competition::WinFractionText(r.wins, r.losses)}};
    const bool users = looseEquals(ident, user);
    for (const auto& [child, value] : texts) {
      display::Element& e = row->child(child);
      e.setText(value);
      if (users) e.setTextColour(competition::UserTeamColour);
    }
  }
}

// Redraws the whole screen, since the title, the button's text and the ranking all depend on the
// conference.
void Season::FncEastWestToggle() {
  ConferenceOnShow = ConferenceOnShow == West ? East : West;
  DisplayStandings();
}

}  // namespace qx::season

// The statistics panel and its team views: the shown team's per-game averages and shooting,
// regular season or playoffs, the team arrows, the news view and the close. Every view is drawn
// anew on a cleared stage; the panel is the overlay page above the backdrop.
#include <algorithm>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "season/season.h"
#include "season/stats/stats_screen.h"

namespace qx::season {
namespace {
constexpr std::uint32_t kOtherTeamColour = 0xFFFFFF;

template <typename Handler>
void wirePress(display::Element& panel, std::string_view button, Handler handler) {
  panel.child(button).onPress = [handler](const display::PointerEvent&) { handler(); };
}

display::Element& panel(FranchiseApp& app) {
  return *app.SplashPage;
}

void setShown(FranchiseApp& app, std::string_view child, bool shown) {
  panel(app).child(child).visible = shown;
}

// The last team the arrows reach: the founded team 30 only in its own game.
int lastShownTeam(const FranchiseApp& app) {
  return app.GameVariables.at(gv::UserTeamIndex).whole() == model::FoundedTeamIndex
             ? model::FoundedTeamIndex
             : model::LeagueTeamCount - 1;
}

int userTeam(const FranchiseApp& app) {
  return static_cast<int>(app.GameVariables.at(gv::UserTeamIndex).whole());
}

void showTeamCity(FranchiseApp& app, int team) {
  const Value& row = app.TeamInfo.at(static_cast<std::size_t>(std::max(team, 0)));
  display::Element& city = panel(app).child("Display");
  city.setText(stats::CellText(row.at(model::TeamCity)));
  // Light blue names the user's own club, as in every shared list.
  city.setTextColour(team == userTeam(app) ? stats::UserTeamColour : kOtherTeamColour);
}

void wireArrows(FranchiseApp& app) {
  Season& season = app.season;
  wirePress(panel(app), "RightArrow", [&season] { season.FncRightArrow(); });
  wirePress(panel(app), "LeftArrow", [&season] { season.FncLeftArrow(); });
}

// The toggles: the other toggle comes up in place of the one pressed. Switch is up in the team
// views only; the leaders view re-ranks its rows on points instead.
void chooseTotals(FranchiseApp& app, bool playoffs) {
  setShown(app, "RegularStats", playoffs);
  setShown(app, "PlayoffStats", !playoffs);
  stats::SetShowsPlayoffs(app, playoffs);
  if (panel(app).child("Switch").visible)
    app.season.RefreshPlayerStatsDisp();
  else
    app.season.LLSort(stats::TotalsBlock(playoffs) + model::StatPTS);
}

// Every view starts from a cleared stage with the backdrop.
void clearToBackdrop(FranchiseApp& app) {
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
}
}  // namespace

namespace stats {
display::Element& BuildStatisticsPanel(FranchiseApp& app) {
  display::ElementPtr page = display::create("StatisticsMC");
  app.SplashPage = page;
  app.stage.add(page);
  Season& season = app.season;
  wirePress(*page, "Leaders", [&season] { season.FncStatLeaders(); });
  wirePress(*page, "Players", [&season] { season.FncStatPlayers(); });
  wirePress(*page, "Records", [&season] { season.FncStatRecords(); });
  wirePress(*page, "Switch", [&season] { season.FncStatSwitch(); });
  wirePress(*page, "Close", [&season] { season.FncStatClose(); });
  wirePress(*page, "News", [&season] { season.FncStatNews(); });
  wirePress(*page, "RegularStats", [&season] { season.FncRegStats(); });
  wirePress(*page, "PlayoffStats", [&season] { season.FncPlayStats(); });
  return *page;
}

void ShowTitle(FranchiseApp& app, std::string_view heading, const std::string& caption,
               std::string_view viewButton) {
  panel(app).child("Heading").setText(std::string(heading));
  panel(app).child("Caption").setText(caption);
  panel(app).child(viewButton).setGlow(true);
}

std::string BlockCaption(bool playoffs) {
  return playoffs ? "PLAYOFFS" : "REGULAR SEASON";
}
}  // namespace stats

void Season::LoadStatisticMenu() {
  stats::BuildStatisticsPanel(app);
  const bool playoffs = stats::PlayoffsStarted(app);
  stats::SetShowsPlayoffs(app, playoffs);
  setShown(app, "RegularStats", playoffs);
  setShown(app, "PlayoffStats", false);
}

void Season::UpdateStatisticMenu() {
  stats::BuildStatisticsPanel(app);
  const bool showsPlayoffs = stats::ShowsPlayoffs(app);
  setShown(app, "RegularStats", showsPlayoffs);
  setShown(app, "PlayoffStats", !showsPlayoffs && stats::PlayoffsStarted(app));
  setShown(app, "Switch", stats::StatsView(app) != 3);
}

void Season::ViewStatistics() {
  app.GameVariables[gv::StatsView] = 1;
  clearToBackdrop(app);
  LoadStatisticMenu();
  wireArrows(app);
  StatsShownTeam = userTeam(app);
  showTeamCity(app, StatsShownTeam);
  stats::ShowTitle(app, "", "PER-GAME AVERAGES · " + stats::BlockCaption(stats::ShowsPlayoffs(app)),
                   "Players");
  if (stats::PlayoffsStarted(app))
    DisplayPlayerStatsbyTeamPlayoffs();
  else
    DisplayPlayerStatsbyTeam();
}

void Season::RefreshPlayerStatsDisp() {
  clearToBackdrop(app);
  UpdateStatisticMenu();
  wireArrows(app);
  showTeamCity(app, StatsShownTeam);
  const bool playoffs = stats::ShowsPlayoffs(app);
  const bool averages = stats::StatsView(app) == 1;
  stats::ShowTitle(
      app, "", (averages ? "PER-GAME AVERAGES · " : "SHOOTING · ") + stats::BlockCaption(playoffs),
      "Players");
  if (averages) {
    if (playoffs)
      DisplayPlayerStatsbyTeamPlayoffs();
    else
      DisplayPlayerStatsbyTeam();
    return;
  }
  // The shooting columns carry their own labels, and Switch leads back to the averages.
  setShown(app, "LeadersDisplay", false);
  setShown(app, "ShootingDisplay", true);
  panel(app).child("Switch").setText("Averages");
  if (playoffs)
    DisplayMinorStatsPlayoffs();
  else
    DisplayMinorStats();
}

void Season::FncStatPlayers() {
  StatsShownTeam = userTeam(app);
  app.GameVariables[gv::StatsView] = 1;
  RefreshPlayerStatsDisp();
}

void Season::FncStatSwitch() {
  app.GameVariables[gv::StatsView] = stats::StatsView(app) == 1 ? 2 : 1;
  RefreshPlayerStatsDisp();
}

void Season::FncRightArrow() {
  StatsShownTeam = StatsShownTeam >= lastShownTeam(app) ? 0 : StatsShownTeam + 1;
  RefreshPlayerStatsDisp();
}

void Season::FncLeftArrow() {
  StatsShownTeam = StatsShownTeam <= 0 ? lastShownTeam(app) : StatsShownTeam - 1;
  RefreshPlayerStatsDisp();
}

void Season::FncRegStats() {
  chooseTotals(app, false);
}

void Season::FncPlayStats() {
  chooseTotals(app, true);
}

void Season::FncStatRecords() {
  ViewRecords();
}

void Season::FncStatNews() {
  clearToBackdrop(app);
  LoadStatisticMenu();
  for (std::string_view hidden :
       {"RightArrow", "LeftArrow", "Switch", "RegularStats", "PlayoffStats", "LeadersDisplay"})
    setShown(app, hidden, false);
  panel(app).child("Display").setText("");
  stats::ShowTitle(app, "League News", "THE LATEST ITEMS", "News");
  // The newest item on top; the list itself stays as it is.
  const List& news = app.LeagueNews.items();
  const std::size_t shown = std::min<std::size_t>(model::NewsTabRows, news.size());
  for (std::size_t k = 0; k < shown; ++k) {
    const Value& item = news[news.size() - 1 - k];
    display::ElementPtr row = display::create("NewsMC");
    row->x = stats::RowsX;
    row->y = stats::NewsRowsY + stats::RowSpacing * static_cast<double>(k);
    row->child("Name").setText(stats::CellText(item.at(model::LeagueNewsText)));
    row->child("Rating").setText(stats::CellText(item.at(model::LeagueNewsTag)));
    app.ArrayDisp1.push_back(row);
    app.stage.add(row);
  }
}

void Season::FncStatClose() {
  if (model::holdsText(app.GameVariables.at(gv::SeasonStage), gv::season_stage::RegularSeason))
    app.menu.MainGame();
  else
    app.office.FncCurrentTask();
}

}  // namespace qx::season

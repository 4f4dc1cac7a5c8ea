// The league leaders: every record of players ranked by a per-game average of one category, the
// best fifteen drawn, the user's own players in light blue.
#include <algorithm>
#include <numeric>
#include <vector>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "platform/display/catalogue.h"
#include "season/season.h"
#include "season/stats/stats_screen.h"

namespace qx::season {
namespace {

// The seven categories: the label in the panel's leaders header, its handler, the statistic of
// a totals block it ranks (rebounds add two) and its name in the caption.
struct Category {
  std::string_view label;
  void (Season::*handler)();
  int stat;
  std::string_view caption;
};
constexpr int kRebounds = -1;
constexpr std::array<Category, 7> kCategories = {
    {{"ppg", &Season::BtnAction41, model::StatPTS, "POINTS"},
     {"reb", &Season::BtnAction42, kRebounds, "REBOUNDS"},
     {"ast", &Season::BtnAction43, model::StatAST, "ASSISTS"},
     {"stl", &Season::BtnAction44, model::StatSTL, "STEALS"},
     {"blk", &Season::BtnAction45, model::StatBLK, "BLOCKS"},
     {"to", &Season::BtnAction46, model::StatTO, "TURNOVERS"},
     {"mins", &Season::BtnAction47, model::StatSeconds, "MINUTES"}}};

// Names the ranked category above the rows and lights its label, while the leaders view is up.
void markCategory(FranchiseApp& app, int stat) {
  const display::ElementPtr& page = app.SplashPage;
  if (!page || page->symbol != "StatisticsMC" || !app.stage.contains(page.get())) return;
  display::Element& labels = page->child("LeadersDisplay");
  for (const Category& c : kCategories) {
    labels.child(c.label).setGlow(c.stat == stat);
    if (c.stat == stat)
      stats::ShowTitle(
          app, "League Leaders",
          std::string(c.caption) + " PER GAME · " + stats::BlockCaption(stats::ShowsPlayoffs(app)),
          "Leaders");
  }
}

// Fills the sort buffer with its fifty places, best first. A place goes to the greatest key
// strictly above the one it holds (0 at the start), the lower index first on a tie, so only
// keys above 0 ever enter and a player without games (no key at all) never does.
template <typename Key>
void rankPlayers(FranchiseApp& app, Key key) {
  const std::size_t count = app.players.size();
  std::vector<double> keys(count);
  std::vector<std::size_t> ranked;
  for (std::size_t p = 0; p < count; ++p) {
    keys[p] = key(app.players.at(p));
    if (keys[p] > 0) ranked.push_back(p);
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
  app.ClearLLS();
  for (std::size_t place = 0; place < stats::LeaderPlaces; ++place) {
    if (place < ranked.size())
      model::SetSortRow(app.LeagueLeadersSort, place, keys[ranked[place]],
                        static_cast<double>(ranked[place]));
    else
      model::SetSortRow(app.LeagueLeadersSort, place, 0, -1);
  }
}

double perGame(const Value& player, double total, int gamesColumn) {
  const double games = player.at(static_cast<std::size_t>(gamesColumn)).num();
  return games > 0 ? total / games : 0;
}

void rankRebounds(FranchiseApp& app, bool playoffs) {
  const int block = stats::TotalsBlock(playoffs);
  const int games = stats::GamesColumn(playoffs);
  rankPlayers(app, [block, games](const Value& p) {
    const double rebounds = p.at(static_cast<std::size_t>(block + model::StatOREB)).num() +
                            p.at(static_cast<std::size_t>(block + model::StatDREB)).num();
    return perGame(p, rebounds, games);
  });
}

// The category's total column in the block on show.
int shownColumn(const FranchiseApp& app, int stat) {
  return stats::TotalsBlock(stats::ShowsPlayoffs(app)) + stat;
}

void drawLeaders(FranchiseApp& app, bool playoffs);

// The rows of the block on show, whichever block was ranked.
void drawChosenBlock(FranchiseApp& app) {
  if (stats::ShowsPlayoffs(app))
    app.season.LLSPlayoffs();
  else
    app.season.LLS();
}

void drawLeaders(FranchiseApp& app, bool playoffs) {
  app.shell.ClearDisplayArrays();
  const Value& userRoster = app.Roster.at(app.GameVariables.at(gv::UserTeamIndex));
  std::size_t row = 0;
  for (std::size_t place = 0; place < stats::LeaderRows; ++place) {
    const Value& entry = app.LeagueLeadersSort.at(place);
    if (!(entry.at(model::LeagueLeadersSortKey).num() > 0)) continue;
    const int player = static_cast<int>(entry.at(model::LeagueLeadersSortIdent).whole());
    display::ElementPtr clip = stats::LayAveragesRow(app, row, player, playoffs);
    if (!clip) continue;
    ++row;
    if (!model::rosterContains(userRoster, player)) continue;
    for (const display::ElementPtr& field : clip->children())
      if (field->kind == display::Kind::Text) field->setTextColour(stats::UserTeamColour);
  }
}
}  // namespace

void Season::FncStatLeaders() {
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  LoadStatisticMenu();
  display::Element& panel = *app.SplashPage;
  for (std::string_view hidden : {"RightArrow", "LeftArrow", "Switch"})
    panel.child(hidden).visible = false;
  panel.child("Display").setText("");
  display::Element& labels = panel.child("LeadersDisplay");
  for (const Category& c : kCategories)
    labels.child(c.label).onPress = [this, handler = c.handler](const display::PointerEvent&) {
      (this->*handler)();
    };
  app.GameVariables[gv::StatsView] = 3;
  LLSort(stats::PlayoffsStarted(app) ? model::PlayerPlayoffPTS : model::PlayerSeasonPTS);
}

void Season::BtnAction41() {
  LLSort(shownColumn(app, model::StatPTS));
}
void Season::BtnAction42() {
  if (stats::ShowsPlayoffs(app))
    LLSortForRebPlayoffs();
  else
    LLSortForReb();
}
void Season::BtnAction43() {
  LLSort(shownColumn(app, model::StatAST));
}
void Season::BtnAction44() {
  LLSort(shownColumn(app, model::StatSTL));
}
void Season::BtnAction45() {
  LLSort(shownColumn(app, model::StatBLK));
}
void Season::BtnAction46() {
  LLSort(shownColumn(app, model::StatTO));
}
void Season::BtnAction47() {
  LLSort(shownColumn(app, model::StatSeconds));
}

void Season::LLSort(int column) {
  const bool playoffs = model::PlayerPlayoffBlock.contains(column);
  const int games = stats::GamesColumn(playoffs);
  rankPlayers(app, [column, games](const Value& p) {
    return perGame(p, p.at(static_cast<std::size_t>(column)).num(), games);
  });
  drawChosenBlock(app);
  markCategory(app, column - stats::TotalsBlock(playoffs));
}

void Season::LLSortForReb() {
  rankRebounds(app, false);
  drawChosenBlock(app);
  markCategory(app, kRebounds);
}

void Season::LLSortForRebPlayoffs() {
  rankRebounds(app, true);
  drawChosenBlock(app);
  markCategory(app, kRebounds);
}

void Season::LLS() {
  drawLeaders(app, false);
}

void Season::LLSPlayoffs() {
  drawLeaders(app, true);
}

}  // namespace qx::season

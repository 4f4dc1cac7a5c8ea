// The free-agent screen: the free agents of one position ranked by one rating, under the market
// panel whose steppers change the two and rebuild the screen.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "office/market/fa_sort.h"
#include "platform/display/catalogue.h"

namespace qx::office {
namespace {
// Where the market panel lies: below the top bar of the stage, over the list.
constexpr double kPanelX = 0;
constexpr double kPanelY = 45;

template <typename Handler>
void wirePress(display::Element& button, Handler handler) {
  button.onPress = [handler](const display::PointerEvent&) { handler(); };
}
}  // namespace

void Office::FASort(const Value& position) {
  app.ClearLLS();
  Value& sorted = app.LeagueLeadersSort;
  std::size_t n = 0;
  for (int id : model::rosterIds(app.FreeAgents)) {
    // An id that names no record has no row to show.
    if (static_cast<std::size_t>(id) >= app.players.size()) continue;
    const Value& player = app.players.at(static_cast<std::size_t>(id));
    if (!looseEquals(player.at(model::PlayerPosition), position)) continue;
    model::SetSortRow(sorted, n++, market::FASortKey(player, app.StatSorter, app.LLSVar), id);
  }
  model::SortRowsByKeyPasses(sorted);
}

void Office::ViewFreeAgentList() {
  app.GameVariables[gv::ScreenMode] = gv::screen_mode::FAList;
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  FASort(app.PositionSorter);

  // The trade tab opens on the first club that is not the user's, without cash.
  o = FirstPartner();
  p = 0;

  const std::size_t rows = app.LeagueLeadersSort.size();
  for (std::size_t k = 0; k < rows; ++k)
    app.shell.DisplayPlayer(
        static_cast<int>(k),
        static_cast<int>(num(app.LeagueLeadersSort.at(k).at(model::LeagueLeadersSortIdent))));

  LoadFASortList();
  const bool inSeason = StageIs(gv::season_stage::RegularSeason);
  if (inSeason) {
    app.menu.LoadMenu();
  } else {
    OffSeasonHeader();
    app.menu.LoadPreseasonMenu();
  }

  display::Element& panel = *app.SplashPage2;
  // The title stands where the off-season's task bar does: only the season shows it.
  for (const char* header :
       {"FreeAgents/Band", "FreeAgents/BandEdge", "FreeAgents/Title", "FreeAgents/Hint"})
    panel.child(header).visible = inSeason;
  showMarketPage("FreeAgents");
  // After each tab the mark lies under the tab whose page is on show.
  wirePress(panel.child("Btn1"), [this] { FncFASortBtn1(); });
  wirePress(panel.child("Btn2"), [this] {
    FncFASortBtn2();
    markMarketTab();
  });
  wirePress(panel.child("Btn3"), [this] {
    FncFASortBtn3();
    markMarketTab();
  });
  wirePress(panel.child("Btn4"), [this] {
    FncFASortBtn4();
    markMarketTab();
  });
  wirePress(panel.child("Btn5"), [this] { FncFASortBtn5(); });
  wirePress(panel.child("Trade/minus1"), [this] { FncTrademinus1(); });
  wirePress(panel.child("Trade/plus1"), [this] { FncTradeplus1(); });
  wirePress(panel.child("Trade/minus2"), [this] { FncTrademinus2(); });
  wirePress(panel.child("Trade/plus2"), [this] { FncTradeplus2(); });
  wirePress(panel.child("Trade/Submit"), [this] { FncTradeSubmit(); });
  wirePress(panel.child("Scout/Explore"), [this] { app.draft.FncScoutExplore(); });

  app.shell.DisplayPlayerDragListen();
  // The tab dock lies over the bottom of the list's touch area.
  app.stage.add(app.SplashPage2);
}

void Office::LoadFASortList() {
  display::ElementPtr panel = display::create("FASortOptions");
  app.SplashPage2 = panel;
  panel->x = kPanelX;
  panel->y = kPanelY;
  panel->child("FreeAgents/PosSort")
      .setText(std::string(market::FASortPositionName(app.PositionSorter)));
  panel->child("FreeAgents/StatSort").setText(app.StatSorter.text());
  wirePress(panel->child("FreeAgents/plus1"), [this] { FncFASortOptionsplus1(); });
  wirePress(panel->child("FreeAgents/minus1"), [this] { FncFASortOptionsminus1(); });
  wirePress(panel->child("FreeAgents/plus2"), [this] { FncFASortOptionsplus2(); });
  wirePress(panel->child("FreeAgents/minus2"), [this] { FncFASortOptionsminus2(); });
  app.stage.add(panel);
}

void Office::stepPosition(int step) {
  // The step starts from the name the panel shows.
  const std::string shown =
      app.SplashPage2 ? app.SplashPage2->child("FreeAgents/PosSort").text() : std::string();
  app.PositionSorter = market::FASortPositionStepped(shown, app.PositionSorter, step);
  ViewFreeAgentList();
}

void Office::stepRanking(int step) {
  const market::FASortRanking& ranking = market::FASortRankingStepped(app.StatSorter, step);
  app.StatSorter = ranking.label;
  app.LLSVar = ranking.column;
  ViewFreeAgentList();
}

void Office::FncFASortOptionsplus1() {
  stepPosition(+1);
}
void Office::FncFASortOptionsminus1() {
  stepPosition(-1);
}
void Office::FncFASortOptionsplus2() {
  stepRanking(+1);
}
void Office::FncFASortOptionsminus2() {
  stepRanking(-1);
}

}  // namespace qx::office

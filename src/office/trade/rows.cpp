// The rows of the two trade columns: the user's items on the left, the partner's on the right,
// players first and then the four kinds of pick, one row per item in the items' numbering.
#include <array>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "office/trade/trade_columns.h"
#include "office/trade/trade_state.h"
#include "platform/display/catalogue.h"

namespace qx::office {
namespace {

using trade::Item;
using trade::ItemKind;

constexpr double kValueBarPixels = 1.5;

struct PickRow {
  ItemKind kind;
  const char* name;
  // This year's picks or next year's.
  int yearsAhead;
  const char* ident;
};
constexpr std::array<PickRow, 4> kPickRows = {{
    {ItemKind::ThisYearRd1, "1st Round Draft Pick", 0, "1stRound"},
    {ItemKind::ThisYearRd2, "2nd Round Draft Pick", 0, "2ndRound"},
    {ItemKind::NextYearRd1, "1st Round Draft Pick", 1, "1stRound"},
    {ItemKind::NextYearRd2, "2nd Round Draft Pick", 1, "2ndRound"},
}};

// One row of a column at row number `row`: a player or a pick.
void addTradeRow(FranchiseApp& app, const Item& item, bool mine, int row) {
  using namespace model;
  display::ElementPtr e;
  if (item.kind == ItemKind::Player) {
    const Value& player = app.players.at(static_cast<std::size_t>(item.value));
    e = display::create("TradePlayerScroll");
    e->child("Name").setText(PlayerShortName(player));
    e->child("Age").setText(player.at(PlayerAge).text());
    e->child("Position").setText(player.at(PlayerPosition).text());
    e->child("Injured").visible = num(player.at(PlayerInjuryGames)) > 0;
    e->child("Value").width = num(player.at(PlayerValue)) * kValueBarPixels;
    (*e)["Ident"] = item.value;
    display::Element& bio = e->child("Bio");
    bio["PlayerID"] = item.value;
    bio.onPress = [&app, id = item.value](const display::PointerEvent&) {
      app.office.LoadSimpleBio(id);
    };
  } else {
    e = display::create("TradePlayerScrollDraftpicks");
    for (const PickRow& pick : kPickRows) {
      if (pick.kind != item.kind) continue;
      e->child("Name").setText(pick.name);
      e->child("Year").setText(
          numberText(num(app.GameVariables.at(gv::SeasonYear)) + pick.yearsAhead));
      (*e)["Ident"] = pick.ident;
    }
    e->child("Team").setText(trade::ClubName(app, item.value));
  }
  (*e)["Selected"] = false;
  e->x = mine ? trade::kMineX : trade::kThemX;
  e->y = trade::kColumnTop + trade::kRowPitch * row;
  (mine ? app.ArrayDisp2 : app.ArrayDisp3).push_back(e);
  app.stage.add(e);
}

}  // namespace

void Office::UpdateTradeArrays() {
  const auto lay = [this](int team, bool mine) {
    int row = 0;
    for (const Item& item : trade::ItemsOf(app.players, app.Roster, app.TeamInfo, team))
      addTradeRow(app, item, mine, row++);
  };
  lay(trade::UserTeam(app), true);
  lay(o, false);
  TradeDragListenMine();
  TradeDragListenThem();
  if (app.SplashPage2 && app.stage.contains(app.SplashPage2.get())) app.stage.add(app.SplashPage2);
  // The off-season's task bar stays above the rows a column scrolls up.
  if (app.FGImage && app.stage.contains(app.FGImage.get())) app.stage.add(app.FGImage);
}

}  // namespace qx::office

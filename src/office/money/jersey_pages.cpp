// The jersey pages of the finances screen: printing stock for one player at a time, and the
// sales of every player of the roster.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "office/money/money.h"
#include "office/money/screens.h"
#include "platform/display/catalogue.h"

namespace qx::office {
namespace {

// In the unit of the available funds, millions; one payment buys one batch of kPrintUnits.
constexpr double kPrintCost = 1;
constexpr double kPrintUnits = 50000;
constexpr std::string_view kPrintRefused = "You do not have the funds needed to make these Jerseys";
// The sales rows over SalesDisp, one under the other; 15 fit, so the page never scrolls.
constexpr double kSalesRowX = 32;
// The fifteenth row starts at 146 + 14 * 31 = 580.
constexpr double kSalesRowY = 146;
constexpr double kSalesRowSpacing = 31;

}  // namespace

void Office::FncMerchandise() {
  app.shell.ClearDisplayArray1();
  money::ShowFinancesPage(app, 1);
  // The cursor is a position in the list from UserPlayers, not a player id. Each visit starts at
  // the first player.
  MerchCursor = 0;
  display::Element& page = money::FinancesScreen(app).child("MerchandiseDisp");
  money::OnPress(page.child("minus2"), [this] { FncMerchminus2(); });
  money::OnPress(page.child("plus2"), [this] { FncMerchplus2(); });
  page.child("PrintBtn").onRelease = [this](const display::PointerEvent&) { FncMerchPrintBtn(); };
  UpdateMerchandiseDisplay();
}

// The roster is read afresh on each call, so the cursor is checked against its current length
// before use. An empty roster shows dashes, while the funds are shown either way.
void Office::UpdateMerchandiseDisplay() {
  display::Element& page = money::FinancesScreen(app).child("MerchandiseDisp");
  const std::vector<int> roster = money::UserPlayers(app);
  if (roster.empty() || MerchCursor < 0 || static_cast<std::size_t>(MerchCursor) >= roster.size()) {
    page.child("Jerseys").setText("--");
    page.child("Units").setText("--");
  } else {
    const Value& player = app.players.at(static_cast<std::size_t>(roster[MerchCursor]));
    page.child("Jerseys").setText(model::PlayerShortName(player));
    page.child("Units").setText(player.at(model::PlayerJerseyUnits).text());
  }
  page.child("Funds").setText(money::millions(num(app.GameVariables.at(gv::AvailableFunds))));
}

void Office::FncMerchminus2() {
  const int slots = static_cast<int>(money::UserPlayers(app).size());
  // Wraps from the first player to the last, so with 12 players 0 becomes 11. With none it becomes
  // -1, which is why the display and print methods also test for a negative cursor.
  if (--MerchCursor < 0) MerchCursor = slots - 1;
  UpdateMerchandiseDisplay();
}

void Office::FncMerchplus2() {
  const int slots = static_cast<int>(money::UserPlayers(app).size());
  // With 12 players, 11 wraps to 0; an empty roster also ends at 0.
  if (++MerchCursor >= slots) MerchCursor = 0;
  UpdateMerchandiseDisplay();
}

void Office::FncMerchPrintBtn() {
  const std::vector<int> roster = money::UserPlayers(app);
  // Returns before the funds are touched, so nothing is paid when no player is selected.
  if (roster.empty() || MerchCursor < 0 || static_cast<std::size_t>(MerchCursor) >= roster.size())
    return;
  Value& funds = app.GameVariables[gv::AvailableFunds];
  if (num(funds) >= kPrintCost) {
    funds = num(funds) - kPrintCost;
    Value& player = app.players[static_cast<std::size_t>(roster[MerchCursor])];
    // Adds to the stock already there: 20000 units become 70000.
    player[model::PlayerJerseyUnits] = num(player.at(model::PlayerJerseyUnits)) + kPrintUnits;
  } else {
    app.shell.AddAlertPage(money::kNeedFundsTitle, kPrintRefused);
  }
  UpdateMerchandiseDisplay();
}

void Office::FncSales() {
  using namespace model;
  app.shell.ClearDisplayArray1();
  money::ShowFinancesPage(app, 2);
  // Moves down only when a row is drawn, so skipped players leave no gaps.
  double y = kSalesRowY;
  for (int id : money::UserPlayers(app)) {
    const Value& player = app.players.at(static_cast<std::size_t>(id));
    const double sold = num(player.at(PlayerJerseysSold));
    const double units = num(player.at(PlayerJerseyUnits));
    // Skips a player with neither sales nor stock; one who has sold out still gets a row. Written
    // as negated tests, it also treats a cell that is not a number as nothing.
    if (!(sold > 0) && !(units > 0)) continue;
    display::ElementPtr row = display::create("PlayerSoldMC");
    row->x = kSalesRowX;
    row->y = y;
    y += kSalesRowSpacing;
    row->child("Player").setText(PlayerShortName(player));
    row->child("Position").setText(player.at(PlayerPosition).text());
    row->child("Sold").setText(player.at(PlayerJerseysSold).text());
    row->child("Units").setText(player.at(PlayerJerseyUnits).text());
    // 25000 jerseys at a price of 60 make 1500000, shown as 1.5 million.
    row->child("Revenue").setText(
        money::millionsHundredths(num(player.at(PlayerJerseyPrice)) * sold / 1000000));
    app.ArrayDisp1.push_back(row);
    app.stage.add(row);
  }
}

}  // namespace qx::office

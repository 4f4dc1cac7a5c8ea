// The finances screen: its financials page of revenue, costs and funds, and the tab bar that
// switches between the three pages.
#include <array>
#include <string_view>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "office/money/money.h"
#include "office/money/screens.h"
#include "platform/display/catalogue.h"

namespace qx::office {
namespace {

// A page's position here is the number passed to ShowFinancesPage: 0 for financials, 1 for
// merchandise, 2 for sales. The tab marks below must keep the same order.
constexpr std::array<std::string_view, 3> kPages = {"FinancialsDisp", "MerchandiseDisp",
                                                    "SalesDisp"};
constexpr std::array<std::string_view, 3> kTabMarks = {"FinancialsMark", "MerchandiseMark",
                                                       "SalesMark"};

}  // namespace

namespace money {

// Valid once ViewFinancials has put its screen in MGImage; the other page methods reach their
// fields through it.
display::Element& FinancesScreen(FranchiseApp& app) {
  return *app.MGImage;
}

// The pages are children of one screen, so switching changes visibility and tab glow and builds
// nothing new.
void ShowFinancesPage(FranchiseApp& app, std::size_t page) {
  display::Element& screen = FinancesScreen(app);
  for (std::size_t k = 0; k < kPages.size(); ++k) {
    screen.child(kPages[k]).visible = k == page;
    screen.child(kTabMarks[k]).setGlow(k == page);
  }
  screen.touch();
}

// Assigning replaces the earlier handler, so wiring the same button on each visit does not make
// one press run twice. The handler does not receive the pointer event.
void OnPress(display::Element& button, std::function<void()> handler) {
  button.onPress = [handler = std::move(handler)](const display::PointerEvent&) { handler(); };
}

}  // namespace money

void Office::ViewFinancials() {
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  display::ElementPtr screen = display::create("FinancialsMCHeader");
  app.MGImage = screen;
  app.stage.add(screen);
  money::OnPress(screen->child("Btn1"), [this] { FncFinancials(); });
  money::OnPress(screen->child("Btn2"), [this] { FncMerchandise(); });
  money::OnPress(screen->child("Btn3"), [this] { FncSales(); });
  money::OnPress(screen->child("Btn5"), [this] { app.season.FncStatClose(); });
  DisplayFinancialData();
}

// The sales rows are added to the stage and not to their page, so hiding that page would not hide
// them; they are cleared separately.
void Office::FncFinancials() {
  app.shell.ClearDisplayArray1();
  DisplayFinancialData();
}

void Office::DisplayFinancialData() {
  using money::millions;
  money::ShowFinancesPage(app, 0);
  display::Element& page = money::FinancesScreen(app).child("FinancialsDisp");
  const Value& vars = app.GameVariables;
  // Payroll, staff and projection come from one computation, so they agree with each other on the
  // page.
  const money::ClubFigures f = money::Figures(app);
  // Revenues are kept in single units and divided into millions, so 2500000 becomes 2.5. Available
  // funds are already in millions and are not divided.
  page.child("Ticket").setText(millions(num(vars.at(gv::TicketRevenue)) / 1000000));
  page.child("Playoff").setText(millions(num(vars.at(gv::PlayoffTicketRevenue)) / 1000000));
  page.child("Merchandise")
      .setText(money::millionsHundredths(num(vars.at(gv::MerchandiseRevenue)) / 1000000));
  page.child("International")
      .setText(money::millionsHundredths(num(vars.at(gv::InternationalRevenue)) / 1000000));
  page.child("Player").setText(millions(f.payroll));
  page.child("Staff").setText(millions(f.staff));
  page.child("Contracts").setText(millions(f.contracts));
  page.child("CapRoom").setText(millions(CapRoom()));
  // A roster list of length 0 reads as [-1]: both forms of an empty roster divide by 1.
  const std::size_t entries = app.Roster.at(vars.at(gv::UserTeamIndex)).size();
  page.child("Average").setText(millions(f.payroll / static_cast<double>(entries ? entries : 1)));
  page.child("Current").setText(millions(num(vars.at(gv::AvailableFunds))));
  // The same figure that UpdateAllFunds later stores as the available funds.
  page.child("Projected").setText(millions(f.projected));
}

}  // namespace qx::office

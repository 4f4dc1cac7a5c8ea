// The trade page's panel: how it opens (the market panel's trade tab, the off-season menu's
// Trades), the partner and cash steppers, and the refresh of its figures and bars.
#include <algorithm>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/money_text.h"
#include "model/team_record.h"
#include "office/money/screens.h"
#include "office/trade/trade_state.h"
#include "platform/display/catalogue.h"

namespace qx::office {
namespace {

using model::millions;

// Cash counts in millions, so one press moves half a million. Halves are exact in binary, so
// twenty presses from 0 land on exactly 10.
constexpr double kCashStep = 0.5;
constexpr double kCashLimit = 10;
constexpr double kBarPixelsPerRelation = 3;
constexpr double kDesireBarMax = 300;

}  // namespace

// Games played are wins plus losses, and the test is strict: with a season of 82 games the limit
// is 57.4, so trading is open after 57 games and closed after 58.
bool Office::PastTradeDeadline() const {
  const Value& user = app.TeamInfo.at(app.GameVariables.at(gv::UserTeamIndex));
  const double played = num(user.at(model::TeamWins)) + num(user.at(model::TeamLosses));
  return played > 0.7 * num(app.GameVariables.at(gv::SeasonLength));
}

// The lowest club index that is not the user's own, since a club cannot be its own partner.
int Office::FirstPartner() const {
  return trade::UserTeam(app) == 0 ? 1 : 0;
}

// The sub-panels share one panel, so showing Trade means hiding its siblings. If that panel is not
// on the stage, nothing changes.
void Office::ShowTradeSubPanel() {
  display::Element* panel = app.SplashPage2.get();
  if (!panel || !app.stage.contains(panel)) return;
  if (display::ElementPtr trade = panel->find("Trade")) trade->visible = true;
  for (const char* other : {"FreeAgents", "Scout"})
    if (display::ElementPtr sub = panel->find(other)) sub->visible = false;
  if (app.MGImage && app.stage.contains(app.MGImage.get())) app.MGImage->visible = false;
  app.stage.markDirty();
}

// The deadline is tested first, so a refused visit leaves the choices, the bonus and the screen as
// they were. The partner o and the cash p are not reset here.
void Office::FncFASortBtn2() {
  if (PastTradeDeadline()) {
    app.shell.AddAlertPage(
        "Trade Deadline Passed",
        "You have passed the trade deadline. You can trade again in the off season.");
    return;
  }
  // A computer club's proposal sets this bonus to 350; left standing, it would raise the partner's
  // desire for a trade the user builds himself.
  app.GameVariables[gv::CPUTradeBonus] = 0;
  app.shell.ClearDisplayArrays();
  app.draft.LeaveWorldMap();
  app.UsToTrade = Value::emptyList();
  app.ThemToTrade = Value::emptyList();
  ShowTradeSubPanel();
  UpdateTradePage();
  UpdateTradeArrays();
}

// The panel goes on the stage before any refresh, because TradePanel finds nothing until it is
// there. Btn5 is left to the callers, which give it different actions.
void Office::LayTradePanel() {
  display::ElementPtr panel = display::create("FASortOptionsMC");
  app.SplashPage2 = panel;
  panel->x = 0;
  panel->y = 45;
  app.stage.add(panel);
  display::Element& trade = panel->child("Trade");
  trade.child("Title").visible = false;
  money::OnPress(trade.child("minus1"), [this] { FncTrademinus1(); });
  money::OnPress(trade.child("plus1"), [this] { FncTradeplus1(); });
  money::OnPress(trade.child("minus2"), [this] { FncTrademinus2(); });
  money::OnPress(trade.child("plus2"), [this] { FncTradeplus2(); });
  money::OnPress(trade.child("Submit"), [this] { FncTradeSubmit(); });
}

void Office::FncOffSeasonTrades() {
  app.shell.ClearScreen();
  LayTradePanel();
  app.GameVariables[gv::CPUTradeBonus] = 0;
  // Both updates below read o, so it must name a partner before they run.
  o = FirstPartner();
  p = 0;
  money::OnPress(app.SplashPage2->child("Btn5"), [this] { FncFASortBtn5(); });
  app.UsToTrade = Value::emptyList();
  app.ThemToTrade = Value::emptyList();
  UpdateTradePage();
  UpdateTradeArrays();
}

// Steps over the user's club and wraps. With the user at 5, a step from 4 gives 6; with the user
// last, the skip runs past the end and wraps to 0.
void Office::FncTradeplus1() {
  const int user = trade::UserTeam(app);
  if (++o == user) ++o;
  if (o > model::LeagueTeamCount - 1) o = user == 0 ? 1 : 0;
  newPartner();
}

// The mirror of FncTradeplus1: with the user at 0, a step from 1 skips to -1 and wraps to the last
// club.
void Office::FncTrademinus1() {
  const int user = trade::UserTeam(app);
  if (--o == user) --o;
  if (o < 0)
    o = user == model::LeagueTeamCount - 1 ? model::LeagueTeamCount - 2
                                           : model::LeagueTeamCount - 1;
  newPartner();
}

// Choices are item numbers within one club's list, so they would name other items once o changes.
// The display arrays are cleared before UpdateTradeArrays, which only appends rows.
void Office::newPartner() {
  p = 0;
  app.UsToTrade = Value::emptyList();
  app.ThemToTrade = Value::emptyList();
  app.shell.ClearDisplayArrays();
  UpdateTradeArrays();
  UpdateTradePage();
}

void Office::FncTradeplus2() {
  p = std::min(p + kCashStep, kCashLimit);
  UpdateTradePage();
}

// Below 0 the user takes cash instead of giving it; the floor is -10. The rows do not depend on
// cash, so only the figures are refreshed.
void Office::FncTrademinus2() {
  p = std::max(p - kCashStep, -kCashLimit);
  UpdateTradePage();
}

void Office::UpdateTradePage() {
  UpdateTradeDesire();
  CalcTradeFigures();
  Value& vars = app.GameVariables;
  // UpdateTradeDesire has just written the raw desire afresh, so the offset comes off once per
  // refresh and does not add up: a raw 460 is stored as 260.
  const double desire = num(vars.at(gv::TradeDesire)) - trade::kPageDesireOffset;
  vars[gv::TradeDesire] = desire;

  display::Element* panel = trade::TradePanel(app);
  // The desire and figures are already stored by now, so without a panel only the drawing is
  // skipped.
  if (!panel) return;
  const double payroll = num(vars.at(gv::PayrollAfterTrade));
  panel->child("Cap").setText(millions(num(vars.at(gv::SalaryCap)) - payroll));
  panel->child("Sal").setText(millions(payroll));
  panel->child("Funds").setText(millions(num(vars.at(gv::FundsAfterTrade))));
  panel->child("Team").setText(trade::ClubCity(app, o));
  panel->child("GiveFunds").setText(p >= 0 ? "Give " + millions(p) : "Take " + millions(-p));
  const double relations =
      num(app.TeamInfo.at(static_cast<std::size_t>(o)).at(model::TeamRelations));
  panel->child("Bar1").width = relations * kBarPixelsPerRelation;
  // A desire below 0 still shows a sliver of bar.
  panel->child("Bar2").width = !(desire >= 0) ? 1 : std::min(desire, kDesireBarMax);
  app.stage.markDirty();
}

}  // namespace qx::office

// The partner's desire and the figures the trade would leave, worked out again at every refresh
// of the trade page.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/team_record.h"
#include "office/trade/trade_state.h"

namespace qx::office {
namespace trade {

int UserTeam(const FranchiseApp& app) {
  return static_cast<int>(app.GameVariables.at(gv::UserTeamIndex).whole());
}

// The item lists are rebuilt on every call, so roster changes show at once, but the stored choices
// must belong to the present o. That o must already name a club, since it indexes Roster and
// TeamInfo directly.
Terms CurrentTerms(const FranchiseApp& app) {
  const int partner = app.office.o;
  Terms terms;
  terms.ours = Chosen(ItemsOf(app.players, app.Roster, app.TeamInfo, UserTeam(app)), app.UsToTrade);
  terms.theirs = Chosen(ItemsOf(app.players, app.Roster, app.TeamInfo, partner), app.ThemToTrade);
  terms.cash = app.office.p;
  terms.relations =
      num(app.TeamInfo.at(static_cast<std::size_t>(partner)).at(model::TeamRelations));
  terms.bonus = num(app.GameVariables.at(gv::CPUTradeBonus));
  // A NaN bonus would make the whole desire NaN, so it counts as none.
  if (std::isnan(terms.bonus)) terms.bonus = 0;
  return terms;
}

display::Element* TradePanel(FranchiseApp& app) {
  display::Element* panel = app.SplashPage2.get();
  // SplashPage2 can still hold a panel that has left the stage, so a non-null pointer alone does
  // not mean a page is up.
  if (!panel || !app.stage.contains(panel)) return nullptr;
  return panel->find("Trade").get();
}

std::string ClubCity(const FranchiseApp& app, int team) {
  // The negative test comes before the cast, which would turn -1 into a huge index.
  if (team < 0 || static_cast<std::size_t>(team) >= app.TeamInfo.size()) return "";
  return app.TeamInfo.at(static_cast<std::size_t>(team)).at(model::TeamCity).text();
}

std::string ClubName(const FranchiseApp& app, int team) {
  if (team < 0 || static_cast<std::size_t>(team) >= app.TeamInfo.size()) return "";
  const Value& row = app.TeamInfo.at(static_cast<std::size_t>(team));
  return row.at(model::TeamCity).text() + " " + row.at(model::TeamNickname).text();
}

}  // namespace trade

// Stores the raw desire; UpdateTradePage then takes off the page offset. Called alone, this leaves
// a number 200 above the page's scale.
void Office::UpdateTradeDesire() {
  app.GameVariables[gv::TradeDesire] = trade::RawDesire(trade::CurrentTerms(app), app.players);
}

// Works from the recorded salary and funds, not from the previous results, so repeated refreshes
// do not add up. The club's own records stay untouched; only the four trade variables change.
void Office::CalcTradeFigures() {
  const trade::Terms terms = trade::CurrentTerms(app);
  const Value& user = app.TeamInfo.at(static_cast<std::size_t>(trade::UserTeam(app)));
  const trade::Figures f = trade::FiguresOf(terms, app.players, num(user.at(model::TeamSalary)),
                                            num(app.GameVariables.at(gv::AvailableFunds)));
  Value& vars = app.GameVariables;
  vars[gv::PayrollAfterTrade] = f.payrollAfter;
  vars[gv::OutgoingTradeSalary] = f.outgoing;
  vars[gv::IncomingTradeSalary] = f.incoming;
  vars[gv::FundsAfterTrade] = f.fundsAfter;
}

}  // namespace qx::office

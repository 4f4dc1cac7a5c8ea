// The computer clubs' trade proposals: after a run of games, before the trade deadline, a hub
// visit may bring one. A random club asks for one to three of the user's players and offers one
// to three of its own, drawn so that it would accept the trade as drawn.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/team_record.h"
#include "office/money/screens.h"
#include "office/trade/trade_state.h"

namespace qx::office {
namespace {

constexpr double kProposalBonus = 350;
constexpr int kMostDraws = 100;
constexpr int kMostPlayersAsked = 3;
// The page desire a drawn proposal must land in.
constexpr double kLowestDesire = 261;
constexpr double kHighestDesire = 500;

// 1 to 3 distinct roster slots, drawn uniformly; never more than the roster holds players.
Value drawSlots(Random& random, int players) {
  const int count = std::min(1 + random.R(kMostPlayersAsked), players);
  Value slots = Value::emptyList();
  while (static_cast<int>(slots.size()) < count) {
    const int slot = random.R(players);
    if (!findIndexInArray(slot, slots)) slots.push(slot);
  }
  return slots;
}

int playersOf(const FranchiseApp& app, int team) {
  return trade::PlayersAmong(trade::ItemsOf(app.players, app.Roster, app.TeamInfo, team));
}

}  // namespace

void Office::CheckCPUTrade() {
  if (PastTradeDeadline()) return;
  if (app.random.next() * 100 < 400 / num(app.GameVariables.at(gv::SeasonLength))) CPUTradeSetup();
}

void Office::CPUTradeSetup() {
  app.shell.ClearScreen();
  Value& vars = app.GameVariables;
  vars[gv::TradeDesire] = 0;
  vars[gv::CPUTradeBonus] = kProposalBonus;
  app.UsToTrade = Value::emptyList();
  app.ThemToTrade = Value::emptyList();

  const int user = trade::UserTeam(app);
  int partner = app.random.R(model::LeagueTeamCount);
  while (partner == user) partner = app.random.R(model::LeagueTeamCount);
  o = partner;

  // A side without players has nothing to ask for or to offer.
  const int ours = playersOf(app, user);
  const int theirs = playersOf(app, partner);
  bool found = false;
  if (ours > 0 && theirs > 0) {
    app.UsToTrade = drawSlots(app.random, ours);
    LayTradePanel();
    p = 0;
    display::Element& panel = *app.SplashPage2;
    panel.child("Title").setText("Trade Proposal");
    panel.child("Btn5").setText("Decline");
    money::OnPress(panel.child("Btn5"), [this] { FncEndCPUTrade(); });
    for (int draw = 0; draw < kMostDraws && !found; ++draw) {
      app.ThemToTrade = drawSlots(app.random, theirs);
      UpdateTradePage();
      const double desire = num(vars.at(gv::TradeDesire));
      found = desire >= kLowestDesire && desire <= kHighestDesire;
    }
  }
  if (!found) {
    vars[gv::CPUTradeBonus] = 0;
    app.TradesPossible = false;
    app.menu.MainGame();
    return;
  }

  UpdateTradeArrays();
  // The drawn items stand chosen, as if the user had tapped them.
  for (const auto& [rows, choices] :
       {std::pair{&app.ArrayDisp2, &app.UsToTrade}, std::pair{&app.ArrayDisp3, &app.ThemToTrade}})
    for (const Value& slot : choices->items())
      if (const std::size_t k = static_cast<std::size_t>(slot.whole()); k < rows->size())
        MarkTradeRowChosen(*(*rows)[k]);
}

void Office::FncEndCPUTrade() {
  app.TradesPossible = false;
  app.menu.MainGame();
}

}  // namespace qx::office

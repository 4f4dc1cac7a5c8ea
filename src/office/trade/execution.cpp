// Submitting a trade: the confirmation card, the six checks, and the partner's answer. An
// accepted trade moves the players and picks, settles the cash and recomputes every payroll;
// a rejected one costs relations.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "office/trade/trade_state.h"
#include "platform/display/catalogue.h"

namespace qx::office {
namespace {

using trade::Item;
using trade::ItemKind;

// Second half of a player's move; removePlayers must already have taken him off his old roster.
// The new roster and team are in place before ResetPlayersVars runs on him.
void movePlayers(FranchiseApp& app, const std::vector<Item>& items, int to) {
  for (const Item& item : items) {
    if (item.kind != ItemKind::Player) continue;
    model::rosterAdd(app.Roster[static_cast<std::size_t>(to)], item.value);
    app.players[static_cast<std::size_t>(item.value)][model::PlayerTeam] = to;
    app.people.ResetPlayersVars(item.value);
  }
}

// Touches only the roster. The player's own team cell keeps naming the old club until movePlayers
// rewrites it.
void removePlayers(FranchiseApp& app, const std::vector<Item>& items, int from) {
  for (const Item& item : items)
    if (item.kind == ItemKind::Player)
      model::rosterRemove(app.Roster[static_cast<std::size_t>(from)], item.value);
}

// Picks are matched by value, and each item removes at most one entry, so a second equal pick
// stays with the club. Players have no pick list and are skipped.
void removePicks(FranchiseApp& app, const std::vector<Item>& items, int from) {
  for (const Item& item : items) {
    const std::optional<int> list = trade::PickListOf(item.kind);
    if (!list) continue;
    Value& picks = app.TeamInfo[static_cast<std::size_t>(from)][static_cast<std::size_t>(*list)];
    if (auto at = findIndexInArray(item.value, picks)) picks.removeAt(*at);
  }
}

void addPicks(FranchiseApp& app, const std::vector<Item>& items, int to) {
  for (const Item& item : items)
    if (const std::optional<int> list = trade::PickListOf(item.kind))
      app.TeamInfo[static_cast<std::size_t>(to)][static_cast<std::size_t>(*list)].push(item.value);
}

}  // namespace

void Office::FncTradeSubmit() {
  display::ElementPtr card = display::create("AlertPageTrade");
  app.SplashAlert = card;
  app.stage.add(card);
  // The card covers the screen, so it is the alert on show until one of its buttons is released.
  card->child("Done").onRelease = [this](const display::PointerEvent&) { FncExecuteTrade(); };
  card->child("Cancel").onRelease = [this](const display::PointerEvent&) { FncCancelTrade(); };
}

// The confirmation card is taken down first, so the answer from ExecuteTrade does not share the
// stage with it.
void Office::FncExecuteTrade() {
  FncCancelTrade();
  ExecuteTrade();
}

// SplashAlert still points to the card after its removal, so the stage check is what makes a
// repeated call do nothing.
void Office::FncCancelTrade() {
  if (app.SplashAlert && app.stage.contains(app.SplashAlert.get()))
    app.stage.remove(app.SplashAlert.get());
}

void Office::ExecuteTrade() {
  using namespace model;
  const int user = trade::UserTeam(app);
  const int partner = o;
  // An invalid partner, or the user's own club, ends the call without an alert or any change.
  if (partner < 0 || partner >= LeagueTeamCount || partner == user) return;
  // The choices are row numbers, so they must be resolved before any roster changes; afterwards
  // the same numbers would point at other players.
  const trade::Terms terms = trade::CurrentTerms(app);
  Value& vars = app.GameVariables;
  Value& partnerRow = app.TeamInfo[static_cast<std::size_t>(partner)];
  const std::string city = partnerRow.at(TeamCity).text();

  // The salary, funds and desire figures are read as stored, not worked out here, so they must
  // have been refreshed since the last change to the terms.
  trade::CheckInput in;
  in.figures = {num(vars.at(gv::PayrollAfterTrade)), num(vars.at(gv::OutgoingTradeSalary)),
                num(vars.at(gv::IncomingTradeSalary)), num(vars.at(gv::FundsAfterTrade))};
  in.salaryCap = num(vars.at(gv::SalaryCap));
  in.teamSalary = num(app.TeamInfo.at(static_cast<std::size_t>(user)).at(TeamSalary));
  in.funds = num(vars.at(gv::AvailableFunds));
  in.cash = p;
  // Roster sizes are those before the trade, and only players count among the items given. A
  // roster of 13 that gives 2 and receives 1 would end at 12.
  in.userCount = static_cast<int>(app.Roster.at(static_cast<std::size_t>(user)).size());
  in.partnerCount = static_cast<int>(app.Roster.at(static_cast<std::size_t>(partner)).size());
  in.userGives = trade::PlayersAmong(terms.ours);
  in.partnerGives = trade::PlayersAmong(terms.theirs);
  // A refusal by the checks leaves relations, choices and cash untouched, so the user can adjust
  // the same offer.
  if (const std::optional<trade::Refusal> refused = trade::CheckTrade(in)) {
    app.shell.AddAlertPage(refused->title, refused->text);
    return;
  }

  // The desire must be strictly above the threshold; an equal value, or one that is not a number,
  // is a rejection. The chosen items stay in place.
  if (!(num(vars.at(gv::TradeDesire)) > trade::kAcceptAbove)) {
    partnerRow[TeamRelations] = RelationsAfterRefusedOffer(num(partnerRow.at(TeamRelations)));
    UpdateTradePage();
    app.shell.AddAlertPage("Offer Rejected", "Offer Rejected. Relations worsen with " + city);
    return;
  }

  vars[gv::CPUTradeBonus] = 0;
  partnerRow[TeamRelations] = RelationsAfterAcceptedOffer(num(partnerRow.at(TeamRelations)));
  // Every removal comes before the first addition. In between, the traded players are on no
  // roster, so nothing that reads rosters belongs among these calls.
  removePlayers(app, terms.theirs, partner);
  removePlayers(app, terms.ours, user);
  removePicks(app, terms.ours, user);
  removePicks(app, terms.theirs, partner);
  movePlayers(app, terms.theirs, user);
  movePlayers(app, terms.ours, partner);
  addPicks(app, terms.theirs, user);
  addPicks(app, terms.ours, partner);
  vars[gv::AvailableFunds] = vars.at(gv::FundsAfterTrade);
  // Only the partner's roster is reordered, and only in the regular season; the user's order is
  // left to him.
  if (holdsText(vars.at(gv::SeasonStage), gv::season_stage::RegularSeason))
    app.match.AutoReorderRostersPlaya(partner);
  // Runs after the moves because payroll is summed from the rosters. Clubs outside the trade are
  // recomputed too, which brings their stored figures up to date.
  for (std::size_t team = 0; team < app.TeamInfo.size(); ++team)
    CalculateTeamSal(static_cast<int>(team));

  // The cash was already settled through FundsAfterTrade, so it is cleared to keep it out of the
  // next offer.
  p = 0;
  app.shell.ClearDisplayArrays();
  // The old row numbers no longer match the changed rosters, so they must be dropped before the
  // trade page is drawn again.
  app.UsToTrade = Value::emptyList();
  app.ThemToTrade = Value::emptyList();
  if (!app.TradesPossible) {
    ShowTradeSubPanel();
    UpdateTradePage();
    UpdateTradeArrays();
  } else {
    // The flag is lowered before leaving for the main game menu, so it serves for one accepted
    // trade only.
    app.TradesPossible = false;
    app.menu.MainGame();
  }
  // Shown last, after the screen has been rebuilt, so that the rebuilding cannot clear or cover
  // it.
  app.shell.AddAlertPage("Offer Accepted", "Offer Accepted. Relations increase with " + city);
}

}  // namespace qx::office

// The club's money figures and the season-end settlement that turns them into funds.
#include <cmath>

#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "office/money/money.h"

namespace qx::office::money {
namespace {

// A cell read as a sum term: anything that is not a number adds nothing.
double amount(const Value& cell) {
  const double n = num(cell);
  return std::isnan(n) ? 0 : n;
}

}  // namespace

const Value* UserTeamRow(const FranchiseApp& app) {
  const Value& row = app.TeamInfo.at(app.GameVariables.at(gv::UserTeamIndex));
  return row.isList() ? &row : nullptr;
}

Value* UserTeamRow(FranchiseApp& app) {
  const Value* row = UserTeamRow(static_cast<const FranchiseApp&>(app));
  return const_cast<Value*>(row);
}

std::vector<int> UserPlayers(const FranchiseApp& app) {
  std::vector<int> ids;
  const Value& roster = app.Roster.at(app.GameVariables.at(gv::UserTeamIndex));
  for (int id : model::rosterIds(roster))
    if (static_cast<std::size_t>(id) < app.players.size()) ids.push_back(id);
  return ids;
}

ClubFigures Figures(const FranchiseApp& app) {
  using namespace model;
  ClubFigures f;
  const Value& vars = app.GameVariables;
  const Value* team = UserTeamRow(app);
  if (team) {
    f.payroll = amount(team->at(TeamSalary));
    for (int post : {TeamHeadCoach, TeamAssistantCoach, TeamScout}) {
      const double coach = num(team->at(static_cast<std::size_t>(post)));
      if (!(coach >= 0) || coach >= static_cast<double>(app.Coaches.size())) continue;
      const Value& record = app.Coaches.at(static_cast<std::size_t>(coach));
      const double wage = amount(record.at(CoachSalary));
      f.staff += wage;
      if (num(record.at(CoachContractYears)) == 1) f.expiringStaff += wage;
    }
  }
  // Only the contracts the payroll counts can run out: a player whose years are already spent
  // is not on the payroll, and counting him here would hand his wage back to the club.
  for (int id : UserPlayers(app)) {
    const Value& player = app.players.at(static_cast<std::size_t>(id));
    const double years = num(player.at(PlayerContractYears));
    if (years > 0 && years <= 1) f.expiringPlayers += amount(player.at(PlayerSalary));
  }
  f.contracts = f.expiringPlayers + f.expiringStaff;
  f.revenue =
      (amount(vars.at(gv::TicketRevenue)) + amount(vars.at(gv::PlayoffTicketRevenue)) +
       amount(vars.at(gv::MerchandiseRevenue)) + amount(vars.at(gv::InternationalRevenue))) /
      1000000;
  f.projected = num(vars.at(gv::AvailableFunds)) + f.revenue - f.staff - (f.payroll - f.contracts);
  return f;
}

}  // namespace qx::office::money

namespace qx::office {

void Office::UpdateAllFunds() {
  app.GameVariables[gv::AvailableFunds] = money::Figures(app).projected;
}

}  // namespace qx::office

// The way into the off-season and the yearly ageing of the whole league.
#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "platform/display/catalogue.h"

namespace qx::office {

namespace {

// Adds step to a numeric cell; a cell that holds no number is left as it is.
void addTo(Value& record, int column, double step) {
  Value& cell = record[static_cast<std::size_t>(column)];
  if (cell.isNumber()) cell = cell.num() + step;
}

}  // namespace

void Office::AgePlayersandContracts() {
  // The draft class in Rookies is not aged; contract years may go below 0.
  for (Value& player : app.players.items()) {
    addTo(player, model::PlayerAge, 1);
    addTo(player, model::PlayerContractYears, -1);
  }
  for (Value& coach : app.Coaches.items()) {
    addTo(coach, model::CoachAge, 1);
    addTo(coach, model::CoachContractYears, -1);
  }
}

void Office::StartPreSeason() {
  AgePlayersandContracts();
  app.shell.ClearScreen();
  app.BGImage = display::create("Background1");
  app.stage.add(app.BGImage);
  SetStage(gv::season_stage::Retired);
  OffSeasonHeader();
  app.menu.LoadPreseasonMenu();
  Step("TestRetiredPlayers", [this] { TestRetiredPlayers(); });
  // An empty list passes on by itself, so the off-season may open on a later stage.
  Step("RetiredPlayers", [this] { RetiredPlayers(); });
  // Only now are last season's dead money and the contracts that ran out off the books: the
  // first task screen's menu still shows the payroll the season ended with.
  app.GameVariables[gv::DroppedPlayerSalary] = 0;
  const double user = num(app.GameVariables.at(gv::UserTeamIndex));
  if (user >= 0 && user < static_cast<double>(app.TeamInfo.size()))
    CalculateTeamSal(static_cast<int>(user));
}

}  // namespace qx::office

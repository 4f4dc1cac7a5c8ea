// The way into the off-season until its task sequence is built: the league ages a year, the
// stage becomes "Retired", the user's payroll sheds its dead money and the off-season backdrop,
// task bar and side menu are shown. The retirements and the stage screens come with the front
// office.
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
  // The dead money is paid off and the contracts that ran out leave the payroll. Until the
  // retirement screen replaces this one, the menu below shows the figure of the new off-season.
  app.GameVariables[gv::DroppedPlayerSalary] = 0;
  const double user = num(app.GameVariables.at(gv::UserTeamIndex));
  if (user >= 0 && user < static_cast<double>(app.TeamInfo.size()))
    CalculateTeamSal(static_cast<int>(user));
  app.shell.ClearScreen();
  app.BGImage = display::create("Background1");
  app.stage.add(app.BGImage);
  app.GameVariables[gv::SeasonStage] = gv::season_stage::Retired;
  OffSeasonHeader();
  app.menu.LoadPreseasonMenu();
}

}  // namespace qx::office

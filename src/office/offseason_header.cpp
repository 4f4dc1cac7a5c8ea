// The off-season task bar: the stage the off-season stands at, its task and Next.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"

namespace qx::office {

void Office::OffSeasonHeader() {
  display::ElementPtr bar = display::create("OffSeasonTasks");
  app.FGImage = bar;
  app.stage.add(bar);
  bar->child("Task").setText(app.GameVariables.at(gv::SeasonStage).text());
  // Whose off-season it is: the user's club above the stage.
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  const double team = num(user);
  if (team >= 0 && team == static_cast<int>(team) &&
      static_cast<std::size_t>(team) < app.TeamInfo.size()) {
    const Value& row = app.TeamInfo.at(static_cast<std::size_t>(team));
    bar->child("Team").setText(row.at(model::TeamCity).text() + " " +
                               row.at(model::TeamNickname).text() + "  \u00B7  Off-season");
  }
  bar->child("Next").onPress = [this](const display::PointerEvent&) { FncPreSeasonNext(); };
  bar->child("CurrentTask").onPress = [this](const display::PointerEvent&) { FncCurrentTask(); };
}

}  // namespace qx::office

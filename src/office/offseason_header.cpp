// The off-season task bar: the stage the off-season stands at, its task and Next.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "platform/display/catalogue.h"

namespace qx::office {

void Office::OffSeasonHeader() {
  display::ElementPtr bar = display::create("OffSeasonTasks");
  app.FGImage = bar;
  app.stage.add(bar);
  bar->child("Task").setText(app.GameVariables.at(gv::SeasonStage).text());
  bar->child("Next").onPress = [this](const display::PointerEvent&) { FncPreSeasonNext(); };
  bar->child("CurrentTask").onPress = [this](const display::PointerEvent&) { FncCurrentTask(); };
}

}  // namespace qx::office

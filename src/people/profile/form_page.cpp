// The Form page: one skill's history as a bar graph with its current, first and changed value,
// and the skill's training level with what the whole load does to the player's energy.
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_record.h"
#include "people/profile/player_profile.h"
#include "people/profile/profile_texts.h"
#include "platform/display/catalogue.h"

namespace qx::people::profile {
namespace {

using namespace model;

constexpr double GraphLeft = 500;
constexpr double GraphBaseline = 535;
constexpr double GraphAlpha = 0.7;

// FormStat names a developed history; stored data may hold anything, so it is checked before
// it picks a label or a column.
int formColumn(int formStat) {
  return PlayerDevelopedForms.contains(formStat) ? formStat : PlayerFormInsideShotAttempts;
}

// A level that was never set counts as the normal one, which the next seeding gives him.
double levelOf(const Value& player, int column) {
  const Value& level = player.at(static_cast<std::size_t>(column));
  return level.isUnset() ? PlayerTrainingNormalLevel : num(level);
}

std::string levelWords(double level) {
  if (!(level >= 0 && level <= PlayerTrainingMaxLevel) || level != static_cast<int>(level))
    return "";
  return std::string(PlayerTrainingLevelWords[static_cast<std::size_t>(level)]);
}

}  // namespace

double PlayerProfile::formLevel(const Value& player) const {
  return levelOf(player, formColumn(app.FormStat) + PlayerTrainingFromForm);
}

void PlayerProfile::CalculateFatigueTotal() {
  Value* player = shownPlayer();
  if (!player) return;
  double total = 0;
  for (int column : PlayerTrainingLevels) total += levelOf(*player, column);
  (*player)[PlayerTrainingTotal] = total;
}

void PlayerProfile::UpdateFormDisp() {
  CalculateFatigueTotal();
  app.shell.ClearDisplayArray3();
  Value* record = shownPlayer();
  if (!bioOpen() || !record) return;
  Value& player = *record;
  display::Element& page = bio().child("Form");
  const int column = formColumn(app.FormStat);

  page.child("Stats").setText(
      std::string(PlayerFormLabels[static_cast<std::size_t>(column - PlayerDevelopedForms.first)]));
  page.child("Disp").setText(TrainingLoadText(num(player.at(PlayerTrainingTotal))));
  const double level = formLevel(player);
  page.child("Level").setText(numberText(level));
  page.child("Training").setText(levelWords(level));

  Value& history = player[static_cast<std::size_t>(column)];
  if (history.empty()) {
    // A drafted rookie has no history until the off-season ends: nothing of another player's
    // skill may stay on his page.
    page.child("Bar1").width = 0;
    page.child("Rating").setText("--");
    page.child("Disp1").setText("--");
    page.child("Disp3").setText("--");
    return;
  }
  const std::size_t n = history.size();
  const double last = num(history.at(n - 1));
  const ShownBar now = BarFor(last, 3);
  page.child("Bar1").width = now.width;
  page.child("Rating").setText(now.text);

  display::Element& first = page.child("Disp1");
  first.setText(fixed(num(history.at(0)), 1));
  // The cap lasts: the season end measures the gain from the capped entry.
  if (num(history.at(0)) > 100) history[0] = 100;

  for (std::size_t k = 0; k < n; ++k) AddFormGraph(static_cast<int>(k));

  display::Element& change = page.child("Disp3");
  if (n > 1) {
    const FormChange c = FormChangeText(num(history.at(0)), last);
    change.setText(c.text);
    change.setTextColour(c.colour);
  } else {
    first.setText(fixed(num(history.at(0)), 1));
    change.setText("0.0");
  }
}

void PlayerProfile::AddFormGraph(int k) {
  const Value* player = shownPlayer();
  if (!player) return;
  const Value& history = player->at(static_cast<std::size_t>(formColumn(app.FormStat)));
  const double width = FormBarWidth(history.size(), num(app.GameVariables.at(gv::SeasonLength)));
  const double height = FormBarHeight(num(history.at(static_cast<std::size_t>(k))));
  display::ElementPtr bar = display::create("PlayerBar");
  bar->x = GraphLeft + width * k;
  bar->width = width;
  bar->height = height;
  bar->y = GraphBaseline - height;
  bar->alpha = GraphAlpha;
  app.stage.add(bar);
  app.ArrayDisp3.push_back(bar);
}

void PlayerProfile::FncFormBtn1() {
  const int column = formColumn(app.FormStat);
  app.FormStat = column == PlayerDevelopedForms.last ? PlayerDevelopedForms.first : column + 1;
  UpdateFormDisp();
}

void PlayerProfile::FncFormminus1() {
  const int column = formColumn(app.FormStat);
  app.FormStat = column == PlayerDevelopedForms.first ? PlayerDevelopedForms.last : column - 1;
  UpdateFormDisp();
}

void PlayerProfile::FncFormBtn2() {
  Value* player = shownPlayer();
  if (!player) return;
  if (!(num(player->at(PlayerTrainingTotal)) >= PlayerTrainingLoadLimit)) {
    const double raised = formLevel(*player) + 1;
    (*player)[static_cast<std::size_t>(formColumn(app.FormStat) + PlayerTrainingFromForm)] =
        raised > PlayerTrainingMaxLevel ? PlayerTrainingMaxLevel : raised;
  }
  UpdateFormDisp();
}

void PlayerProfile::FncFormminus() {
  Value* player = shownPlayer();
  if (!player) return;
  const double lowered = formLevel(*player) - 1;
  (*player)[static_cast<std::size_t>(formColumn(app.FormStat) + PlayerTrainingFromForm)] =
      lowered < 0 ? 0 : lowered;
  UpdateFormDisp();
}

}  // namespace qx::people::profile

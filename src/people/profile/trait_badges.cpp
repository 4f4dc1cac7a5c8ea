// The trait badges of the Stats page and the card a held badge shows. At most one card is up,
// in SplashPage4; a release with no card open changes nothing.
#include <algorithm>

#include "app/franchise_app.h"
#include "model/player_record.h"
#include "people/profile/player_profile.h"
#include "people/profile/trait_texts.h"
#include "platform/display/catalogue.h"

namespace qx::people::profile {
namespace {

// The badges stand in one row under the Stats page's TRAITS label.
constexpr double BadgesX = 496;
constexpr double BadgesY = 340;
constexpr double BadgeStep = 45;
constexpr double BadgesRoom = 452;
// The card opens under the badges, never over one: the release must reach the badge held.
constexpr double CardX = 494;
constexpr double CardY = 378;

std::size_t traitIndex(int column) {
  return static_cast<std::size_t>(column - model::PlayerTraits.first);
}

}  // namespace

void PlayerProfile::UpdateTraitDisplay() {
  const Value* player = shownPlayer();
  if (!player) return;
  std::vector<int> active;
  for (int column : model::PlayerTraits)
    if (num(player->at(static_cast<std::size_t>(column))) > 0) active.push_back(column);
  // A long list draws its badges closer together rather than off the card.
  const double step =
      active.size() > 1
          ? std::min(BadgeStep, (BadgesRoom - 40) / static_cast<double>(active.size() - 1))
          : BadgeStep;
  for (std::size_t i = 0; i < active.size(); ++i) {
    const int column = active[i];
    display::ElementPtr badge = display::create("TraitMC");
    display::Element& button = badge->child("Btn");
    button["Ident"] = column;
    button.onPress = [this, column](const display::PointerEvent&) { fncShowTraits(column); };
    button.onRelease = [this](const display::PointerEvent&) { fncCloseTraits(); };
    badge->setGlow(true);
    badge->x = BadgesX + step * static_cast<double>(i);
    badge->y = BadgesY;
    InsertInitials(*badge, column);
    app.stage.add(badge);
    app.ArrayDisp3.push_back(badge);
  }
}

void PlayerProfile::InsertInitials(display::Element& badge, int traitColumn) {
  if (!model::PlayerTraits.contains(traitColumn)) return;
  badge.child("Info").setText(std::string(model::PlayerTraitTable[traitIndex(traitColumn)].badge));
}

void PlayerProfile::fncShowTraits(int traitColumn) {
  if (!model::PlayerTraits.contains(traitColumn)) return;
  app.shell.ClearSplashPage4();
  display::ElementPtr card = display::create("TraitInfoMC");
  card->x = CardX;
  card->y = CardY;
  app.SplashPage4 = card;
  app.stage.add(card);
  const TraitCardTexts& t = TraitCards[traitIndex(traitColumn)];
  card->child("Title").setText(std::string(t.title));
  card->child("Cause").setText(std::string(t.cause));
  card->child("Info").setText(std::string(t.info));
  card->child("Effect").setText(std::string(t.effect));
  card->child("Lasts").setText(std::string(t.lasts));
}

void PlayerProfile::fncCloseTraits() {
  app.shell.ClearSplashPage4();
}

}  // namespace qx::people::profile

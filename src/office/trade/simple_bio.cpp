// The player card of the trade rows: a read-only short profile laid over the trade page, which
// stays as it was beneath, choices and figures included.
#include "app/franchise_app.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "people/people.h"
#include "platform/display/catalogue.h"

namespace qx::office {

void Office::LoadSimpleBio(int player) {
  app.PID = player;
  display::ElementPtr card = display::create("PlayerSimpleBio");
  app.SplashPage3 = card;
  app.stage.add(card);
  card->child("StatsBtn").setGlow(true);
  card->child("Background").onRelease = [this](const display::PointerEvent&) {
    FncRemoveBasicBio();
  };
  UpdateSimpleBioDisplay();
}

void Office::UpdateSimpleBioDisplay() {
  using namespace model;
  display::Element* card = app.SplashPage3.get();
  const double id = num(app.PID);
  if (!card || !app.stage.contains(card) || !(id >= 0) ||
      id >= static_cast<double>(app.players.size()))
    return;
  const Value& player = app.players.at(static_cast<std::size_t>(id));
  card->child("Name").setText(player.at(PlayerFirstName).text() + " " +
                              player.at(PlayerLastName).text());
  card->child("Age").setText(player.at(PlayerAge).text());
  card->child("Height").setText("H." + player.at(PlayerHeight).text() + " W." +
                                player.at(PlayerWeight).text());
  card->child("Position").setText(player.at(PlayerPosition).text());
  card->child("Team").setText(TeamLineText(player, app.TeamInfo).value_or(""));
  card->child("Stats/Injury").setText(InjuryText(player));
  card->child("Contract")
      .setText(ContractLineText(player, app.TeamInfo, ContractTextPlace::Profile));
  // The card shows a rating above 100 as it is, unlike the full profile.
  people::profile::ShowMetersAndRatings(*card, player, false);
  people::profile::ShowSeasonLine(card->child("Stats"), player);
  app.stage.markDirty();
}

void Office::FncRemoveBasicBio() {
  if (app.SplashPage3 && app.stage.contains(app.SplashPage3.get()))
    app.stage.remove(app.SplashPage3.get());
}

}  // namespace qx::office

// Opening, cycling, tab switching and closing of the player profile. Every button acts on
// press; only the backdrop and Close act on release, so a finger that slips off the card closes
// nothing and the lifted finger never lands on the list underneath.
#include <array>
#include <functional>
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_record.h"
#include "people/profile/player_profile.h"
#include "platform/display/catalogue.h"

namespace qx::people::profile {
namespace {

// Position i is the mark of tab i + 1; selectTab relies on this order.
constexpr std::array<const char*, 5> TabMarks = {"StatsBtn", "PerksBtn", "FormBtn", "CareerBtn",
                                                 "ContractBtn"};
constexpr std::array<const char*, 4> TabPages = {"Stats", "Perks", "Form", "Career"};
// Tab 5 has two pages, this one and SignOrDrop; FncBtn5Bio picks between them.
constexpr const char* ContractPage = "ContractPage";
constexpr const char* SignOrDrop = "SignOrDrop";

}  // namespace

display::Element& PlayerProfile::bio() {
  return *app.SplashPage3;
}

// The stage test is what recognises a closed profile, because EndPlayerViewing takes the overlay
// off the stage but leaves SplashPage3 set. The null test has to come first, as the other two
// dereference the pointer.
bool PlayerProfile::bioOpen() const {
  return app.SplashPage3 && app.SplashPage3->symbol == "PlayerBio" &&
         app.stage.contains(app.SplashPage3.get());
}

Value* PlayerProfile::shownPlayer() {
  const double id = num(app.PID);
  // The negated comparison turns away an id that is not a number as well as a negative one. With
  // 450 players, 0 to 449 pass.
  if (!(id >= 0) || id >= static_cast<double>(app.players.size())) return nullptr;
  return &app.players[static_cast<std::size_t>(id)];
}

// The overlay goes into SplashPage3 and onto the stage before anything is filled, because
// UpdatePlayerBioDisplay returns at once unless bioOpen() holds.
void PlayerProfile::ShowPlayerProfile() {
  if (!shownPlayer()) return;
  app.SplashPage3 = display::create("PlayerBio");
  app.stage.add(app.SplashPage3);
  UpdatePlayerBioDisplay();
  for (const char* closer : {"Background", "Close"})
    bio().child(closer).onRelease = [this](const display::PointerEvent&) { EndPlayerViewing(); };
  bio().child("StatsBtn").setGlow(true);
  for (const char* page : {ContractPage, SignOrDrop, "Career", "Form", "Perks"})
    bio().child(page).visible = false;
  app.people.UpdateContractVariables();
  app.people.UpdateContractView();
  app.FormStat = model::PlayerFormInsideShotAttempts;
  wireButtons();
  UpdateTraitDisplay();
}

// Runs once per opening: cycling keeps the same overlay and its handlers, which is why they
// capture no player.
void PlayerProfile::wireButtons() {
  display::Element& page = bio();
  auto on = [&page](const std::string& path, std::function<void()> act) {
    page.child(path).onPress = [act = std::move(act)](const display::PointerEvent&) { act(); };
  };
  on("Form/Btn1", [this] { FncFormBtn1(); });
  on("Form/Btn2", [this] { FncFormBtn2(); });
  on("Form/minus", [this] { FncFormminus(); });
  on("Form/minus1", [this] { FncFormminus1(); });
  People& people = app.people;
  on("SignOrDrop/Resign", [&people] { people.FncResign(); });
  on("SignOrDrop/Drop", [&people] { people.FncDrop(); });
  on("ContractPage/YearsPlus", [&people] { people.FncYearsPlus(); });
  on("ContractPage/YearsMinus", [&people] { people.FncYearsMinus(); });
  on("ContractPage/WagePlus", [&people] { people.FncWagePlus(); });
  on("ContractPage/WageMinus", [&people] { people.FncWageMinus(); });
  on("ContractPage/RolePlus", [&people] { people.FncRolePlus(); });
  on("ContractPage/RoleMinus", [&people] { people.FncRoleMinus(); });
  on("ContractPage/Offer", [&people] { people.FncOffer(); });
  on("Btn1", [this] { FncBtn1Bio(); });
  on("Btn2", [this] { FncBtn2Bio(); });
  on("Btn3", [this] { FncBtn3Bio(); });
  on("Btn4", [this] { FncBtn4Bio(); });
  on("Btn5", [this] { FncBtn5Bio(); });
  for (int k = 0; k < 8; ++k)
    on("Perks/Btn" + std::to_string(k + 1), [this, k] { FncBtnPerks(k); });
  // The cycle buttons belong to the Stats page and are hidden with it, so cycleTo can end by
  // drawing that page's badges.
  on("Stats/CyclePlayersPlus", [this] { fncPlayerCyclePlayersPlus(); });
  on("Stats/CyclePlayersMinus", [this] { fncPlayerCyclePlayersMinus(); });
}

// The badges and the card sit on the stage itself, not inside the overlay, so hiding a page or
// removing the overlay would leave them standing.
void PlayerProfile::clearTabDrawings() {
  app.shell.ClearDisplayArray3();
  app.shell.ClearSplashPage4();
}

void PlayerProfile::cycleTo(long long row) {
  const long long n = static_cast<long long>(app.ArrayDisp1.size());
  if (n == 0 || !bioOpen()) return;
  // The % operator keeps the sign of its left side, so n is added before the second one. With 12
  // rows, -1 becomes 11 and 12 becomes 0.
  row = ((row % n) + n) % n;
  app.TappedRow = static_cast<double>(row);
  // The id comes from the drawn row. It is set before the refresh because UpdatePlayerBioDisplay
  // and UpdateTraitDisplay find the player through PID.
  app.PID = app.ArrayDisp1[static_cast<std::size_t>(row)]->get("Ident");
  app.people.UpdateContractVariables();
  app.FormStat = model::PlayerFormInsideShotAttempts;
  app.people.UpdateContractView();
  UpdatePlayerBioDisplay();
  // UpdateTraitDisplay only adds badges, so the old player's must go first or both sets would
  // show.
  clearTabDrawings();
  UpdateTraitDisplay();
}

// The rows are those of the list as it was drawn: a player released meanwhile keeps his row.
void PlayerProfile::fncPlayerCyclePlayersPlus() {
  cycleTo(app.TappedRow.whole() + 1);
}
void PlayerProfile::fncPlayerCyclePlayersMinus() {
  cycleTo(app.TappedRow.whole() - 1);
}

void PlayerProfile::selectTab(int tab, std::string_view page) {
  for (std::size_t i = 0; i < TabMarks.size(); ++i)
    bio().child(TabMarks[i]).setGlow(static_cast<int>(i) + 1 == tab);
  // For the Contract tab no name here matches, so all four pages are hidden.
  for (const char* p : TabPages) bio().child(p).visible = page == p;
  if (tab != 5) {
    bio().child(ContractPage).visible = false;
    bio().child(SignOrDrop).visible = false;
  } else {
    bio().child(page).visible = true;
  }
}

void PlayerProfile::FncBtn1Bio() {
  if (!bioOpen()) return;
  clearTabDrawings();
  selectTab(1, "Stats");
  UpdateTraitDisplay();
}

// The page needs no filling here: UpdatePlayerBioDisplay has already written the counters.
void PlayerProfile::FncBtn2Bio() {
  if (!bioOpen()) return;
  clearTabDrawings();
  selectTab(2, "Perks");
}

void PlayerProfile::FncBtn3Bio() {
  if (!bioOpen()) return;
  clearTabDrawings();
  UpdateFormDisp();
  selectTab(3, "Form");
}

void PlayerProfile::FncBtn4Bio() {
  if (!bioOpen()) return;
  clearTabDrawings();
  UpdateCareerHighsDisp();
  selectTab(4, "Career");
}

void PlayerProfile::FncBtn5Bio() {
  const Value* player = shownPlayer();
  if (!bioOpen() || !player) return;
  // Another team's player, or the user's own with 0 contract years left, gets ContractPage; only
  // the user's own player with years left gets SignOrDrop.
  const bool ownUnderContract =
      looseEquals(player->at(model::PlayerTeam), app.GameVariables.at(gv::UserTeamIndex)) &&
      num(player->at(model::PlayerContractYears)) > 0;
  clearTabDrawings();
  selectTab(5, ownUnderContract ? SignOrDrop : ContractPage);
}

void PlayerProfile::EndPlayerViewing() {
  clearTabDrawings();
  if (app.SplashPage3 && app.stage.contains(app.SplashPage3.get()))
    app.stage.remove(app.SplashPage3.get());
  // The new touch area takes the place of the one the list was drawn with.
  app.shell.ClearTouchListen();
  app.shell.DisplayPlayerDragListen();
}

}  // namespace qx::people::profile

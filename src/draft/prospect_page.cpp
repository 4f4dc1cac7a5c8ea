// The page of an international prospect over the prospect list: the rookie page's scouting
// report and scouting, and a second tab that invites him to the coming draft. A prospect who
// accepts joins the draft class; while the list is up his entry there and his entry here are
// one player (keepJoinedProspectInStep).
#include <functional>

#include "app/franchise_app.h"
#include "draft/invitation_rules.h"
#include "draft/scouting.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/player_market.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "platform/display/catalogue.h"

namespace qx::draft {

namespace {
// Bar1 draws the scout's persuasion at 3 px a point.
constexpr double kPersuasionBarScale = 3;
}  // namespace

// PID is the position in Prospects, not the record's PlayerID, which changes when he joins the
// class. The negated test also turns away a PID that is not a number.
Value* Draft::shownProspect() {
  const double id = num(app.PID);
  if (!(id >= 0) || id >= static_cast<double>(app.Prospects.size())) return nullptr;
  return &app.Prospects[static_cast<std::size_t>(id)];
}

// SplashPage3 holds the rookie page too, and can still point to a page that has left the stage, so
// both the symbol and the stage are checked.
bool Draft::prospectBioOpen() const {
  return app.SplashPage3 && app.SplashPage3->symbol == "ProspectBio" &&
         app.stage.contains(app.SplashPage3.get());
}

void Draft::DisplayProspects(int row, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= app.Prospects.size()) return;
  layRookieRow(row, app.Prospects.at(static_cast<std::size_t>(index)), "Unknown");
}

// The page goes on the stage before it is filled, because UpdateProspectsBioDisplay and the tab
// switch do nothing while prospectBioOpen is false.
void Draft::ShowProspectsProfile() {
  if (!shownProspect()) return;
  app.SplashPage3 = display::create("ProspectBio");
  app.stage.add(app.SplashPage3);
  UpdateProspectsBioDisplay();
  display::Element& page = *app.SplashPage3;
  page.child("Background").onRelease = [this](const display::PointerEvent&) {
    app.people.EndCoachViewing();
  };
  FncProspectBtn1Bio();
  // The helper's reference to the page is used only during this call; each handler owns its moved
  // action, which captures just the Draft object.
  auto on = [&page](const char* path, std::function<void()> act) {
    page.child(path).onPress = [act = std::move(act)](const display::PointerEvent&) { act(); };
  };
  on("Stats/Offer", [this] { ScoutProspectsMore(); });
  on("ContractPage/Offer", [this] { FncJoinDraft(); });
  on("Btn1", [this] { FncProspectBtn1Bio(); });
  on("Btn5", [this] { FncProspectBtn5Bio(); });
  on("Stats/CyclePlayersPlus", [this] { fncProspectsCyclePlayersPlus(); });
  on("Stats/CyclePlayersMinus", [this] { fncProspectsCyclePlayersMinus(); });
}

// Fills the page again from the record PID names, so it runs after opening, scouting, an
// invitation's answer and a cycle step.
void Draft::UpdateProspectsBioDisplay() {
  using namespace model;
  Value* record = shownProspect();
  if (!record || !prospectBioOpen()) return;
  const Value& prospect = *record;
  display::Element& page = *app.SplashPage3;

  // A prospect who joined the class has nothing left to be invited to.
  const bool joined = num(prospect.at(PlayerJoinedDraft)) == 1;
  page.child("ContractBtn").visible = !joined;
  page.child("Btn5").visible = !joined;
  if (joined) page.child("ContractPage").visible = false;

  display::Element& invitation = page.child("ContractPage");
  const Value* scout = userScout();
  // With the scout's post vacant the page still opens and shows a persuasion of 0.
  const double persuasion = scout ? num(scout->at(CoachPersuasion)) : 0;
  invitation.child("Bar1").width = ShownCapped(persuasion) * kPersuasionBarScale;
  invitation.child("Persuasion").setText(numberText(roundHalfUp(persuasion)));
  invitation.child("Time").setText(app.GameVariables.at(gv::ScoutHours).text());
  invitation.child("Adds").setText(app.GameVariables.at(gv::ProspectDraftAdds).text());

  // His relations stand in the Morale bar, his second energy in the Fatigue bar.
  fillScoutedPage(page, prospect, PlayerFatigue2);
  page.child("Height").setText("H: " + prospect.at(PlayerHeight).text() +
                               "    W: " + prospect.at(PlayerWeight).text() + "lbs");
  showScoutingButton(page.child("Stats"));
  // The potential's grade is written only once scouting has revealed its flag.
  if (ScoutFlagRevealed(prospect, PlayerScoutedPotential)) ShowProspectsPotential();
  page.touch();
}

void Draft::ShowProspectsPotential() {
  Value* prospect = shownProspect();
  if (!prospect || !prospectBioOpen()) return;
  app.SplashPage3->child("Stats/Potential")
      .setText(std::string(model::PotentialGrade(num(prospect->at(model::PlayerPotential)))));
}

// When scoutAction reports that nothing was done, neither the class entry nor the page is touched.
// Otherwise the changed record is copied to the class first if he has joined.
void Draft::ScoutProspectsMore() {
  Value* prospect = shownProspect();
  if (!prospect || !scoutAction(*prospect)) return;
  showScoutHours();
  keepJoinedProspectInStep(static_cast<std::size_t>(app.PID.whole()));
  UpdateProspectsBioDisplay();
}

// Makes one try at the invitation. Both answers change the prospect's relations and end in a full
// refresh of the page.
void Draft::FncJoinDraft() {
  using namespace model;
  Value* record = shownProspect();
  const Value* scout = userScout();
  if (!record || !scout) return;
  Value& prospect = *record;
  Value& vars = app.GameVariables;
  // No hour or no place left: the page shows both, and the button does nothing.
  if (!InvitationPossible(num(vars.at(gv::ScoutHours)), num(vars.at(gv::ProspectDraftAdds))))
    return;
  // The hour is paid before the answer is drawn, so a rejection costs it too.
  vars[gv::ScoutHours] = num(vars.at(gv::ScoutHours)) - 1;
  showScoutHours();

  const std::size_t index = static_cast<std::size_t>(app.PID.whole());
  // With a persuasion of 40, a draw of 0.39 is accepted and one of 0.40 is rejected.
  if (InvitationAccepted(num(scout->at(CoachPersuasion)), app.random.next())) {
    vars[gv::ProspectDraftAdds] = num(vars.at(gv::ProspectDraftAdds)) + 1;
    // The size before the push is the index his copy will get, and it becomes his PlayerID as
    // well: in a class of 70 he is record 70.
    const std::size_t classIndex = app.Rookies.size();
    prospect[PlayerID] = static_cast<double>(classIndex);
    app.Rookies.push(prospect);
    // Prospects skipped by the growth get -1, meaning not joined: a first acceptance at index 3
    // leaves -1 in entries 0 to 2.
    if (joinedClassIndex_.size() <= index) joinedClassIndex_.resize(index + 1, -1);
    joinedClassIndex_[index] = static_cast<long long>(classIndex);
    prospect[PlayerJoinedDraft] = 1;
    // Relations use a second draw, separate from the one that decided the answer: 60 with a draw
    // of 0.5 becomes 72.5.
    prospect[PlayerMorale] =
        RelationsAfterAcceptance(num(prospect.at(PlayerMorale)), app.random.next());
    // The pushed copy was made before the joined flag and the new relations were set. Without this
    // second write the class entry would lack both, and CarryJoinedProspects, which looks for the
    // flag, would pass him over.
    keepJoinedProspectInStep(index);
    app.shell.AddAlertPage("Offer Accepted",
                           "This player has been added to the Rookie list for the upcoming Draft. "
                           "Your relations with this player have increased");
    // The refresh below hides the invitation of a joined prospect but does not bring Stats back,
    // so the scouting tab is opened here.
    FncProspectBtn1Bio();
  } else {
    // A rejection takes far less than an acceptance gives: 60 with a draw of 0.5 becomes 57.5. The
    // place in the draft stays free and the prospect can be asked again.
    prospect[PlayerMorale] =
        RelationsAfterRejection(num(prospect.at(PlayerMorale)), app.random.next());
    app.shell.AddAlertPage("Offer Rejected",
                           "This player has rejected your offer to join the Draft. Relations have "
                           "slightly decreased.");
  }
  UpdateProspectsBioDisplay();
}

// Shows exactly one of the two panels and lights its tab. Only visibility and glow change, so the
// texts remain as the last refresh left them.
void Draft::showProspectTab(bool invitation) {
  if (!prospectBioOpen()) return;
  display::Element& page = *app.SplashPage3;
  for (const char* tab : {"StatsBtn", "ContractBtn"}) page.child(tab).look.glowColour = 0xFFFFFFFF;
  page.child("StatsBtn").setGlow(!invitation);
  page.child("ContractBtn").setGlow(invitation);
  page.child("ContractPage").visible = invitation;
  page.child("Stats").visible = !invitation;
  page.touch();
}

void Draft::FncProspectBtn1Bio() {
  showProspectTab(false);
}
void Draft::FncProspectBtn5Bio() {
  showProspectTab(true);
}

// The step counts from the tapped row of the list. The page is refilled in place rather than
// created again, so its handlers stay attached and serve the new prospect through PID.
void Draft::fncProspectsCyclePlayersPlus() {
  if (prospectBioOpen() && moveToRow(app.TappedRow.whole() + 1)) UpdateProspectsBioDisplay();
}
void Draft::fncProspectsCyclePlayersMinus() {
  if (prospectBioOpen() && moveToRow(app.TappedRow.whole() - 1)) UpdateProspectsBioDisplay();
}

}  // namespace qx::draft

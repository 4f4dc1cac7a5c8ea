// The coach profile over the staff screen or the hire list: the Stats tab with the meters and
// the fourteen abilities, the Contract tab's page and its steppers, and the closing of every
// profile that closes through EndCoachViewing.
#include <algorithm>
#include <array>
#include <functional>

#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "people/contract/contract_shared.h"
#include "people/staff/staff.h"
#include "people/staff/staff_texts.h"
#include "platform/display/catalogue.h"

namespace qx::people {
namespace {

// The abilities fill bars that carry the names of player ratings; the art names the ability.
struct AbilityBar {
  int column;
  std::string_view bar;
  std::string_view text;
};
constexpr std::array<AbilityBar, 14> kAbilityBars = {{
    {model::CoachShotSelection, "ShootingTendency", "ShootingTendencyDisp"},
    {model::CoachBallMovement, "InsideAttempts", "InsideAttemptsDisp"},
    {model::CoachRebounding, "LongRangeAttempts", "LongRangeAttemptsDisp"},
    {model::CoachDefence, "InsideAccuracy", "InsideAccuracyDisp"},
    {model::CoachStructure, "OutsideAccuracy", "OutsideAccuracyDisp"},
    {model::CoachDevelopShooting, "Rebounding", "ReboundingDisp"},
    {model::CoachDevelopBallMovement, "Passing", "PassingDisp"},
    {model::CoachDevelopRebounding, "Steals", "StealsDisp"},
    {model::CoachDevelopDefence, "Blocks", "BlocksDisp"},
    {model::CoachDevelopFitness, "Stamina", "StaminaDisp"},
    {model::CoachFindTalent, "Defence", "DefenceDisp"},
    {model::CoachFindPotential, "FastBreak", "FastBreakDisp"},
    {model::CoachPersuasion, "BallSecurity", "BallSecurityDisp"},
    {model::CoachDedication, "Flashiness", "FlashinessDisp"},
}};

// The five meters, 2 px a point; the Fatigue meter shows the authority.
struct Meter {
  int column;
  std::string_view bar;
  std::string_view text;
};
constexpr std::array<Meter, 5> kMeters = {{
    {model::CoachValue, "Value", "ValueDisp"},
    {model::CoachMorale, "Morale", "MoraleDisp"},
    {model::CoachAuthority, "Fatigue", "FatigueDisp"},
    {model::CoachExpectation, "Expectation", "ExpectationDisp"},
    {model::CoachPersonality, "Personality", "PersonalityDisp"},
}};

// A bar of px a point, full at 100 points. A value below 0 (a new coach's expectation can be)
// draws no bar; the text still shows it.
void showBar(display::Element& page, std::string_view bar, std::string_view text, double value,
             double px) {
  page.child(bar).width = value > 0 ? px * std::min(value, 100.0) : 0;
  page.child(text).setText(numberText(roundHalfUp(value)));
}

// The contract page's role table, Head Coach first.
std::size_t roleIndex(const Value& role) {
  for (std::size_t k = 0; k < gv::CoachOfferRoles.size(); ++k)
    if (model::holdsText(role, gv::CoachOfferRoles[k].role)) return k;
  return 1;
}

}  // namespace

Value* Staff::openCoach() {
  const double id = num(app.PID);
  if (!(id >= 0) || id != static_cast<double>(app.PID.whole())) return nullptr;
  if (static_cast<std::size_t>(id) >= app.Coaches.size()) return nullptr;
  Value& coach = app.Coaches[static_cast<std::size_t>(id)];
  return coach.isList() ? &coach : nullptr;
}

bool Staff::onUserTeam(const Value& coach) {
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  return !isUnset(user) && num(coach.at(model::CoachTeam)) == num(user);
}

bool Staff::resigning(const Value& coach) {
  return onUserTeam(coach) && num(coach.at(model::CoachContractYears)) >= 1;
}

void Staff::ShowCoachProfile() {
  Value* coach = openCoach();
  if (!coach) return;
  display::ElementPtr page = display::create("CoachBio");
  app.SplashPage3 = page;
  app.stage.add(page);
  UpdateCoachBioDisplay();
  page->child("StatsBtn").setGlow(true);
  page->child("ContractPage").visible = false;
  page->child("SignOrDrop").visible = false;

  Value& vars = app.GameVariables;
  vars[gv::OfferYears] = 3;
  // Stored afresh and unbounded: abilities all 100 give 104. The Stats tab shows the value
  // stored before until its next refresh.
  (*coach)[model::CoachValue] = model::CoachValueFor(*coach);
  const double asking =
      model::StaffWage(num(coach->at(model::CoachValue)), model::AskingWageOffset);
  vars[gv::OfferWage] = asking;
  vars[gv::AskingWage] = asking;
  contract::SetOfferRole(vars, gv::CoachOfferRoles[1]);
  vars[gv::OfferOption] = gv::OfferOptionNone;
  vars[gv::OfferOptionWeight] = 0;
  CoachUpdateContractView();
  wireCoachBio();
}

void Staff::wireCoachBio() {
  display::Element& page = *app.SplashPage3;
  auto on = [&page](std::string_view name, std::function<void()> act) {
    page.child(name).onPress = [act = std::move(act)](const display::PointerEvent&) { act(); };
  };
  on("ContractPage/YearsPlus", [this] { FncCoachYearsPlus(); });
  on("ContractPage/YearsMinus", [this] { FncCoachYearsMinus(); });
  on("ContractPage/WagePlus", [this] { FncCoachWagePlus(); });
  on("ContractPage/WageMinus", [this] { FncCoachWageMinus(); });
  on("ContractPage/RolePlus", [this] { FncCoachRolePlus(); });
  on("ContractPage/RoleMinus", [this] { FncCoachRoleMinus(); });
  on("ContractPage/Offer", [this] { FncCoachOffer(); });
  on("SignOrDrop/Resign", [this] { FncCoachResign(); });
  on("SignOrDrop/Drop", [this] { FncCoachDrop(); });
  on("Btn1", [this] { FncCoachBtn1Bio(); });
  on("Btn5", [this] { FncCoachBtn5Bio(); });
  page.child("Background").onRelease = [this](const display::PointerEvent&) { EndCoachViewing(); };
}

void Staff::UpdateCoachBioDisplay() {
  using namespace model;
  const Value* coach = openCoach();
  if (!coach || !app.SplashPage3) return;
  display::Element& page = *app.SplashPage3;
  page.child("Name").setText(coach->at(CoachFirstName).text() + " " +
                             coach->at(CoachLastName).text());
  page.child("Age").setText(coach->at(CoachAge).text());
  page.child("Position").setText(coach->at(CoachPosition).text());
  page.child("Team").setText(staff::ProfileTeam(*coach, app.TeamInfo));
  for (const Meter& m : kMeters)
    showBar(page, m.bar, m.text, num(coach->at(static_cast<std::size_t>(m.column))), 2);
  page.child("Contract").setText(staff::ProfileContract(*coach));
  for (const AbilityBar& a : kAbilityBars)
    showBar(page, a.bar, a.text, num(coach->at(static_cast<std::size_t>(a.column))), 3);
  page.touch();
}

void Staff::CoachUpdateContractView() {
  using namespace model;
  const Value* coach = openCoach();
  if (!coach || !app.SplashPage3) return;
  Value& vars = app.GameVariables;
  const double years = num(vars.at(gv::OfferYears));
  const double wage = num(vars.at(gv::OfferWage));
  const double funds = num(vars.at(gv::AvailableFunds));
  const double salary = num(coach->at(CoachSalary));
  // Coach wages stay outside the payroll: only the funds are tested.
  const bool cannotPay = resigning(*coach) ? wage - salary > funds : wage > funds;
  const double morale = num(coach->at(CoachMorale));
  const double ratio = wage / num(vars.at(gv::AskingWage));
  // Unlike a player, a coach gains interest with every extra year.
  vars[gv::OfferInterest] =
      (morale / 20 * years +
       (morale + num(vars.at(gv::OfferRoleWeight)) + num(vars.at(gv::OfferOptionWeight))) / 2) *
      (ratio * ratio);
  contract::ShowContractPage(app.SplashPage3->child("ContractPage"), vars, morale, cannotPay);
}

void Staff::FncCoachYearsPlus() {
  contract::StepOfferYears(app.GameVariables, +1);
  CoachUpdateContractView();
}
void Staff::FncCoachYearsMinus() {
  contract::StepOfferYears(app.GameVariables, -1);
  CoachUpdateContractView();
}
void Staff::FncCoachWagePlus() {
  contract::StepOfferWage(app.GameVariables, +1);
  CoachUpdateContractView();
}
void Staff::FncCoachWageMinus() {
  contract::StepOfferWage(app.GameVariables, -1);
  CoachUpdateContractView();
}

// RolePlus: Head Coach, Scout, Assistant Coach, Head Coach; RoleMinus the other way round.
void Staff::FncCoachRolePlus() {
  const std::size_t n = gv::CoachOfferRoles.size();
  contract::SetOfferRole(
      app.GameVariables,
      gv::CoachOfferRoles[(roleIndex(app.GameVariables.at(gv::OfferRole)) + n - 1) % n]);
  CoachUpdateContractView();
}
void Staff::FncCoachRoleMinus() {
  const std::size_t n = gv::CoachOfferRoles.size();
  contract::SetOfferRole(
      app.GameVariables,
      gv::CoachOfferRoles[(roleIndex(app.GameVariables.at(gv::OfferRole)) + 1) % n]);
  CoachUpdateContractView();
}

void Staff::FncCoachBtn1Bio() {
  if (!app.SplashPage3) return;
  display::Element& page = *app.SplashPage3;
  page.child("StatsBtn").setGlow(true);
  page.child("ContractBtn").setGlow(false);
  page.child("SignOrDrop").visible = false;
  page.child("ContractPage").visible = false;
}

void Staff::FncCoachBtn5Bio() {
  const Value* coach = openCoach();
  if (!coach || !app.SplashPage3) return;
  display::Element& page = *app.SplashPage3;
  page.child("ContractBtn").setGlow(true);
  page.child("StatsBtn").setGlow(false);
  const bool underContract = onUserTeam(*coach) && num(coach->at(model::CoachContractYears)) > 0;
  page.child(underContract ? "SignOrDrop" : "ContractPage").visible = true;
}

void Staff::EndCoachViewing() {
  namespace mode = gv::screen_mode;
  const Value& screen = app.GameVariables.at(gv::ScreenMode);
  if (model::holdsText(screen, mode::Unemployed)) {
    ViewUnemployedList();
  } else if (model::holdsText(screen, mode::Staff)) {
    ViewCoaches();
  } else if (model::holdsText(screen, mode::Prospects) ||
             model::holdsText(screen, mode::Scouting) || model::holdsText(screen, mode::TheDraft) ||
             model::holdsText(screen, mode::InSeasonScouting)) {
    // The list under the profile was not redrawn: it only needs its touch area again, the
    // prospect list's with the bounds that keep its last rows above the scouting panel.
    if (app.SplashPage3 && app.stage.contains(app.SplashPage3.get()))
      app.stage.remove(app.SplashPage3.get());
    if (model::holdsText(screen, mode::Prospects))
      app.shell.DisplayPlayerDragListenScout();
    else
      app.shell.DisplayPlayerDragListen();
    // Over the market's lists the market panel stays in front, so its tabs still answer.
    if (app.SplashPage2 && app.stage.contains(app.SplashPage2.get()))
      app.stage.add(app.SplashPage2);
  }
}

}  // namespace qx::people

// The coach's Contract tab: an offer hires a coach into one of the user's three posts, moves
// one of the user's coaches to another post or re-signs him; Drop fires him. Coaches sign at
// once in every stage; their wages come out of the funds and stay off the payroll.
#include <algorithm>

#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"
#include "people/contract/contract_shared.h"
#include "people/staff/staff.h"
#include "people/staff/staff_texts.h"

namespace qx::people {
namespace {

// The accept draw: the coach signs when the interest beats 60 + R(31), in every stage.
constexpr double kAcceptBase = 60;
constexpr int kAcceptDraw = 31;
constexpr int kRejectMoraleDraw = 20;
constexpr int kFiredMoraleDraw = 35;

double lowered(double morale, int by) {
  return std::max(morale - by, 0.0);
}

}  // namespace

void Staff::vacateUserPostsOf(double ident) {
  Value* team = userTeam();
  if (!team) return;
  for (int post : model::TeamStaffPosts)
    if (num(team->at(static_cast<std::size_t>(post))) == ident) (*team)[post] = -1;
}

void Staff::FncCoachOffer() {
  using namespace model;
  Value* coach = openCoach();
  Value* team = userTeam();
  if (!coach || !team) return;
  Value& vars = app.GameVariables;
  const Value role = vars.at(gv::OfferRole);
  const std::optional<std::string_view> code = PositionForRole(role);
  if (!code) return;
  const int post = *StaffSlotForPosition(Value(*code));
  // The profile's record: PID is his index, and so his CoachIdent.
  const double ident = num(app.PID);

  // 1. A post held by another coach ends the offer before anything is drawn.
  const double holder = num(team->at(static_cast<std::size_t>(post)));
  if (holder >= 0 && holder != ident) {
    app.shell.AddAlertPage(staff::PositionFilledTitle, staff::PositionFilledText(role));
    return;
  }

  // 2. The draw; the money is checked only after it.
  const bool accepted = num(vars.at(gv::OfferInterest)) > kAcceptBase + app.random.R(kAcceptDraw);
  if (!accepted) {
    (*coach)[CoachMorale] = lowered(num(coach->at(CoachMorale)), app.random.R(kRejectMoraleDraw));
    app.shell.AddAlertPage(
        staff::RejectedTitle,
        contract::ContractRejectedText(coach->at(CoachFirstName), coach->at(CoachLastName)));
    UpdateCoachBioDisplay();
    CoachUpdateContractView();
    return;
  }

  // 3. The money: a re-signing pays the raise and may not lower the wage; any other signing
  // pays the full wage.
  const double wage = num(vars.at(gv::OfferWage));
  const double years = num(vars.at(gv::OfferYears));
  const double funds = num(vars.at(gv::AvailableFunds));
  const double salary = num(coach->at(CoachSalary));
  const bool resign = resigning(*coach);
  if (resign ? wage - salary > funds : wage > funds) {
    app.shell.AddAlertPage(staff::NeedFundsTitle, staff::NeedFundsText);
    return;
  }
  if (resign && wage < salary) {
    app.shell.AddAlertPage(staff::BetterContractTitle, staff::BetterContractText);
    return;
  }

  const int user = static_cast<int>(num(vars.at(gv::UserTeamIndex)));
  if (!onUserTeam(*coach)) {
    // 4. No computer team keeps him: every other club's post that names him is emptied, also
    // the post of an old club that re-offered him before another club picked him.
    VacateOtherStaffPosts(app.TeamInfo, static_cast<int>(ident), user, post);
    // 5. He joins the user's staff from the pool.
    idListRemove(app.Unemployed, static_cast<int>(ident));
    (*coach)[CoachTeam] = user;
  } else if (!holdsText(coach->at(CoachPosition), *code)) {
    // 5. One of the user's coaches moves: the post he held falls vacant.
    vacateUserPostsOf(ident);
  }
  (*coach)[CoachPosition] = *code;
  (*team)[static_cast<std::size_t>(post)] = ident;

  // 6. This season's wage is paid now; later seasons at the season's settlement.
  vars[gv::AvailableFunds] = funds - (resign ? wage - salary : wage);
  // 7. The contract.
  (*coach)[CoachSalary] = wage;
  (*coach)[CoachContractYears] = years;
  (*coach)[CoachMorale] = std::min(num(vars.at(gv::OfferInterest)), 100.0);
  (*coach)[CoachOfferTeam] = CoachNoOffer;

  // 8. The tab shows him under contract.
  if (app.SplashPage3) {
    app.SplashPage3->child("ContractPage").visible = false;
    app.SplashPage3->child("SignOrDrop").visible = true;
  }
  app.shell.AddAlertPage(staff::AcceptedTitle, staff::AcceptedText(*coach, role, wage, years));
  UpdateCoachBioDisplay();
  CoachUpdateContractView();
}

void Staff::FncCoachResign() {
  Value& vars = app.GameVariables;
  contract::SetOfferRole(vars, gv::CoachOfferRoles[0]);
  if (app.SplashPage3) {
    app.SplashPage3->child("SignOrDrop").visible = false;
    app.SplashPage3->child("ContractPage").visible = true;
  }
  CoachUpdateContractView();
}

void Staff::FncCoachDrop() {
  using namespace model;
  Value* coach = openCoach();
  if (!coach || !onUserTeam(*coach)) return;
  Value& vars = app.GameVariables;
  contract::SetOfferRole(vars, gv::CoachOfferRoles[0]);
  if (app.SplashPage3) app.SplashPage3->child("SignOrDrop").visible = false;
  const std::string text = contract::DroppedText(
      coach->at(CoachFirstName), coach->at(CoachLastName), num(coach->at(CoachSalary)));

  (*coach)[CoachTeam] = CoachUnemployed;
  (*coach)[CoachContractYears] = 0;
  (*coach)[CoachMorale] = lowered(num(coach->at(CoachMorale)), app.random.R(kFiredMoraleDraw));
  // He keeps his code and his last salary; nothing is refunded and nothing stays owed.
  const double ident = num(app.PID);
  idListAdd(app.Unemployed, static_cast<int>(ident));
  vacateUserPostsOf(ident);

  UpdateCoachBioDisplay();
  CoachUpdateContractView();
  app.shell.AddAlertPage(staff::FiredTitle, text);
  if (app.SplashPage3) app.SplashPage3->child("ContractPage").visible = true;
}

}  // namespace qx::people

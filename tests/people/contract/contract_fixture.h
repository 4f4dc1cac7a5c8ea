// The hub of a new game with one of the league's clubs, and helpers that open a player's
// Contract tab from the roster list (or a free agent's, as the free-agent list opens it), give
// him round figures, set the money and script the draws the offer will make.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "model/team_record.h"
#include "people/profile/profile_fixture.h"

namespace qx::contracttest {

using namespace model;

// The real that makes R(n) give j.
inline double drawOf(int j, int n) {
  return (j + 0.5) / n;
}

class ContractTest : public profiletest::ProfileTest {
 protected:
  ContractTest() {
    var(gv::AvailableFunds) = 20;
    team()[TeamSalary] = 50;  // cap room 12.5
  }

  Value& var(int slot) { return app.GameVariables[static_cast<std::size_t>(slot)]; }
  Value& team() { return app.TeamInfo[static_cast<std::size_t>(userTeam())]; }
  void stage(std::string_view s) { var(gv::SeasonStage) = s; }
  double funds() { return num(var(gv::AvailableFunds)); }
  double pending() { return num(var(gv::PendingOfferTotal)); }

  // Round figures: a 25-year-old (the years leave his interest alone) of value 70, who asks
  // 8.33, with the salary, years, morale and desire given.
  Value& shape(int id, double salary, double years, double morale, double desire) {
    Value& p = player(id);
    p[PlayerFirstName] = "Marcus";
    p[PlayerLastName] = "Hale";
    p[PlayerAge] = 25;
    p[PlayerValue] = 70;
    p[PlayerSalary] = salary;
    p[PlayerContractYears] = years;
    p[PlayerMorale] = morale;
    p[PlayerDesire] = desire;
    p[PlayerOfferTeam] = -1;
    return p;
  }
  // The user's player on hub row k, on his Contract tab.
  int openOwn(int k = 0) {
    openRow(k);
    game.tap("PlayerBio/Btn5");
    return rowPlayer(k);
  }
  // A free agent's profile on its Contract tab, as his row of a list opens it.
  void openFree(int id, int row = 0) {
    openPlayer(id, row);
    game.tap("PlayerBio/Btn5");
  }
  void tapPage(const std::string& button) { game.tap("PlayerBio/ContractPage/" + button); }
  // The wage on the dialog, refreshed as a stepper would.
  void wage(double w) {
    var(gv::OfferWage) = w;
    app.people.UpdateContractView();
  }
  double interest() { return num(var(gv::OfferInterest)); }
  // The interest FncOffer reads, as the page left it.
  void interest(double v) { var(gv::OfferInterest) = v; }
  void offer(std::initializer_list<double> draws = {}) {
    app.random.script(draws);
    tapPage("Offer");
  }
  std::string alertTitle() { return game.textOf("SplashAlert/Title"); }
  std::string alertText() { return game.textOf("SplashAlert/Alert"); }
  bool alertShown() {
    display::Element* done = game.find("SplashAlert/Done");
    return done && done->onStage();
  }
  void closeAlert() {
    if (alertShown()) game.tap("SplashAlert/Done");
  }
  double meter(int id, int column) { return num(player(id).at(static_cast<std::size_t>(column))); }
};

}  // namespace qx::contracttest

// The first stages of an off-season on a quiet league: club 4's default league in which nobody
// draws unless a test wakes him. Every player and coach is out of the league, every roster, the
// free agents and the coach pool are empty, and every computer club's three posts name a coach
// outside the records, so no post is vacant and nobody is signed.
#pragma once
#include <initializer_list>
#include <string>

#include "model/coach_record.h"
#include "office/offseason_fixture.h"

namespace qx::offseasontest {

// A post held by nobody the records know: neither vacant nor anyone's.
inline constexpr int kHeldPost = 100000;

class FirstStagesTest : public OffSeasonTest {
 protected:
  FirstStagesTest() {
    for (Value& p : app().players.items()) p[model::PlayerTeam] = model::PlayerOutOfLeague;
    for (Value& c : app().Coaches.items()) {
      c[model::CoachTeam] = model::CoachRetiredEarlier;
      c[model::CoachContractYears] = 3;
    }
    for (Value& r : app().Roster.items()) r = Value::emptyList();
    app().FreeAgents = Value::emptyList();
    app().Unemployed = Value::emptyList();
    for (Value& t : app().TeamInfo.items())
      for (int post : model::TeamStaffPosts) t[post] = kHeldPost;
  }

  // R(n) gives `whole` from a scripted real.
  static double draw(int whole, int n) { return (whole + 0.5) / n; }
  void script(std::initializer_list<double> reals) { app().random.script(reals); }
  std::size_t scriptedLeft() { return app().random.scriptedLeft(); }

  Value& coach(int id) { return app().Coaches[static_cast<std::size_t>(id)]; }
  Value& team(int t) { return app().TeamInfo[static_cast<std::size_t>(t)]; }
  double post(int t, int column) { return num(team(t).at(static_cast<std::size_t>(column))); }

  // A player of club `club` (-1: a free agent) with his age, value and contract years.
  void wake(int id, int club, double age, double value = 50, double years = 2) {
    Value& p = player(id);
    p[model::PlayerTeam] = club;
    p[model::PlayerAge] = age;
    p[model::PlayerValue] = value;
    p[model::PlayerContractYears] = years;
    if (club >= 0)
      model::rosterAdd(roster(club), id);
    else
      model::idListAdd(app().FreeAgents, id);
  }
  // A coach with his team (-1: in the pool), age, value, years and offer team.
  void hire(int id, int club, std::string_view position, double value = 60, double years = 2,
            int offer = model::CoachNoOffer, double age = 40) {
    Value& c = coach(id);
    c[model::CoachTeam] = club;
    c[model::CoachPosition] = position;
    c[model::CoachValue] = value;
    c[model::CoachContractYears] = years;
    c[model::CoachOfferTeam] = offer;
    c[model::CoachAge] = age;
    if (club < 0) model::idListAdd(app().Unemployed, id);
    if (club >= 0) {
      if (auto slot = model::StaffSlotForPosition(Value(position))) team(club)[*slot] = id;
    }
  }
  int countOnStage(std::string_view symbol) {
    int n = 0;
    for (const auto& e : app().stage.root().children()) n += e->symbol == symbol;
    return n;
  }
  bool inPool(int id) { return model::rosterContains(app().Unemployed, id); }
};

}  // namespace qx::offseasontest

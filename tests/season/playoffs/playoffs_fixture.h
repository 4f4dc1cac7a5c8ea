// The league at the end of a regular season on the default teams: every club has played, the
// records falling down each conference's list, user's team 4.
#pragma once
#include <gtest/gtest.h>

#include "model/league_lists.h"
#include "model/team_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::playofftest {

inline constexpr int kUser = 4;

class Playoffs : public menutest::MenuTest {
 protected:
  void SetUp() override {
    hubState(kUser, 1, 30);
    for (const auto& conference : {model::EastConferenceTeams, model::WestConferenceTeams})
      for (int k = 0; k < static_cast<int>(conference.size()); ++k)
        record(conference[static_cast<std::size_t>(k)], 60 - k, 20 + k);
  }

  Value& team(int t) { return app().TeamInfo[static_cast<std::size_t>(t)]; }
  void record(int t, int wins, int losses) {
    team(t)[model::TeamWins] = wins;
    team(t)[model::TeamLosses] = losses;
  }
  // The team with seed k (1-8) of a conference once the field is seeded.
  int east(int seed) { return id(app().EastPlayoffs, seed - 1); }
  int west(int seed) { return id(app().WestPlayoffs, seed - 1); }
  static int id(const Value& list, int slot) {
    return static_cast<int>(list.at(static_cast<std::size_t>(slot)).num());
  }
  void wins(int t, int column, int n) { team(t)[static_cast<std::size_t>(column)] = n; }
  std::pair<int, int> row(int r) {
    const Value& row = app().Schedule.at(static_cast<std::size_t>(r));
    return {static_cast<int>(row.at(0).num()), static_cast<int>(row.at(1).num())};
  }
  double pointer() { return var(gv::NextGameIndex).num(); }
  void setPointer(double p) { app().GameVariables[gv::NextGameIndex] = p; }
  store::MemoryStore& liveStore() { return static_cast<store::MemoryStore&>(app().QX27()); }
  std::string state() { return app().playoffsStarted.text(); }
  void seed() { app().season.FncPlayoffScheduleBuilder(); }
};

}  // namespace qx::playofftest

// A match day on the default league: the hub state of a new game with the user's team 4, a
// match of two chosen teams with the lineups copied from their rosters, and the match screen
// when a test needs it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "model/schedule.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "ui/menu/menu_fixture.h"

namespace qx::daytest {

inline constexpr int kUser = 4;

class MatchDay : public menutest::MenuTest {
 protected:
  void SetUp() override {
    hubState(kUser, 1, 30);
    model::ScheduleCreate(app(), app().random);
  }

  // The match screen as the foreground layer, as Game opens it.
  void openMatchScreen() {
    app().shell.ClearScreen();
    display::ElementPtr screen = display::create("InGameStats");
    app().FGImage = screen;
    app().stage.add(screen);
  }
  // Sets up a match of home against away as the set-up does, without the attendance.
  void match(int home, int away) {
    app().todaysGames = Value{home, away};
    app().Home = app().Roster.at(home);
    app().Away = app().Roster.at(away);
    app().DisplayBoxScores = &app().Home;
  }
  // Taps a button when it is shown and lets the run settle; false when it is not shown.
  bool pressShown(const char* path) {
    if (!shown(path)) return false;
    tap(path);
    game->runUntilIdle();
    return true;
  }
  Value& player(const Value& id) { return app().players[static_cast<std::size_t>(id.num())]; }
  Value& slot(Value& lineup, std::size_t s) { return player(lineup.at(s)); }
  Value& team(int t) { return app().TeamInfo[static_cast<std::size_t>(t)]; }
  double col(const Value& row, int c) { return row.at(static_cast<std::size_t>(c)).num(); }
  // A game line: field goals made and attempted (threes included), threes, free throws.
  void line(Value& p, double fgm, double fga, double tpm = 0, double tpa = 0, double ftm = 0,
            double fta = 0) {
    p[model::PlayerGameFGM] = fgm;
    p[model::PlayerGameFGA] = fga;
    p[model::PlayerGameTPM] = tpm;
    p[model::PlayerGameTPA] = tpa;
    p[model::PlayerGameFTM] = ftm;
    p[model::PlayerGameFTA] = fta;
  }
  void clearGameBlocks() {
    for (Value* side : {&app().Home, &app().Away})
      for (const Value& id : side->items()) {
        Value& p = player(id);
        for (int c = model::PlayerGameSeconds; c <= model::PlayerGamePTS; ++c)
          p[static_cast<std::size_t>(c)] = 0;
        p[model::PlayerGameFouls] = 0;
      }
  }
};

}  // namespace qx::daytest

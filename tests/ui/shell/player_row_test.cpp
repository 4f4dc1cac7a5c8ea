/*
 * Checks how DisplayPlayer(row, player) turns one record of app.players into a row element, held
 * in ArrayDisp1 and shown on the stage. The drawing tests fill app.players from the fixture's
 * player(), draw, and read the result back by path. A record has to be in app.players before its
 * row is drawn, and the table tests draw rows 0, 1, 2 and so on, so the list grows by one a case.
 * The fixture also sets the season year to 2014. The last test checks the geometry of a bare
 * catalogue row, without a player.
 */
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "ui/shell/shell_fixture.h"

namespace qx::testing {
namespace {

using PlayerRow = ShellTest;

TEST_F(PlayerRow, ShowsThePlayerInItsPlaceOfTheList) {
  app.players = Value::emptyList();
  app.players.push(player(0, "Ann", "Ames"));
  app.players.push(player(1, "Émile", "Zola"));
  app.shell.DisplayPlayer(0, 0);
  app.shell.DisplayPlayer(1, 1);
  ASSERT_EQ(app.ArrayDisp1.size(), 2u);
  const display::Element& row = *app.ArrayDisp1[1];
  EXPECT_EQ(row.symbol, "RosterPlayerDisp");
  EXPECT_TRUE(row.onStage());
  EXPECT_EQ(row.x, 10);
  // Row k lies at 90 + 60 * k, so row 1 comes to 150.
  EXPECT_EQ(row.y, 150);
  // The first name is cut to one character, not one byte: É takes two bytes in UTF-8, and a
  // bytewise cut would leave half of it.
  EXPECT_EQ(game.textOf("ArrayDisp1[1]/Name"), "É. Zola");
  EXPECT_EQ(game.textOf("ArrayDisp1[1]/Age"), "24");
  EXPECT_EQ(game.textOf("ArrayDisp1[1]/Position"), "SF");
  EXPECT_EQ(game.textOf("ArrayDisp1[1]/Contract"), "2 Years, 3.50mil");
  EXPECT_EQ(game.element("ArrayDisp1[1]/Value").drawnWidth(), 123);
  EXPECT_EQ(num(row.get("Ident")), 1);
  // player() sets the new traits to 0 and fills in no draft year, so both marks stay blank.
  EXPECT_EQ(game.textOf("ArrayDisp1[1]/PlusSign"), "");
  EXPECT_EQ(game.textOf("ArrayDisp1[1]/Rookie"), "");
}

TEST_F(PlayerRow, MarksOnlyASingleNewTraitAndLastYearsDraft) {
  struct Case {
    double newTraits;
    double draftYear;
    const char* plus;
    const char* rookie;
  };
  // The season year is 2014, so a draft in 2013 earns the R, while 2012 is too old and 2014 too
  // recent. The plus needs exactly one new trait: 0 and 2 both leave it blank.
  const Case cases[] = {
      {1, 2013, "+", "R"},
      {2, 2012, "", ""},
      {0, 2014, "", ""},
  };
  app.players = Value::emptyList();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    Value p = player(static_cast<int>(k));
    p[model::PlayerNewTraits] = cases[k].newTraits;
    p[model::PlayerDraftYear] = cases[k].draftYear;
    app.players.push(p);
    app.shell.DisplayPlayer(static_cast<int>(k), static_cast<int>(k));
    const std::string path = "ArrayDisp1[" + std::to_string(k) + "]/";
    EXPECT_EQ(game.textOf(path + "PlusSign"), cases[k].plus) << k;
    EXPECT_EQ(game.textOf(path + "Rookie"), cases[k].rookie) << k;
  }
}

TEST_F(PlayerRow, TheContractColumn) {
  using namespace model;
  app.TeamInfo[7][TeamCity] = "Denver";
  struct Case {
    double team, years, salary, offerTeam, offerYears, offerSalary;
    const char* text;
  };
  // Teams -4 and -2 give a fixed text although two contract years are left. With years left, 1
  // takes the singular and the salary gets two decimals. With none left, team -1 and an offer
  // team, the offer is shown in a shorter form.
  const Case cases[] = {
      {-4, 2, 3.5, -1, 0, 0, "Joined Staff List"},
      {-2, 2, 3.5, -1, 0, 0, "Player Retired"},
      {3, 1, 3.5, -1, 0, 0, "1 Year, 3.50mil"},
      {3, 4, 0.28, -1, 0, 0, "4 Years, 0.28mil"},
      {3, 0, 3.5, -1, 0, 0, "Contract Expired"},
      {-1, 0, 3.5, -1, 0, 0, "Contract Expired"},
      {-1, 0, 3.5, 7, 3, 2.25, "Denver 3 Yrs, 2.25m"},
      {-1, -1, 3.5, 7, 1, 4, "Denver 1 Yr, 4.00m"},
      // An offer stands only for a free agent.
      {3, 0, 3.5, 7, 1, 4, "Contract Expired"},
  };
  app.players = Value::emptyList();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    Value p = player(static_cast<int>(k));
    p[PlayerTeam] = c.team;
    p[PlayerContractYears] = c.years;
    p[PlayerSalary] = c.salary;
    p[PlayerOfferTeam] = c.offerTeam;
    p[PlayerOfferYears] = c.offerYears;
    p[PlayerOfferSalary] = c.offerSalary;
    app.players.push(p);
    app.shell.DisplayPlayer(static_cast<int>(k), static_cast<int>(k));
    EXPECT_EQ(game.textOf("ArrayDisp1[" + std::to_string(k) + "]/Contract"), c.text) << k;
  }
}

// Two pixels a point on a track of 100 points: a value above 100 shows a full bar, one below 0
// none.
TEST_F(PlayerRow, TheValueBarStaysOnItsTrack) {
  // 100 and 0 are the ends of the track, and 131 and -4 step past them, so the limit is tested on
  // both sides.
  const std::pair<double, double> cases[] = {{61.5, 123}, {100, 200}, {131, 200}, {0, 0}, {-4, 0}};
  app.players = Value::emptyList();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    Value p = player(static_cast<int>(k));
    p[model::PlayerValue] = cases[k].first;
    app.players.push(p);
    app.shell.DisplayPlayer(static_cast<int>(k), static_cast<int>(k));
    EXPECT_EQ(game.element("ArrayDisp1[" + std::to_string(k) + "]/Value").drawnWidth(),
              cases[k].second)
        << cases[k].first;
  }
}

TEST_F(PlayerRow, RedrawingARowReplacesIt) {
  app.players = Value::emptyList();
  app.players.push(player(0, "Ann", "Ames"));
  app.players.push(player(1, "Bob", "Bell"));
  app.shell.DisplayPlayer(0, 0);
  // Holding the first element keeps it alive after ArrayDisp1 drops it, so its stage state can
  // still be read.
  display::ElementPtr old = app.ArrayDisp1[0];
  app.shell.DisplayPlayer(0, 1);
  EXPECT_EQ(app.ArrayDisp1.size(), 1u);
  EXPECT_FALSE(old->onStage());
  EXPECT_EQ(app.stage.count(), 1u);
  EXPECT_EQ(game.textOf("ArrayDisp1[0]/Name"), "B. Bell");
}

// The row fits the list: its box holds every child, and rows 60 apart do not overlap.
TEST_F(PlayerRow, TheRowFitsItsPitch) {
  display::ElementPtr row = display::create("RosterPlayerDisp");
  EXPECT_EQ(row->width, 700);
  EXPECT_LE(row->height, 60);
  for (const display::ElementPtr& c : row->children()) {
    EXPECT_GE(c->x, 0) << c->name;
    EXPECT_GE(c->y, 0) << c->name;
    EXPECT_LE(c->y + c->height, row->height) << c->name;
    EXPECT_LE(c->x + c->width, row->width) << c->name;
  }
  // A full bar of 100 points stays on its track inside the row.
  EXPECT_LE(row->child("Value").x + 200, row->width);
}

}  // namespace
}  // namespace qx::testing

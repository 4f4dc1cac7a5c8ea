/*
 * Checks how a new game begins, for an existing team and for a founded one that becomes record 30.
 * The FoundedTeam tests call the founding rules directly. The NewGame fixture puts a small league
 * in place and launches through the timer, while NewGameFromMenu keeps the factory league and taps
 * its way through the menu. Both fixtures must start the headless game first, and a launch has
 * taken effect only once the clock has been advanced. The results are then read from the app's
 * live lists, from the saved keys and from the objects on screen.
 */
#include "model/new_game.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/new_game_fixture.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "tables/tables.h"

using namespace qx;
using namespace qx::model;
using namespace qx::model::testing;

namespace {

// Keeps the cast from int column constants in one place. The result refers into the row, so the
// row must outlive it, and a negative column would turn into a huge index.
const Value& cell(const Value& row, int column) {
  return row.at(static_cast<std::size_t>(column));
}

class NewGame : public ::testing::Test {
 protected:
  HeadlessGame game{7};
  // Bound from the member above, so game has to stay declared first: members are initialised in
  // the order of their declaration.
  FranchiseApp& app = game.app();

  void SetUp() override {
    // The start brings in the factory league, which InstallFixtureLeague then clears and replaces.
    // The other way round, the small league would not be the one in place when the test begins.
    game.start();
    InstallFixtureLeague(app);
  }
  // Accept on the selection screen: the launch runs on the timer's one tick, 50 ms later.
  void launch(int userTeam, int slot = 1, int seasonLength = 30) {
    // The choices must be in GameVariables before the tick, because the launch reads them from
    // there.
    ChooseNewGame(app, userTeam, seasonLength, slot);
    app.myTimerLaunch->start();
    // Without this step the timer has not fired yet, and the test would look at the league as it
    // was before the launch.
    game.advance(50);
  }
  // Valid only after the launch of a founded team, since an existing team leaves TeamInfo with 30
  // rows. The reference points into the live list, so fetch it again after another launch.
  const Value& foundedRow() { return app.TeamInfo.at(FoundedTeamIndex); }
};

// ---- The fifty slots -------------------------------------------------------------------------

struct SlotCase {
  // An index into GameVariables. The two values after it are what the slot must hold for an
  // existing team and for a founded one.
  int slot;
  Value existing;
  Value founded;
};

TEST_F(NewGame, BothKindsWriteTheFiftySlotsAndClearTheSeasonEnd) {
  const Value text = "";
  // The existing values belong to team 4 of the fixture league: capacity 17000 + 100 * 4 = 17400
  // and population 500000 + 1000 * 4 = 504000. Changing the fixture's formulas or the team chosen
  // below changes these two rows.
  const std::vector<SlotCase> cases = {
      {gv::Reserved1, 17400, 15000},
      {gv::Reserved2, 504000, 1200000},
      {gv::Reserved3, text, text},
      {gv::SalaryCap, 62.5, 62.5},
      {gv::Reserved5, 0, 0},
      {gv::AvailableFunds, 12, 44},
      {gv::Reserved7, 3500, 3500},
      {gv::SeasonYear, 2014, 2014},
      {gv::RegularSeasonAttendance, 0, 0},
      {gv::Reserved10, "Select", "Select"},
      {gv::Reserved11, text, text},
      {gv::Reserved12, "Select", "Select"},
      {gv::Reserved13, "Select", "Select"},
      {gv::Reserved14, "Select", "Select"},
      {gv::Reserved15, 0, 0},
      {gv::Reserved16, 0, 0},
      {gv::SimulationTarget, 0, 0},
      {gv::NextGameIndex, 0, 0},
      {gv::StatsShowPlayoffs, false, false},
      {gv::PlayoffSimulationMode, "Round", "Round"},
      {gv::SeasonStage, "Regular Season", "Regular Season"},
      {gv::ScoutHours, 30, 100},
      {gv::ProspectDraftAdds, 0, 0},
      {gv::DefenceScheme, 1, 1},
      {gv::FastBreakTrail, 0, 0},
      {gv::GetBackTrail, 0, 0},
      {gv::AllStarGamePending, true, true},
      {gv::DroppedPlayerSalary, 0, 0},
      {gv::TicketRevenue, 0, 0},
      {gv::PlayoffTicketRevenue, 0, 0},
      {gv::MerchandiseRevenue, 0, 0},
      {gv::InternationalRevenue, 0, 0},
      {gv::ArenaRating, 5, 1},
      {gv::PreventRecoverRating, 5, 1},
      {gv::StaminaMoraleRating, 5, 1},
      {gv::RegularSeasonHomeGames, 0, 0},
      {gv::Reserved78, 0, 0},
      {gv::PendingOfferTotal, 0, 0},
  };
  const Value record = Value{0, "---", Value(), 0, "---"};
  std::set<int> written;
  for (const SlotCase& c : cases) written.insert(c.slot);
  for (int s = gv::FirstLeagueRecord; s <= gv::LastLeagueRecord; ++s) written.insert(s);
  // The table's 38 slots and the 12 league records make 50. The set drops duplicates, so a slot
  // listed twice would show up here as a smaller count.
  ASSERT_EQ(written.size(), 50u);

  for (bool founded : {false, true}) {
    SCOPED_TRACE(founded ? "founded team" : "existing team");
    // The second pass runs on the same app as the first, so the league is put back before each
    // one.
    InstallFixtureLeague(app);
    // What an earlier game of the run left in every slot.
    for (int s = 0; s < gv::SlotCount; ++s)
      app.GameVariables[static_cast<std::size_t>(s)] = "earlier";
    // Has to come after the loop that marks the slots, or the marks would overwrite the four
    // choices.
    ChooseNewGame(app, founded ? FoundedTeamIndex : 4, 60, 3);
    // Called directly and not through the timer, because the later steps of a launch write to
    // these slots again: after a full founded launch the season stage reads "Retired" and not
    // "Regular Season".
    app.StartNewSeason();

    const Value& vars = app.GameVariables;
    for (const SlotCase& c : cases) {
      SCOPED_TRACE("slot " + std::to_string(c.slot));
      EXPECT_TRUE(
          sameAs(vars.at(static_cast<std::size_t>(c.slot)), founded ? c.founded : c.existing));
    }
    for (int s = gv::FirstLeagueRecord; s <= gv::LastLeagueRecord; ++s)
      EXPECT_TRUE(sameAs(vars.at(static_cast<std::size_t>(s)), record)) << s;
    // This slot is cleared and not given a value, so it is not among the fifty and has its own
    // check.
    EXPECT_TRUE(vars.at(gv::SeasonEndStatus).isUnset());
    for (int s = 0; s < gv::SlotCount; ++s) {
      if (written.count(s) || s == gv::SeasonEndStatus) continue;
      const Value& kept = vars.at(static_cast<std::size_t>(s));
      // These four slots were set by ChooseNewGame after the marks went in. The remaining slots
      // must still hold the mark, so a write to a slot that is not listed fails here.
      if (s == gv::UserTeamIndex || s == gv::ScreenMode || s == gv::SeasonLength ||
          s == gv::ActiveSaveSlot)
        EXPECT_FALSE(holdsText(kept, "earlier")) << s;
      else
        EXPECT_TRUE(holdsText(kept, "earlier")) << s;
    }
    EXPECT_EQ(vars.at(gv::SeasonLength).num(), 60);
    EXPECT_EQ(vars.at(gv::ActiveSaveSlot).num(), 3);

    // The twelve record-book entries are separate lists.
    app.GameVariables[gv::LeagueRecordPTS][gv::RecordSeasonHigh] = 61;
    EXPECT_EQ(app.GameVariables[gv::LeagueRecordREB][gv::RecordSeasonHigh].num(), 0);
  }
}

// ---- The founded team's rules ----------------------------------------------------------------

struct DivisionCase {
  // Degrees west are positive numbers, as in the city table, whose longitude goes into
  // DivisionOfCity unchanged.
  double west, north;
  const char* division;
};

TEST(FoundedTeam, DivisionBorders) {
  // Neighbouring rows step over a border by 0.001 to fix which side owns the exact value. Latitude
  // 37.892 goes to the southern division at 80.533 west but to the northern one at 100 west, so
  // the two comparisons are not alike. Beyond 114.042 west the border between Pacific and
  // Northwest lies at 41.994 instead.
  const DivisionCase cases[] =
      {
          {89, 30, "Southeast"},  // exactly 89 is still the East
          {89.001, 30, "Southwest"},
          {80.532, 39.742, "Atlantic"},   // exactly 80.532 is still the Atlantic's
          {80.532, 39.741, "Southeast"},  // exactly 39.741 is not north of the border
          {80.533, 39.742, "Central"},
          {80.533, 37.893, "Central"},
          {80.533, 37.892, "Southeast"},
          {100, 37.892, "Northwest"},  // exactly 37.892 is not south of the border
          {100, 37.891, "Southwest"},
          {114.042, 37.891, "Southwest"},  // exactly 114.042 is still the Southwest's
          {114.043, 37.891, "Pacific"},
          {114.043, 41.994, "Pacific"},
          {114.043, 41.995, "Northwest"},
          {122.3, 47.6, "Northwest"},
      };
  for (const DivisionCase& c : cases)
    EXPECT_EQ(DivisionOfCity(c.west, c.north), c.division) << c.west << " " << c.north;
}

TEST(FoundedTeam, ArenaSuffixThresholds) {
  // Each name starts at its lower bound and ends just below the next one: 24.999 is still a Center
  // and 25 is already a Forum.
  const std::pair<double, const char*> cases[] = {
      {0, " Center"},         {24.999, " Center"},        {25, " Forum"}, {49.999, " Forum"},
      {50, " Garden"},        {69.999, " Garden"},        {70, " Arena"}, {89.999, " Arena"},
      {90, " Battle Ground"}, {99.999, " Battle Ground"},
  };
  for (const auto& [r, suffix] : cases) EXPECT_EQ(ArenaSuffix(r), suffix) << r;
}

TEST(FoundedTeam, CountryAndLocationByCityRow) {
  Value cities = Value::emptyList();
  tables::LoadUSACities(cities);
  // Row 289 is the last one in the USA, 290 the first marked "Int", and 317 the last row of the
  // table.
  for (int row : {0, 289, 290, 317}) {
    SCOPED_TRACE(row);
    const Value& city = cities.at(static_cast<std::size_t>(row));
    Value team = FoundedTeamRow("Founders", cities, row, " Forum");
    EXPECT_EQ(cell(team, TeamCountry).str(), row > 289 ? "Int" : "USA");
    EXPECT_EQ(cell(team, TeamCityState).str(),
              city.at(tables::USCityName).str() + ", " + city.at(tables::USCityState).str());
    // The suffix brings its own leading space, so the two parts are joined without a separator.
    EXPECT_EQ(cell(team, TeamArena).str(), city.at(tables::USCityName).str() + " Forum");
  }
}

// Before the schedule is built the row already holds 0 in every column after its identity, so
// no reader of a team fouls, defence-set or result column ever meets an unset cell; only the
// division waits for FindCitysDivision.
TEST(FoundedTeam, RowHoldsZeroFromItsCreation) {
  Value cities = Value::emptyList();
  tables::LoadUSACities(cities);
  const Value team = FoundedTeamRow("Founders", cities, 7, " Arena");
  EXPECT_EQ(team.size(), static_cast<std::size_t>(TeamColumnCount));
  EXPECT_TRUE(cell(team, TeamDivision).isUnset());
  // Columns 0 to 8 are the identity. The pick lists and staff posts hold 0 as well at this point;
  // the launch is what later gives them [30] and -1, as FoundedTeamGetsRecordThirty checks.
  for (int c = 9; c < TeamColumnCount; ++c) EXPECT_TRUE(sameAs(cell(team, c), 0)) << c;
}

TEST(FoundedTeam, CityRowFallsBackToThePreset) {
  Value cities = Value::emptyList();
  tables::LoadUSACities(cities);
  // An unset choice, an index outside 0 to 317 and a text all lead to row 0, so the caller can use
  // the result as an index without another check. Row 318 is the first one past the end.
  EXPECT_EQ(FoundingCityRow(Value(), cities), 0);
  EXPECT_EQ(FoundingCityRow(12, cities), 12);
  EXPECT_EQ(FoundingCityRow(317, cities), 317);
  EXPECT_EQ(FoundingCityRow(318, cities), 0);
  EXPECT_EQ(FoundingCityRow(-1, cities), 0);
  EXPECT_EQ(FoundingCityRow("Boise", cities), 0);
}

// ---- The launch of a founded team ------------------------------------------------------------

TEST_F(NewGame, FoundedTeamGetsRecordThirty) {
  app.u = 290;
  app.FoundingNickname = "Founders";
  launch(FoundedTeamIndex);

  // Row 290 is the first one outside the USA, so this launch also covers the "Int" country.
  const Value& city = app.USCities.at(290);
  const std::string name = city.at(tables::USCityName).str();
  ASSERT_EQ(app.TeamInfo.size(), 31u);
  const Value& row = foundedRow();
  EXPECT_EQ(cell(row, TeamNickname).str(), "Founders");
  EXPECT_EQ(cell(row, TeamCity).str(), name);
  EXPECT_EQ(cell(row, TeamCountry).str(), "Int");
  EXPECT_EQ(cell(row, TeamCityState).str(), name + ", " + city.at(tables::USCityState).str());
  // With position 0, rfind can match only at the very start, which makes this a starts-with test.
  // The suffix itself is left open.
  EXPECT_EQ(cell(row, TeamArena).str().rfind(name + " ", 0), 0u);
  EXPECT_EQ(cell(row, TeamCapacity).num(), 15000);
  EXPECT_EQ(cell(row, TeamPopulation).num(), city.at(tables::USCityPopulation).num());
  EXPECT_EQ(cell(row, TeamIndex).num(), 30);
  // Worked out again from the city row and not written as a literal, so the expectation follows
  // the city table.
  EXPECT_EQ(cell(row, TeamDivision).str(), DivisionOfCity(city.at(tables::USCityLongitude).num(),
                                                          city.at(tables::USCityLatitude).num()));

  // Every other column holds 0 (nothing the match engine or the standings read is unset),
  // but for the picks and the staff posts.
  for (int c = 9; c < TeamColumnCount; ++c) {
    SCOPED_TRACE(c);
    // A new team owns its own picks, so each list holds just its index, 30. In the staff columns
    // -1 marks an empty post, because 0 would be the id of a real coach.
    if (c == TeamThisYearDraftRd1 || c == TeamThisYearDraftRd2 || c == TeamNextYearDraftRd1 ||
        c == TeamNextYearDraftRd2)
      EXPECT_TRUE(sameAs(cell(row, c), Value{30}));
    else if (c == TeamHeadCoach || c == TeamAssistantCoach || c == TeamScout)
      EXPECT_TRUE(sameAs(cell(row, c), -1));
    else
      EXPECT_TRUE(sameAs(cell(row, c), 0));
  }
  EXPECT_TRUE(sameAs(app.Roster.at(30), Value{-1}));

  // The schedule is built for 31 teams; rows 0-29 keep the builder's counts, which add up
  // with the founded team's games to every game of the season.
  ASSERT_EQ(app.Schedule.size(), 31u * 30 / 2);
  // The schedule has 31 * 30 / 2 = 465 rows, and each row takes up two teams, which makes 930
  // places. The founded team's own counter stays 0, as the loop above checks, so its games are
  // counted from the schedule and added to those of rows 0 to 29.
  double counted = 0;
  for (int t = 0; t < LeagueTeamCount; ++t)
    counted += cell(app.TeamInfo.at(static_cast<std::size_t>(t)), TeamGamesScheduled).num();
  int foundedGames = 0;
  // Inside this loop game is a schedule row and hides the fixture's member of the same name. Each
  // comparison adds 0 or 1.
  for (const Value& game : app.Schedule.items())
    foundedGames +=
        (cell(game, ScheduleHomeTeam).num() == 30) + (cell(game, ScheduleAwayTeam).num() == 30);
  EXPECT_GT(foundedGames, 0);
  EXPECT_EQ(counted + foundedGames, 31 * 30);
}

TEST_F(NewGame, AcceptAtOnceFoundsInCityRowZeroUnderTheTypedName) {
  app.u = 0;
  app.FoundingNickname = "";
  launch(FoundedTeamIndex);
  EXPECT_EQ(cell(foundedRow(), TeamCity).str(), app.USCities.at(0).at(tables::USCityName).str());
  EXPECT_EQ(cell(foundedRow(), TeamNickname).str(), "");
}

TEST_F(NewGame, FoundedLaunchEntersTheOffSeasonAndSavesNothing) {
  // Puts a save into slot 1, the slot this launch is given. If the launch saved, it would replace
  // this text or add a TeamInfo1, and both are checked below.
  app.QX27().set("GameVariables1", "an earlier game");
  ASSERT_TRUE(app.QX27().flush());
  app.u = 5;
  launch(FoundedTeamIndex, 1);

  // The aged league has its retirees: the off-season opens on their list.
  EXPECT_EQ(app.GameVariables.at(gv::SeasonStage).str(), "Retired");
  EXPECT_EQ(app.playoffsStarted.str(), "Nope");
  EXPECT_TRUE(sameAs(*app.QX27().get("GameVariables1"), "an earlier game"));
  EXPECT_FALSE(app.QX27().has("TeamInfo1"));
  EXPECT_TRUE(game.exists("OffSeasonTasks"));
  EXPECT_TRUE(game.exists("MainMenuPreseason"));

  // The league has aged a year: rostered players hold 0 to 4 contract years, the free agents one
  // less than in the default league (the retirees none); coaches are older, the draft class is
  // not.
  for (const Value& p : app.players.items()) {
    // The id doubles as the index into DefaultPlayers, because the fixture adds its players in the
    // order of their ids.
    const Value& d = app.DefaultPlayers.at(static_cast<std::size_t>(cell(p, PlayerID).num()));
    EXPECT_EQ(cell(p, PlayerAge).num(), cell(d, PlayerAge).num() + 1);
    const double years = cell(p, PlayerContractYears).num();
    const double team = cell(p, PlayerTeam).num();
    // Retirees have to be picked out first, or they would be held to the rules for free agents or
    // rostered players below.
    if (team == PlayerRetiredThisOffSeason || team == PlayerJoinedStaff) {
      EXPECT_EQ(years, 0);
    } else if (team >= 0) {
      // The launch of an existing team leaves rostered players with 1 to 5 years; one year of
      // ageing turns that into 0 to 4.
      EXPECT_GE(years, 0);
      EXPECT_LE(years, 4);
    } else {
      // A fixture free agent has 1 year in the default league, so he stands at 1 - 1 = 0 here.
      EXPECT_EQ(years, cell(d, PlayerContractYears).num() - 1);
    }
  }
  // Coach 0 was created at age 50 with 2 contract years, so one year later he is 51 with 1 left.
  EXPECT_EQ(cell(app.Coaches.at(0), CoachAge).num(), 51);
  EXPECT_EQ(cell(app.Coaches.at(0), CoachContractYears).num(), 1);
  for (const Value& r : app.Rookies.items()) {
    EXPECT_GE(cell(r, PlayerAge).num(), 17);
    EXPECT_LE(cell(r, PlayerAge).num(), 24);
  }
}

// ---- The launch of an existing team ----------------------------------------------------------

TEST_F(NewGame, ExistingTeamLaunchSavesIntoTheChosenSlot) {
  launch(7, 2);

  EXPECT_EQ(app.GameVariables.at(gv::UserTeamIndex).num(), 7);
  EXPECT_EQ(app.TeamInfo.size(), 30u);
  // There are 31 rosters even with 30 teams. The list at index 30 stays at its placeholder until a
  // team is founded.
  EXPECT_EQ(app.Roster.size(), 31u);
  EXPECT_TRUE(sameAs(app.Roster.at(30), Value{-1}));
  EXPECT_EQ(app.Schedule.size(), 30u * 30 / 2);
  EXPECT_EQ(app.GameVariables.at(gv::SeasonStage).str(), "Regular Season");
  ASSERT_TRUE(app.QX27().has("GameVariables2"));
  // The hub's first visit rebuilt the fan hype after the save.
  Value savedTeams = *app.QX27().get("TeamInfo2");
  // savedTeams is a copy, so patching it leaves the store alone. Only this one cell of team 7 is
  // taken from the live table; every other cell has to match as it was saved.
  savedTeams[7][TeamHypePercent] = app.TeamInfo.at(7).at(TeamHypePercent);
  EXPECT_TRUE(sameAs(savedTeams, app.TeamInfo));
  EXPECT_TRUE(sameAs(*app.QX27().get("Schedule2"), app.Schedule));
  EXPECT_FALSE(app.QX27().has("GameVariables1"));
  // The hub of the user's team is on screen.
  EXPECT_EQ(app.GameVariables.at(gv::ScreenMode).str(), "Display Roster");
  ASSERT_TRUE(game.exists("HeaderDisplay"));
  EXPECT_EQ(game.textOf("HeaderDisplay/Team"), "City7 Nick7");

  for (const Value& p : app.players.items()) {
    const double years = cell(p, PlayerContractYears).num();
    if (cell(p, PlayerTeam).num() >= 0) {
      // The fixture gives rostered players 3 years, and the launch may change that to anything
      // from 1 to 5. Free agents keep exactly what the default league gave them.
      EXPECT_GE(years, 1);
      EXPECT_LE(years, 5);
    } else {
      EXPECT_EQ(years,
                cell(app.DefaultPlayers.at(static_cast<std::size_t>(cell(p, PlayerID).num())),
                     PlayerContractYears)
                    .num());
    }
  }
}

TEST_F(NewGame, ExistingTeamLaunchWhoseSaveFailsSaysSoOverTheHub) {
  // Must be set before the launch, because the save takes place inside it. The cast is not checked
  // at run time, so it relies on the headless game using a MemoryStore.
  static_cast<store::MemoryStore&>(app.QX27()).failNextFlush = true;
  launch(2, 3);
  EXPECT_FALSE(app.QX27().has("GameVariables3"));
  // A failed save does not stop the game: the hub opens as usual, with the alert as an additional
  // page.
  EXPECT_TRUE(game.exists("HeaderDisplay"));
  ASSERT_TRUE(game.exists("AlertPage"));
  EXPECT_EQ(game.textOf("AlertPage/Title"), "Save Failed");
}

TEST_F(NewGame, AcceptAtOnceTakesOverTeamZero) {
  launch(0);
  EXPECT_EQ(app.GameVariables.at(gv::UserTeamIndex).num(), 0);
  // Team 0 has the fixture's base figures, 17000 + 100 * 0 and 500000 + 1000 * 0.
  EXPECT_EQ(app.GameVariables.at(gv::Reserved1).num(), 17000);
  EXPECT_EQ(app.GameVariables.at(gv::Reserved2).num(), 500000);
}

// ---- Two games in one run --------------------------------------------------------------------

TEST_F(NewGame, SecondGameStartsFromTheDefaultLeagueAgain) {
  launch(5, 1);
  // The first game moves on: news, a traded pick, a changed roster, a played game, a rookie
  // who joined the class, a season end.
  app.LeagueNews.push(Value{"Signed", 5, 5});
  // The pick of team 4 moves to team 3, which leaves one list with two entries and one with none.
  // Both must be back to a single entry after the second launch.
  app.TeamInfo[3][TeamThisYearDraftRd1] = Value{3, 4};
  app.TeamInfo[4][TeamThisYearDraftRd1] = Value::emptyList();
  // Team t owns players 2t and 2t + 1 in the fixture league, so player 0 moves here from team 0 to
  // team 1.
  rosterRemove(app.Roster[0], 0);
  rosterAdd(app.Roster[1], 0);
  app.Schedule[0][ScheduleHomeScore] = 101;
  app.Schedule[0][ScheduleAwayScore] = 99;
  // A copy, so the rename does not touch the rookie it was taken from. Pushing it makes the class
  // 71 strong, against the 70 expected after the second launch.
  Value joined = app.Rookies.at(0);
  joined[PlayerFirstName] = "Joined";
  app.Rookies.push(joined);
  app.GameVariables[gv::SeasonEndStatus] = "Saved";
  // Has to be collected before the second launch, which replaces the relations in TeamInfo.
  std::vector<double> firstRelations;
  for (const Value& row : app.TeamInfo.items())
    firstRelations.push_back(cell(row, TeamRelations).num());

  app.u = 3;
  // Only the league the launch copies counts here: the off-season it opens is left out.
  app.office.StepStandIn = [](std::string_view step) {
    return step == "TestRetiredPlayers" || step == "RetiredPlayers";
  };
  launch(FoundedTeamIndex, 2);

  EXPECT_EQ(app.Rookies.size(), 70u);
  for (const Value& r : app.Rookies.items()) EXPECT_NE(cell(r, PlayerFirstName).text(), "Joined");
  EXPECT_TRUE(app.LeagueNews.empty());
  for (const Value& row : app.Schedule.items()) EXPECT_TRUE(ScheduleRowUnplayed(row));
  EXPECT_TRUE(app.GameVariables.at(gv::SeasonEndStatus).isUnset());
  for (int t = 0; t < LeagueTeamCount; ++t)
    EXPECT_TRUE(sameAs(app.Roster.at(static_cast<std::size_t>(t)),
                       app.DefaultRoster.at(static_cast<std::size_t>(t))))
        << t;
  bool redrawn = false;
  for (std::size_t t = 0; t < app.TeamInfo.size(); ++t) {
    const Value& row = app.TeamInfo.at(t);
    // The founded team's row is included, so t runs to 30 and each team must own exactly its own
    // picks.
    for (int pick : TeamPickLists)
      EXPECT_TRUE(sameAs(cell(row, pick), Value{static_cast<int>(t)})) << t << " " << pick;
    // firstRelations has 30 entries from the first game, so index 30 would read past its end.
    if (t >= LeagueTeamCount) continue;
    const double relations = cell(row, TeamRelations).num();
    EXPECT_GE(relations, 10);
    EXPECT_LE(relations, 99);
    // A single team may happen to draw its old number again, so one difference among the 30 teams
    // is enough.
    redrawn = redrawn || relations != firstRelations[t];
  }
  EXPECT_TRUE(redrawn);
  // The running games never wrote the default league.
  for (std::size_t t = 0; t < app.DefaultTeam.size(); ++t) {
    // The fixture wrote 50 into every default row. It must still be there although both launches
    // gave the live rows new figures, which shows that the live league is a copy.
    EXPECT_EQ(cell(app.DefaultTeam.at(t), TeamRelations).num(), 50);
    EXPECT_TRUE(
        sameAs(cell(app.DefaultTeam.at(t), TeamThisYearDraftRd1), Value{static_cast<int>(t)}));
  }
  // The founded team was added to the live table only; a row 31 here would carry over into the
  // next new game.
  EXPECT_EQ(app.DefaultTeam.size(), 30u);
}

// ---- From the factory league, through the main menu -------------------------------------------

class NewGameFromMenu : public ::testing::Test {
 protected:
  HeadlessGame game{21};
  FranchiseApp& app = game.app();

  void SetUp() override { game.start(); }
  // Entry button, Go, season length and slot card: the choice screen of that kind of game.
  void chooseNewGame(std::string_view entry, std::string_view length, int slot) {
    game.tap("MainMenuImg/" + std::string(entry));
    game.tap("MainMenuImg/MMInfo/Btn0");
    game.tap("MainMenuImg/GameSelection/" + std::string(length));
    game.tap("MainMenuImg/Slot" + std::to_string(slot));
  }
  // The tap alone does not complete the launch; the 50 ms of the timer have to pass as well.
  void accept() {
    game.tap("CitySelection/Accept");
    game.advance(50);
  }
  // Every record of players has one-entry form lists.
  void expectSeeded() {
    for (const Value& p : app.players.items()) {
      // A failing ASSERT leaves only this helper, and the test that called it carries on.
      ASSERT_EQ(cell(p, PlayerFormInsideShotAttempts).size(), 1u);
      ASSERT_EQ(cell(p, PlayerFormDrawFouls).size(), 1u);
      ASSERT_EQ(cell(p, PlayerTrainingTotal).num(), 28);
    }
  }
};

TEST_F(NewGameFromMenu, ExistingTeamIsTakenOverAndSaved) {
  ASSERT_EQ(app.DefaultTeam.size(), 30u);
  chooseNewGame("Btn3", "Med", 2);
  // Picks team 4, which the checks below expect as the user's team.
  game.tap("ArrayDisp1[4]");
  accept();

  EXPECT_EQ(app.GameVariables.at(gv::UserTeamIndex).num(), 4);
  EXPECT_EQ(app.GameVariables.at(gv::SeasonLength).num(), 60);
  EXPECT_EQ(app.TeamInfo.size(), 30u);
  // "Med" stands for 60 games per team, so there are 60 * 30 / 2 = 900 rows.
  EXPECT_EQ(app.Schedule.size(), 60u * 30 / 2);
  EXPECT_EQ(app.Rookies.size(), 70u);
  EXPECT_EQ(app.players.size(), app.DefaultPlayers.size());
  expectSeeded();
  for (const Value& p : app.players.items()) {
    // Written as a negated comparison, this also skips a number that is not comparable, such as
    // NaN, which a test for less than 0 would let through.
    if (!(cell(p, PlayerTeam).num() >= 0)) continue;
    EXPECT_GE(cell(p, PlayerContractYears).num(), 1);
    EXPECT_LE(cell(p, PlayerContractYears).num(), 5);
  }
  EXPECT_EQ(app.GameVariables.at(gv::Reserved1).num(),
            cell(app.DefaultTeam.at(4), TeamCapacity).num());
  ASSERT_TRUE(app.QX27().has("TeamInfo2"));
  // These lists are compared without a patch, because the hub's first visit changes the fan hype
  // in TeamInfo and not the players or rookies.
  EXPECT_TRUE(sameAs(*app.QX27().get("players2"), app.players));
  EXPECT_TRUE(sameAs(*app.QX27().get("Rookies2"), app.Rookies));
  ASSERT_TRUE(game.exists("HeaderDisplay"));
  const Value& team = app.TeamInfo.at(4);
  EXPECT_EQ(game.textOf("HeaderDisplay/Team"),
            cell(team, TeamCity).text() + " " + cell(team, TeamNickname).text());
}

TEST_F(NewGameFromMenu, FoundedTeamStartsInTheOffSeasonUnsaved) {
  chooseNewGame("Btn2", "Short", 1);
  // Picks city row 5, which the check of the team's city below relies on.
  game.tap("ArrayDisp1[5]");
  // The name field has to be tapped before typing, so that the text goes into it.
  game.tap("CitySelectionDisplay/Custom/CustomName");
  game.type("Comets");
  accept();

  ASSERT_EQ(app.TeamInfo.size(), 31u);
  const Value& row = app.TeamInfo.at(30);
  EXPECT_EQ(cell(row, TeamNickname).str(), "Comets");
  EXPECT_EQ(cell(row, TeamCity).str(), app.USCities.at(5).at(tables::USCityName).str());
  // The conference follows from the division, so a result here also shows that the founded row was
  // given a known division.
  EXPECT_TRUE(ConferenceOfTeam(app.TeamInfo, 30).has_value());
  EXPECT_TRUE(sameAs(app.Roster.at(30), Value{-1}));
  // "Short" stands for 30 games per team, which gives 31 * 30 / 2 = 465 rows.
  EXPECT_EQ(app.Schedule.size(), 31u * 30 / 2);
  EXPECT_EQ(app.GameVariables.at(gv::AvailableFunds).num(), 44);
  EXPECT_EQ(app.GameVariables.at(gv::SeasonStage).str(), "Retired");
  EXPECT_TRUE(game.exists("MainMenuPreseason"));
  EXPECT_FALSE(app.QX27().has("GameVariables1"));
  expectSeeded();
  for (const Value& p : app.players.items()) {
    // Looking up by id works here only as long as the factory players are stored in the order of
    // their ids too.
    const Value& d = app.DefaultPlayers.at(static_cast<std::size_t>(cell(p, PlayerID).num()));
    ASSERT_EQ(cell(p, PlayerAge).num(), cell(d, PlayerAge).num() + 1);
  }
}

}  // namespace

// The customisation editor, driven through the headless game on a small default league.
#include <gtest/gtest.h>

#include <string>

#include "app/headless_game.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "model/team_record.h"
#include "platform/store/store.h"
#include "ui/editor/rating_steppers.h"

namespace qx {
namespace {

using namespace model;

// 30 teams: team 0 holds 10 players, team 1 nine, team 2 fifteen, the rest nine; 9 free agents.
class EditorTest : public ::testing::Test {
 protected:
  // Only setup builds the league, after start(), so it replaces whatever default lists starting
  // the game left behind. No editor page is open yet; each test opens the editor itself and can
  // change records before the first drawing.
  void SetUp() override {
    game.start();
    buildLeague();
  }

  // Clears the four default lists and fills them again, so a test may call it a second time to
  // undo its own moves. Ids run on in the order of the calls: team 0 gets 0-9, team 1 10-18, team
  // 2 19-33, and the free agents come last. The expected ids and names in the tests rest on this
  // order.
  void buildLeague() {
    FranchiseApp& a = game.app();
    a.DefaultTeam = Value::emptyList();
    a.DefaultPlayers = Value::emptyList();
    a.DefaultRoster = EmptyRosters();
    a.DefaultFreeAgents = Value::emptyList();
    for (int t = 0; t < 30; ++t) {
      Value team = Value::listOf(9);
      team[TeamNickname] = "Nick" + std::to_string(t);
      team[TeamCity] = "City" + std::to_string(t);
      a.DefaultTeam.push(team);
      // Ten is the smallest roster that can give up a player and keep nine. Fifteen rows are
      // enough to reach the bottom of the stage.
      const int size = t == 0 ? 10 : t == 2 ? 15 : 9;
      for (int k = 0; k < size; ++k) addPlayer(t);
    }
    for (int k = 0; k < 9; ++k) addPlayer(-1);
    a.GameVariables[gv::ActiveSaveSlot] = 0;
  }

  // The id is the list size before the push, so a player's id is also his index in DefaultPlayers,
  // and player(id) relies on that. A negative team puts him on the free-agent list, and PlayerTeam
  // then holds that same negative number. The record and the roster list must agree, which is why
  // both are written here.
  int addPlayer(int team) {
    FranchiseApp& a = game.app();
    const int id = static_cast<int>(a.DefaultPlayers.size());
    Value p = Value::listOf(66);
    p[PlayerFirstName] = "First" + std::to_string(id);
    p[PlayerLastName] = "Last" + std::to_string(id);
    // The figures are mid-range so that one step up or down meets no limit. Tests name the results
    // directly, such as defence 50 to 51 or age 25 to 26, so changing a number here changes what
    // they expect.
    p[PlayerPosition] = "SF";
    p[PlayerAge] = 25;
    p[PlayerStatlineGames] = 50;
    p[PlayerStatlineMinutes] = 30;
    p[PlayerTeam] = team;
    p[PlayerDefence] = 50;
    p[PlayerStatlineTO] = 2;
    p[PlayerStatlineFTA] = 200;
    p[PlayerStatlineFTP] = 0.75;
    p[PlayerStatlineInsideFGA] = 500;
    p[PlayerStatlineInsideFGP] = 0.5;
    p[PlayerStatlineTPA] = 100;
    p[PlayerStatlineTPP] = 0.35;
    p[PlayerStatlineOREB] = 1;
    p[PlayerFlashiness] = 40;
    p[PlayerStatlineDREB] = 4;
    p[PlayerFastBreak] = 50;
    p[PlayerStatlineAST] = 3;
    p[PlayerPersonality] = 50;
    p[PlayerPotential] = 60;
    p[PlayerStatlineSTL] = 1;
    p[PlayerStatlineBLK] = 0.5;
    p[PlayerStaminaRating] = 70;
    p[PlayerID] = id;
    p[PlayerValue] = 20;
    p[PlayerExpectation] = 50;
    p[PlayerFatigue2] = 0;
    p[PlayerMorale] = 60;
    a.DefaultPlayers.push(p);
    rosterAdd(team < 0 ? a.DefaultFreeAgents : a.DefaultRoster[static_cast<std::size_t>(team)], id);
    return id;
  }

  // Opens the player editor on row `row` of the page on show, as a tap on the list does.
  void openRow(int row) {
    game.tap("ArrayDisp1[" + std::to_string(row) + "]");
    // The page is looked for only after the game has settled. A failed ASSERT ends this helper
    // alone, and the calling test runs on.
    game.runUntilIdle();
    ASSERT_TRUE(game.exists("SplashPage/FirstName")) << "the tap opened no player editor";
  }

  // A tap on the page's backdrop, outside every control and past a double tap's time, closes
  // the player editor.
  void closePage() {
    game.advance(400);
    game.tapAt(4, 4);
  }

  const Value& player(int id) { return game.app().DefaultPlayers.at(static_cast<std::size_t>(id)); }
  // Takes -1 for the free agents, the same convention as addPlayer.
  int listSize(int team) {
    FranchiseApp& a = game.app();
    return rosterCount(team < 0 ? a.DefaultFreeAgents
                                : a.DefaultRoster.at(static_cast<std::size_t>(team)));
  }

  HeadlessGame game{7};
};

// Pages 0 to 29 are the teams and page 30 the free agents, so Prev from 0 lands on 30 and Next
// from 30 on 0. The free-agent page has a nickname field on show but no team behind it, so leaving
// it must not write into any team record.
TEST_F(EditorTest, PagingWrapsAndKeepsTheNicknameOfTeamPagesOnly) {
  game.app().editor.CustomizeGame();
  EXPECT_EQ(game.textOf("MGImage/CustCityName"), "City0");
  game.tap("MGImage/Prev");
  EXPECT_EQ(game.app().editor.CustomisePage, 30);
  EXPECT_EQ(game.textOf("MGImage/CustCityName"), "Free Agents");
  EXPECT_EQ(game.textOf("MGImage/CustTeamName"), "");
  EXPECT_EQ(game.app().ArrayDisp1.size(), 9u);
  // Text typed on the free-agent page is dropped.
  game.tap("MGImage/CustTeamName");
  game.type("Ghosts");
  game.tap("MGImage/Next");
  EXPECT_EQ(game.app().editor.CustomisePage, 0);
  // Every team is checked, because a page number used as a team index could put the text into the
  // wrong record.
  for (int t = 0; t < 30; ++t)
    EXPECT_EQ(game.app().DefaultTeam.at(t).at(TeamNickname).text(), "Nick" + std::to_string(t));

  // A nickname typed on page 0 is the team's after Next; the rows list the next team.
  game.tap("MGImage/CustTeamName");
  // The field opens holding "Nick0". One backspace takes the 0 away and the typed text is
  // appended, which gives "NickZx".
  game.backspace();
  game.type("Zx");
  game.tap("MGImage/Next");
  EXPECT_EQ(game.app().DefaultTeam.at(0).at(TeamNickname).text(), "NickZx");
  EXPECT_EQ(game.textOf("MGImage/CustCityName"), "City1");
  // Team 0 holds ids 0-9, so the first row of team 1 is id 10.
  EXPECT_EQ(game.textOf("ArrayDisp1[0]/Name"), "First10 Last10");
}

// Prev has to store the field before it changes the page number. With the order reversed, the text
// "Nick1Q" would go to team 0, and the last check would not find "Nick0".
TEST_F(EditorTest, PrevStoresTheNicknameOfTheTeamPageItLeaves) {
  game.app().editor.CustomizeGame();
  game.tap("MGImage/Next");
  game.tap("MGImage/CustTeamName");
  game.type("Q");
  game.tap("MGImage/Prev");
  EXPECT_EQ(game.app().editor.CustomisePage, 0);
  EXPECT_EQ(game.app().DefaultTeam.at(1).at(TeamNickname).text(), "Nick1Q");
  EXPECT_EQ(game.textOf("MGImage/CustTeamName"), "Nick0");
}

TEST_F(EditorTest, DoneWhoseSaveFailsSaysSoOverTheMainMenuAndKeepsTheEdits) {
  game.app().editor.CustomizeGame();
  game.tap("MGImage/CustTeamName");
  game.type("X");
  // The cast reaches the test store's switch for failing one flush. It must be set after the
  // editor is open and right before Done, since the next flush uses it up; the saveData() further
  // down then succeeds.
  static_cast<store::MemoryStore&>(game.app().QX27()).failNextFlush = true;
  game.tap("MGImage/Done");
  EXPECT_TRUE(game.exists("MainMenuImg"));
  ASSERT_TRUE(game.exists("AlertPage"));
  EXPECT_EQ(game.textOf("AlertPage/Title"), "Save Failed");
  EXPECT_EQ(game.app().DefaultTeam.at(0).at(TeamNickname).text(), "Nick0X");
  // The next save that succeeds writes them.
  ASSERT_TRUE(game.app().saveData());
  EXPECT_EQ(game.app().QX27().get("DefaultTeam")->at(0).at(TeamNickname).text(), "Nick0X");
}

// The typed text holds a space, a percent sign, a quote and dashes to show that it is kept
// character for character, both in the record and in the store. It is appended to "Nick1", as
// nothing is deleted first.
TEST_F(EditorTest, DoneStoresTheNicknameAndSavesTheSharedKeysOnly) {
  game.app().editor.CustomizeGame();
  game.tap("MGImage/Next");
  game.tap("MGImage/CustTeamName");
  game.type(" %s';--");
  game.tap("MGImage/Done");
  const std::string typed = "Nick1 %s';--";
  EXPECT_EQ(game.app().DefaultTeam.at(1).at(TeamNickname).text(), typed);
  std::optional<Value> stored = game.app().QX27().get("DefaultTeam");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->at(1).at(TeamNickname).text(), typed);
  // Editing the default league belongs to no saved game, so Done must not create a key for a slot.
  EXPECT_FALSE(game.app().QX27().has("GameVariables1"));
  EXPECT_TRUE(game.exists("MainMenuImg") || game.exists("BGImage"));
}

// A move is only a choice on the player page until that page closes; then the list he leaves is
// counted. Ten minus one leaves nine and is accepted, nine minus one leaves eight and is refused.
// The target has no such check here, as team 2 goes from fifteen to sixteen.
TEST_F(EditorTest, AMoveLeavingNineIsMadeAndOneLeavingEightIsRefusedAfterTheRebuild) {
  FranchiseApp& a = game.app();
  a.editor.CustomizeGame();  // team 0, ten players
  openRow(3);
  const int moved = static_cast<int>(num(a.PID));
  game.tap("SplashPage/ChangeTeamPlus");
  game.tap("SplashPage/ChangeTeamPlus");  // team 2, fifteen players
  EXPECT_EQ(game.textOf("SplashPage/Team"), "City2");
  EXPECT_EQ(listSize(0), 10) << "the lists follow only at the close";
  closePage();
  EXPECT_EQ(listSize(0), 9);
  EXPECT_EQ(listSize(2), 16);
  // A moved player is appended to his new roster, so he is looked for at its end.
  EXPECT_EQ(rosterIds(a.DefaultRoster.at(2)).back(), moved);
  EXPECT_EQ(num(player(moved).at(PlayerTeam)), 2);

  // Team 0 now holds nine: a move out of it is refused, and the card stays over the page.
  openRow(0);
  const int kept = static_cast<int>(num(a.PID));
  // One step below team 0 is the free-agent entry, so this tries to release a player from a roster
  // of nine.
  game.tap("SplashPage/ChangeTeamMinus");
  EXPECT_EQ(game.textOf("SplashPage/Team"), "Free Agent");
  closePage();
  EXPECT_EQ(listSize(0), 9);
  EXPECT_EQ(listSize(-1), 9);
  // A refusal has to restore the team in the record too. If only the lists were left alone, the
  // record would say free agent while team 0 still listed him.
  EXPECT_EQ(num(player(kept).at(PlayerTeam)), 0);
  EXPECT_EQ(game.textOf("SplashAlert/Title"), "Too few players");
  EXPECT_TRUE(a.stage.contains(a.SplashAlert.get()));
  // The nine rows show that the page was rebuilt under the alert, so the alert must be put up
  // after the rebuild or it would be lost.
  EXPECT_EQ(a.ArrayDisp1.size(), 9u);
}

TEST_F(EditorTest, NamesAreStoredAsTypedBeforeTheRefreshAndCyclingWraps) {
  FranchiseApp& a = game.app();
  a.editor.CustomizeGame();
  game.tap("MGImage/Next");
  openRow(8);  // the last of team 1
  // Team 1 holds ids 10-18, so row 8 is id 18.
  EXPECT_EQ(num(a.PID), 18);
  game.tap("SplashPage/FirstName");
  // Seven backspaces clear "First18", which has seven characters.
  for (int k = 0; k < 7; ++k) game.backspace();
  game.type("Ana");
  // Any stepper redraws the page from the record. The typed name must be in the record before
  // that, or the redraw would bring "First18" back.
  game.tap("SplashPage/AgePlus");
  EXPECT_EQ(player(18).at(PlayerFirstName).text(), "Ana");
  EXPECT_EQ(game.textOf("SplashPage/FirstName"), "Ana");
  game.tap("SplashPage/CyclePlayersPlus");
  EXPECT_EQ(num(a.PID), 10) << "past the end it wraps to the first";
  game.tap("SplashPage/CyclePlayersMinus");
  EXPECT_EQ(num(a.PID), 18);
  // The age was raised from 25 before cycling away, so 26 here shows the edit was still there on
  // return.
  EXPECT_EQ(game.textOf("SplashPage/Age"), "26");
}

// Cycling commits a pending move just as closing does. The moved player is then no longer in the
// list being cycled, so there is no position to step from: Plus takes index 0, Minus the last
// index. With nine players left the last index is 8, and since id 4 is gone that is id 9.
TEST_F(EditorTest, CyclingAfterAMoveStartsAgainAtTheFirstOrLastPlayer) {
  struct Case {
    const char* button;
    int pid, index;
  };
  // Team 0 keeps ids 0-3 and 5-9 after id 4 moves to team 1.
  for (Case c :
       {Case{"SplashPage/CyclePlayersPlus", 0, 0}, Case{"SplashPage/CyclePlayersMinus", 9, 8}}) {
    // The first case really moves id 4, so the second needs a fresh league with ten players on
    // team 0.
    buildLeague();
    FranchiseApp& a = game.app();
    a.editor.CustomizeGame();
    openRow(4);
    game.tap("SplashPage/ChangeTeamPlus");  // to team 1
    game.tap(c.button);
    EXPECT_EQ(listSize(0), 9) << c.button;
    EXPECT_EQ(num(a.PID), c.pid) << c.button;
    EXPECT_EQ(a.GameVariables.at(gv::CustomiseListIndex).num(), c.index) << c.button;
    EXPECT_EQ(rosterIds(a.DefaultRoster.at(1)).back(), 4) << c.button;
  }
}

TEST_F(EditorTest, TheValueIsRecomputedOnEveryRefresh) {
  FranchiseApp& a = game.app();
  a.editor.CustomizeGame();
  openRow(0);
  Value expected = player(0);
  // Defence starts at 50 and Plus13 adds one, so the value is worked out from the same record with
  // 51. The stored value must match it, not the 20 the fixture wrote.
  expected[PlayerDefence] = 51;
  game.tap("SplashPage/Plus13");
  EXPECT_DOUBLE_EQ(num(player(0).at(PlayerValue)), PlayerValueFor(expected));
  EXPECT_EQ(game.textOf("SplashPage/DefenceDisp"), "51");
  EXPECT_EQ(game.textOf("SplashPage/ValueDisp"), fixed(PlayerValueFor(expected), 0));
  // Raising the inside attempts moves the shooting tendency, which has no stepper.
  const std::string before = game.textOf("SplashPage/ShootingTendencyDisp");
  // The tendency is only derived from other figures, so its text can change only if the refresh
  // works it out again.
  game.tap("SplashPage/Plus2");
  EXPECT_NE(game.textOf("SplashPage/ShootingTendencyDisp"), before);
}

// The bars and the texts are limited separately. The value's text shows the full number while its
// bar ends at width 200; defence 120 shows as "100" with its bar at 300.
TEST_F(EditorTest, BarsEndWithTheirTracksAndOnlyTheRatingTextsStopAt100) {
  FranchiseApp& a = game.app();
  a.DefaultPlayers[0][PlayerStatlineDREB] = 90;  // a value far above 100
  a.DefaultPlayers[0][PlayerDefence] = 120;
  a.editor.CustomizeGame();
  openRow(0);
  // Read after the page is open, because opening it recomputes the value: the fixture stored 20,
  // and only the raised figures bring it above 100.
  const double value = num(player(0).at(PlayerValue));
  ASSERT_GT(value, 100);
  EXPECT_EQ(game.textOf("SplashPage/ValueDisp"), fixed(value, 0));
  EXPECT_EQ(game.element("SplashPage/Value").width, 200);
  EXPECT_EQ(game.textOf("SplashPage/DefenceDisp"), "100");
  EXPECT_EQ(game.element("SplashPage/Defence").width, 300);
}

// One press of a stepper on a record: the figure it leaves behind.
struct StepCase {
  const char* what;
  int column;
  double start;
  int rating;  // 0: a direct column stepper (age 16-45)
  int step;
  int readColumn;
  double expected;
};

TEST(EditorSteppers, RoundTrips) {
  Value p = Value::listOf(66);
  auto base = [&p] {
    p[PlayerStatlineGames] = 50;
    p[PlayerStatlineMinutes] = 30;
    p[PlayerStatlineAST] = 3;
    p[PlayerStatlineTO] = 2;
    p[PlayerStatlineTPA] = 100;
    p[PlayerAge] = 30;
    p[PlayerDefence] = 50;
  };
  // Ratings are derived from statistics, so a step converts the statistic to a rating, moves it
  // and converts back. Free throws are a fraction, so a rating of 99 is stored as 0.99. Long range
  // is attempts / games / minutes x 450, so 100 attempts over 50 games of 30 minutes give 30. In
  // Ball Security the turnovers are the divisor: a higher rating means fewer, 4.75 for 12 and
  // about 5.18 for 11. Since 12 is the floor for minus, pressing minus at 10 raises the rating to
  // 12, while plus goes to 11.
  const StepCase cases[] = {
      // A rating above 100 steps from 100: plus writes the statistic for 100, minus for 99.
      {"defence 120 plus", PlayerDefence, 120, 13, +1, PlayerDefence, 100},
      {"defence 120 minus", PlayerDefence, 120, 13, -1, PlayerDefence, 119},
      {"defence floor", PlayerDefence, 1, 13, -1, PlayerDefence, 1},
      {"free throws 1.2 plus", PlayerStatlineFTP, 1.2, 16, +1, PlayerStatlineFTP, 1.0},
      {"free throws 1.2 minus", PlayerStatlineFTP, 1.2, 16, -1, PlayerStatlineFTP, 0.99},
      // Long-range attempts 0.4 for a centre: minus gives 1, plus 1.4.
      {"long range 0.4 minus", PlayerStatlineTPA, 0.4 / 450 * 50 * 30, 3, -1, PlayerStatlineTPA,
       1.0 / 450 * 50 * 30},
      {"long range 0.4 plus", PlayerStatlineTPA, 0.4 / 450 * 50 * 30, 3, +1, PlayerStatlineTPA,
       (0.4 / 450 * 50 * 30 / 50 / 30 * 450 + 1) / 450 * 50 * 30},
      // Ball Security: AST / TO x 19; the minus floor is 12.
      {"ball security 12 minus", PlayerStatlineTO, 3.0 / 12 * 19, 15, -1, PlayerStatlineTO,
       3.0 / 12 * 19},
      {"ball security 10 minus", PlayerStatlineTO, 3.0 / 10 * 19, 15, -1, PlayerStatlineTO,
       3.0 / 12 * 19},
      {"ball security 10 plus", PlayerStatlineTO, 3.0 / 10 * 19, 15, +1, PlayerStatlineTO,
       3.0 / 11 * 19},
      {"age 45 plus", PlayerAge, 45, 0, +1, PlayerAge, 45},
      {"age 16 minus", PlayerAge, 16, 0, -1, PlayerAge, 16},
      {"age 30 minus", PlayerAge, 30, 0, -1, PlayerAge, 29},
  };
  for (const StepCase& c : cases) {
    // The record is shared by all cases, so the figures the formulas read are reset first and the
    // case's own start is written over them. The other order would wipe out starts such as the
    // turnovers.
    base();
    p[static_cast<std::size_t>(c.column)] = c.start;
    if (c.rating == 0)
      ui::editor::stepColumn(p, c.column, c.step, 16, 45);
    else
      ui::editor::stepRating(p, c.rating, c.step);
    // Converting to a rating and back divides and multiplies, so the result is compared with a
    // tolerance, not for equality.
    EXPECT_NEAR(num(p.at(static_cast<std::size_t>(c.readColumn))), c.expected, 1e-9) << c.what;
  }
}

// Both cycles are closed rings. Positions run from "PG" to "C" and back; a text that is no known
// position, such as "G" or an empty one, enters at the first on plus and at the last on minus.
// Clubs run from -1, the free agents, to 29, so 29 plus one is -1 and -1 minus one is 29.
TEST(EditorSteppers, PositionsAndClubsCycle) {
  using ui::editor::nextClub;
  using ui::editor::nextPosition;
  EXPECT_EQ(nextPosition("C", +1), "PG");
  EXPECT_EQ(nextPosition("PG", +1), "SG");
  EXPECT_EQ(nextPosition("PG", -1), "C");
  EXPECT_EQ(nextPosition("SF", -1), "SG");
  EXPECT_EQ(nextPosition("G", +1), "PG");
  EXPECT_EQ(nextPosition("", -1), "C");
  EXPECT_EQ(nextClub(29, +1), -1);
  EXPECT_EQ(nextClub(-1, -1), 29);
  EXPECT_EQ(nextClub(-1, +1), 0);
  EXPECT_EQ(nextClub(5, -1), 4);
}

}  // namespace
}  // namespace qx

namespace qx {
namespace {

using namespace model;

// Closing the player page redraws the team page from the records, so the typed nickname must be
// stored when the player is opened. No paging or Done happens here to store it instead.
TEST_F(EditorTest, ANicknameTypedBeforeAPlayerIsOpenedSurvivesHisPage) {
  game.app().editor.CustomizeGame();
  game.tap("MGImage/CustTeamName");
  game.type("Q");
  openRow(0);
  closePage();
  EXPECT_EQ(game.app().DefaultTeam.at(0).at(TeamNickname).text(), "Nick0Q");
  EXPECT_EQ(game.textOf("MGImage/CustTeamName"), "Nick0Q");
}

TEST_F(EditorTest, EveryRowDrawnOnTheStageAnswersATap) {
  FranchiseApp& a = game.app();
  a.editor.CustomizeGame();
  a.editor.PlayerCustomNext();
  a.editor.PlayerCustomNext();  // team 2: fifteen rows, the eleventh reaching the stage's bottom
  for (int row : {9, 10}) {
    // The row is looked up afresh on each pass, because closing the player page rebuilds the rows.
    const display::Element& line = *a.ArrayDisp1.at(static_cast<std::size_t>(row));
    // A row may start on the stage and run past its bottom; the tap four pixels down must still be
    // on the stage.
    ASSERT_LT(line.y + 4, display::kStageHeight);
    game.tapAt(line.x + 40, line.y + 4);
    game.runUntilIdle();
    ASSERT_TRUE(game.exists("SplashPage/FirstName")) << "row " << row;
    // The opened player must be the one this row carries, not just any player.
    EXPECT_EQ(num(a.PID), num((*a.ArrayDisp1.at(static_cast<std::size_t>(row)))["Ident"]));
    closePage();
  }
}

TEST_F(EditorTest, StepperTouchBoxesAreAtLeast44PixelsAndNeighboursKeepTheirOwn) {
  FranchiseApp& a = game.app();
  a.editor.CustomizeGame();
  openRow(0);
  const display::Element& plus = game.element("SplashPage/Plus13");
  const double x = plus.x;
  const double y = plus.y;
  ASSERT_LT(plus.width, 44) << "the picture stays small";
  EXPECT_GE(plus.touchSize, 44);
  // A tap a few pixels beside the stepper steps it; the page stays.
  game.advance(400);
  // Seven pixels left of the picture's edge, so only the larger touch box can catch it. On the
  // backdrop the same tap would close the page, hence the last check.
  game.tapAt(x - 7, y + plus.height / 2);
  EXPECT_EQ(num(player(0).at(PlayerDefence)), 51);
  game.tapAt(x + plus.width + 7, y + 2);
  EXPECT_EQ(num(player(0).at(PlayerDefence)), 52);
  // The next row's picture is its own stepper's, grown boxes or not.
  const display::Element& below = game.element("SplashPage/Plus14");
  // Two pixels inside the corner of Plus14's picture is where the box of Plus13 above could reach.
  // Fast break goes from 50 to 51 and defence stays at 52, so the picture wins over a neighbour's
  // grown box.
  game.tapAt(below.x + 2, below.y + 2);
  EXPECT_EQ(num(player(0).at(PlayerFastBreak)), 51);
  EXPECT_EQ(num(player(0).at(PlayerDefence)), 52);
  EXPECT_TRUE(a.stage.contains(a.SplashPage.get()));
}

TEST_F(EditorTest, OnlyAPressBegunOnTheBackdropOnceThePageIsUpClosesIt) {
  FranchiseApp& a = game.app();
  a.editor.CustomizeGame();
  // The second tap of a double tap on the row lands on the page that the first one opened.
  const display::Element& row = *a.ArrayDisp1.at(0);
  const double x = row.x + 40, y = row.y + 20;
  game.tapAt(x, y);
  // Well short of the 400 that the other tests wait before they tap the backdrop.
  game.advance(120);
  game.tapAt(x, y);
  EXPECT_TRUE(a.stage.contains(a.SplashPage.get()));
  // A press on a stepper slid off onto the backdrop closes nothing.
  game.advance(400);
  const display::Element& plus = game.element("SplashPage/Plus13");
  // Press and release are sent separately because tapAt uses one point for both. The wait before
  // it rules out the double-tap guard, so only the place where the press began can keep the page
  // open.
  a.stage.fingerDown(plus.x + 5, plus.y + 5);
  a.stage.fingerUp(4, 4);
  EXPECT_TRUE(a.stage.contains(a.SplashPage.get()));
  // The same spot closes the page once the press also begins there, which shows that the checks
  // above did not pass merely because closing was blocked.
  game.tapAt(4, 4);
  EXPECT_FALSE(a.stage.contains(a.SplashPage.get()));
}

}  // namespace
}  // namespace qx

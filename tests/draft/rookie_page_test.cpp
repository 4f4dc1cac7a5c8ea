// The draft-class list and the rookie page as a player uses them: rows, the page's texts and
// bars, scouting actions with scripted draws, the badge of the row, cycling, closing, the page
// without a scout and in the draft, and the scout's hours after a game.
#include <cmath>

#include "draft/draft_fixture.h"
#include "model/player_ratings.h"

namespace qx::drafttest {
namespace {

using namespace model;

// Adds one helper to the shared draft fixture: a scouting action whose outcome the test decides.
// An action takes seventeen draws, and the helper queues exactly that many, so nothing is left
// over to shift the next action.
class RookiePage : public DraftTest {
 protected:
  // One action whose draws reveal the ratings at the given offsets from 125 (0-15) and the
  // potential when asked.
  void scoutRevealing(std::initializer_list<int> ratings, bool potential = false) {
    // Draws are queued in flag order, and a rating already revealed takes its draw too, so an
    // offset means the same rating in every later action.
    for (int k = 0; k < 16; ++k) {
      bool hit = false;
      for (int r : ratings) hit = hit || r == k;
      // A rating shows when the scout's skill exceeds 220 times the draw. 0.0 makes the threshold
      // 0, which any positive skill beats; 0.999 makes it about 219.8, beyond a skill of 100.
      app.random.script(hit ? 0.0 : 0.999);
    }
    // The potential takes the last draw, after the ratings. It is queued even when not asked for,
    // since the action draws it anyway.
    app.random.script(potential ? 0.0 : 0.999);
    scoutOnce();
  }
};

TEST_F(RookiePage, TheListShowsTheWholeClassInOrder) {
  rookie(3)[PlayerHomeCountry] = "USA";
  rookie(3)[PlayerHomeState] = "Ohio";
  rookie(3)[PlayerHomeCity] = "Dayton";
  rookie(3)[PlayerFirstName] = "Jett";
  rookie(3)[PlayerLastName] = "Burke";
  openList();
  EXPECT_EQ(var(gv::ScreenMode).text(), "Scouting");
  ASSERT_EQ(app.ArrayDisp1.size(), 70u);
  EXPECT_EQ(text("ArrayDisp1[3]/Name"), "J. Burke");
  EXPECT_EQ(text("ArrayDisp1[3]/Contract"), "Dayton, Ohio");
  EXPECT_EQ(text("ArrayDisp1[3]/Grade"), "Top 5");
  EXPECT_EQ(text("ArrayDisp1[69]/Grade"), "Undrafted");
  EXPECT_EQ(text("ArrayDisp1[3]/Height"), rookie(3).at(PlayerHeight).text());
  EXPECT_EQ(text("ArrayDisp1[3]/Weight"), rookie(3).at(PlayerWeight).text());
  EXPECT_EQ(num(row(3).get("Ident")), 3);
  // Rows start at 90 and lie 60 apart, so row 3 sits at 270.
  EXPECT_EQ(row(3).y, 90 + 60 * 3);
  EXPECT_FALSE(row(3).child("Scouted").visible);
  EXPECT_TRUE(shown("OffSeasonTasks"));
  EXPECT_TRUE(shown("MainMenuPreseason"));
}

TEST_F(RookiePage, TheUnscoutedPageHidesWhatTheScoutHasNotSeen) {
  Value& r = rookie(2);
  r[PlayerHeight] = "6'5";
  r[PlayerWeight] = 210;
  r[PlayerFirstName] = "Jett";
  r[PlayerLastName] = "Burke";
  r[PlayerHomeCountry] = "Spain";
  // With no state and a foreign country, the origin text falls back to city and country.
  r[PlayerHomeState] = "";
  r[PlayerHomeCity] = "Malaga";
  r[PlayerAge] = 21;
  r[PlayerMorale] = 64.5;
  openRookie(2);
  EXPECT_EQ(page("Name"), "Jett Burke");
  EXPECT_EQ(page("Height"), "H. 6'5    W. 210lbs");
  EXPECT_EQ(page("Team"), "Malaga, Spain");
  EXPECT_EQ(page("Contract"), "");
  EXPECT_EQ(page("Stats/League"), "College Stats (Spain)");
  EXPECT_EQ(page("Stats/ScoutingText"), "Costs 1 hour of scout time - 30Hrs");
  EXPECT_TRUE(shown("SplashPage3/Stats/Offer"));
  EXPECT_FALSE(shown("SplashPage3/Btn2"));
  EXPECT_FALSE(shown("SplashPage3/DraftBtn"));
  EXPECT_FALSE(shown("SplashPage3/ContractPage"));
  EXPECT_TRUE(app.SplashPage3->child("StatsBtn").glow);
  // A hidden value keeps a bar one unit wide, not zero, beside its dashes.
  for (const char* hidden : {"Value", "Expectation", "Personality", "Passing", "Flashiness"}) {
    EXPECT_EQ(page(std::string(hidden) + "Disp"), "--") << hidden;
    EXPECT_EQ(app.SplashPage3->child(hidden).width, 1) << hidden;
  }
  for (const char* stat : {"PPG", "REB", "AST", "STL", "BLK", "TO", "FGP", "TPP", "FTP"})
    EXPECT_EQ(page(std::string("Stats/") + stat), "--") << stat;
  EXPECT_EQ(page("MoraleDisp"), "65");
  // The width comes from the unrounded value at 2 a point: 64.5 x 2 = 129. Rounding to the
  // displayed 65 first would give 130.
  EXPECT_EQ(app.SplashPage3->child("Morale").width, 129);
  EXPECT_EQ(page("Stats/Potential"), "Unknown");
}

TEST_F(RookiePage, AnActionSpendsAnHourAndRevealsTheStatLine) {
  Value& r = rookie(0);
  // 14.25 has an exact binary form, so the 14.3 expected below pins rounding half up; rounding
  // half to even would give 14.2.
  r[PlayerStatlinePPG] = 14.25;
  r[PlayerStatlineOREB] = 1.2;
  r[PlayerStatlineDREB] = 3.45;
  r[PlayerStatlineInsideFGP] = 0.4521;
  r[PlayerStatlineFTP] = 0.7;
  openRookie(0);
  // An empty list makes every rating miss. The stat line still appears, because the first action
  // reveals it without a draw.
  scoutRevealing({});
  EXPECT_EQ(hours(), 29);
  EXPECT_EQ(page("Stats/ScoutingText"), "Costs 1 hour of scout time - 29Hrs");
  EXPECT_EQ(page("Stats/PPG"), "14.3");
  // Rebounds are the sum of both kinds: 1.2 + 3.45 = 4.65, shown as 4.7.
  EXPECT_EQ(page("Stats/REB"), "4.7");
  EXPECT_EQ(page("Stats/FGP"), "0.452");
  EXPECT_EQ(page("Stats/FTP"), "0.700");
  EXPECT_EQ(page("ValueDisp"), "--");
  EXPECT_FALSE(row(0).child("Scouted").visible) << "one flag of seventeen";
}

// Flags add up over several actions on one rookie, and each action must update the badge of his
// list row while the page is open.
TEST_F(RookiePage, TheBadgeGrowsWithTheRevealedFlags) {
  openRookie(5);
  scoutRevealing({0, 1, 2});  // four flags with the stat line
  EXPECT_TRUE(row(5).child("Scouted").visible);
  EXPECT_EQ(row(5).child("Scouted").alpha, 0.3);
  scoutRevealing({3, 4, 5});  // seven
  EXPECT_EQ(row(5).child("Scouted").alpha, 0.7);
  scoutRevealing({6, 7, 8, 9});  // eleven
  EXPECT_EQ(row(5).child("Scouted").alpha, 1);
  EXPECT_FALSE(row(5).child("Scouted").glow);
  EXPECT_EQ(page("ValueDisp"), "--");
  scoutRevealing({10, 11});  // thirteen: twelve ratings and the stat line
  EXPECT_EQ(page("ValueDisp"), "--");
  EXPECT_FALSE(row(5).child("Scouted").glow);
  scoutRevealing({12});  // the thirteenth rating
  EXPECT_TRUE(row(5).child("Scouted").glow);
  // Thirteen ratings bring the value with them. They and the stat line make fourteen, the count at
  // which the badge starts to glow.
  EXPECT_EQ(page("ValueDisp"), numberText(roundHalfUp(num(rookie(5).at(PlayerValue)))));
  // Five actions at one hour each take the 30 hours down to 25.
  EXPECT_EQ(hours(), 25);
}

TEST_F(RookiePage, ARevealedRatingAbove100ShowsAFullBar) {
  rookie(1)[PlayerStatlineTPP] = 0.5;  // x 210 = 105
  openRookie(1);
  // The first draw belongs to PlayerScoutedExpectation, so the distance between the two columns is
  // the offset the helper needs.
  scoutRevealing({int(PlayerScoutedOutsideAccuracy - PlayerScoutedExpectation)});
  EXPECT_EQ(page("OutsideAccuracyDisp"), "100");
  // Both text and bar stop at 100, and at 3 a point a full bar is 300 wide, not the 315 that 105
  // would give.
  EXPECT_EQ(app.SplashPage3->child("OutsideAccuracy").width, 300);
}

TEST_F(RookiePage, ThePotentialGradeOnceScouted) {
  // Just over the edge: 105 itself still grades A+.
  rookie(0)[PlayerPotential] = 105.2;
  openRookie(0);
  scout(50, 100, 50);
  scoutRevealing({}, true);
  EXPECT_EQ(page("Stats/Potential"), "A++");
}

TEST_F(RookiePage, TheLastHourThenTheAlert) {
  var(gv::ScoutHours) = 1;
  openRookie(4);
  scoutRevealing({});
  EXPECT_EQ(hours(), 0);
  EXPECT_EQ(page("Stats/ScoutingText"), "Costs 1 hour of scout time - 0Hrs");
  const Value before = rookie(4);
  // No draws are queued here: with no hours left the alert comes up, and neither the hours nor the
  // record may change.
  scoutOnce();
  EXPECT_EQ(text("SplashAlert/Title"), "More time needed");
  EXPECT_EQ(text("SplashAlert/Alert"),
            "You do not have the time needed to scout this player any more");
  EXPECT_EQ(hours(), 0);
  EXPECT_TRUE(sameAs(rookie(4), before));
  EXPECT_EQ(app.random.scriptedLeft(), 0u);
}

TEST_F(RookiePage, AFullyScoutedRookieStillCostsAnHour) {
  for (int c : PlayerScoutFlags) rookie(0)[static_cast<std::size_t>(c)] = 1;
  // The potential flag is not in PlayerScoutFlags, so the loop above leaves it alone and it is set
  // by itself.
  rookie(0)[PlayerScoutedPotential] = 1;
  openRookie(0);
  scoutRevealing({});
  EXPECT_EQ(hours(), 29);
}

TEST_F(RookiePage, WithoutAScoutNothingCanBeScouted) {
  noScout();
  openRookie(0);
  EXPECT_EQ(page("Stats/ScoutingText"), "You Need to hire a scout");
  EXPECT_FALSE(shown("SplashPage3/Stats/Offer"));
  // The button is hidden, so the action is called directly to show that it refuses by itself to
  // spend hours without a scout.
  app.draft.ScoutMore();
  EXPECT_EQ(hours(), 30);
}

TEST_F(RookiePage, CyclingGoesRoundTheList) {
  openRookie(0);
  game.tap("SplashPage3/Stats/CyclePlayersMinus");
  // One step back from index 0 wraps to the last of the seventy.
  EXPECT_EQ(num(app.PID), 69);
  EXPECT_EQ(page("Name"),
            rookie(69).at(PlayerFirstName).text() + " " + rookie(69).at(PlayerLastName).text());
  game.tap("SplashPage3/Stats/CyclePlayersPlus");
  EXPECT_EQ(num(app.PID), 0);
  game.tap("SplashPage3/Stats/CyclePlayersPlus");
  EXPECT_EQ(num(app.PID), 1);
  // The badge an action lights is the one of the rookie shown; the highlight stays put.
  scoutRevealing({0, 1, 2});
  EXPECT_TRUE(row(1).child("Scouted").visible);
  EXPECT_FALSE(row(0).child("Scouted").visible);
  // Row 0 was the one tapped. Cycling moves PID and the page but not the highlight, so the two can
  // point at different rookies.
  EXPECT_TRUE(row(0).glow);
}

TEST_F(RookiePage, ClosingKeepsTheListAndItsScrollAndReopeningKeepsTheFlags) {
  openRookie(2);
  // Five ratings and the stat line make six flags, enough for the badge to be visible after
  // closing.
  scoutRevealing({0, 1, 2, 3, 4});
  game.tap("SplashPage3/Background/Close");
  EXPECT_FALSE(pageOpen());
  EXPECT_EQ(app.ArrayDisp1.size(), 70u);
  EXPECT_TRUE(row(2).child("Scouted").visible);
  EXPECT_TRUE(app.stage.contains(app.varDragListen.get()));
  game.tap("ArrayDisp1[2]");
  ASSERT_TRUE(pageOpen());
  // Expectation has offset 0, so the action before closing revealed it, and the reopened page must
  // read that from the record.
  EXPECT_NE(page("ExpectationDisp"), "--");
  EXPECT_EQ(page("Stats/ScoutingText"), "Costs 1 hour of scout time - 29Hrs");
}

TEST_F(RookiePage, InTheDraftThePageOffersThePickNotScouting) {
  var(gv::ScreenMode) = gv::screen_mode::TheDraft;
  // A club number in place of the class's -3 marks this rookie as already picked.
  rookie(1)[PlayerTeam] = 7;
  // The pick needs both conditions: the user on the clock and a rookie still free. The second case
  // fails the first, the third fails the other.
  for (const auto& [pid, onTheClock, pick] :
       {std::tuple{0, true, true}, std::tuple{0, false, false}, std::tuple{1, true, false}}) {
    var(gv::UserOnTheClock) = onTheClock;
    app.PID = pid;
    app.draft.ShowRookiesProfile();
    EXPECT_FALSE(shown("SplashPage3/Stats/Offer"));
    EXPECT_FALSE(shown("SplashPage3/Stats/ScoutingText"));
    EXPECT_EQ(shown("SplashPage3/Btn2"), pick) << pid << onTheClock;
    EXPECT_EQ(shown("SplashPage3/DraftBtn"), pick) << pid << onTheClock;
  }
}

TEST_F(RookiePage, ADraftedRookieReadsUnknownPotential) {
  rookie(0)[PlayerScoutedPotential] = 1;
  rookie(0)[PlayerPotential] = 50;
  openRookie(0);
  EXPECT_EQ(page("Stats/Potential"), "C");
  game.tap("SplashPage3/Background/Close");
  // The flag column now holds text instead of 1. The page must treat that as not scouted, although
  // the potential of 50 is still in the record.
  rookie(0)[PlayerScoutedPotential] = "Boston";
  game.tap("ArrayDisp1[0]");
  EXPECT_EQ(page("Stats/Potential"), "Unknown");
}

TEST_F(RookiePage, TheScoutsHoursAfterAGame) {
  // With dedication 50 a draw of 0 adds 8 hours, 30 to 38. The sum is cut at 60, which also brings
  // a stock of 100 down. Without a scout the hours stay as they were.
  const struct {
    double before, dedication, u, after;
    bool hired;
  } cases[] = {{55, 50, 0.2, 60, true},
               {100, 50, 0, 60, true},
               {30, 50, 0, 38, true},
               {30, 50, 0.5, 30, false}};
  for (const auto& c : cases) {
    if (c.hired)
      scout(50, 50, c.dedication);
    else
      noScout();
    var(gv::ScoutHours) = c.before;
    app.random.script(c.u);
    app.draft.ProgressYourStaff();
    EXPECT_EQ(hours(), c.after) << c.before;
    EXPECT_EQ(app.random.scriptedLeft(), 0u) << "the draw is made with or without a scout";
  }
}

}  // namespace
}  // namespace qx::drafttest

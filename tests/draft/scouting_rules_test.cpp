// The rules of scouting by tables of cases: the expected slot, the origin and league texts, the
// badge, the bars, one scouting action with scripted draws and the refill of the hours.
#include <gtest/gtest.h>

#include "draft/scouting.h"
#include "model/player_market.h"
#include "model/player_ratings.h"
#include "model/player_record.h"

namespace qx::draft {
namespace {

using namespace model;

TEST(ScoutingRules, TheGradeFollowsTheClassIndex) {
  // Each band is tested at its first and last index, so a limit off by one fails. 70 and 74 lie
  // past the class of seventy and must still give a grade.
  const struct {
    double index;
    std::string_view grade;
  } cases[] = {{0, "Top 5"},      {4, "Top 5"},      {5, "Top 10"},     {9, "Top 10"},
               {10, "Mid RD1"},   {17, "Mid RD1"},   {18, "Late RD1"},  {29, "Late RD1"},
               {30, "Early RD2"}, {39, "Early RD2"}, {40, "Mid RD2"},   {47, "Mid RD2"},
               {48, "Late RD2"},  {59, "Late RD2"},  {60, "Undrafted"}, {69, "Undrafted"},
               {70, "Undrafted"}, {74, "Undrafted"}};
  for (const auto& c : cases) EXPECT_EQ(RookieGrade(c.index), c.grade) << c.index;
}

TEST(ScoutingRules, PotentialGradesAtTheirEdges) {
  // A grade starts above its limit, not on it: 105 is still A+ and 6 is still F-. There is no
  // lower end, so a negative potential is F- as well.
  const struct {
    double potential;
    std::string_view grade;
  } cases[] = {{105.2, "A++"}, {105, "A+"}, {100.1, "A+"}, {93.5, "A"},
               {6.4, "F"},     {6, "F-"},   {-2, "F-"}};
  for (const auto& c : cases) EXPECT_EQ(PotentialGrade(c.potential), c.grade) << c.potential;
}

// Fills only the four columns that the origin and league texts are checked against.
Value born(std::string_view country, std::string_view state, std::string_view city, int age) {
  Value r = Value::emptyList();
  r[PlayerHomeCountry] = country;
  r[PlayerHomeState] = state;
  r[PlayerHomeCity] = city;
  r[PlayerAge] = age;
  return r;
}

TEST(ScoutingRules, OriginAndLeagueTexts) {
  // Age 18 is the last year of high school and 19 the first of college, at home and abroad alike.
  // The country is named in the league text only for foreigners.
  const struct {
    Value rookie;
    std::string origin;
    std::string league;
  } cases[] = {
      {born("USA", "Texas", "Austin", 18), "Austin, Texas", "High School Stats"},
      {born("USA", "Ohio", "Dayton", 19), "Dayton, Ohio", "College Stats"},
      {born("Spain", "", "Malaga", 21), "Malaga, Spain", "College Stats (Spain)"},
      {born("Brazil", "", "Recife", 17), "Recife, Brazil", "High School (Brazil)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RookieOrigin(c.rookie), c.origin);
    EXPECT_EQ(RookieLeague(c.rookie), c.league);
  }
}

TEST(ScoutingRules, TheBadgeByTheRevealedCount) {
  const struct {
    int count;
    bool visible;
    double alpha;
    bool glow;
  } cases[] = {{0, false, 1, false},  {3, false, 1, false},  {4, true, 0.3, false},
               {6, true, 0.3, false}, {7, true, 0.7, false}, {10, true, 0.7, false},
               {11, true, 1, false},  {13, true, 1, false},  {14, true, 1, true},
               {17, true, 1, true}};
  for (const auto& c : cases) {
    const BadgeLook look = ScoutedBadge(c.count);
    EXPECT_EQ(look.visible, c.visible) << c.count;
    // The opacity of a hidden badge has no effect, so the 1 in those rows is not compared.
    if (c.visible) {
      EXPECT_EQ(look.alpha, c.alpha) << c.count;
    }
    EXPECT_EQ(look.glow, c.glow) << c.count;
  }
}

TEST(ScoutingRules, BarsOfHiddenAndRevealedValues) {
  // Width is the value times the pixels, held between 0 and 100 points: 130 at 2 pixels gives 200,
  // not 260. A negative value gets no bar but keeps its number as text, and a value that is not a
  // number looks like a hidden one.
  const struct {
    bool revealed;
    double value;
    double pixels;
    double width;
    std::string text;
  } cases[] = {{false, 80, 3, 1, "--"},         {true, 80, 3, 240, "80"},
               {true, 64.5, 2, 129, "65"},      {true, 105, 3, 300, "100"},
               {true, 130, 2, 200, "100"},      {true, -3, 3, 0, "-3"},
               {true, std::nan(""), 3, 1, "--"}};
  for (const auto& c : cases) {
    const RookieBar bar = RookieBarFor(c.revealed, c.value, c.pixels);
    EXPECT_EQ(bar.width, c.width) << c.value;
    EXPECT_EQ(bar.text, c.text) << c.value;
  }
}

// Queues the same real n times.
void repeat(Random& random, int n, double real) {
  for (int k = 0; k < n; ++k) random.script(real);
}

// A record as the generator leaves it: every flag hidden, the potential flag unset.
Value unscouted() {
  // The potential flag is left unset rather than 0, and ScoutFlagRevealed must read both as
  // hidden.
  Value r = Value::emptyList();
  for (int c : PlayerScoutFlags) r[static_cast<std::size_t>(c)] = 0;
  return r;
}

TEST(ScoutingRules, TheFirstActionAlwaysRevealsTheStatLine) {
  Value r = unscouted();
  Random random;
  repeat(random, 17, 0.999);
  // Even full skill reveals nothing by chance here: 100 is below 220 x 0.999 = 219.8 and below 400
  // x 0.999 = 399.6. The count of 1 is the stat line alone.
  EXPECT_EQ(ScoutRecord(r, {100, 100}, random), 1);
  EXPECT_TRUE(ScoutFlagRevealed(r, PlayerScoutedStats));
  EXPECT_FALSE(ScoutFlagRevealed(r, PlayerScoutedValue));
  EXPECT_FALSE(ScoutFlagRevealed(r, PlayerScoutedPotential));
  EXPECT_EQ(random.scriptedLeft(), 0u) << "one draw a rating flag and one for the potential";
}

TEST(ScoutingRules, FindTalentRevealsAgainst220) {
  Value r = unscouted();
  Random random;
  // 100 > 220 x 0.4545 reveals; 100 > 220 x 0.4546 does not.
  random.script({0.4545, 0.4546});
  // Fourteen more ratings and the potential, to complete the seventeen draws.
  repeat(random, 15, 0.999);
  ScoutRecord(r, {100, 0}, random);
  EXPECT_TRUE(ScoutFlagRevealed(r, PlayerScoutedExpectation));
  EXPECT_FALSE(ScoutFlagRevealed(r, PlayerScoutedPersonality));
}

TEST(ScoutingRules, TheValueComesWithTheThirteenthRating) {
  // Eleven known ratings become twelve and must not bring the value; twelve become thirteen and
  // must.
  for (int already : {11, 12}) {
    SCOPED_TRACE(already);
    Value r = unscouted();
    for (int c = PlayerScoutedExpectation; c < PlayerScoutedExpectation + already; ++c)
      r[static_cast<std::size_t>(c)] = 1;
    Random random;
    // The first still hidden rating is revealed by this action, the others are not.
    std::vector<double> draws(17, 0.999);
    // Known ratings use up their draws as well, so the first hidden one is reached at position
    // "already".
    draws[static_cast<std::size_t>(already)] = 0;
    for (double d : draws) random.script(d);
    const int count = ScoutRecord(r, {50, 0}, random);
    // The known ratings, the new one and the stat line: 11 gives 13, 12 gives 14. The value
    // revealed by the same action is not in the count.
    EXPECT_EQ(count, already + 2);
    EXPECT_EQ(ScoutFlagRevealed(r, PlayerScoutedValue), already == 12);
  }
}

TEST(ScoutingRules, FindPotentialRevealsAgainst400) {
  // The comparison is strict: 400 x 0.2499 = 99.96 lies below the skill of 100, while 400 x 0.25
  // equals it and reveals nothing.
  for (const auto& [draw, revealed] : {std::pair{0.2499, true}, std::pair{0.25, false}}) {
    Value r = unscouted();
    Random random;
    repeat(random, 16, 0.999);
    random.script(draw);
    ScoutRecord(r, {0, 100}, random);
    EXPECT_EQ(ScoutFlagRevealed(r, PlayerScoutedPotential), revealed) << draw;
  }
}

TEST(ScoutingRules, TheRefillIsCappedAt60) {
  // At dedication 50 the draw moves the gain from 8 to 14 hours. A full stock stays at 60, and one
  // above the cap is cut to it even with the lowest dedication and draw.
  const struct {
    double hours, dedication, u, after;
  } cases[] = {{30, 50, 0, 38}, {30, 50, 0.999, 44}, {55, 50, 0.2, 60},
               {100, 1, 0, 60}, {60, 1, 0, 60},      {0, 100, 0.5, 20}};
  for (const auto& c : cases)
    EXPECT_EQ(RefilledScoutHours(c.hours, c.dedication, c.u), c.after) << c.hours << " " << c.u;
}

TEST(ScoutingRules, TheCostTextNamesTheHoursLeft) {
  EXPECT_EQ(ScoutingCostText(30), "Costs 1 hour of scout time - 30Hrs");
  // Zero hours must still be printed as a number.
  EXPECT_EQ(ScoutingCostText(0), "Costs 1 hour of scout time - 0Hrs");
}

}  // namespace
}  // namespace qx::draft

/*
 * Turns a rookie's record into the texts, badge and bars that the screens show, and carries out
 * the random part of scouting him. ScoutRecord is the one function here that writes to a record:
 * it sets reveal flags to 1 and never clears them, so knowledge builds up over repeated actions.
 * The count it returns is of the kind ScoutedBadge grades. The other functions work from their
 * arguments alone and keep no state.
 */
#include "draft/scouting.h"

#include <array>
#include <cmath>

#include "model/player_market.h"
#include "model/player_record.h"

namespace qx::draft {
namespace {

struct GradeBand {
  double below;
  std::string_view grade;
};
// Must stay in ascending order, since RookieGrade takes the first band whose bound lies above the
// index. Bounds are exclusive: index 9 is "Top 10", index 10 already "Mid RD1".
constexpr std::array<GradeBand, 7> kGradeBands = {{{5, "Top 5"},
                                                   {10, "Top 10"},
                                                   {18, "Mid RD1"},
                                                   {30, "Late RD1"},
                                                   {40, "Early RD2"},
                                                   {48, "Mid RD2"},
                                                   {60, "Late RD2"}}};

constexpr double kHighSchoolBelowAge = 19;
// A hidden bar is drawn one pixel wide, so the track still shows where it would be.
constexpr double kHiddenBarWidth = 1;

// Chances of one action: a hidden rating against 220, the potential against 400.
constexpr double kTalentScale = 220;
constexpr double kPotentialScale = 400;

bool fromHome(const Value& rookie) {
  return model::holdsText(rookie.at(model::PlayerHomeCountry), "USA");
}

}  // namespace

std::string_view RookieGrade(double classIndex) {
  for (const GradeBand& band : kGradeBands)
    if (classIndex < band.below) return band.grade;
  return "Undrafted";
}

std::string RookieOrigin(const Value& rookie) {
  using namespace model;
  const int second = fromHome(rookie) ? PlayerHomeState : PlayerHomeCountry;
  return rookie.at(PlayerHomeCity).text() + ", " + rookie.at(second).text();
}

std::string RookieLeague(const Value& rookie) {
  using namespace model;
  const bool highSchool = num(rookie.at(PlayerAge)) < kHighSchoolBelowAge;
  if (fromHome(rookie)) return highSchool ? "High School Stats" : "College Stats";
  const std::string country = rookie.at(PlayerHomeCountry).text();
  return (highSchool ? "High School (" : "College Stats (") + country + ")";
}

BadgeLook ScoutedBadge(int revealedCount) {
  // Tested from the highest threshold down, so a count of 12 stops at full alpha without the glow.
  if (revealedCount >= 14) return {true, 1, true};
  if (revealedCount >= 11) return {true, 1, false};
  if (revealedCount >= 7) return {true, 0.7, false};
  if (revealedCount >= 4) return {true, 0.3, false};
  return {false, 1, false};
}

RookieBar RookieBarFor(bool revealed, double value, double pixelsPerPoint) {
  if (!revealed) return {kHiddenBarWidth, "--"};
  // NaN fails both comparisons below, so without this test it would reach the rounding as a
  // figure.
  if (std::isnan(value)) return {kHiddenBarWidth, "--"};
  if (value > 100) return {100 * pixelsPerPoint, "100"};
  // A negative value gets an empty bar but keeps its negative figure.
  return {value > 0 ? value * pixelsPerPoint : 0, numberText(roundHalfUp(value))};
}

int ScoutRecord(Value& record, const ScoutAbilities& scout, Random& random) {
  using namespace model;
  record[PlayerScoutedStats] = 1;
  // Every rating draws, revealed or not, so one action always takes the same draws.
  for (int column = PlayerScoutedExpectation; column <= PlayerScoutedFlashiness; ++column)
    if (scout.findTalent > kTalentScale * random.next()) record[column] = 1;
  // Counted after the draws, so it includes flags from earlier actions as well as those just
  // revealed.
  const int count = ScoutedRatingsCount(record);
  if (count > ScoutedCountForValue) record[PlayerScoutedValue] = 1;
  if (scout.findPotential > kPotentialScale * random.next()) record[PlayerScoutedPotential] = 1;
  return count;
}

double RefilledScoutHours(double hours, double dedication, double u) {
  // Only the gain is floored, so a fraction in the hours survives: 20.5 hours, dedication 50 and u
  // 0.5 give floor(70 / 6) = 11, hence 31.5.
  const double gain = std::floor((40 * u + dedication) / 6);
  const double refilled = hours + gain;
  return refilled > MaxScoutHours ? MaxScoutHours : refilled;
}

std::string ScoutingCostText(double hours) {
  return "Costs 1 hour of scout time - " + numberText(hours) + "Hrs";
}

}  // namespace qx::draft

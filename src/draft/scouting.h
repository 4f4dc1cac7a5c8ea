// The rules of scouting a draft-class or prospect record, apart from the screens, so that tables
// of cases can test them: the expected slot, the origin and league texts, the row badge, the
// bars of hidden and revealed values, one scouting action and the refill of the scout's hours.
#pragma once
#include <string>
#include <string_view>

#include "core/random.h"
#include "core/value.h"

namespace qx::draft {

// The expected draft slot by the rookie's index in the class: "Top 5" to "Undrafted" (prospects
// who joined the class stand at index 70 and above).
std::string_view RookieGrade(double classIndex);

// "City, State" for a rookie from the United States, "City, Country" for one from abroad.
std::string RookieOrigin(const Value& rookie);
// Where his stat line was played: "High School Stats" or "College Stats" at home, "High School
// (Spain)" or "College Stats (Spain)" abroad; high school below the age of 19.
std::string RookieLeague(const Value& rookie);

// How the Scouted badge of a row looks for a count of revealed flags among 125-141.
struct BadgeLook {
  bool visible;
  double alpha;
  bool glow;
};
BadgeLook ScoutedBadge(int revealedCount);

// A bar and its figure on the rookie page: hidden, "--" and a sliver of a bar; revealed, the
// value rounded (halves up) at so many pixels a point, above 100 a full bar and "100".
struct RookieBar {
  double width;
  std::string text;
};
RookieBar RookieBarFor(bool revealed, double value, double pixelsPerPoint);

// The scout's abilities that one action reads.
struct ScoutAbilities {
  double findTalent;
  double findPotential;
};
// One scouting action on the record, without the hour it costs: the stat line always, each
// hidden rating with FindTalent / 220, the Value once more than 13 of the seventeen flags
// 125-141 show, the potential with FindPotential / 400. Seventeen draws, in column order and
// the potential last. Returns the count of revealed flags among 125-141.
int ScoutRecord(Value& record, const ScoutAbilities& scout, Random& random);

// The hours after the refill of one game: floor((40 x u + Dedication) / 6) more, at most 60.
inline constexpr double MaxScoutHours = 60;
double RefilledScoutHours(double hours, double dedication, double u);

// "Costs 1 hour of scout time - 30Hrs", or the text shown to a club without a scout.
std::string ScoutingCostText(double hours);
inline constexpr std::string_view NoScoutText = "You Need to hire a scout";
inline constexpr std::string_view NoHoursTitle = "More time needed";
inline constexpr std::string_view NoHoursText =
    "You do not have the time needed to scout this player any more";

}  // namespace qx::draft

// The crowd of a game of the user, the gate of his home games and the jerseys it buys.
#include <cmath>

#include "match/day/day.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::match {
namespace {

constexpr std::uint32_t kFull = 0xFF0000;
// Hype above this multiplies a home crowd.
constexpr double kHypeBase = 16;
constexpr double kJerseyDivisor = 13;

// The crowd base of a home and an away game of the user, and the gate divisor, by phase.
struct CrowdRow {
  std::string_view state;
  double homeBase, homeSpread, divisor, awayBase, awaySpread;
};
constexpr CrowdRow kCrowds[] = {
    {model::playoffs_started::Nope, 4000, 1000, 15, 8000, 4000},
    {model::playoffs_started::FirstRound, 6000, 1000, 13, 14000, 1000},
    {model::playoffs_started::SecondRound, 7000, 1000, 12, 16000, 1000},
    {model::playoffs_started::ConfFinals, 8000, 1000, 11, 20000, 1000},
    {model::playoffs_started::VornFinals, 10000, 1000, 10, 23000, 1000}};

// The row of the phase; the regular season's for a state outside the table.
const CrowdRow& crowdRow(const Value& playoffsStarted) {
  for (const CrowdRow& row : kCrowds)
    if (model::holdsText(playoffsStarted, row.state)) return row;
  return kCrowds[0];
}

double column(const Value& row, int c) {
  return row.at(static_cast<std::size_t>(c)).num();
}

}  // namespace

void Match::ProvideAttendance() {
  using namespace model;
  Value& vars = app.GameVariables;
  const Value& user = vars.at(gv::UserTeamIndex);
  const auto homeTeam = day::teamIndex(app, day::sideTeamOf(app, true));
  const auto awayTeam = day::teamIndex(app, day::sideTeamOf(app, false));
  if (!homeTeam || !awayTeam) return;
  const Value& home = app.TeamInfo.at(*homeTeam);
  const bool atHome = looseEquals(day::sideTeamOf(app, true), user);
  const CrowdRow& phase = crowdRow(app.playoffsStarted);
  const double r = app.random.next();
  const double capacity = column(home, TeamCapacity);

  display::Element* text = day::screenPart(app, "Attendance");
  if (text) text->setTextColour(day::kPlainColour);
  double crowd;
  if (atHome) {
    crowd = phase.homeBase + phase.homeSpread * r;
    const double hype = column(home, TeamHypePercent);
    crowd = hype > kHypeBase ? std::floor(crowd * hype / kHypeBase) : std::floor(crowd);
  } else {
    crowd = phase.awayBase + phase.awaySpread * r;
    // The home team's regular-season record: unbeaten with a win it is infinite.
    const double ratio = column(home, TeamWins) / column(home, TeamLosses);
    crowd = ratio > 1 ? std::floor(crowd * ratio) : std::floor(crowd);
  }
  const bool full = crowd > capacity;
  if (full) crowd = capacity;
  if (text) text->setText("Att. " + numberText(crowd));

  if (atHome) {
    const double length = vars.at(gv::SeasonLength).num();
    if (!day::inPlayoffs(app)) {
      vars[gv::RegularSeasonAttendance] = vars.at(gv::RegularSeasonAttendance).num() + crowd;
      vars[gv::RegularSeasonHomeGames] = vars.at(gv::RegularSeasonHomeGames).num() + 1;
      vars[gv::TicketRevenue] = vars.at(gv::TicketRevenue).num() + crowd * 1000 / 15 * 80 / length;
    } else {
      vars[gv::PlayoffTicketRevenue] =
          vars.at(gv::PlayoffTicketRevenue).num() + crowd * 1000 / phase.divisor * 80 / length;
    }
  }

  for (int id : rosterIds(app.Roster.at(user)))
    app.office.FncSellMerchandise(id, kJerseyDivisor, crowd);

  if (full && text) text->setTextColour(kFull);
  day::showTeamNames(app);
  app.youAreAtHome = true;
  if (looseEquals(day::sideTeamOf(app, false), user)) {
    app.youAreAtHome = false;
    app.DisplayBoxScores = &app.Away;
  }
}

}  // namespace qx::match

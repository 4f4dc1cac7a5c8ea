// The retirements at the start of an off-season: players by age, some of them into the coach
// pool, then the coaches, and the pool topped up with new coaches. Last year's retirees leave
// the league for good without a draw.
#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/league_lists.h"
#include "model/player_market.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::office {
namespace {
// A player retires when (age - 32) x 3 beats R(100): never at 32, always from 66.
constexpr double kPlayerRetirementAge = 32;
constexpr double kPlayerChancePerYear = 3;
// A retiring player joins the coach pool when a second draw beats 84, or with Court General.
constexpr int kJoinsStaffAbove = 84;
// A coach retires when (age - 45) x 0.3 beats R(100), in floating point.
constexpr double kCoachRetirementAge = 45;
constexpr double kCoachChancePerYear = 0.3;
// The pool holds at least this many coaches after the retirements.
constexpr std::size_t kPoolSize = 30;

bool isTeam(double team, std::size_t lists) {
  return team >= 0 && team == static_cast<int>(team) && team < static_cast<double>(lists);
}
}  // namespace

void Office::TestRetiredPlayers() {
  using namespace model;
  Random& random = app.random;
  for (std::size_t id = 0; id < app.players.size(); ++id) {
    Value& player = app.players[id];
    const double team = num(player.at(PlayerTeam));
    if (team == PlayerRetiredThisOffSeason || team == PlayerOutOfLeague ||
        team == PlayerJoinedStaff) {
      player[PlayerTeam] = PlayerOutOfLeague;
      continue;
    }
    const int d = random.R(100);
    if (!((num(player.at(PlayerAge)) - kPlayerRetirementAge) * kPlayerChancePerYear > d)) continue;
    player[PlayerSalary] = 0;
    player[PlayerContractYears] = 0;
    player[PlayerRetiredMark] = 0;
    player[PlayerRetiredText] = "Player Retired";
    const int self = static_cast<int>(id);
    if (isTeam(team, app.Roster.size()))
      rosterRemove(app.Roster[static_cast<std::size_t>(team)], self);
    else if (team == PlayerFreeAgent)
      idListRemove(app.FreeAgents, self);
    player[PlayerTeam] = PlayerRetiredThisOffSeason;
    const int e = random.R(100);
    if (e > kJoinsStaffAbove || ColumnActive(player, PlayerTraitCourtGeneral)) {
      player[PlayerTeam] = PlayerJoinedStaff;
      app.people.GenerateNewCoachFromPlayer(self);
      idListAdd(app.Unemployed, static_cast<int>(app.Coaches.size()) - 1);
    }
  }

  // The coaches just made from players are tested too.
  for (std::size_t id = 0; id < app.Coaches.size(); ++id) {
    Value& coach = app.Coaches[id];
    const double team = num(coach.at(CoachTeam));
    if (team == CoachRetiredThisOffSeason || team == CoachRetiredEarlier) {
      coach[CoachTeam] = CoachRetiredEarlier;
      continue;
    }
    const int d = random.R(100);
    if (!((num(coach.at(CoachAge)) - kCoachRetirementAge) * kCoachChancePerYear > d)) continue;
    coach[CoachOfferTeam] = CoachNoOffer;
    coach[CoachContractYears] = 0;
    const int self = static_cast<int>(id);
    if (team >= 0)
      VacateOtherStaffPosts(app.TeamInfo, self, -1, std::nullopt);
    else
      idListRemove(app.Unemployed, self);
    coach[CoachTeam] = CoachRetiredThisOffSeason;
  }

  // The generator leaves every new coach without an offer.
  while (app.Unemployed.size() < kPoolSize) {
    const std::size_t before = app.Unemployed.size();
    app.people.GenerateNewCoach();
    idListAdd(app.Unemployed, static_cast<int>(app.Coaches.size()) - 1);
    if (app.Unemployed.size() == before) break;
  }
}

}  // namespace qx::office

// The computer clubs' staff signing. When the expired contracts are released the coaches'
// contracts end too: the clubs re-offer most of their own coaches and make offers for their
// empty head-coach and assistant posts; when the user leaves "Staff Signing" every offer is
// signed and the posts still empty are filled straight from the pool. Scout posts of computer
// clubs are never filled here, and the user's staff is never hired or re-signed here.
#include <optional>

#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::office {
namespace {
using namespace model;

// A club re-offers its coach when R(100) beats 20.
constexpr int kReofferedAbove = 20;
// The wage factors in percent: offers 80 + R(30), direct hires 80 + R(20).
constexpr int kFactorBase = 80;
constexpr int kOfferFactorDraw = 30;
constexpr int kHireFactorDraw = 20;
constexpr int kYearsDraw = 5;
// Draw d of a pick takes position R(n) / (5 - d): the first fifth of the pool, then the first
// quarter, third, half, and last the whole pool.
constexpr int kPickDraws = 5;

// The two posts a computer club fills, with the code each gives the coach.
struct Post {
  int column;
  std::string_view code;
};
constexpr Post kFilledPosts[] = {{TeamHeadCoach, coach_position::HeadCoach},
                                 {TeamAssistantCoach, coach_position::AssistantCoach}};

double coachWage(const Value& coach, int factorDraw, Random& random) {
  const double factor = kFactorBase + random.R(factorDraw);
  return StaffWage(num(coach.at(CoachValue)), StaffWageOffset, factor);
}

bool isTeam(const FranchiseApp& app, double team) {
  return team >= 0 && team == static_cast<int>(team) &&
         team < static_cast<double>(app.TeamInfo.size()) &&
         app.TeamInfo.at(static_cast<std::size_t>(team)).isList();
}

double userTeam(const FranchiseApp& app) {
  return num(app.GameVariables.at(gv::UserTeamIndex));
}

// The five-draw pick from the pool: the first coach drawn without an offer, else the fifth
// draw's coach whatever his offer. An empty pool gives nobody and draws nothing.
std::optional<int> pickFromPool(FranchiseApp& app) {
  const int n = static_cast<int>(app.Unemployed.size());
  if (n == 0) return std::nullopt;
  std::optional<int> picked;
  for (int d = 0; d < kPickDraws; ++d) {
    const int position = app.random.R(n) / (kPickDraws - d);
    const double id = num(app.Unemployed.at(static_cast<std::size_t>(position)));
    // An entry that names no coach record cannot be taken.
    if (!(id >= 0) || id >= static_cast<double>(app.Coaches.size())) {
      picked.reset();
      continue;
    }
    picked = static_cast<int>(id);
    if (CoachHasNoOffer(app.Coaches.at(static_cast<std::size_t>(id)))) break;
  }
  return picked;
}

// Signs a coach with a club into the post his code names (none for a scout): he leaves the
// pool, and every other post of the league that names him falls vacant.
void signWith(FranchiseApp& app, int id, int team) {
  Value& coach = app.Coaches[static_cast<std::size_t>(id)];
  coach[CoachTeam] = team;
  const std::optional<int> post = StaffSlotForPosition(coach.at(CoachPosition));
  const bool filled = post == TeamHeadCoach || post == TeamAssistantCoach;
  if (filled) app.TeamInfo[static_cast<std::size_t>(team)][*post] = id;
  VacateOtherStaffPosts(app.TeamInfo, id, team, filled ? post : std::nullopt);
  idListRemove(app.Unemployed, id);
}

bool vacant(const Value& team, int post) {
  return num(team.at(static_cast<std::size_t>(post))) == TeamVacantPost;
}

// Every computer club in index order, its head-coach post and then its assistant post: a
// vacant post gets a coach picked from the pool, who takes the post's code and is handed to
// `take` (coach record, id, club).
template <typename Take>
void forEachPick(FranchiseApp& app, Take&& take) {
  const double user = userTeam(app);
  for (std::size_t team = 0; team < app.TeamInfo.size(); ++team) {
    if (static_cast<double>(team) == user || !app.TeamInfo.at(team).isList()) continue;
    for (const Post& post : kFilledPosts) {
      if (!vacant(app.TeamInfo.at(team), post.column)) continue;
      const std::optional<int> picked = pickFromPool(app);
      if (!picked) continue;
      Value& coach = app.Coaches[static_cast<std::size_t>(*picked)];
      coach[CoachPosition] = post.code;
      take(coach, *picked, static_cast<int>(team));
    }
  }
}

}  // namespace

void Office::MakeOffersToCoaches() {
  const double user = userTeam(app);
  Random& random = app.random;
  for (std::size_t id = 0; id < app.Coaches.size(); ++id) {
    Value& coach = app.Coaches[id];
    const double team = num(coach.at(CoachTeam));
    if (!(num(coach.at(CoachContractYears)) <= 0) || !isTeam(app, team)) continue;
    const int k = random.R(100);
    if (k > kReofferedAbove && team != user) {
      // His post keeps naming him until he signs.
      coach[CoachOfferSalary] = coachWage(coach, kOfferFactorDraw, random);
      coach[CoachOfferYears] = random.R(kYearsDraw) + 1;
      coach[CoachOfferTeam] = team;
    } else {
      Value& row = app.TeamInfo[static_cast<std::size_t>(team)];
      for (int post : TeamStaffPosts)
        if (num(row.at(static_cast<std::size_t>(post))) == static_cast<double>(id))
          row[post] = TeamVacantPost;
      coach[CoachOfferTeam] = CoachReleased;
    }
    coach[CoachTeam] = CoachUnemployed;
    idListAdd(app.Unemployed, static_cast<int>(id));
  }

  // The posts stay empty until the signing; a coach picked twice keeps the later offer.
  forEachPick(app, [&random](Value& coach, int, int team) {
    coach[CoachOfferSalary] = coachWage(coach, kOfferFactorDraw, random);
    coach[CoachOfferYears] = random.R(kYearsDraw) + 1;
    coach[CoachOfferTeam] = team;
  });
}

void Office::AssignAllCoaches() {
  Random& random = app.random;
  for (std::size_t id = 0; id < app.Coaches.size(); ++id) {
    Value& coach = app.Coaches[id];
    if (!CoachHasPendingOffer(coach)) continue;
    const double team = num(coach.at(CoachOfferTeam));
    if (!isTeam(app, team)) continue;
    coach[CoachSalary] = coach.at(CoachOfferSalary);
    coach[CoachContractYears] = coach.at(CoachOfferYears);
    signWith(app, static_cast<int>(id), static_cast<int>(team));
    coach[CoachOfferTeam] = CoachNoOffer;
  }

  // The pool shrinks with every hire; a hired coach keeps the offer state he had.
  forEachPick(app, [this, &random](Value& coach, int id, int team) {
    coach[CoachSalary] = coachWage(coach, kHireFactorDraw, random);
    coach[CoachContractYears] = random.R(kYearsDraw) + 1;
    signWith(app, id, team);
  });
}

}  // namespace qx::office

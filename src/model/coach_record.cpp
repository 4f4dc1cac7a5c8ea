/*
 * Works out a coach's staff post, value, wage and offer state from the cells of his record. Codes
 * and roles match as exact text, and an unknown one gives an empty result, not a default post.
 * Value feeds both wage and expectation, so the abilities must be filled in first.
 */
#include "model/coach_record.h"

#include "model/team_record.h"

namespace qx::model {
namespace {
double col(const Value& coach, int column) {
  return coach[static_cast<std::size_t>(column)].num();
}
double sum(const Value& coach, ColumnRange range) {
  double s = 0;
  for (int c : range) s += col(coach, c);
  return s;
}
}  // namespace

std::optional<int> StaffSlotForPosition(const Value& code) {
  if (holdsText(code, coach_position::HeadCoach)) return TeamHeadCoach;
  if (holdsText(code, coach_position::AssistantCoach)) return TeamAssistantCoach;
  if (holdsText(code, coach_position::Scout)) return TeamScout;
  return std::nullopt;
}

std::optional<std::string_view> PositionForRole(const Value& role) {
  if (holdsText(role, "Head Coach")) return coach_position::HeadCoach;
  if (holdsText(role, "Assistant Coach")) return coach_position::AssistantCoach;
  if (holdsText(role, "Scout")) return coach_position::Scout;
  return std::nullopt;
}

void VacateOtherStaffPosts(Value& TeamInfo, int coach, int team, std::optional<int> post) {
  for (std::size_t t = 0; t < TeamInfo.size(); ++t) {
    Value& row = TeamInfo[t];
    if (!row.isList()) continue;
    const bool own = static_cast<int>(t) == team;
    if (own && !post) continue;
    for (int p : TeamStaffPosts) {
      // Skipping the new post lets the caller fill it before or after this call.
      if (own && p == *post) continue;
      if (num(row.at(static_cast<std::size_t>(p))) == coach) row[p] = TeamVacantPost;
    }
  }
}

double CoachValueFor(const Value& coach) {
  // The weights add up to 29 over a divisor of 28, so equal abilities a give round(29a / 28).
  double s = 3 * sum(coach, CoachHeadCoachAbilities) + 2 * sum(coach, CoachAssistantAbilities) +
             sum(coach, CoachScoutAbilities);
  return roundHalfUp(s / 28);
}

double StaffWage(double value, double offset, std::optional<double> factorPercent) {
  // At offset 45 a value of 75 gives d = 3 and a wage of 9 / 2 = 4.5; a value of 50 comes to 0.13
  // and is lifted to 0.28.
  double d = (value - offset) / 10;
  double w = d * d;
  if (factorPercent) w = w / 100 * *factorPercent;
  w = w / 2;
  w = roundHalfUp(100 * w) / 100;
  return w < 0.28 ? 0.28 : w;
}

double CoachExpectationAtCreation(double value, Random& random) {
  // R(30) draws 0 to 29: a value of 90 with a draw of 29 makes 104, cut to 100.
  double e = value + random.R(30) - 15;
  return e > 100 ? 100 : e;
}

void EnterCoachPool(Value& coach) {
  coach[static_cast<std::size_t>(CoachOfferTeam)] = NewPoolCoachOfferTeam;
}

bool CoachHasNoOffer(const Value& coach) {
  return col(coach, CoachOfferTeam) == CoachNoOffer;
}

// A released coach (-2) passes neither this test nor CoachHasNoOffer.
bool CoachHasPendingOffer(const Value& coach) {
  return col(coach, CoachOfferTeam) >= 0;
}

}  // namespace qx::model

// The coach record: one numbered array per staff member, columns 0-31, the layout of Coaches
// and DefaultCoaches. Other records name a coach by his CoachIdent only.
#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "core/random.h"
#include "core/value.h"
#include "model/columns.h"

namespace qx::model {

inline constexpr int CoachColumnCount = 32;
// Factory records carry 110 columns; 32-109 hold 0 and nothing reads them.
inline constexpr int CoachFactoryLength = 110;

inline constexpr int CoachTeam = 0;
inline constexpr int CoachFirstName = 1;
inline constexpr int CoachLastName = 2;
inline constexpr int CoachAge = 3;
inline constexpr int CoachPosition = 4;
inline constexpr int CoachSalary = 5;
inline constexpr int CoachContractYears = 6;
inline constexpr int CoachOfferSalary = 7;
inline constexpr int CoachOfferYears = 8;
inline constexpr int CoachOfferTeam = 9;
inline constexpr int CoachValue = 10;
inline constexpr int CoachMorale = 11;
inline constexpr int CoachAuthority = 12;
inline constexpr int CoachExpectation = 13;
inline constexpr int CoachPersonality = 14;
// The fourteen abilities.
inline constexpr int CoachShotSelection = 15;
inline constexpr int CoachBallMovement = 16;
inline constexpr int CoachRebounding = 17;
inline constexpr int CoachDefence = 18;
inline constexpr int CoachStructure = 19;
inline constexpr int CoachDevelopShooting = 20;
inline constexpr int CoachDevelopBallMovement = 21;
inline constexpr int CoachDevelopRebounding = 22;
inline constexpr int CoachDevelopDefence = 23;
inline constexpr int CoachDevelopFitness = 24;
inline constexpr int CoachFindTalent = 25;
inline constexpr int CoachFindPotential = 26;
inline constexpr int CoachPersuasion = 27;
inline constexpr int CoachDedication = 28;
inline constexpr int CoachIdent = 29;
inline constexpr int CoachReserved = 30;
inline constexpr int CoachPotential = 31;

// The abilities by the staff slot they act through (on the user's team only).
inline constexpr ColumnRange CoachAbilities = {CoachShotSelection, CoachDedication};
inline constexpr ColumnRange CoachHeadCoachAbilities = {CoachShotSelection, CoachStructure};
inline constexpr ColumnRange CoachAssistantAbilities = {CoachDevelopShooting, CoachDevelopFitness};
inline constexpr ColumnRange CoachScoutAbilities = {CoachFindTalent, CoachDedication};
// The columns a coach generated during play leaves unset.
inline constexpr std::array<int, 3> CoachUnsetAtGeneration = {CoachSalary, CoachOfferSalary,
                                                              CoachOfferYears};

// CoachTeam codes besides a team index.
inline constexpr int CoachUnemployed = -1;
inline constexpr int CoachRetiredThisOffSeason = -2;
inline constexpr int CoachRetiredEarlier = -3;
// CoachOfferTeam codes besides a team index.
inline constexpr int CoachNoOffer = -1;
inline constexpr int CoachReleased = -2;

// CoachPosition codes.
namespace coach_position {
inline constexpr std::string_view HeadCoach = "HC";
inline constexpr std::string_view AssistantCoach = "AC";
inline constexpr std::string_view Scout = "SC";
inline constexpr std::string_view NoPost = "NA";
}  // namespace coach_position

// The hire list's sort labels: "Value", "Authority", then the abilities in column order; the
// sort stepper walks them in this order and wraps.
struct CoachSortKey {
  std::string_view label;
  int column;
};
inline constexpr std::array<CoachSortKey, 16> CoachSortKeys = {
    {{"Value", CoachValue},
     {"Authority", CoachAuthority},
     {"Shot Selection", CoachShotSelection},
     {"Ball Movement", CoachBallMovement},
     {"Rebounding", CoachRebounding},
     {"Defence", CoachDefence},
     {"Structure", CoachStructure},
     {"Develop Shooting", CoachDevelopShooting},
     {"Develop Ball Movement", CoachDevelopBallMovement},
     {"Develop Rebounding", CoachDevelopRebounding},
     {"Develop Defence", CoachDevelopDefence},
     {"Develop Fitness", CoachDevelopFitness},
     {"Find Talent", CoachFindTalent},
     {"Find Potential", CoachFindPotential},
     {"Persuasion", CoachPersuasion},
     {"Dedication", CoachDedication}}};

// The team staff slot (TeamHeadCoach, TeamAssistantCoach, TeamScout) a position code names;
// none for "NA" and anything else.
std::optional<int> StaffSlotForPosition(const Value& code);
// The position code of a contract-page role ("Head Coach" "HC", "Assistant Coach" "AC",
// "Scout" "SC").
std::optional<std::string_view> PositionForRole(const Value& role);

// A coach signs with a club: every post of the league that names him becomes vacant, but the
// post of `team` he signs into, so he stands on one staff only. Without a post (a scout his
// club re-signs, whose post was never emptied) the club's own posts are left as they are.
void VacateOtherStaffPosts(Value& TeamInfo, int coach, int team, std::optional<int> post);

// The coach value formula: 3 x the head-coach abilities + 2 x the assistant's + the scout's,
// over 28, rounded halves up. Unbounded: each site applies its own bound.
double CoachValueFor(const Value& coach);

// Offsets of the staff wage formula: every contract site uses 45, the asking wage of an
// opened profile 40.
inline constexpr double StaffWageOffset = 45;
inline constexpr double AskingWageOffset = 40;
// The staff wage: ((value - offset) / 10) squared, times factor / 100 when a site gives one,
// halved, rounded to 0.01 and at least 0.28.
double StaffWage(double value, double offset, std::optional<double> factorPercent = std::nullopt);

// CoachExpectation at creation: the value + R(30) - 15, at most 100, no lower bound.
double CoachExpectationAtCreation(double value, Random& random);

// What a coach generated during play holds in CoachOfferTeam when he enters the pool: "no
// offer", so the computer teams' search for a pooled coach without an offer finds him.
inline constexpr int NewPoolCoachOfferTeam = CoachNoOffer;
// Readies a coach appended during play for the unemployed pool: CoachOfferTeam becomes "no
// offer"; the other columns the generator leaves unset stay unset.
void EnterCoachPool(Value& coach);

// The offer tests of the staff market: an unset CoachOfferTeam matches neither.
bool CoachHasNoOffer(const Value& coach);
bool CoachHasPendingOffer(const Value& coach);

}  // namespace qx::model

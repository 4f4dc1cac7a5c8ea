// The texts of the staff screens: the contract line of a staff row, of a hire-list row and of
// the coach profile, and the answers of the coach contract page.
#pragma once
#include <string>
#include <string_view>

#include "core/value.h"

namespace qx::people::staff {

// A staff-screen row: the running contract, or "Unemployed" once it has run out.
std::string StaffRowContract(const Value& coach);
// A hire-list row: "Coach Retired", a computer team's pending offer ("Boston 3 Yrs, 1.20m"),
// "Contract Expired" for a coach his team let go, then as on the staff screen.
std::string HireRowContract(const Value& coach, const Value& TeamInfo);
// The profile: the running contract, or "Contract Expired".
std::string ProfileContract(const Value& coach);
// The profile's team line: "City Nickname", or "Unemployed" for a coach without a team.
std::string ProfileTeam(const Value& coach, const Value& TeamInfo);

// What a vacant staff post shows.
inline constexpr std::string_view EmptyPostName = "Empty Staff Position";
inline constexpr std::string_view EmptyPostIdent = "Find Staff";

// The answers of the contract page.
inline constexpr std::string_view PositionFilledTitle = "Position already filled";
inline constexpr std::string_view NeedFundsTitle = "Need more funds";
inline constexpr std::string_view NeedFundsText =
    "You do not have the funds needed to make this offer.";
inline constexpr std::string_view BetterContractTitle = "Offer Rejected";
inline constexpr std::string_view BetterContractText =
    "This Coach is already on a better contract.";
inline constexpr std::string_view AcceptedTitle = "Contract Accepted";
inline constexpr std::string_view RejectedTitle = "Contract Rejected";
inline constexpr std::string_view FiredTitle = "Coach Fired";
std::string PositionFilledText(const Value& role);
std::string AcceptedText(const Value& coach, const Value& role, double wage, double years);

}  // namespace qx::people::staff

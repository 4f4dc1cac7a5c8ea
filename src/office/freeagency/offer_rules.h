// The rules of free agency's bidding apart from the records: when a new offer beats the
// standing one, the position a club bids for and its budget.
#pragma once
#include <array>
#include <string_view>

namespace qx::office::freeagency {

// A new offer beats the standing one when its worth is above the standing worth plus a
// fifteenth of it.
bool OfferBeats(double newWorth, double standingWorth);

// The positions in the order a club's need is counted, and the order their ties are tested
// in: among equal lows the last of PF, C, PG, SG, SF wins.
inline constexpr std::array<std::string_view, 5> NeedPositions = {"C", "PF", "SF", "SG", "PG"};
inline constexpr std::array<std::string_view, 5> NeedTieOrder = {"PF", "C", "PG", "SG", "SF"};
// The position whose best player (0 without one) is the weakest, by NeedPositions order.
std::string_view NeedPosition(const std::array<double, 5>& bestByPosition);

// What a club may spend on one free agent: its cap room less 1.5 for each place below 12 on
// its roster, at most 20, and 0.28 below 1.
double BidBudget(double salaryCap, double teamSalary, int rosterEntries);
// A club bids for free agents of value above 3 x budget whose last wage is below 1.3 x budget;
// with fewer than 3 such and a budget above 10, for the best five of the position.
inline constexpr int FewestCandidates = 3;
inline constexpr double BestFiveBudget = 10;
inline constexpr int BestFive = 5;
// The outbid tries of one club in one pass.
inline constexpr int OutbidTries = 8;

}  // namespace qx::office::freeagency

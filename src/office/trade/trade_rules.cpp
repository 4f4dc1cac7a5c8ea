/*
 * Turns a proposed trade into a desire score, the payroll and funds it would leave, and a possible
 * refusal. Choices are positions in the list ItemsOf builds, so Chosen must get a list built from
 * the same side and the same records. The resulting Terms feed RawDesire and FiguresOf separately,
 * and CheckTrade judges the figures and roster counts without looking at the desire. No function
 * here keeps state or changes a record.
 */
#include "office/trade/trade_rules.h"

#include <array>
#include <cmath>

#include "model/league_lists.h"
#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::office::trade {
namespace {

// Ties a kind of pick to its TeamInfo column and its two worths. ItemsOf walks the table in order,
// so reordering its rows renumbers the picks.
struct PickKind {
  ItemKind kind;
  int list;
  double givenByUser;
  double givenByPartner;
};
// A pick the partner gives counts a little more than the same pick from the user, except next
// year's second round.
constexpr std::array<PickKind, 4> kPicks = {{
    {ItemKind::ThisYearRd1, model::TeamThisYearDraftRd1, 4800, 5000},
    {ItemKind::ThisYearRd2, model::TeamThisYearDraftRd2, 1100, 1200},
    {ItemKind::NextYearRd1, model::TeamNextYearDraftRd1, 4100, 4200},
    {ItemKind::NextYearRd2, model::TeamNextYearDraftRd2, 900, 900},
}};

// Taking cash costs more desire than giving it earns: 2 million given adds 90, 2 million taken
// removes 100.
constexpr double kCashGivenWorth = 45;
constexpr double kCashTakenWorth = 50;

constexpr Refusal kCapRoom = {"Insufficient Cap Room",
                              "You do not have the Cap room for this trade"};
constexpr Refusal kFunds = {"Insufficient Funds", "You do not have the Funds for this trade"};
constexpr Refusal kAddFunds = {"Cannot Add funds",
                               "You Cannot Sell players for more then their contract is worth "
                               "plus the contract of the trading player."};
constexpr Refusal kUserTooMany = {"Too many Players", "You cannot have more than 15 players"};
constexpr Refusal kPartnerTooFew = {"Not enough players",
                                    "Other Teams cannot have less than 10 players"};
constexpr Refusal kPartnerTooMany = {"Too many Players",
                                     "Other Teams cannot have more than 15 players"};

// The kind is tested first because a pick's value is a club index, not a player id. A salary that
// is no number counts as 0, so it cannot spoil the sums.
double salaryOf(const Item& item, const Value& players) {
  if (item.kind != ItemKind::Player) return 0;
  const double salary =
      num(players.at(static_cast<std::size_t>(item.value)).at(model::PlayerSalary));
  return std::isnan(salary) ? 0 : salary;
}

}  // namespace

std::vector<Item> ItemsOf(const Value& players, const Value& Roster, const Value& TeamInfo,
                          int team) {
  std::vector<Item> items;
  if (team < 0) return items;
  // A negative id turns into a huge unsigned number and fails the same size test as one past the
  // end. With 12 valid players the first pick is number 12.
  for (int id : model::rosterIds(Roster.at(static_cast<std::size_t>(team))))
    if (static_cast<std::size_t>(id) < players.size()) items.push_back({ItemKind::Player, id});
  const Value& row = TeamInfo.at(static_cast<std::size_t>(team));
  for (const PickKind& pick : kPicks)
    for (const Value& entry : row.at(static_cast<std::size_t>(pick.list)).items())
      items.push_back({pick.kind, static_cast<int>(entry.whole())});
  return items;
}

// Fractions, negatives and numbers past the end are dropped, as is NaN, which fails every
// comparison. Of 14 items, 13 is the highest number that counts.
std::vector<Item> Chosen(const std::vector<Item>& items, const Value& choices) {
  std::vector<Item> chosen;
  for (const Value& number : choices.items()) {
    const double n = num(number);
    if (n >= 0 && n < static_cast<double>(items.size()) && n == std::floor(n))
      chosen.push_back(items[static_cast<std::size_t>(n)]);
  }
  return chosen;
}

std::optional<int> PickListOf(ItemKind kind) {
  for (const PickKind& pick : kPicks)
    if (pick.kind == kind) return pick.list;
  return std::nullopt;
}

// Squaring favours one strong player over several middling ones: a value of 80 is worth 6400,
// while two players of 50 make 5000 together.
double ItemWorth(const Item& item, bool userGives, const Value& players) {
  if (item.kind == ItemKind::Player) {
    const double value =
        num(players.at(static_cast<std::size_t>(item.value)).at(model::PlayerValue));
    return value * value;
  }
  for (const PickKind& pick : kPicks)
    if (pick.kind == item.kind) return userGives ? pick.givenByUser : pick.givenByPartner;
  return 0;
}

// For example, giving a player of 80 for one of 75 with 1 million added and relations of 50 yields
// 6400 - 5625 + 45 + 100 = 920, or 720 on the page.
double RawDesire(const Terms& terms, const Value& players) {
  double desire = terms.bonus;
  for (const Item& item : terms.ours) desire += ItemWorth(item, true, players);
  for (const Item& item : terms.theirs) desire -= ItemWorth(item, false, players);
  desire += terms.cash > 0 ? kCashGivenWorth * terms.cash : kCashTakenWorth * terms.cash;
  return desire + 2 * terms.relations;
}

// Cash is positive when the user gives it, so taking 2 million raises the funds by 2. A payroll of
// 80 sending out 12 and receiving 9 becomes 77.
Figures FiguresOf(const Terms& terms, const Value& players, double teamSalary, double funds) {
  Figures f;
  for (const Item& item : terms.ours) f.outgoing += salaryOf(item, players);
  for (const Item& item : terms.theirs) f.incoming += salaryOf(item, players);
  f.payrollAfter = teamSalary - f.outgoing + f.incoming;
  f.fundsAfter = funds - terms.cash;
  return f;
}

int PlayersAmong(const std::vector<Item>& items) {
  int players = 0;
  for (const Item& item : items)
    if (item.kind == ItemKind::Player) ++players;
  return players;
}

// The limits on cap, funds and the partner's minimum refuse only a trade that worsens the figure.
// With a cap of 90 and a payroll of 95, ending at 93 passes and 96 is refused.
std::optional<Refusal> CheckTrade(const CheckInput& in) {
  const Figures& f = in.figures;
  // Over the cap a trade must lower the payroll.
  if (f.payrollAfter > in.salaryCap && f.payrollAfter > in.teamSalary) return kCapRoom;
  // Funds already below 0 do not block a trade that leaves them no lower: from -3, taking 1
  // million gives -2 and passes.
  if (f.fundsAfter < 0 && f.fundsAfter < in.funds) return kFunds;
  // Cash taken for salaried players is limited to the salary shed; for picks only the desire
  // limits it.
  if (in.cash < 0 && f.outgoing > 0 && -in.cash > f.outgoing - f.incoming) return kAddFunds;
  if (in.userCount - in.userGives + in.partnerGives > model::RosterMaxPlayers) return kUserTooMany;
  // With a minimum of 10, a partner holding 9 may still swap one for one, but one holding 10 may
  // not drop to 9.
  const int partnerAfter = in.partnerCount - in.partnerGives + in.userGives;
  if (partnerAfter < model::RosterTradeMinimum && partnerAfter < in.partnerCount)
    return kPartnerTooFew;
  if (partnerAfter > model::RosterMaxPlayers) return kPartnerTooMany;
  return std::nullopt;
}

}  // namespace qx::office::trade

// The rules of a trade that need no screen: the items of a side in their numbers' order, what
// each is worth to the partner, the partner's desire, the figures the trade would leave, and the
// six checks a submitted trade must pass.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "core/value.h"

namespace qx::office::trade {

// What one item of a side is: a player or one of the four kinds of pick.
enum class ItemKind { Player, ThisYearRd1, ThisYearRd2, NextYearRd1, NextYearRd2 };
struct Item {
  ItemKind kind;
  // The player id, or the club whose pick it is.
  int value;
};

// A side's items, numbered from 0: the roster in slot order, then the entries of the four pick
// lists (this year's first and second round, next year's first and second round). A roster
// entry naming no player record is no item.
std::vector<Item> ItemsOf(const Value& players, const Value& Roster, const Value& TeamInfo,
                          int team);
// The items the choice list names, in the order they were chosen; a number naming no item is
// passed over.
std::vector<Item> Chosen(const std::vector<Item>& items, const Value& choices);
// The pick list of TeamInfo a kind of pick lives in (none for a player).
std::optional<int> PickListOf(ItemKind kind);

// What an item is worth to the partner: a player his PlayerValue squared; a pick by its kind,
// a little more when the partner gives it.
double ItemWorth(const Item& item, bool userGives, const Value& players);

// The raw desire: the bonus, the worth of what the user gives less the worth of what he
// receives, 45 a million of cash given (50 a million taken), and twice the relations.
struct Terms {
  std::vector<Item> ours;
  std::vector<Item> theirs;
  double cash = 0;
  double relations = 0;
  double bonus = 0;
};
double RawDesire(const Terms& terms, const Value& players);
// The page desire is the raw desire less this; the partner accepts above kAcceptAbove.
inline constexpr double kPageDesireOffset = 200;
inline constexpr double kAcceptAbove = 260;

// What the trade would leave: the user's payroll and funds, and the salaries either way. A
// traded player's wage counts whatever his contract years; picks carry none.
struct Figures {
  double payrollAfter = 0;
  double outgoing = 0;
  double incoming = 0;
  double fundsAfter = 0;
};
Figures FiguresOf(const Terms& terms, const Value& players, double teamSalary, double funds);

// The six checks in order; the first that fails refuses the trade with its alert.
struct Refusal {
  std::string_view title;
  std::string_view text;
};
struct CheckInput {
  Figures figures;
  double salaryCap = 0;
  double teamSalary = 0;
  double funds = 0;
  double cash = 0;
  // The lengths of the two roster lists before the trade, and the players either side gives.
  int userCount = 0;
  int partnerCount = 0;
  int userGives = 0;
  int partnerGives = 0;
};
std::optional<Refusal> CheckTrade(const CheckInput& in);
// The number of players among the items.
int PlayersAmong(const std::vector<Item>& items);

}  // namespace qx::office::trade

// The rules of a trade by tables: what the partner's desire makes of the items and the cash, and
// the six checks with their edges.
#include "office/trade/trade_rules.h"

#include <gtest/gtest.h>

#include "model/player_record.h"
#include "model/team_record.h"

namespace qx::office::trade {
namespace {

// Players 0-3 of values 80, 70, 50 and 0, with salaries 5, 2, 1 and 3.
Value somePlayers() {
  Value players = Value::emptyList();
  const double values[] = {80, 70, 50, 0};
  const double salaries[] = {5, 2, 1, 3};
  for (int k = 0; k < 4; ++k) {
    // The list ends at the contract column, which is long enough for the value and salary columns
    // written here. A player's position in the outer list is his id.
    Value p = Value::listOf(model::PlayerContractYears + 1);
    p[model::PlayerValue] = values[k];
    p[model::PlayerSalary] = salaries[k];
    players.push(p);
  }
  return players;
}

// A player item carries his id, not a roster slot; for a pick the value is the club whose pick it
// is.
Item player(int id) {
  return {ItemKind::Player, id};
}

// The raw desire is the worth given minus the worth taken, plus cash, twice the relations and the
// bonus. A player is worth his value squared, so 80 for 70 at relations 50 makes 6400 - 4900 + 100
// = 1600.
TEST(TradeDesire, WorthOfItemsCashAndRelations) {
  const Value players = somePlayers();
  struct Case {
    const char* what;
    // The order inside is the user's items, the partner's items, cash (positive when the user
    // pays), relations, bonus.
    Terms terms;
    double raw;
  };
  const Item rd1{ItemKind::ThisYearRd1, 3};
  const Item rd2{ItemKind::ThisYearRd2, 3};
  const Item next1{ItemKind::NextYearRd1, 3};
  const Item next2{ItemKind::NextYearRd2, 3};
  // Cash is not symmetric: 10 given adds 450, 45 a million, but 10 taken costs 500, 50 a million.
  // The first three kinds of pick likewise count for less when the user gives them than when he
  // takes them. Repeated kinds simply add up, 2 x 4800 = 9600.
  for (const Case& c : {
           Case{"80 for 70", {{player(0)}, {player(1)}, 0, 50, 0}, 6400 - 4900 + 100},
           Case{"nothing at all", {{}, {}, 0, 50, 0}, 100},
           Case{"the proposal bonus alone", {{}, {}, 0, 55, 350}, 460},
           Case{"cash given", {{}, {}, 10, 0, 0}, 450},
           Case{"cash taken", {{}, {}, -10, 0, 0}, -500},
           Case{"half a million given", {{}, {}, 0.5, 0, 0}, 22.5},
           Case{"a player of value 0", {{player(3)}, {}, 0, 0, 0}, 0},
           Case{"the user's four picks",
                {{rd1, rd2, next1, next2}, {}, 0, 0, 0},
                4800 + 1100 + 4100 + 900},
           Case{"the partner's four picks",
                {{}, {rd1, rd2, next1, next2}, 0, 0, 0},
                -(5000 + 1200 + 4200 + 900)},
           Case{"two picks of one kind", {{rd1, rd1}, {}, 0, 0, 0}, 9600},
       }) {
    EXPECT_DOUBLE_EQ(RawDesire(c.terms, players), c.raw) << c.what;
  }
}

TEST(TradeDesire, ThePageDesireDecides) {
  const Value players = somePlayers();
  // 80 for 70 with relations 50: far above the line.
  EXPECT_GT(RawDesire({{player(0)}, {player(1)}, 0, 50, 0}, players) - kPageDesireOffset,
            kAcceptAbove);
  // An empty own trade reaches at most 0.
  EXPECT_LE(RawDesire({{}, {}, 0, 100, 0}, players) - kPageDesireOffset, 0);
  // With the bonus an empty trade passes only above relations 55.
  EXPECT_FALSE(RawDesire({{}, {}, 0, 55, 350}, players) - kPageDesireOffset > kAcceptAbove);
  // The line is strict. Relations 55 give 350 + 110 - 200 = 260, which is refused, and 56 give
  // 262, which passes.
  EXPECT_TRUE(RawDesire({{}, {}, 0, 56, 350}, players) - kPageDesireOffset > kAcceptAbove);
}

// The pick carries no salary, so 5 goes out and 2 + 1 = 3 comes in. The payroll moves from 60 to
// 60 - 5 + 3 = 58, and the 1.5 paid leaves 12 - 1.5 = 10.5 in funds.
TEST(TradeFigures, SalariesEitherWayAndTheFunds) {
  const Value players = somePlayers();
  const Terms terms{{player(0), {ItemKind::ThisYearRd1, 2}}, {player(1), player(2)}, 1.5, 0, 0};
  const Figures f = FiguresOf(terms, players, 60, 12);
  EXPECT_DOUBLE_EQ(f.outgoing, 5);
  EXPECT_DOUBLE_EQ(f.incoming, 3);
  EXPECT_DOUBLE_EQ(f.payrollAfter, 58);
  EXPECT_DOUBLE_EQ(f.fundsAfter, 10.5);
}

// CheckTrade() takes the figures as given and does not derive them, so a case that changes cash or
// salaries must also set the matching figures by hand. The braces hold the figures (payroll after,
// outgoing, incoming, funds after), then the cap, payroll before, funds, cash, both roster counts
// and the players each side gives.
TEST(TradeChecks, TheSixInOrderWithTheirEdges) {
  // A plain trade: both rosters 12 strong, a payroll well under the cap, no cash.
  const CheckInput plain{{50, 0, 0, 12}, 62.5, 50, 12, 0, 12, 12, 0, 0};
  struct Case {
    const char* what;
    CheckInput in;
    const char* refusal;  // nullptr: passes
  };
  // Each case changes its own copy of the plain trade, so no edit leaks into the next one.
  auto with = [&plain](auto change) {
    CheckInput in = plain;
    change(in);
    return in;
  };
  for (const Case& c : {
           Case{"a plain trade", plain, nullptr},
           Case{"a payroll exactly at the cap",
                with([](CheckInput& in) { in.figures.payrollAfter = 62.5; }), nullptr},
           Case{"a payroll rising over the cap",
                with([](CheckInput& in) { in.figures.payrollAfter = 62.6; }),
                "Insufficient Cap Room"},
           Case{"over the cap but falling", with([](CheckInput& in) {
                  // Being over the cap is refused only if the payroll also rises: 70 to 68 passes.
                  in.teamSalary = 70;
                  in.figures.payrollAfter = 68;
                }),
                nullptr},
           Case{"over the cap and staying", with([](CheckInput& in) {
                  // An unchanged payroll does not count as rising, so 70 to 70 passes too.
                  in.teamSalary = 70;
                  in.figures.payrollAfter = 70;
                }),
                nullptr},
           Case{"cash given while the funds are below 0", with([](CheckInput& in) {
                  in.funds = -1;
                  in.cash = 0.5;
                  in.figures.fundsAfter = -1.5;
                }),
                "Insufficient Funds"},
           Case{"cash given down to exactly 0", with([](CheckInput& in) {
                  // 12 - 12 = 0 is still allowed; only a result below 0 is refused.
                  in.cash = 12;
                  in.figures.fundsAfter = 0;
                }),
                nullptr},
           Case{"no cash while the funds are below 0", with([](CheckInput& in) {
                  // Debt alone does not block a trade: the funds check applies when the user pays
                  // cash.
                  in.funds = -3;
                  in.figures.fundsAfter = -3;
                }),
                nullptr},
           Case{"cash taken for picks only", with([](CheckInput& in) {
                  // Taking 10 exceeds a salary difference of 0, yet it passes because no player
                  // moves; the limit in the next two cases does not bite here.
                  in.cash = -10;
                  in.figures.fundsAfter = 22;
                }),
                nullptr},
           Case{"3 taken for a salary of 5 against 2", with([](CheckInput& in) {
                  // With players moving, the cash taken may reach the salary difference, 5 - 2 =
                  // 3, but not pass it.
                  in.cash = -3;
                  in.figures.outgoing = 5;
                  in.figures.incoming = 2;
                  in.userGives = in.partnerGives = 1;
                }),
                nullptr},
           Case{"3.5 taken for a salary of 5 against 2", with([](CheckInput& in) {
                  in.cash = -3.5;
                  in.figures.outgoing = 5;
                  in.figures.incoming = 2;
                  in.userGives = in.partnerGives = 1;
                }),
                "Cannot Add funds"},
           Case{"a sixteenth player for the user", with([](CheckInput& in) {
                  // 15 + 2 - 1 = 16, one above the limit of 15.
                  in.userCount = 15;
                  in.partnerGives = 2;
                  in.userGives = 1;
                }),
                "Too many Players"},
           Case{"a partner of 9 swapping one for one", with([](CheckInput& in) {
                  // The count stays at 9. A roster already below ten is no obstacle as long as the
                  // trade does not shrink it.
                  in.partnerCount = 9;
                  in.userGives = in.partnerGives = 1;
                }),
                nullptr},
           Case{"a partner of 9 giving two for one", with([](CheckInput& in) {
                  in.partnerCount = 9;
                  in.userGives = 1;
                  in.partnerGives = 2;
                }),
                "Not enough players"},
           Case{"a partner of 10 giving two for one", with([](CheckInput& in) {
                  // 10 + 1 - 2 = 9, the first count below the minimum of ten.
                  in.partnerCount = 10;
                  in.userGives = 1;
                  in.partnerGives = 2;
                }),
                "Not enough players"},
           Case{"a partner of 15 taking two for one", with([](CheckInput& in) {
                  // 15 + 2 - 1 = 16 for the partner. The title is the same as for the user's full
                  // roster; only the refusal's text tells the two apart.
                  in.partnerCount = 15;
                  in.userGives = 2;
                  in.partnerGives = 1;
                }),
                "Too many Players"},
       }) {
    // An empty optional means the trade passes.
    const std::optional<Refusal> refused = CheckTrade(c.in);
    if (!c.refusal) {
      // The streamed message is evaluated only when the expectation fails, and then refused holds
      // a value, so reading its title is valid.
      EXPECT_FALSE(refused) << c.what << ": " << refused->title;
    } else {
      // This has to be an ASSERT: going on with an empty optional would dereference nothing in the
      // next line.
      ASSERT_TRUE(refused) << c.what;
      EXPECT_EQ(refused->title, c.refusal) << c.what;
    }
  }
}

TEST(TradeChecks, TheFirstFailingCheckSpeaks) {
  // Over the cap, out of funds and too many players at once: the cap room is named.
  const CheckInput in{{70, 0, 0, -1}, 62.5, 60, 0, 1, 15, 12, 0, 1};
  // The payroll rises from 60 to 70, the funds end at -1 and the roster at 16, so three checks
  // would refuse; the order of the checks decides which title the user sees.
  ASSERT_TRUE(CheckTrade(in));
  EXPECT_EQ(CheckTrade(in)->title, "Insufficient Cap Room");
  EXPECT_EQ(CheckTrade(in)->text, "You do not have the Cap room for this trade");
  CheckInput partnerFull = {{50, 0, 0, 12}, 62.5, 50, 12, 0, 12, 15, 1, 0};
  EXPECT_EQ(CheckTrade(partnerFull)->text, "Other Teams cannot have more than 15 players");
}

TEST(TradeItems, PlayersThenTheFourKindsOfPick) {
  Value players = somePlayers();
  Value rosters = Value::emptyList();
  rosters.push(Value{2, 0, 99, 1});  // 99 names no record
  // A lone -1 marks a roster without players and gets no item number.
  rosters.push(Value{-1});
  Value teams = Value::emptyList();
  for (int t = 0; t < 2; ++t) {
    Value row = Value::listOf(model::TeamColumnCount);
    model::ResetPickLists(row, t);
    teams.push(row);
  }
  // Club 0 now holds two first-round picks of this year, its own and club 1's, which makes five
  // picks in all.
  teams[0][model::TeamThisYearDraftRd1].push(1);
  const std::vector<Item> items = ItemsOf(players, rosters, teams, 0);
  // Three known players and five picks make 8; the id 99 is left out.
  ASSERT_EQ(items.size(), 8u);
  // Players keep roster order, not id order. The skipped 99 leaves no gap, so player 1 in slot 3
  // becomes item 2, and item numbers and roster slots can differ.
  EXPECT_EQ(items[0].value, 2);
  EXPECT_EQ(items[2].value, 1);
  EXPECT_EQ(items[3].kind, ItemKind::ThisYearRd1);
  EXPECT_EQ(items[4].kind, ItemKind::ThisYearRd1);
  EXPECT_EQ(items[4].value, 1);
  EXPECT_EQ(items[5].kind, ItemKind::ThisYearRd2);
  EXPECT_EQ(items[7].kind, ItemKind::NextYearRd2);
  // An empty roster gives only its picks, numbered from 0.
  const std::vector<Item> empty = ItemsOf(players, rosters, teams, 1);
  ASSERT_EQ(empty.size(), 4u);
  EXPECT_EQ(empty[0].kind, ItemKind::ThisYearRd1);
  // Choices in the order chosen; a number naming no item is passed over.
  const std::vector<Item> chosen = Chosen(items, Value{5, 0, 12, -1, 1.5});
  // Only 5 and 0 name items: 12 lies past the last item 7, -1 before the first, and 1.5 is not
  // whole.
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[0].kind, ItemKind::ThisYearRd2);
  EXPECT_EQ(chosen[1].value, 2);
}

}  // namespace
}  // namespace qx::office::trade

// The season-end settlement and the figures it shares with the financials page.
#include "office/money/money.h"
#include "office/money/money_fixture.h"

namespace qx::moneytest {
namespace {

// Checks that the season-end settlement leaves the funds that the financials page projected. A
// case describes staff, players, released salaries and revenues; the test writes them into the
// game, has CalculateTeamSal total the payroll, reads the projection from Figures and then runs
// UpdateAllFunds. Both results must equal funds plus revenue, less the salaries that run on into
// another year. Funds and salaries are in millions, revenues in single units.
struct SettlementCase {
  const char* name;
  double funds;
  double headSalary, headYears;  // head coach (years 0: vacant)
  double scoutSalary, scoutYears;
  std::vector<std::pair<double, double>> players;  // salary, contract years
  double dropped;
  std::array<double, 4> revenue;  // ticket, playoff ticket, home and abroad jerseys (units)
  double expected;
};

class Settlement : public MoneyTest, public ::testing::WithParamInterface<SettlementCase> {};

TEST_P(Settlement, LeavesTheProjectedFunds) {
  const SettlementCase& c = GetParam();
  noStaff();
  // A post with no years stays vacant from noStaff. The two posts use different coach ids, so one
  // contract cannot overwrite the other.
  if (c.headYears > 0) staffPost(model::TeamHeadCoach, 10, c.headSalary, c.headYears);
  if (c.scoutYears > 0) staffPost(model::TeamScout, 11, c.scoutSalary, c.scoutYears);
  Value list = Value::emptyList();
  int id = 0;
  for (auto [salary, years] : c.players) {
    plainPlayer(id, salary, years);
    list.push(id++);
  }
  // A case without players uses the model's own form of an empty roster instead of a list with no
  // entries.
  app.Roster[kUser] = c.players.empty() ? model::EmptyRoster() : list;
  var(gv::DroppedPlayerSalary) = c.dropped;
  app.office.CalculateTeamSal(kUser);
  revenue(c.revenue[0], c.revenue[1], c.revenue[2], c.revenue[3]);
  var(gv::AvailableFunds) = c.funds;

  // The projection has to be read before the settlement, which changes the funds it starts from.
  const double projected = office::money::Figures(app).projected;
  app.office.UpdateAllFunds();
  EXPECT_NEAR(funds(), c.expected, 1e-9);
  EXPECT_NEAR(projected, c.expected, 1e-9);
}

// Expiring salaries drop out: staff of 2 + 1 with the 2 expiring takes 12 to 11. Released salary
// has no years and is charged in full, 12 - 2.5 = 9.5. Revenues are divided by a million, so the
// four sources give 1.5 + 2 + 0.25 + 0.25 = 4, and the debt is 1 + 1 - 4 = -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Settlement,
    ::testing::Values(
        // Only the scout's further year is charged; the head coach leaves at the season end.
        SettlementCase{"StaffInTheirLastYearCostNothing", 12, 2.0, 1, 1.0, 2, {}, 0, {}, 11},
        SettlementCase{"APlayerInHisLastYearCostsNothing", 12, 0, 0, 0, 0, {{3, 1}}, 0, {}, 12},
        SettlementCase{"APlayerWithYearsLeftCostsHisSalary", 12, 0, 0, 0, 0, {{3, 2}}, 0, {}, 9},
        SettlementCase{"ReleasedSalariesAreCharged", 12, 0, 0, 0, 0, {{3, 1}}, 2.5, {}, 9.5},
        SettlementCase{"BothGatesAndBothJerseyRevenuesAreAdded",
                       0,
                       0,
                       0,
                       0,
                       0,
                       {},
                       0,
                       {1500000, 2000000, 250000, 250000},
                       4},
        // Nothing clamps the funds.
        SettlementCase{"CostsAboveFundsAndRevenueLeaveDebt",
                       1,
                       0,
                       0,
                       0,
                       0,
                       {{4, 3}},
                       0,
                       {1000000, 0, 0, 0},
                       -2},
        // A contract already spent is off the payroll and gives nothing back either.
        SettlementCase{
            "ASpentContractNeitherCostsNorCredits", 12, 0, 0, 0, 0, {{3, 0}, {2, 2}}, 0, {}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyTest, TheFiguresNameEachPartOfTheProjection) {
  noStaff();
  staffPost(model::TeamHeadCoach, 10, 2.0, 1);
  staffPost(model::TeamAssistantCoach, 11, 1.5, 3);
  plainPlayer(0, 5, 1);
  plainPlayer(1, 4, 2);
  // A contract below zero years counts neither in the payroll of 5 + 4 = 9 nor among the expiring
  // salaries, although the player is still on the roster.
  plainPlayer(2, 9, -1);
  rosterOf({0, 1, 2});
  app.office.CalculateTeamSal(kUser);
  revenue(1000000, 0, 0, 0);
  var(gv::AvailableFunds) = 10;
  const office::money::ClubFigures f = office::money::Figures(app);
  EXPECT_DOUBLE_EQ(f.payroll, 9);
  EXPECT_DOUBLE_EQ(f.staff, 3.5);
  EXPECT_DOUBLE_EQ(f.expiringStaff, 2);
  EXPECT_DOUBLE_EQ(f.expiringPlayers, 5);
  EXPECT_DOUBLE_EQ(f.contracts, 7);
  EXPECT_DOUBLE_EQ(f.revenue, 1);
  // The 7 covers expiring staff and players together, so staff is subtracted whole and its
  // expiring 2 come back through the bracket. The result is 5.5.
  EXPECT_DOUBLE_EQ(f.projected, 10 + 1 - 3.5 - (9 - 7));
}

TEST_F(MoneyTest, APurchaseIsRefusedOnceTheSettlementLeftDebt) {
  noStaff();
  plainPlayer(0, 20, 3);
  rosterOf({0});
  app.office.CalculateTeamSal(kUser);
  // The salary of 20 runs on for more years, so the settlement takes it in full and 5 becomes -15.
  var(gv::AvailableFunds) = 5;
  app.office.UpdateAllFunds();
  ASSERT_DOUBLE_EQ(funds(), -15);
  app.office.ViewFinancials();
  game.press("FinancialsMCHeader/Btn2");
  game.tap("FinancialsMCHeader/MerchandiseDisp/PrintBtn");
  EXPECT_EQ(text("SplashAlert/Title"), "Need more Funds");
  EXPECT_DOUBLE_EQ(funds(), -15);
  EXPECT_EQ(num(player(0).at(model::PlayerJerseyUnits)), 0);
}

}  // namespace
}  // namespace qx::moneytest

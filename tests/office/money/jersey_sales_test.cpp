// A player's jersey sales at one game: the home sale, the sale abroad, the traits that move
// each and the stock that caps both.
#include <vector>

#include "office/money/money_fixture.h"

namespace qx::moneytest {
namespace {

// Checks what FncSellMerchandise does with a player's stock at one game. The home sale comes first
// and the sale abroad can take only the stock it leaves; both are added to the player's jerseys
// sold, taken from his stock and booked as separate revenues at his price of 33. The two random
// draws are scripted, so a case gives exact unit counts. The last tests cover a player without
// stock and the effect of the season length.
struct SaleCase {
  const char* name;
  double value, fame, r;  // r: the home draw in [0, 40)
  double r2;              // the draw abroad in [40, 80)
  double crowd, stock;
  std::vector<int> traits;
  double home, abroad;  // units sold
};

class JerseySale : public MoneyTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(JerseySale, SellsAtHomeThenAbroad) {
  using namespace model;
  const SaleCase& c = GetParam();
  Value& p = plainPlayer(0, 1, 2);
  p[PlayerValue] = c.value;
  p[PlayerFlashiness] = c.fame;
  p[PlayerJerseyUnits] = c.stock;
  for (int t : c.traits) p[static_cast<std::size_t>(t)] = 1;
  revenue(0, 0, 0, 0);
  // The script takes fractions from 0 up to 1, so the draws are scaled back from their ranges: a
  // home draw of 20 becomes 0.5 and a draw abroad of 50 becomes 0.25. Home must come first, as it
  // is drawn first.
  app.random.script({c.r / 40, (c.r2 - 40) / 40});

  app.office.FncSellMerchandise(0, 13, c.crowd);
  EXPECT_EQ(num(p.at(PlayerJerseysSold)), c.home + c.abroad);
  EXPECT_EQ(num(p.at(PlayerJerseyUnits)), c.stock - c.home - c.abroad);
  EXPECT_EQ(num(var(gv::MerchandiseRevenue)), c.home * 33);
  EXPECT_EQ(num(var(gv::InternationalRevenue)), c.abroad * 33);
  // This holds even where the home sale empties the stock or there is no crowd, so a game uses up
  // the same number of draws in those cases.
  EXPECT_EQ(app.random.scriptedLeft(), 0u) << "both draws are taken";
}

constexpr int kFighter = model::PlayerTraitHomeCrowdFighter;
constexpr int kHallOfFame = model::PlayerTraitFutureHallOfFame;
constexpr int kHomeTown = model::PlayerTraitHomeTownHero;
constexpr int kInternational = model::PlayerTraitInternationalHero;
constexpr int kGoodLooking = model::PlayerTraitGoodLooking;
constexpr int kShowPony = model::PlayerTraitShowPony;
constexpr int kNoShow = model::PlayerTraitNoShow;

// Units are whole, so 654.2 sells 654. The sale abroad is based on the home sale: a draw of 50
// gives half of it, 327, and a home town hero's 817 at home also lifts it to 408. An international
// hero raises only the part abroad, to 490. Where the stock is 800, the home sale leaves 800 - 654
// = 146.
INSTANTIATE_TEST_SUITE_P(
    Cases, JerseySale,
    ::testing::Values(
        // 70 x 60 x 60 x 18000 / 13 / 10 / 20000 x 30 / 80 = 654.2: worth 21,582 at home.
        SaleCase{"TheWorkedExample", 70, 60, 20, 50, 18000, 100000, {}, 654, 327},
        SaleCase{"TheStockCapsTheHomeSaleAndLeavesNothingAbroad",
                 70,
                 60,
                 20,
                 50,
                 18000,
                 100,
                 {},
                 100,
                 0},
        SaleCase{"TheSaleAbroadTakesWhatStockIsLeft", 70, 60, 20, 79, 18000, 800, {}, 654, 146},
        SaleCase{"LowFameAndALowDrawSellNothing", 70, 10, 9.9, 79, 18000, 100000, {}, 0, 0},
        SaleCase{"AHomeTownHeroSellsMoreAtHomeOnly",
                 70,
                 60,
                 20,
                 50,
                 18000,
                 100000,
                 {kHomeTown},
                 817,
                 408},
        SaleCase{"AnInternationalHeroSellsMoreAbroadOnly",
                 70,
                 60,
                 20,
                 50,
                 18000,
                 100000,
                 {kInternational},
                 654,
                 490},
        SaleCase{"EveryTraitMovesItsSale",
                 70,
                 60,
                 20,
                 50,
                 18000,
                 100000,
                 {kFighter, kHallOfFame, kGoodLooking, kShowPony, kNoShow},
                 812,
                 672},
        SaleCase{"NoCrowdNoSale", 70, 60, 20, 50, 0, 100000, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyTest, APlayerWithoutStockSellsNothingAndDrawsNothing) {
  // The stock is zero from plainPlayer, and no draws are scripted because none should be taken.
  plainPlayer(0, 1, 2)[model::PlayerFlashiness] = 60;
  revenue(0, 0, 0, 0);
  app.office.FncSellMerchandise(0, 13, 18000);
  EXPECT_EQ(num(player(0).at(model::PlayerJerseysSold)), 0);
  EXPECT_EQ(num(var(gv::MerchandiseRevenue)), 0);
  // These ids belong to no player on the roster, and both calls have to return without touching a
  // record.
  app.office.FncSellMerchandise(-1, 13, 18000);
  app.office.FncSellMerchandise(100000, 13, 18000);
}

// Thirty games of 18,000 sell the same over any season length.
TEST_F(MoneyTest, ASeasonSellsAsMuchWhateverItsLength) {
  Value& p = plainPlayer(0, 1, 2);
  p[model::PlayerValue] = 70;
  p[model::PlayerFlashiness] = 60;
  std::vector<double> sold;
  for (int length : {30, 60}) {
    var(gv::SeasonLength) = length;
    // The stock is refilled and the count of sold jerseys cleared for each length, so the second
    // season starts like the first. The stock is large enough never to cap a sale.
    p[model::PlayerJerseyUnits] = 1000000;
    p[model::PlayerJerseysSold] = 0;
    for (int g = 0; g < length; ++g) {
      // A call uses two draws, so a new pair is scripted for every game. The same pair each time
      // leaves the season length as the only difference.
      app.random.script({0.5, 0.0});
      app.office.FncSellMerchandise(0, 13, 18000);
    }
    sold.push_back(num(p.at(model::PlayerJerseysSold)));
  }
  // Twice the games must sell about half as much each. The margin of one percent allows for the
  // fractions of a jersey lost at each game.
  EXPECT_NEAR(sold[0], sold[1], sold[0] * 0.01);
}

}  // namespace
}  // namespace qx::moneytest

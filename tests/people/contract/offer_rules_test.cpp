// The rules of a player's offer by tables of cases: the asking wage, the role ladder, the
// interest, the money checks, the stages, the accept draws and the shortfall of a beaten offer.
#include <gtest/gtest.h>

#include "model/player_market.h"
#include "model/player_ratings.h"
#include "model/player_record.h"
#include "people/contract/player_offer_rules.h"
#include "people/contract/player_offer_texts.h"

namespace qx::people::contract {
namespace {

namespace stage = gv::season_stage;

// The real that makes R(n) give j.
double drawOf(int j, int n) {
  // The half puts the real in the middle of the j-th of n equal parts, away from the edges where
  // rounding could give a neighbour. drawOf(30, 31) is about 0.984, and times 31 that is 30.5, cut
  // to 30. j runs from 0 to n - 1.
  return (j + 0.5) / n;
}

TEST(AskingWage, IsTheValueSquaredCutToTheCentWithAFloor) {
  struct Case {
    double value, asks;
  };
  // The rows fit 0.0017 times the value squared: 70 gives 4900 * 0.0017 = 8.33. 13.5 gives 0.3098,
  // cut and not rounded to 0.30. 12 would give 0.2448 and is lifted to the floor of 0.28.
  for (Case c : {Case{12, 0.28}, {50, 4.25}, {70, 8.33}, {100, 17.00}, {13, 0.28}, {13.5, 0.30}}) {
    SCOPED_TRACE(c.value);
    EXPECT_DOUBLE_EQ(model::PlayerSalaryFor(c.value), c.asks);
  }
}

TEST(RoleLadder, StepsOneRoleAndStopsAtEitherEnd) {
  struct Case {
    const char* role;
    int step;
    const char* to;
    int weight;
  };
  // A step past either end returns the same role with its weight, so callers need no check of
  // their own. The unknown role is first taken as Starter and then stepped, which is why it ends
  // at Star and not at Starter.
  for (Case c : {Case{"Starter", +1, "Star", 85},
                 {"Star", +1, "Franchise Star", 100},
                 {"Franchise Star", +1, "Franchise Star", 100},
                 {"Starter", -1, "6th Man", 50},
                 {"Bench Warmer", -1, "Injury Reserve", 0},
                 {"Injury Reserve", -1, "Injury Reserve", 0},
                 {"Head Coach", +1, "Star", 85}}) {  // a role off the ladder counts as Starter
    SCOPED_TRACE(std::string(c.role) + " " + std::to_string(c.step));
    const gv::OfferRoleEntry& to = PlayerRoleStepped(Value(c.role), c.step);
    EXPECT_EQ(to.role, c.to);
    EXPECT_EQ(to.weight, c.weight);
  }
}

Value dialog(double years, double wage, double asking, double roleWeight) {
  // The list ends at AskingWage, so the other dialog indexes written here have to lie below it.
  Value vars = Value::listOf(gv::AskingWage + 1);
  vars[gv::OfferYears] = years;
  vars[gv::OfferWage] = wage;
  vars[gv::AskingWage] = asking;
  vars[gv::OfferRoleWeight] = roleWeight;
  // With a weight of 0 the contract option adds nothing to the interest, and the cases show the
  // other terms alone.
  vars[gv::OfferOptionWeight] = 0;
  return vars;
}

TEST(Interest, FollowsAgeYearsDesireRoleAndTheWageSquared) {
  struct Case {
    double age, desire, years, wage, asking, roleWeight, interest;
  };
  // The rows fit (20 + desire / 2 + role weight / 2 + (age - 25) * years) * (wage / asking)^2. The
  // first is 20 + 25 + 32.5 = 77.5, and age 30 adds 5 * 3 = 15. For age 18 it is 20 - 7 * 5 = -15.
  // The result is not clamped here; it is cut to 0 to 100 only when it becomes morale and desire.
  for (Case c : {Case{25, 50, 3, 8.33, 8.33, 65, 77.5},  // age 25: the years count nothing
                 {30, 50, 3, 8.33, 8.33, 65, 92.5},      // older players gain with every year
                 {22, 50, 5, 8.33, 8.33, 65, 62.5},      // younger ones lose
                 {25, 50, 3, 16.66, 8.33, 65, 310},      // twice the asking wage: four times
                 {25, 50, 3, 4.165, 8.33, 65, 19.375},   // half: a quarter
                 {18, 0, 5, 1, 1, 0, -15},               // negative, stored as it is
                 {35, 100, 5, 1, 1, 100, 170}}) {        // above 100, stored as it is
    SCOPED_TRACE(c.interest);
    EXPECT_DOUBLE_EQ(
        PlayerOfferInterest(c.age, c.desire, dialog(c.years, c.wage, c.asking, c.roleWeight)),
        c.interest);
  }
}

TEST(ImmediateChecks, ARaiseIsTestedForAReSigningAndTheWageForAnyoneElse) {
  using R = OfferRefusal;
  struct Case {
    bool resigning;
    double wage, salary, capRoom, funds;
    R refusal;
  };
  // The amount tested is wage less salary for a re-signing and the whole wage otherwise. A raise
  // from 5.0 to 5.5 needs 0.5, so cap room of 0.4 refuses it. The last row shows that the old
  // salary of 9 means nothing for a free agent: a lower wage is not refused as worse.
  for (Case c : {
           Case{true, 5.0, 5.0, 0, 0, R::None},          // his current wage costs nothing
           {true, 4.9, 5.0, 10, 10, R::BetterContract},  // below it is refused
           {true, 5.5, 5.0, 10, 0.4, R::Funds},          // a raise of 0.5 with 0.4 of funds
           {true, 5.5, 5.0, 0.4, 0.3, R::CapRoom},       // the cap room is tested first
           {true, 5.5, 5.0, 0.5, 0.5, R::None},
           {true, 4.0, 5.0, -0.5, 0, R::BetterContract},  // a cut passes the money, not the wage
           {false, 5.5, 5.0, 10, 5.4, R::Funds},          // a free agent: the whole wage
           {false, 5.5, 0, 5.4, 10, R::CapRoom},
           {false, 5.5, 9, 5.5, 5.5, R::None},  // an equal amount passes
       }) {
    SCOPED_TRACE(std::to_string(c.resigning) + " " + std::to_string(c.wage));
    // The 99 is the pending total. An offer answered at once does not look at it, or even the rows
    // that expect no refusal would fail.
    EXPECT_EQ(ImmediateRefusal(c.resigning, {c.wage, c.salary, c.capRoom, c.funds, 99}), c.refusal);
  }
}

TEST(StandingChecks, TestTheWageAgainstRoomAndFundsThenLessThePendingOffers) {
  using R = OfferRefusal;
  struct Case {
    double wage, capRoom, funds, pending;
    R refusal;
  };
  // The wage is first held against the plain cap room and funds, then against each less the
  // pending total. With room 4 and 1.5 pending only 2.5 is left for a wage of 3, while 1 pending
  // leaves exactly 3, which is enough. The separate refusals let the alert say which limit was
  // hit.
  for (Case c : {Case{3, 2.9, 10, 0, R::CapRoom},
                 {3, 10, 2.9, 0, R::Funds},
                 {3, 4, 10, 1.5, R::PendingCapRoom},
                 {3, 10, 4, 1.5, R::PendingFunds},
                 {3, 4, 4, 1, R::None},
                 // Raising one's own offer from 2.00 to 3.00 with cap room 4: his 2.00 is left
                 // out of the pending total, so nothing else is pending.
                 {3, 4, 10, 2.0 - 2.0, R::None}}) {
    SCOPED_TRACE(c.wage);
    EXPECT_EQ(StandingRefusal({c.wage, 0, c.capRoom, c.funds, c.pending}), c.refusal);
  }
}

TEST(Stages, AnOfferStandsFromTheDraftScoutingOnUnlessItReSignsHisOwnPlayer) {
  struct Case {
    std::string_view stage;
    bool stands;
  };
  for (Case c : {Case{stage::RegularSeason, false},
                 {stage::Retired, false},
                 {stage::ExpiredPlayerContracts, false},
                 {stage::StaffSigning, false},
                 {stage::DraftScouting, true},
                 {stage::RookieDraft, true},
                 {stage::FreeAgencyWeek1, true},
                 {stage::FreeAgencyWeek2, true},
                 {stage::FreeAgencyWeek3, true},
                 {stage::FreeAgencyWeek4, true},
                 {stage::FreeAgencyFinalWeek, true}}) {
    SCOPED_TRACE(c.stage);
    // The second argument says whether this is a re-signing of the user's own player. For anyone
    // else the stage decides.
    EXPECT_EQ(OfferStandsInStage(Value(c.stage), false), c.stands);
    // The user's own player under contract is answered at once in every stage.
    EXPECT_FALSE(OfferStandsInStage(Value(c.stage), true));
  }
}

TEST(AcceptDraw, SixtyPlusR31LessThirtyInTheRegularSeason) {
  struct Case {
    std::string_view stage;
    double interest;
    int j;
    bool accepted;
  };
  // The interest must be strictly above 60 + j, or above 30 + j in the regular season. 60.5 beats
  // 30 + 30, 60 only equals it and fails; in the off-season 91 beats 60 + 30 and 90 does not.
  for (Case c : {Case{stage::RegularSeason, 61, 30, true},  // above 60 always signs
                 {stage::RegularSeason, 60.5, 30, true},
                 {stage::RegularSeason, 60, 30, false},
                 {stage::RegularSeason, 31, 0, true},
                 {stage::RegularSeason, 30, 0, false},  // 30 or less never does
                 {stage::StaffSigning, 61, 0, true},    // only a draw of 0 signs 61
                 {stage::StaffSigning, 61, 1, false},
                 {stage::StaffSigning, 60, 0, false},  // 60 never does
                 {stage::Retired, 91, 30, true},
                 {stage::ExpiredPlayerContracts, 90, 30, false},
                 // A re-signing in free agency draws as in the off-season.
                 {stage::FreeAgencyWeek2, 90.5, 30, true},
                 {stage::FreeAgencyWeek2, 61, 1, false}}) {
    SCOPED_TRACE(std::string(c.stage) + " " + std::to_string(c.interest));
    Random random;
    random.script(drawOf(c.j, 31));
    EXPECT_EQ(ImmediateOfferAccepted(c.interest, Value(c.stage), random), c.accepted);
    // One draw is used in every case, even where no draw could change the answer. Skipping it for
    // sure results would shift all later draws of a scripted sequence.
    EXPECT_EQ(random.scriptedLeft(), 0u);
  }
}

TEST(FirstStandingOffer, StandsWhenTheInterestPlusR30Beats50) {
  struct Case {
    double interest;
    int j;
    bool stands;
  };
  for (Case c :
       {Case{50.5, 0, true}, {50, 0, false}, {21.5, 29, true}, {21, 29, false}, {-10, 29, false}}) {
    SCOPED_TRACE(c.interest);
    Random random;
    random.script(drawOf(c.j, 30));
    EXPECT_EQ(FirstOfferStands(c.interest, random), c.stands);
  }
}

TEST(BeatenOffer, TheShortfallPicksTheAnswer) {
  // Against 2.00 for 3 years (worth 2.40), each new offer for 3 years.
  const double standing = model::OfferWorth(2.00, 3);
  struct Case {
    double wage;
    double shortfall;
    BeatenAnswer answer;
  };
  // The shortfall fits 8 plus the percentage by which the new worth lies below the standing one.
  // 1.80 is 10% below and gives 18; 2.10 is 5% above and gives 3. An equal offer therefore still
  // falls short by 8.
  for (Case c : {Case{2.10, 3, BeatenAnswer::Considering},
                 {2.00, 8, BeatenAnswer::Considering},  // equal worth
                 {1.80, 18, BeatenAnswer::SlightlyWorsened},
                 {1.60, 28, BeatenAnswer::Upset},
                 {1.20, 48, BeatenAnswer::Outrage}}) {
    SCOPED_TRACE(c.wage);
    const double s = OfferShortfall(model::OfferWorth(c.wage, 3), standing);
    // The worths are divided reals, so the shortfall is compared with a tolerance.
    EXPECT_NEAR(s, c.shortfall, 1e-9);
    EXPECT_EQ(BeatenAnswerFor(s), c.answer);
  }
  // The bands' edges belong to the milder answer.
  EXPECT_EQ(BeatenAnswerFor(40), BeatenAnswer::Upset);
  EXPECT_EQ(BeatenAnswerFor(20), BeatenAnswer::SlightlyWorsened);
  EXPECT_EQ(BeatenAnswerFor(10), BeatenAnswer::Considering);
}

TEST(BeatenOffer, EachAnswerTakesItsDrawOffTheDesire) {
  struct Case {
    BeatenAnswer answer;
    int n, j, loss;
  };
  // Outrage costs 25 + R(40), so 25 to 64; upset 15 + R(20), so 15 to 34; slightly worsened R(10),
  // so 0 to 9. The last can cost nothing at all.
  for (Case c : {Case{BeatenAnswer::Outrage, 40, 39, 64},
                 {BeatenAnswer::Outrage, 40, 0, 25},
                 {BeatenAnswer::Upset, 20, 19, 34},
                 {BeatenAnswer::Upset, 20, 0, 15},
                 {BeatenAnswer::SlightlyWorsened, 10, 9, 9}}) {
    Random random;
    random.script(drawOf(c.j, c.n));
    EXPECT_EQ(BeatenDesireLoss(c.answer, random), c.loss);
  }
  Random random;
  random.script(0.5);
  EXPECT_EQ(BeatenDesireLoss(BeatenAnswer::Considering, random), 0);
  EXPECT_EQ(random.scriptedLeft(), 1u) << "the considering answer draws nothing";
  // The loss is taken off with a floor at 0: 5 - 20 gives 0, not -15.
  EXPECT_EQ(Lowered(5, 20), 0);
  EXPECT_EQ(Lowered(50, 20), 30);
}

TEST(BeatenOffer, AnOfferAtExactlyAFifteenthAboveStillLoses) {
  // 0.42 for 5 years is worth 0.56; 0.56 for 1 year is worth exactly a fifteenth more.
  Value p = Value::listOf(model::PlayerOfferWeeks + 1);
  p[model::PlayerOfferSalary] = 0.42;
  p[model::PlayerOfferYears] = 5;
  p[model::PlayerOfferTeam] = 3;
  // The new worth must be strictly above 16/15 of the standing one. For one year 0.56 * 16/15
  // equals that bar exactly and loses, while 0.57 passes it.
  EXPECT_FALSE(model::OfferReplacesStanding(p, 0.56, 1));
  EXPECT_TRUE(model::OfferReplacesStanding(p, 0.57, 1));
  // Against 2.00 for 3 years: 2.14 stands, 2.10 does not.
  p[model::PlayerOfferSalary] = 2.0;
  p[model::PlayerOfferYears] = 3;
  // The bar here is 2.40 * 16/15 = 2.56. 2.14 for three years is worth 2.568 and passes; 2.10 is
  // worth 2.52 and does not.
  EXPECT_TRUE(model::OfferReplacesStanding(p, 2.14, 3));
  EXPECT_FALSE(model::OfferReplacesStanding(p, 2.10, 3));
  // More years can win at the same wage: 2.00 for five years is worth about 2.67.
  EXPECT_TRUE(model::OfferReplacesStanding(p, 2.00, 5));
}

Value hale() {
  // The record reaches only as far as the last name. The texts take role, wage and years as
  // arguments, so they can be worded before anything is written to the player.
  Value p = Value::listOf(model::PlayerLastName + 1);
  p[model::PlayerFirstName] = "Marcus";
  p[model::PlayerLastName] = "Hale";
  return p;
}

TEST(Answers, AreWordedAsTheGameWordsThem) {
  const Value p = hale();
  // The sum named is wage times years, 8.33 * 3 = 24.99.
  EXPECT_EQ(PlayerAcceptedText(p, Value("Star"), 8.33, 3),
            "Marcus Hale has accepted your offer to play a Star role on your team. The contract "
            "will pay Hale a total of 24.99mil over 3 years.");
  // One year is worded in the singular, and the total keeps two decimals, 2.50 and not 2.5.
  EXPECT_EQ(PlayerOfferedText(p, Value("6th Man"), 2.5, 1),
            "Marcus Hale will consider your offer to play a 6th Man role on your team. The "
            "contract will pay Hale a total of 2.50mil over 1 year.");
  EXPECT_EQ(FirstOfferDeclinedText(p),
            "Marcus Hale has declined your offer. Your relationship has slightly worsened");
  EXPECT_EQ(BeatenOfferText(p, BeatenAnswer::Outrage, 48),
            "Marcus Hale has declined your offer with outrage for wasting his time. Your teams "
            "relationship with Hale has been destroyed.");
  // The space after the last full stop belongs to the text, and the comparison needs it. The
  // shortfall passed in is not shown for this answer or for outrage.
  EXPECT_EQ(BeatenOfferText(p, BeatenAnswer::Upset, 28),
            "Marcus Hale has declined your offer and is upset with you for wasting his time. Hes "
            "current offer is much better. Your teams relationship with Hale has greatly "
            "worsened. ");
  // The percentage is rounded to a whole number, and the half goes up: 14.5 becomes 15.
  EXPECT_EQ(BeatenOfferText(p, BeatenAnswer::SlightlyWorsened, 14.5),
            "Marcus Hale has declined your offer. He already has an offer thats better. Your "
            "teams relationship with Hale has slightly worsened. Hale will consider your offer "
            "if you increase the salary by 15%");
  // A tiny excess from the division must not push the figure up to 4%, so it is rounded to the
  // nearest and not upward.
  EXPECT_EQ(BeatenOfferText(p, BeatenAnswer::Considering, 3.0000000001),
            "Marcus Hale has declined your offer. He already has an offer he is considering. "
            "Hale will consider your offer if you increase the salary by 3%");

  struct Case {
    OfferRefusal refusal;
    const char* title;
    const char* text;
  };
  // The pending refusals share their titles with the plain ones; only the text tells the user that
  // his other offers are the cause.
  for (Case c : {Case{OfferRefusal::CapRoom, "Not Enough Cap Room",
                      "You do not have the Cap room needed to make this offer."},
                 {OfferRefusal::Funds, "Not Enough Funds",
                  "You do not have the Funds needed to make this offer."},
                 {OfferRefusal::BetterContract, "Offer Rejected",
                  "This player is currently on a better contract"},
                 {OfferRefusal::PendingCapRoom, "Not Enough Cap Room",
                  "Considering your current offers to other players, you do not have the Cap "
                  "room needed to make this offer."},
                 {OfferRefusal::PendingFunds, "Not Enough Funds",
                  "Considering your current offers to other players, you do not have the Funds "
                  "needed to make this offer."}}) {
    const AlertTexts alert = RefusalAlert(c.refusal);
    EXPECT_EQ(alert.title, c.title);
    EXPECT_EQ(alert.text, c.text);
  }
}

}  // namespace
}  // namespace qx::people::contract

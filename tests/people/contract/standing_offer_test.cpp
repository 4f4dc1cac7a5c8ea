// Offers that stand, from the draft scouting to the final week of free agency: the checks with
// the pending offers, a first offer, an offer against a standing one and the player's answers,
// the offer columns and the pending total; and the user's own player under contract, who is
// answered at once in every stage.
#include "people/contract/contract_fixture.h"

namespace qx::contracttest {
namespace {

// The tests need this to be a club other than the user's, since they tell by this number whether
// the old offer is still in place.
constexpr int kOtherClub = 7;

// The stage is set in the constructor, before a test opens any page, so offers to free agents
// stand instead of being answered at once. holdingOffer prepares a rival or own offer, dialog sets
// the new terms, and the tests then compare the player's offer columns with the user's pending
// total.
class UsersStandingOffer : public ContractTest {
 protected:
  UsersStandingOffer() { stage(gv::season_stage::FreeAgencyWeek1); }
  // A free agent holding `team`'s offer of `salary` for `years`, on his offer page.
  int holdingOffer(double salary, double years, int team = kOtherClub) {
    const int id = freeAgent();
    Value& p = shape(id, 1.0, 0, 40, 50);
    p[PlayerOfferSalary] = salary;
    p[PlayerOfferYears] = years;
    p[PlayerOfferTeam] = team;
    // One week old, so that a test can see the count go back to 0 when an offer is replaced or
    // raised.
    p[PlayerOfferWeeks] = 1;
    openFree(id, 1);
    return id;
  }
  void dialog(double wage, double years) {
    var(gv::OfferYears) = years;
    // The parameter hides the fixture's method of the same name, so this-> is needed to reach it.
    this->wage(wage);
  }
  std::string city() { return team().at(TeamCity).text(); }
};

TEST_F(UsersStandingOffer, AgainstTwoMillionForThreeYearsTheWorthDecides) {
  struct Case {
    double wage;
    bool stands;
    const char* text;  // the rejection
    double desireAfter;
    std::initializer_list<double> draws;
  };
  // The standing offer is worth 2.00 * 1.2 = 2.40 and a new one must be worth more than 2.56. 2.14
  // gives 2.568 and stands. The others are answered by their shortfall, and only the three harsher
  // answers use a draw.
  for (const Case& c :
       {Case{2.14, true, "", 0, {}},
        {2.10,
         false,
         "Marcus Hale has declined your offer. He already has an offer he is considering. Hale "
         "will consider your offer if you increase the salary by 3%",
         50,
         {}},
        {2.00,
         false,
         "Marcus Hale has declined your offer. He already has an offer he is considering. Hale "
         "will consider your offer if you increase the salary by 8%",
         50,
         {}},
        {1.80,
         false,
         "Marcus Hale has declined your offer. He already has an offer thats better. Your teams "
         "relationship with Hale has slightly worsened. Hale will consider your offer if you "
         "increase the salary by 18%",
         41,
         {drawOf(9, 10)}},
        {1.60,
         false,
         "Marcus Hale has declined your offer and is upset with you for wasting his time. Hes "
         "current offer is much better. Your teams relationship with Hale has greatly worsened. ",
         50 - 15 - 3,
         {drawOf(3, 20)}},
        {1.20,
         false,
         "Marcus Hale has declined your offer with outrage for wasting his time. Your teams "
         "relationship with Hale has been destroyed.",
         0,
         {drawOf(39, 40)}}}) {
    SCOPED_TRACE(c.wage);
    const int id = holdingOffer(2.00, 3);
    dialog(c.wage, 3);
    // Read before the offer is made, because this figure becomes his morale and desire if the
    // offer stands.
    const double shownInterest = interest();
    offer(c.draws);
    // The scripted values are used up exactly: a standing offer is beaten or not by worth, without
    // an accept draw.
    EXPECT_EQ(app.random.scriptedLeft(), 0u);
    const Value& p = player(id);
    if (c.stands) {
      EXPECT_EQ(alertTitle(), "Contract Offered");
      EXPECT_EQ(alertText(),
                "Marcus Hale will consider your offer to play a Starter role on your team. The "
                "contract will pay Hale a total of 6.42mil over 3 years.");
      EXPECT_DOUBLE_EQ(num(p.at(PlayerOfferSalary)), 2.14);
      EXPECT_EQ(num(p.at(PlayerOfferYears)), 3);
      EXPECT_EQ(num(p.at(PlayerOfferTeam)), userTeam());
      EXPECT_EQ(num(p.at(PlayerOfferWeeks)), 0);
      EXPECT_EQ(num(p.at(PlayerExpectation)), 65);
      EXPECT_DOUBLE_EQ(num(p.at(PlayerMorale)), std::clamp(shownInterest, 0.0, 100.0));
      EXPECT_DOUBLE_EQ(num(p.at(PlayerDesire)), num(p.at(PlayerMorale)));
      // The pending total counts one season's wage, not the 6.42 for all three years.
      EXPECT_DOUBLE_EQ(pending(), 2.14);
      // Neither page is left: the tab waits for the player's answer.
      EXPECT_FALSE(shown("ContractPage"));
      EXPECT_FALSE(shown("SignOrDrop"));
      EXPECT_EQ(game.textOf("ArrayDisp1[1]/Contract"), city() + " 3 Yrs, 2.14m");
      EXPECT_EQ(text("Contract"), city() + " 3 Yrs, 2.14m");
    } else {
      EXPECT_EQ(alertTitle(), "Contract Rejected");
      EXPECT_EQ(alertText(), c.text);
      // The desire falls from 50 by the draw of each answer: 50 - 9 = 41, 50 - (15 + 3) = 32, and
      // 50 - 64 stops at 0.
      EXPECT_EQ(num(p.at(PlayerDesire)), c.desireAfter);
      EXPECT_EQ(num(p.at(PlayerOfferTeam)), kOtherClub);
      EXPECT_DOUBLE_EQ(num(p.at(PlayerOfferSalary)), 2.00);
      EXPECT_EQ(pending(), 0);
      EXPECT_TRUE(shown("ContractPage"));
    }
    EXPECT_EQ(num(p.at(PlayerTeam)), PlayerFreeAgent) << "nothing is signed here";
    EXPECT_EQ(funds(), 20) << "and nothing is paid";
    closeAlert();
    closeOnBackdrop();
    // The accepted 2.14 would otherwise count as pending in the next case.
    var(gv::PendingOfferTotal) = 0;
  }
}

TEST_F(UsersStandingOffer, AFirstOfferStandsWhenHisInterestAndADrawBeat50) {
  const int id = freeAgent();
  shape(id, 1.0, 0, 40, 50);
  openFree(id);
  interest(30);
  // 30 + 21 = 51 beats 50. The second half of the test uses a draw of 20, which only reaches 50
  // and fails.
  offer({drawOf(21, 30)});
  EXPECT_EQ(alertTitle(), "Contract Offered");
  EXPECT_EQ(num(player(id).at(PlayerOfferTeam)), userTeam());
  // His morale becomes the interest even when that is lower, here 30 instead of 40.
  EXPECT_EQ(num(player(id).at(PlayerMorale)), 30);
  EXPECT_DOUBLE_EQ(pending(), 8.33);
  EXPECT_TRUE(shown("ContractPage")) << "a first offer leaves the page open";
  closeAlert();
  closeOnBackdrop();

  var(gv::PendingOfferTotal) = 0;  // room for another 8.33
  // The first free agent now holds the user's offer, so the first-offer rule needs another player.
  const int other = rosterIds(app.FreeAgents).at(1);
  shape(other, 1.0, 0, 40, 50)[PlayerOfferTeam] = Value();  // never written: no offer
  openFree(other);
  interest(30);
  // The second value is the loss of desire, R(10) giving 7, so 50 - 7 = 43. His morale stays at
  // 40, unlike a refusal answered at once, which lowers both.
  offer({drawOf(20, 30), drawOf(7, 10)});
  EXPECT_EQ(alertTitle(), "Contract Rejected");
  EXPECT_EQ(alertText(),
            "Marcus Hale has declined your offer. Your relationship has slightly worsened");
  EXPECT_EQ(num(player(other).at(PlayerDesire)), 43);
  EXPECT_EQ(num(player(other).at(PlayerMorale)), 40);
  EXPECT_TRUE(isUnset(player(other).at(PlayerOfferTeam)));
  EXPECT_EQ(pending(), 0);
  EXPECT_TRUE(shown("ContractPage"));
}

TEST_F(UsersStandingOffer, TheMetersTakeTheInterestWithin0And100) {
  const int id = freeAgent();
  shape(id, 1.0, 0, 40, 50);
  openFree(id);
  interest(130);
  offer({0.0});
  EXPECT_EQ(num(player(id).at(PlayerMorale)), 100);
  EXPECT_EQ(num(player(id).at(PlayerDesire)), 100);
  closeAlert();
  closeOnBackdrop();

  // Against a standing offer the interest plays no part, even below 0.
  const int beaten = holdingOffer(2.00, 3);
  // 3.00 for three years is worth 3.60 against a bar of 2.56, so the offer stands without any draw
  // to script.
  dialog(3.00, 3);
  interest(-20);
  offer();
  EXPECT_EQ(alertTitle(), "Contract Offered");
  // The interest of -20 is cut to 0 before it is stored in the meters.
  EXPECT_EQ(num(player(beaten).at(PlayerMorale)), 0);
  EXPECT_EQ(num(player(beaten).at(PlayerDesire)), 0);
}

TEST_F(UsersStandingOffer, ThePendingOffersToOtherPlayersLimitTheNext) {
  team()[TeamSalary] = 58.5;  // cap room 4
  var(gv::PendingOfferTotal) = 1.5;
  const int id = holdingOffer(2.00, 3);
  // 3.00 fits the cap room of 4 alone, but not the 2.5 left after the 1.5 already pending.
  dialog(3.00, 3);
  offer();
  EXPECT_EQ(alertTitle(), "Not Enough Cap Room");
  EXPECT_EQ(alertText(),
            "Considering your current offers to other players, you do not have the Cap room "
            "needed to make this offer.");
  closeAlert();
  team()[TeamSalary] = 50;
  // The cap room is now ample, and 4 - 1.5 = 2.5 of funds is too little for 3.00.
  var(gv::AvailableFunds) = 4;
  offer();
  EXPECT_EQ(alertTitle(), "Not Enough Funds");
  EXPECT_EQ(alertText(),
            "Considering your current offers to other players, you do not have the Funds needed "
            "to make this offer.");
  closeAlert();
  // 2.9 is below the wage even without the pending offers, so the plain refusal is given and not
  // the one that blames them.
  var(gv::AvailableFunds) = 2.9;
  offer();
  EXPECT_EQ(alertText(), "You do not have the Funds needed to make this offer.");
  EXPECT_EQ(num(player(id).at(PlayerOfferTeam)), kOtherClub);
  EXPECT_EQ(pending(), 1.5);
}

TEST_F(UsersStandingOffer, RaisingOnesOwnOfferNeedsRoomOnlyForTheRaise) {
  team()[TeamSalary] = 58.5;  // cap room 4
  // This 2.0 is his own offer from the user. It is left out of the check, so 3.00 is held against
  // the full 4; counted in, only 2 would be left.
  var(gv::PendingOfferTotal) = 2.0;
  const int id = holdingOffer(2.00, 3, userTeam());
  dialog(3.00, 3);
  offer();
  EXPECT_EQ(alertTitle(), "Contract Offered");
  // The new wage takes the place of the old one: 2.0 - 2.0 + 3.0.
  EXPECT_DOUBLE_EQ(pending(), 3.0);
  EXPECT_DOUBLE_EQ(num(player(id).at(PlayerOfferSalary)), 3.0);
  EXPECT_EQ(num(player(id).at(PlayerOfferWeeks)), 0);
}

TEST_F(UsersStandingOffer, BeatingAnotherClubsOfferAddsTheWholeWage) {
  var(gv::PendingOfferTotal) = 1.0;
  holdingOffer(2.00, 3);
  dialog(3.00, 3);
  offer();
  // The rival's 2.00 was not part of the user's total, so nothing is taken off: 1.0 + 3.0.
  EXPECT_DOUBLE_EQ(pending(), 4.0);
}

class OwnPlayerInFreeAgency : public UsersStandingOffer {};

TEST_F(OwnPlayerInFreeAgency, IsReSignedAtOnceInEveryStage) {
  namespace s = gv::season_stage;
  struct Case {
    std::string_view stage;
    int j;
  };
  for (Case c : {Case{s::DraftScouting, 0},
                 {s::RookieDraft, 0},
                 {s::FreeAgencyWeek2, 0},
                 {s::FreeAgencyFinalWeek, 0},
                 {s::FreeAgencyWeek4, 30}}) {
    SCOPED_TRACE(c.stage);
    stage(c.stage);
    // Signing pays the raise of 0.33, so the funds are refilled for each case to start from 20.
    var(gv::AvailableFunds) = 20;
    const int id = rowPlayer(0);
    shape(id, 8.0, 2, 60, 60);
    openOwn(0);
    game.tap("PlayerBio/SignOrDrop/Resign");
    interest(80);
    // The off-season's accept draw: 80 beats 60 + 0, not 60 + 30.
    offer({drawOf(c.j, 31), 0.0});
    const bool signs = c.j == 0;
    EXPECT_EQ(alertTitle(), signs ? "Contract Accepted" : "Contract Rejected");
    // The spare 0.0 is used only by a refusal, as the draw for the lost desire and morale.
    EXPECT_EQ(app.random.scriptedLeft(), signs ? 1u : 0u);
    EXPECT_DOUBLE_EQ(funds(), signs ? 20 - 0.33 : 20) << "only the raise is paid";
    // A re-signing sets the three years of the offer, and a refusal leaves his two years as they
    // were.
    EXPECT_EQ(num(player(id).at(PlayerContractYears)), signs ? 3 : 2);
    EXPECT_NE(num(player(id).at(PlayerOfferTeam)), userTeam()) << "no offer is left standing";
    EXPECT_EQ(pending(), 0);
    // Drops the value left after a signing, which the next case would otherwise take as its accept
    // draw.
    app.random = Random(1);
    closeAlert();
    closeOnBackdrop();
  }
}

}  // namespace
}  // namespace qx::contracttest

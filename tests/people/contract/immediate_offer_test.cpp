// Offers answered at once, in the season and the first three stages of the off-season: the
// money checks, the accept draw by stage, the signing of a free agent, the re-signing of the
// user's own player and the answer to a declined offer.
#include "model/payroll.h"
#include "people/contract/contract_fixture.h"

namespace qx::contracttest {
namespace {

// Each test opens an offer page through one of the two helpers, then calls offer with the random
// draws it expects to be used. Scripted draws are taken in order and unused ones stay queued, so
// scriptedLeft shows whether an answer drew at all. Amounts are in millions.
class ImmediateOffer : public ContractTest {
 protected:
  // The user's player on row 0 under contract at 8.33 for two more years, on the offer page.
  int resignOwn(double salary = 8.33) {
    const int id = rowPlayer(0);
    // After the id come salary, contract years, morale and desire. The salary decides what a
    // re-signing costs, since only the difference to the new wage is paid.
    shape(id, salary, 2, 60, 60);
    openOwn(0);
    game.tap("PlayerBio/SignOrDrop/Resign");
    return id;
  }
  // A free agent of round figures on his offer page, opened from row `row` of the list.
  int openFreeAgent(int row = 0) {
    const int id = freeAgent();
    shape(id, 1.0, 0, 40, 50);
    openFree(id, row);
    return id;
  }
};

TEST_F(ImmediateOffer, AReSigningAtHisCurrentWagePassesAndCostsNothing) {
  const int id = resignOwn();
  ASSERT_TRUE(shown("ContractPage"));
  ASSERT_DOUBLE_EQ(num(var(gv::OfferWage)), 8.33);
  // The highest draw of R(31), so the offer passes only with an interest above the top of the
  // accept range.
  offer({drawOf(30, 31)});
  EXPECT_EQ(alertTitle(), "Contract Accepted");
  // The cost is the new wage less the old one, 8.33 - 8.33 = 0, so the funds stay whole.
  EXPECT_EQ(funds(), 20);
  // The three years offered replace the two he had left; they are not added to them.
  EXPECT_EQ(meter(id, PlayerContractYears), 3);
  EXPECT_DOUBLE_EQ(meter(id, PlayerSalary), 8.33);
}

TEST_F(ImmediateOffer, AReSigningOneStepBelowHisWageIsRefusedWithoutADraw) {
  const int id = resignOwn();
  tapPage("WageMinus");
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Offer Rejected");
  EXPECT_EQ(alertText(), "This player is currently on a better contract");
  // The refusal comes before the accept draw, so the scripted 0.0 is still queued. It also leaves
  // morale alone, unlike an offer the player himself declines.
  EXPECT_EQ(app.random.scriptedLeft(), 1u);
  EXPECT_EQ(meter(id, PlayerContractYears), 2);
  EXPECT_DOUBLE_EQ(meter(id, PlayerSalary), 8.33);
  EXPECT_EQ(meter(id, PlayerMorale), 60);
  EXPECT_TRUE(shown("ContractPage"));
}

TEST_F(ImmediateOffer, ARaiseIsPaidFromTheFundsAndMustFitThem) {
  resignOwn(8.0);
  // The raise is 8.5 - 8.0 = 0.5, just above these funds. Testing the whole 8.5 would also refuse
  // here, but it would then fail the second half of the test.
  var(gv::AvailableFunds) = 0.4;
  wage(8.5);
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Not Enough Funds");
  EXPECT_EQ(alertText(), "You do not have the Funds needed to make this offer.");
  EXPECT_EQ(app.random.scriptedLeft(), 1u);
  EXPECT_EQ(funds(), 0.4);
  closeAlert();

  // Funds equal to the raise are enough, and 0.5 - 0.5 leaves 0. The first attempt's unused draw
  // is still queued and serves this one.
  var(gv::AvailableFunds) = 0.5;
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Contract Accepted");
  EXPECT_DOUBLE_EQ(funds(), 0);
}

TEST_F(ImmediateOffer, AFreeAgentsWholeWageMustFitTheCapRoomAndTheFunds) {
  const int id = openFreeAgent();
  team()[TeamSalary] = 55;  // cap room 7.5 for 8.33
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Not Enough Cap Room");
  EXPECT_EQ(alertText(), "You do not have the Cap room needed to make this offer.");
  closeAlert();
  // The cap room is now 12.5 and holds 8.33, so the funds of 8 are the only thing left to refuse
  // the offer.
  team()[TeamSalary] = 50;
  var(gv::AvailableFunds) = 8;
  offer({0.0});
  EXPECT_EQ(alertTitle(), "Not Enough Funds");
  // Neither refusal drew, so both scripted values remain.
  EXPECT_EQ(app.random.scriptedLeft(), 2u);
  EXPECT_EQ(meter(id, PlayerTeam), PlayerFreeAgent);
  EXPECT_TRUE(rosterContains(app.FreeAgents, id));
}

TEST_F(ImmediateOffer, TheAcceptDrawFollowsTheStage) {
  struct Case {
    std::string_view stage;
    double interest;
    int j;
    bool signs;
  };
  // In the regular season the interest must beat 30 + j, in the other stages here 60 + j. So 61
  // beats 30 + 30 in the season, but after it 61 beats only 60 + 0.
  for (Case c : {Case{gv::season_stage::RegularSeason, 61, 30, true},
                 {gv::season_stage::RegularSeason, 30, 0, false},
                 {gv::season_stage::StaffSigning, 61, 0, true},
                 {gv::season_stage::StaffSigning, 61, 1, false},
                 {gv::season_stage::StaffSigning, 60, 0, false},
                 {gv::season_stage::Retired, 91, 30, true},
                 {gv::season_stage::ExpiredPlayerContracts, 90, 30, false}}) {
    SCOPED_TRACE(std::string(c.stage) + " " + std::to_string(c.interest));
    stage(c.stage);
    team()[TeamSalary] = 50;  // a signing recomputes the payroll and pays
    var(gv::AvailableFunds) = 20;
    const int id = openFreeAgent();
    // Written over the interest the page worked out, so that each case depends on the stage and
    // the draw alone.
    interest(c.interest);
    // The second value is for the loss of desire and morale, which is drawn only when he declines.
    // A signing therefore leaves one value and a refusal none.
    offer({drawOf(c.j, 31), 0.0});
    EXPECT_EQ(alertTitle(), c.signs ? "Contract Accepted" : "Contract Rejected");
    EXPECT_EQ(meter(id, PlayerTeam) == userTeam(), c.signs);
    EXPECT_EQ(app.random.scriptedLeft(), c.signs ? 1u : 0u);
    // A fresh generator drops the value a signing left over; otherwise the next case would take it
    // as its accept draw.
    app.random = Random(1);
    closeAlert();
    closeOnBackdrop();
    if (c.signs) {  // back to the pool for the next case
      // His team column, the user's roster and the free agent list all say where he belongs, so
      // all three have to be put back together.
      player(id)[PlayerTeam] = PlayerFreeAgent;
      rosterRemove(app.Roster[static_cast<std::size_t>(userTeam())], id);
      idListAdd(app.FreeAgents, id);
      // The last entry moves to the front, so that he heads the list again for the next case.
      app.FreeAgents.insertAt(0, app.FreeAgents.removeAt(app.FreeAgents.size() - 1));
    }
  }
}

TEST_F(ImmediateOffer, AFreeAgentSignedAtOnceJoinsTheRosterAndKeepsWhatHeBrings) {
  const std::vector<int> before = roster();
  const int id = openFreeAgent(2);
  Value& p = player(id);
  // These values are set to show that a signing leaves them alone, whereas a release resets the
  // training and offer columns.
  p[PlayerTrainingInsideShotAttempts] = 4;
  p[PlayerOffIntensity] = 3;
  p[PlayerOfferTeam] = 7;  // another club's standing offer, left where it is
  p[PlayerOfferSalary] = 1.1;
  game.tap("PlayerBio/ContractPage/RolePlus");  // Star
  // 20 + 50 / 2 for his desire + 85 / 2 for the Star role gives 87.5; as a Starter, with weight
  // 65, it would be 77.5.
  ASSERT_DOUBLE_EQ(interest(), 87.5);
  offer({drawOf(30, 31)});

  EXPECT_EQ(alertTitle(), "Contract Accepted");
  EXPECT_EQ(alertText(),
            "Marcus Hale has accepted your offer to play a Star role on your team. The contract "
            "will pay Hale a total of 24.99mil over 3 years.");
  EXPECT_FALSE(rosterContains(app.FreeAgents, id));
  std::vector<int> after = before;
  after.push_back(id);
  EXPECT_EQ(roster(), after);
  EXPECT_EQ(meter(id, PlayerTeam), userTeam());
  EXPECT_DOUBLE_EQ(meter(id, PlayerSalary), 8.33);
  EXPECT_EQ(meter(id, PlayerContractYears), 3);
  EXPECT_EQ(meter(id, PlayerExpectation), 85);
  EXPECT_DOUBLE_EQ(meter(id, PlayerMorale), 87.5);
  EXPECT_DOUBLE_EQ(meter(id, PlayerDesire), 87.5);
  // Only the first season's wage is paid at signing, not the 24.99 total named in the alert.
  EXPECT_DOUBLE_EQ(funds(), 20 - 8.33);
  EXPECT_EQ(meter(id, PlayerTrainingInsideShotAttempts), 4);
  EXPECT_EQ(meter(id, PlayerOffIntensity), 3);
  EXPECT_EQ(meter(id, PlayerOfferTeam), 7);
  // The payroll counts him at once.
  EXPECT_DOUBLE_EQ(
      num(team().at(TeamSalary)),
      RosterPayroll(app.players, app.Roster.at(userTeam())) + num(var(gv::DroppedPlayerSalary)));
  // The page turns to his contract; the row behind names the user's city.
  EXPECT_TRUE(shown("SignOrDrop"));
  EXPECT_FALSE(shown("ContractPage"));
  EXPECT_EQ(game.textOf("ArrayDisp1[2]/Contract"), team().at(TeamCity).text() + " 3 Yrs, 8.33m");
  EXPECT_EQ(text("Contract"), "3 Years, 8.33mil");
  EXPECT_EQ(text("Team"), team().at(TeamCity).text() + " " + team().at(TeamNickname).text());
}

TEST_F(ImmediateOffer, AFoundedTeamsFirstSigningTakesThePlaceOfTheEmptyMark) {
  app.Roster[static_cast<std::size_t>(userTeam())] = EmptyRoster();
  const int id = openFreeAgent(99);  // the list row does not exist: nothing is written
  var(gv::OfferYears) = 1;
  offer({drawOf(30, 31)});
  EXPECT_EQ(alertTitle(), "Contract Accepted");
  // A size of 1 shows that the mark was replaced; appending after it would give 2.
  ASSERT_EQ(app.Roster.at(userTeam()).size(), 1u);
  EXPECT_EQ(num(app.Roster.at(userTeam()).at(0)), id);
  EXPECT_DOUBLE_EQ(num(team().at(TeamSalary)), 8.33);
  EXPECT_EQ(alertText(),
            "Marcus Hale has accepted your offer to play a Starter role on your team. The "
            "contract will pay Hale a total of 8.33mil over 1 year.");
}

TEST_F(ImmediateOffer, AnInterestAbove100SignsWithFullMoraleAndDesire) {
  const int id = openFreeAgent();
  interest(130);
  // 0.5 makes R(31) give 15, but 130 beats every possible draw. The meters are then cut to 100
  // instead of storing 130.
  offer({0.5});
  EXPECT_EQ(meter(id, PlayerMorale), 100);
  EXPECT_EQ(meter(id, PlayerDesire), 100);
}

TEST_F(ImmediateOffer, ADeclinedOfferCostsDesireAndMoraleDownTo0) {
  struct Case {
    double desire, morale;
    int draw;
    double desireAfter, moraleAfter;
  };
  // One draw is taken off both meters: 50 - 29 = 21 and 40 - 29 = 11. In the first case 5 - 20 and
  // 15 - 20 both stop at 0.
  for (Case c : {Case{5, 15, 20, 0, 0}, {50, 40, 29, 21, 11}}) {
    const int id = openFreeAgent();
    player(id)[PlayerDesire] = c.desire;
    player(id)[PlayerMorale] = c.morale;
    // 10 is too low for even the lowest accept draw, so the first 0.0 cannot sign him and the
    // second value sets the loss.
    interest(10);
    offer({0.0, drawOf(c.draw, 30)});
    EXPECT_EQ(alertTitle(), "Contract Rejected");
    EXPECT_EQ(alertText(),
              "Marcus Hale has declined your offer. Your teams relationship with Hale has "
              "worsened");
    EXPECT_EQ(meter(id, PlayerDesire), c.desireAfter);
    EXPECT_EQ(meter(id, PlayerMorale), c.moraleAfter);
    // The page is refreshed with his lower desire and stays open for another offer.
    EXPECT_EQ(text("ContractPage/DesireDisp"), numberText(c.desireAfter));
    EXPECT_TRUE(shown("ContractPage"));
    EXPECT_EQ(meter(id, PlayerTeam), PlayerFreeAgent);
    closeAlert();
    closeOnBackdrop();
  }
}

TEST_F(ImmediateOffer, AnotherClubsPlayerCannotBeSignedFromHisPage) {
  // The remainder wraps round, so a user on the last of the 30 clubs gets club 0.
  const int other = rosterIds(app.Roster.at((userTeam() + 1) % 30)).at(0);
  const double team = meter(other, PlayerTeam);
  openFree(other);
  // An interest of 200 would pass any draw, so only the check on whose player he is can stop the
  // signing. It does so without an alert.
  interest(200);
  offer({0.0});
  EXPECT_FALSE(alertShown());
  EXPECT_EQ(meter(other, PlayerTeam), team);
  EXPECT_FALSE(rosterContains(app.Roster.at(userTeam()), other));
  EXPECT_EQ(funds(), 20);
}

}  // namespace
}  // namespace qx::contracttest

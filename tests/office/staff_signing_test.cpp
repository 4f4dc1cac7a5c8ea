// The computer clubs' staff signing with its draws scripted: the coaches' expired contracts, the
// re-offers and the offers for empty posts, the five-draw pick from the pool, the wages, and the
// signing that leaves every coach on one staff only.
#include "model/coach_record.h"
#include "office/first_stages_fixture.h"
#include "people/staff/staff_texts.h"

namespace qx::offseasontest {
namespace {

using namespace model;

class StaffSigning : public FirstStagesTest {
 protected:
  double col(int id, int column) { return num(coach(id).at(static_cast<std::size_t>(column))); }
  // How many posts of the league name the coach.
  int postsNaming(int id) {
    int n = 0;
    for (const Value& row : app().TeamInfo.items())
      for (int p : TeamStaffPosts) n += num(row.at(static_cast<std::size_t>(p))) == id;
    return n;
  }
};

TEST_F(StaffSigning, AClubReoffersItsCoachAtAWageOfTheHalvedSquareTimesTheFactor) {
  struct Case {
    double value;
    int factorDraw;  // f = 80 + R(30)
    double wage;
  };
  for (Case c : {Case{65, 0, 1.60}, Case{65, 29, 2.18}, Case{65, 20, 2.00}, Case{45, 29, 0.28},
                 Case{35, 20, 0.50}, Case{55, 20, 0.50}, Case{75, 10, 4.05}}) {
    SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.factorDraw));
    hire(10, 3, "HC", c.value, 0);
    script({draw(21, 100), draw(c.factorDraw, 30), draw(3, 5)});
    app().office.MakeOffersToCoaches();
    EXPECT_EQ(scriptedLeft(), 0u);
    EXPECT_DOUBLE_EQ(col(10, CoachOfferSalary), c.wage);
    EXPECT_EQ(col(10, CoachOfferYears), 4);
    EXPECT_EQ(col(10, CoachOfferTeam), 3);
    // He joins the pool while his post keeps naming him.
    EXPECT_EQ(col(10, CoachTeam), -1);
    EXPECT_TRUE(inPool(10));
    EXPECT_EQ(post(3, TeamHeadCoach), 10);
    app().Unemployed = Value::emptyList();
  }
}

TEST_F(StaffSigning, AClubLetsGoOneCoachInFiveAndTheUserAllOfHis) {
  // A scout: his post is not offered to anyone once it falls vacant.
  hire(11, 3, "SC", 60, 0);
  hire(12, kUser, "HC", 60, -1);
  hire(13, kUser, "SC", 60, 0);
  // 20 is not above 20; the user's coaches draw too, and go whatever they draw.
  script({draw(20, 100), draw(99, 100), draw(99, 100)});
  app().office.MakeOffersToCoaches();
  EXPECT_EQ(scriptedLeft(), 0u);
  for (int id : {11, 12, 13}) {
    EXPECT_EQ(col(id, CoachOfferTeam), -2) << id;
    EXPECT_EQ(col(id, CoachTeam), -1) << id;
    EXPECT_TRUE(inPool(id)) << id;
    EXPECT_EQ(people::staff::HireRowContract(coach(id), app().TeamInfo), "Contract Expired");
  }
  EXPECT_EQ(post(3, TeamScout), -1);
  EXPECT_EQ(post(kUser, TeamHeadCoach), -1);
  EXPECT_EQ(post(kUser, TeamScout), -1);
  // The user's posts are never filled here, nor a computer club's scout post.
  app().office.AssignAllCoaches();
  EXPECT_EQ(post(3, TeamScout), -1);
  EXPECT_EQ(post(kUser, TeamHeadCoach), -1);
  EXPECT_EQ(post(kUser, TeamScout), -1);
}

TEST_F(StaffSigning, TheFiveDrawsNarrowFromTheFirstFifthToTheWholePool) {
  // Ten pool coaches, all holding offers but the one at position 4.
  for (int id = 20; id < 30; ++id) hire(id, -1, "NA", 50, 0, id == 24 ? -1 : 7);
  team(2)[TeamHeadCoach] = -1;
  // R(10) = 9 each time: positions 9/5 = 1, 9/4 = 2, 9/3 = 3, 9/2 = 4.
  script({draw(9, 10), draw(9, 10), draw(9, 10), draw(9, 10), draw(0, 30), draw(0, 5)});
  app().office.MakeOffersToCoaches();
  EXPECT_EQ(scriptedLeft(), 0u);
  EXPECT_EQ(col(24, CoachOfferTeam), 2);
  EXPECT_EQ(coach(24).at(CoachPosition).text(), "HC");
  EXPECT_EQ(col(24, CoachOfferYears), 1);
  // The club's post stays empty until the signing.
  EXPECT_EQ(post(2, TeamHeadCoach), -1);
}

TEST_F(StaffSigning, TheFifthDrawTakesItsCoachWhateverHisOffer) {
  for (int id = 20; id < 30; ++id) hire(id, -1, "NA", 50, 0, 7);
  team(2)[TeamAssistantCoach] = -1;
  script(
      {draw(0, 10), draw(0, 10), draw(0, 10), draw(0, 10), draw(8, 10), draw(0, 30), draw(1, 5)});
  app().office.MakeOffersToCoaches();
  EXPECT_EQ(scriptedLeft(), 0u);
  EXPECT_EQ(col(28, CoachOfferTeam), 2);
  EXPECT_EQ(coach(28).at(CoachPosition).text(), "AC");
  EXPECT_EQ(col(28, CoachOfferYears), 2);
}

TEST_F(StaffSigning, AnEmptyPoolTakesNobodyAndDrawsNothing) {
  team(2)[TeamHeadCoach] = -1;
  script({0.5});
  app().office.MakeOffersToCoaches();
  app().office.AssignAllCoaches();
  EXPECT_EQ(scriptedLeft(), 1u);
  EXPECT_EQ(post(2, TeamHeadCoach), -1);
}

TEST_F(StaffSigning, TheSigningTakesThePendingOffersThenFillsTheEmptyPostsDirectly) {
  // Coach 30 holds club 5's offer as head coach; the pool's 31 has none; club 6 lacks an
  // assistant and a scout.
  hire(30, -1, "HC", 60, 0, 5);
  coach(30)[CoachOfferSalary] = 1.25;
  coach(30)[CoachOfferYears] = 2;
  team(5)[TeamHeadCoach] = -1;
  hire(31, -1, "NA", 70, 0);
  team(6)[TeamAssistantCoach] = -1;
  team(6)[TeamScout] = -1;
  // Club 6's pick: R(1) = 0 takes 31 at once; f = 80 + 19, 5 years.
  script({draw(0, 1), draw(19, 20), draw(4, 5)});
  app().office.AssignAllCoaches();
  EXPECT_EQ(scriptedLeft(), 0u);
  EXPECT_EQ(col(30, CoachTeam), 5);
  EXPECT_EQ(col(30, CoachSalary), 1.25);
  EXPECT_EQ(col(30, CoachContractYears), 2);
  EXPECT_EQ(col(30, CoachOfferTeam), -1);
  EXPECT_EQ(post(5, TeamHeadCoach), 30);
  EXPECT_EQ(col(31, CoachTeam), 6);
  EXPECT_EQ(coach(31).at(CoachPosition).text(), "AC");
  EXPECT_DOUBLE_EQ(col(31, CoachSalary), StaffWage(70, 45, 99));
  EXPECT_EQ(col(31, CoachContractYears), 5);
  EXPECT_EQ(post(6, TeamAssistantCoach), 31);
  // A computer club's scout post is never filled.
  EXPECT_EQ(post(6, TeamScout), -1);
  EXPECT_EQ(app().Unemployed.size(), 0u);
}

TEST_F(StaffSigning, AReofferedScoutSignsAgainOnThePostThatWasNeverEmptied) {
  hire(32, 8, "SC", 60, 0);
  script({draw(50, 100), draw(0, 30), draw(0, 5)});
  app().office.MakeOffersToCoaches();
  app().office.AssignAllCoaches();
  EXPECT_EQ(col(32, CoachTeam), 8);
  EXPECT_EQ(post(8, TeamScout), 32);
  EXPECT_FALSE(inPool(32));
}

TEST_F(StaffSigning, AReofferedCoachTakenByAnotherClubEndsOnOneStaffAndHisOldPostIsFilled) {
  // Coach 33's contract with club 1 ends and club 1 re-offers him; coach 34, let go earlier,
  // sits in the pool in front of him. Club 2's empty head-coach post draws 34 four times and
  // then, on the fifth draw, 33, taking him over.
  hire(34, -1, "NA", 50, 0, -2);
  hire(33, 1, "HC", 60, 0);
  team(2)[TeamHeadCoach] = -1;
  script({draw(50, 100), draw(0, 30), draw(0, 5),                      // the re-offer
          draw(0, 2), draw(0, 2), draw(0, 2), draw(0, 2), draw(1, 2),  // the pick
          draw(0, 30), draw(2, 5)});
  app().office.MakeOffersToCoaches();
  ASSERT_EQ(scriptedLeft(), 0u);
  ASSERT_EQ(col(33, CoachOfferTeam), 2);
  EXPECT_EQ(post(1, TeamHeadCoach), 33);

  // The signing: 33 joins club 2, club 1's post falls vacant and is filled from the pool in the
  // same signing (34, on the fifth draw of a pool of one).
  for (int k = 0; k < 5; ++k) script({draw(0, 1)});
  script({draw(0, 20), draw(0, 5)});
  app().office.AssignAllCoaches();
  EXPECT_EQ(scriptedLeft(), 0u);
  EXPECT_EQ(col(33, CoachTeam), 2);
  EXPECT_EQ(post(2, TeamHeadCoach), 33);
  EXPECT_EQ(postsNaming(33), 1);
  EXPECT_EQ(post(1, TeamHeadCoach), 34);
  EXPECT_EQ(col(34, CoachTeam), 1);
  // A direct hire keeps the offer state he had.
  EXPECT_EQ(col(34, CoachOfferTeam), -2);
}

TEST_F(StaffSigning, ACoachPickedByHisOwnClubForItsOtherPostHoldsOnlyTheNewOne) {
  // Club 1 re-offers its assistant 35, then its empty head-coach post takes him over on the
  // fifth draw; at the signing he leaves the assistant post, which is filled again.
  hire(36, -1, "NA", 50, 0, -2);
  hire(35, 1, "AC", 60, 0);
  team(1)[TeamHeadCoach] = -1;
  script({draw(50, 100), draw(0, 30), draw(0, 5), draw(0, 2), draw(0, 2), draw(0, 2), draw(0, 2),
          draw(1, 2), draw(0, 30), draw(0, 5)});
  app().office.MakeOffersToCoaches();
  ASSERT_EQ(scriptedLeft(), 0u);
  for (int k = 0; k < 5; ++k) script({draw(0, 1)});
  script({draw(0, 20), draw(0, 5)});
  app().office.AssignAllCoaches();
  EXPECT_EQ(post(1, TeamHeadCoach), 35);
  EXPECT_EQ(post(1, TeamAssistantCoach), 36);
  EXPECT_EQ(postsNaming(35), 1);
}

TEST_F(StaffSigning, TheUsersHireOfAnotherClubsCoachEmptiesThatClubsPost) {
  // The same rule serves the coach page: club 1 re-offered 37, whose post still names him.
  hire(37, -1, "HC", 60, 0, 1);
  team(1)[TeamHeadCoach] = 37;
  team(kUser)[TeamHeadCoach] = -1;
  var(gv::AvailableFunds) = 50;
  app().PID = 37;
  app().people.ShowCoachProfile();
  var(gv::OfferRole) = "Head Coach";
  var(gv::OfferInterest) = 1000;
  var(gv::OfferWage) = 1;
  app().people.staff.FncCoachOffer();
  EXPECT_EQ(col(37, CoachTeam), kUser);
  EXPECT_EQ(post(kUser, TeamHeadCoach), 37);
  EXPECT_EQ(post(1, TeamHeadCoach), -1);
  EXPECT_EQ(postsNaming(37), 1);
}

}  // namespace
}  // namespace qx::offseasontest

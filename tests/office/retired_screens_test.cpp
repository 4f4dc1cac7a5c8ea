// The task screens of the first two stages: the retirees' rows and their numbering, taps that
// open nothing on "Retired" and a player's page on the expired contracts, and the lists that
// pass on by themselves once nobody is on them.
#include "model/player_record.h"
#include "office/first_stages_fixture.h"

namespace qx::offseasontest {
namespace {

using namespace model;

class RetiredScreens : public FirstStagesTest {
 protected:
  std::string rowText(std::size_t k, std::string_view child) {
    return app().ArrayDisp1.at(k)->child(child).text();
  }
  double rowY(std::size_t k) { return app().ArrayDisp1.at(k)->y; }
  bool profileOpen() { return app().SplashPage3 && app().stage.contains(app().SplashPage3.get()); }
};

TEST_F(RetiredScreens, PlayersInIndexOrderThenCoachesNumberedOn) {
  setStage("Retired");
  player(12)[PlayerTeam] = -4;
  player(3)[PlayerTeam] = -2;
  player(8)[PlayerTeam] = -1;
  coach(30)[CoachTeam] = -2;
  coach(2)[CoachTeam] = -2;
  app().office.RetiredPlayers();
  EXPECT_EQ(var(gv::ScreenMode).text(), "No Selection");
  ASSERT_EQ(app().ArrayDisp1.size(), 4u);
  EXPECT_EQ(app().ArrayDisp1[0]->symbol, "RosterPlayerDisp");
  EXPECT_TRUE(sameAs(app().ArrayDisp1[0]->get("Ident"), 3));
  EXPECT_EQ(rowText(0, "Contract"), "Player Retired");
  EXPECT_TRUE(sameAs(app().ArrayDisp1[1]->get("Ident"), 12));
  EXPECT_EQ(rowText(1, "Contract"), "Joined Staff List");
  EXPECT_EQ(app().ArrayDisp1[2]->symbol, "CoachDisp");
  EXPECT_TRUE(sameAs(app().ArrayDisp1[2]->get("Ident"), 2));
  EXPECT_EQ(rowText(2, "Contract"), "Coach Retired");
  EXPECT_TRUE(sameAs(app().ArrayDisp1[3]->get("Ident"), 30));
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(rowY(k), 90 + 60 * static_cast<double>(k));
  // The task bar above the rows, the off-season menu and the touch area.
  EXPECT_EQ(game->textOf("FGImage/Task"), "Retired");
  EXPECT_TRUE(onStage("MainMenuPreseason"));
  EXPECT_TRUE(onStage("Background5"));
  ASSERT_TRUE(app().varDragListen);
  EXPECT_EQ(stage(), "Retired");
}

TEST_F(RetiredScreens, ATapOnTheRetireesOpensNothing) {
  setStage("Retired");
  player(3)[PlayerTeam] = -2;
  coach(2)[CoachTeam] = -2;
  app().office.RetiredPlayers();
  game->tap("ArrayDisp1[0]");
  game->tap("ArrayDisp1[1]");
  EXPECT_FALSE(profileOpen());
  EXPECT_EQ(app().ArrayDisp1.size(), 2u);
}

TEST_F(RetiredScreens, TheExpiredContractsOfTheUsersRosterInSlotOrder) {
  setStage("Expired player contracts");
  wake(20, kUser, 28, 50, 0);
  wake(21, kUser, 28, 50, 2);
  wake(22, kUser, 28, 50, -1);
  wake(23, 7, 28, 50, 0);
  // A stored roster entry that names no player is passed over.
  rosterAdd(roster(kUser), 999999);
  app().office.ExpiredPlayers();
  EXPECT_TRUE(var(gv::ScreenMode).isUnset());
  ASSERT_EQ(app().ArrayDisp1.size(), 2u);
  EXPECT_TRUE(sameAs(app().ArrayDisp1[0]->get("Ident"), 20));
  EXPECT_TRUE(sameAs(app().ArrayDisp1[1]->get("Ident"), 22));
  EXPECT_EQ(rowText(0, "Contract"), "Contract Expired");
  EXPECT_EQ(rowText(1, "Contract"), "Contract Expired");
  EXPECT_EQ(game->textOf("FGImage/Task"), "Expired player contracts");
  EXPECT_TRUE(onStage("MainMenuPreseason"));
  // A tap opens the player's page.
  game->tap("ArrayDisp1[1]");
  ASSERT_TRUE(profileOpen());
  EXPECT_TRUE(sameAs(app().PID, 22));
}

TEST_F(RetiredScreens, RenewingEveryExpiredContractLetsCurrentTaskPassOn) {
  setStage("Expired player contracts");
  wake(20, kUser, 28, 50, 0);
  app().office.ExpiredPlayers();
  ASSERT_EQ(stage(), "Expired player contracts");
  player(20)[PlayerContractYears] = 3;
  game->tap("OffSeasonTasks/CurrentTask");
  EXPECT_EQ(stage(), "Staff Signing");
  EXPECT_EQ(var(gv::ScreenMode).text(), "Unemployed");
  // He kept his club through the releases.
  EXPECT_EQ(num(player(20).at(PlayerTeam)), kUser);
  EXPECT_TRUE(rosterContains(roster(kUser), 20));
  // One task bar on the hire list.
  EXPECT_EQ(countOnStage("OffSeasonTasks"), 1);
}

TEST_F(RetiredScreens, AnExpiredPlayerIsRenewedOnHisContractPageAndKeepsHisClub) {
  setStage("Expired player contracts");
  wake(20, kUser, 28, 50, 0);
  var(gv::AvailableFunds) = 30;
  app().office.CalculateTeamSal(kUser);
  app().office.ExpiredPlayers();
  game->tap("ArrayDisp1[0]");
  // His contract ran out: the page that offers a new one.
  game->tap("PlayerBio/Btn5");
  ASSERT_TRUE(game->element("PlayerBio/ContractPage").shown());
  while (num(var(gv::OfferInterest)) <= 61) game->tap("PlayerBio/ContractPage/WagePlus");
  // Answered at once in this stage: the lowest draw accepts.
  script({draw(0, 31)});
  game->tap("PlayerBio/ContractPage/Offer");
  EXPECT_EQ(game->textOf("SplashAlert/Title"), "Contract Accepted");
  EXPECT_GE(num(player(20).at(PlayerContractYears)), 1);
  game->tap("SplashAlert/Done");
  // Closed by a release on the backdrop outside the card.
  game->tapAt(2, 320);
  ASSERT_FALSE(profileOpen());
  ASSERT_FALSE(app().SplashAlert && app().stage.contains(app().SplashAlert.get()));
  ASSERT_GE(num(player(20).at(PlayerContractYears)), 1);
  // Nobody left on the list: Current Task passes on, and the releases leave him with his club.
  game->tap("OffSeasonTasks/CurrentTask");
  EXPECT_EQ(stage(), "Staff Signing");
  EXPECT_EQ(num(player(20).at(PlayerTeam)), kUser);
  EXPECT_TRUE(sameAs(roster(kUser), Value{20}));
}

TEST_F(RetiredScreens, BothListsEmptyLeadToTheStaffSigningWithTheBookkeepingInOrder) {
  setStage("Retired");
  wake(20, kUser, 28, 50, 0);
  player(20)[PlayerContractYears] = 2;
  record([](std::string_view step) { return step == "ResetOffersMadeLimit"; });
  app().office.RetiredPlayers();
  EXPECT_EQ(steps, (std::vector<std::string>{"ResetOffersMadeLimit", "> Expired player contracts",
                                             "ExpiredPlayers", "RemovePlayersNotOnTeams",
                                             "MakeOffersToCoaches", "> Staff Signing",
                                             "StaffSigning", "ViewUnemployedList"}));
  EXPECT_EQ(stage(), "Staff Signing");
  EXPECT_EQ(game->textOf("FGImage/Task"), "Staff Signing");
}

}  // namespace
}  // namespace qx::offseasontest

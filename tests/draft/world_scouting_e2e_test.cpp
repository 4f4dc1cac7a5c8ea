// World scouting tried as a new user would, from the main menu: the map opens with every
// country and refuses Explore without a scout; a scout hired on the staff screen, it refuses
// without a country, explores one, and a prospect is scouted and invited into the draft class.
#include "model/coach_record.h"
#include "model/player_record.h"
#include "ui/menu/menu_fixture.h"

namespace qx::menutest {
namespace {

class WorldScouting : public MenuTest {
 protected:
  bool alertShown() { return app().SplashAlert && app().stage.contains(app().SplashAlert.get()); }
  std::string alert() { return alertShown() ? text("SplashAlert/Title") : std::string(); }
  void done() {
    ASSERT_TRUE(alertShown());
    tap("SplashAlert/Done");
  }
};

TEST_F(WorldScouting, FromTheMainMenuToAProspectInTheDraftClass) {
  newExistingTeamGame(1);
  tap("ArrayDisp1[6]");
  tap("CitySelection/Accept");
  ASSERT_TRUE(game->runUntilIdle());
  ASSERT_LT(num(userTeam().at(model::TeamScout)), 0) << "the club starts without a scout";

  tap("MainTeamMenu/Btn5");
  tap("FASortOptions/Btn4");
  ASSERT_EQ(app().ArrayDisp1.size(), 149u);
  EXPECT_EQ(text("FASortOptions/Scout/stime"), "No Scout");
  tap("FASortOptions/Scout/Explore");
  EXPECT_EQ(alert(), "Missing Scout");
  done();

  // A scout from the hire list: the first coach, offered the scout's post.
  tap("FASortOptions/Btn5");
  tap("MainTeamMenu/Btn2");
  tap("CoachScreen/HireStaff");
  game->advance(50);
  tap("ArrayDisp1[0]");
  tap("SplashPage3/Btn5");
  for (int k = 0; k < 3 && text("SplashPage3/ContractPage/Role") != "Scout"; ++k)
    tap("SplashPage3/ContractPage/RolePlus");
  // A better wage raises his interest above what the draw asks.
  for (int k = 0; k < 40 && num(var(gv::OfferInterest)) <= 61; ++k)
    tap("SplashPage3/ContractPage/WagePlus");
  app().random.script(0.0);
  tap("SplashPage3/ContractPage/Offer");
  EXPECT_EQ(alert(), "Contract Accepted");
  done();
  tap("SplashPage3/Background/Close");
  const double scout = num(userTeam().at(model::TeamScout));
  ASSERT_GE(scout, 0);
  app().Coaches[static_cast<std::size_t>(scout)][model::CoachPersuasion] = 100;

  tap("MainTeamMenu/Btn5");
  tap("FASortOptions/Btn4");
  EXPECT_EQ(text("FASortOptions/Scout/stime"), "30Hrs");
  tap("FASortOptions/Scout/Explore");
  EXPECT_EQ(alert(), "Missing Location");
  done();
  tap("ArrayDisp1[3]");  // Argentina, 15 hours away
  EXPECT_EQ(text("FASortOptions/Scout/etime"), "15 Hrs");
  tap("FASortOptions/Scout/Explore");
  EXPECT_EQ(alert(), "");
  EXPECT_EQ(text("FASortOptions/Scout/stime"), "15Hrs");
  ASSERT_GE(app().ArrayDisp1.size(), 1u);
  EXPECT_EQ(app().ArrayDisp1.size(), app().Prospects.size());

  tap("ArrayDisp1[0]");
  game->press("SplashPage3/Stats/Offer");
  EXPECT_NE(text("SplashPage3/Stats/PPG"), "--");
  EXPECT_EQ(text("FASortOptions/Scout/stime"), "14Hrs");
  game->press("SplashPage3/Btn5");
  const std::size_t classSize = app().Rookies.size();
  tap("SplashPage3/ContractPage/Offer");
  EXPECT_EQ(alert(), "Offer Accepted");
  done();
  ASSERT_EQ(app().Rookies.size(), classSize + 1);
  EXPECT_EQ(text("FASortOptions/Scout/stime"), "13Hrs");
  const std::string name = text("ArrayDisp1[0]/Name");
  tap("SplashPage3/Background/Close");

  tap("FASortOptions/Btn3");
  EXPECT_EQ(text("ArrayDisp1[" + std::to_string(classSize) + "]/Name"), name);
  EXPECT_EQ(text("ArrayDisp1[" + std::to_string(classSize) + "]/Grade"), "Undrafted");
}

}  // namespace
}  // namespace qx::menutest

// The prospects of an explored country as a player meets them: the list under the scouting
// panel, the page with its scouting report and scouting, the invitation to the coming draft,
// and the one player a prospect who joined the class stays while the list is up.
#include "draft/draft.h"
#include "draft/world_map_fixture.h"
#include "model/player_ratings.h"
#include "model/player_record.h"

namespace qx::menutest {
namespace {

using namespace model;

class ProspectsFlow : public WorldMapTest {
 protected:
  void SetUp() override {
    WorldMapTest::SetUp();
    hireScout(50, 50, 50);
  }
  // Explores the country with plenty of hours; a region of 150 cities or more and a draw near 1
  // give the most prospects.
  void exploreCountry(std::string_view country = "China", double held = 60) {
    hours(held);
    openMap();
    tapCountry(country);
    app().random.script(0.999);  // the list's size: the most the region yields
    explore();
    ASSERT_EQ(mode(), "Prospects");
  }
  Value& prospect(std::size_t k) { return app().Prospects[k]; }
  void openProspect(std::size_t k) {
    tap(row(k));
    ASSERT_TRUE(pageOpen());
  }
  bool pageOpen() {
    return app().SplashPage3 && app().SplashPage3->symbol == "ProspectBio" &&
           app().stage.contains(app().SplashPage3.get());
  }
  std::string page(std::string_view child) { return text("SplashPage3/" + std::string(child)); }
  bool pageShows(std::string_view child) { return shown("SplashPage3/" + std::string(child)); }
  void scoutWith(double findTalent, double findPotential, double persuasion) {
    Value& scout = app().Coaches[static_cast<std::size_t>(num(userTeam().at(TeamScout)))];
    scout[CoachFindTalent] = findTalent;
    scout[CoachFindPotential] = findPotential;
    scout[CoachPersuasion] = persuasion;
  }
  void invite() { tap("SplashPage3/ContractPage/Offer"); }
  double adds() { return num(var(gv::ProspectDraftAdds)); }
};

TEST_F(ProspectsFlow, TheRowsShowWhereEachProspectComesFromAndNoGrade) {
  exploreCountry();
  ASSERT_EQ(app().Prospects.size(), 14u);
  ASSERT_EQ(app().ArrayDisp1.size(), 14u);
  for (std::size_t k = 0; k < 14; ++k) {
    SCOPED_TRACE(k);
    const display::Element& r = *app().ArrayDisp1[k];
    EXPECT_EQ(r.symbol, "RookiePlayerDisp");
    EXPECT_EQ(r.y, 90 + 60.0 * k);
    EXPECT_EQ(num(r.get("Ident")), k);
    EXPECT_EQ(text(row(k) + "/Grade"), "Unknown");
    EXPECT_EQ(text(row(k) + "/Contract"), prospect(k).at(PlayerHomeCity).text() + ", China");
    EXPECT_FALSE(shown(row(k) + "/Scouted"));
  }
  EXPECT_EQ(text("FASortOptions/Scout/Title"), "Prospects of China");
  EXPECT_EQ(num(app().MaxY), 485);
}

TEST_F(ProspectsFlow, ThePageShowsTheProspectAsTheScoutSeesHim) {
  exploreCountry();
  prospect(2)[PlayerMorale] = 63;
  prospect(2)[PlayerFatigue] = 100;
  prospect(2)[PlayerFatigue2] = 71.6;
  app().GameVariables[gv::RegionExplored] = true;
  openProspect(2);
  EXPECT_TRUE(sameAs(var(gv::RegionExplored), Value(false)));
  EXPECT_EQ(num(app().PID), 2);
  const Value& p = prospect(2);
  EXPECT_EQ(page("Name"), p.at(PlayerFirstName).text() + " " + p.at(PlayerLastName).text());
  EXPECT_EQ(page("Height"),
            "H: " + p.at(PlayerHeight).text() + "    W: " + p.at(PlayerWeight).text() + "lbs");
  EXPECT_EQ(page("Team"), p.at(PlayerHomeCity).text() + ", China");
  EXPECT_EQ(page("Stats/League"), std::string(num(p.at(PlayerAge)) < 19 ? "High School (China)"
                                                                        : "College Stats (China)"));
  // His relations in Morale, his second energy in Fatigue; both always shown.
  EXPECT_EQ(page("MoraleDisp"), "63");
  EXPECT_EQ(game->element("SplashPage3/Morale").width, 126);
  EXPECT_EQ(page("FatigueDisp"), "72");
  EXPECT_EQ(page("ValueDisp"), "--");
  EXPECT_EQ(page("Stats/PPG"), "--");
  EXPECT_EQ(page("Stats/Potential"), "Unknown");
  EXPECT_EQ(page("Stats/ScoutingText"),
            "Costs 1 hour of scout time - " + numberText(num(var(gv::ScoutHours))) + "Hrs");
  EXPECT_TRUE(glows("SplashPage3/StatsBtn"));
  EXPECT_FALSE(pageShows("ContractPage"));
  EXPECT_TRUE(pageShows("Btn5"));
  EXPECT_TRUE(pageShows("ContractBtn"));

  game->press("SplashPage3/Btn5");
  EXPECT_TRUE(pageShows("ContractPage"));
  EXPECT_FALSE(pageShows("Stats"));
  EXPECT_TRUE(glows("SplashPage3/ContractBtn"));
  EXPECT_FALSE(glows("SplashPage3/StatsBtn"));
  EXPECT_EQ(page("ContractPage/Persuasion"), "50");
  EXPECT_EQ(game->element("SplashPage3/ContractPage/Bar1").width, 150);
  EXPECT_EQ(page("ContractPage/Time"), numberText(num(var(gv::ScoutHours))));
  EXPECT_EQ(page("ContractPage/Adds"), "0");
  game->press("SplashPage3/Btn1");
  EXPECT_TRUE(pageShows("Stats"));
  EXPECT_FALSE(pageShows("ContractPage"));
}

TEST_F(ProspectsFlow, ScoutingIsTheRookiePagesActionWithThePanelsHoursToo) {
  exploreCountry();
  scoutWith(100, 100, 50);
  hours(2);
  prospect(0)[PlayerStatlineTPP] = 0.6;  // an outside accuracy of 126, shown capped
  openProspect(0);
  // Every rating and the potential revealed by the draws.
  app().random.script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  game->press("SplashPage3/Stats/Offer");
  EXPECT_EQ(num(var(gv::ScoutHours)), 1);
  EXPECT_EQ(panel("stime"), "1Hrs");
  EXPECT_EQ(page("Stats/ScoutingText"), "Costs 1 hour of scout time - 1Hrs");
  EXPECT_NE(page("Stats/PPG"), "--");
  EXPECT_NE(page("ValueDisp"), "--");
  EXPECT_EQ(page("OutsideAccuracyDisp"), "100");
  EXPECT_EQ(game->element("SplashPage3/OutsideAccuracy").width, 300);
  EXPECT_EQ(page("Stats/Potential"),
            std::string(PotentialGrade(num(prospect(0).at(PlayerPotential)))));
  EXPECT_TRUE(shown(row(0) + "/Scouted"));
  EXPECT_TRUE(glows(row(0) + "/Scouted"));

  game->press("SplashPage3/Stats/Offer");
  game->press("SplashPage3/Stats/Offer");
  EXPECT_EQ(alertTitle(), "More time needed");
  EXPECT_EQ(text("SplashAlert/Alert"),
            "You do not have the time needed to scout this player any more");
  EXPECT_EQ(num(var(gv::ScoutHours)), 0);
}

TEST_F(ProspectsFlow, AnAcceptedInvitationPutsHimInTheClassAsTheSamePlayer) {
  exploreCountry();
  scoutWith(100, 0, 100);
  hours(20);
  prospect(1)[PlayerMorale] = 90;
  openProspect(1);
  game->press("SplashPage3/Btn5");
  const std::size_t classSize = app().Rookies.size();
  app().random.script({0.99, 0.8});  // persuasion 100 says yes to any draw; then the relations
  invite();
  EXPECT_EQ(alertTitle(), "Offer Accepted");
  EXPECT_EQ(text("SplashAlert/Alert"),
            "This player has been added to the Rookie list for the upcoming Draft. Your "
            "relations with this player have increased");
  closeAlert();
  EXPECT_EQ(num(var(gv::ScoutHours)), 19);
  EXPECT_EQ(panel("stime"), "19Hrs");
  EXPECT_EQ(adds(), 1);
  ASSERT_EQ(app().Rookies.size(), classSize + 1);
  const Value& entry = app().Rookies.at(classSize);
  EXPECT_EQ(num(prospect(1).at(PlayerID)), classSize);
  EXPECT_EQ(num(prospect(1).at(PlayerJoinedDraft)), 1);
  EXPECT_EQ(num(prospect(1).at(PlayerMorale)), 100);  // 90 + 20, no more than 100
  EXPECT_EQ(num(entry.at(PlayerJoinedDraft)), 1);
  EXPECT_EQ(num(entry.at(PlayerMorale)), 100);
  EXPECT_EQ(num(entry.at(PlayerID)), classSize);
  // Back on the Stats tab, and nothing left to invite him to.
  EXPECT_TRUE(pageShows("Stats"));
  EXPECT_FALSE(pageShows("ContractPage"));
  EXPECT_FALSE(pageShows("Btn5"));
  EXPECT_FALSE(pageShows("ContractBtn"));
  // His row still finds him in the prospect list.
  EXPECT_EQ(num(app().ArrayDisp1[1]->get("Ident")), 1);

  // Scouted on this page, he is scouted in the class too.
  app().random.script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.99});
  game->press("SplashPage3/Stats/Offer");
  EXPECT_TRUE(sameAs(app().Rookies.at(classSize), prospect(1)));
  EXPECT_EQ(num(app().Rookies.at(classSize).at(PlayerScoutedOutsideAccuracy)), 1);

  // Cycling on to a prospect who has not joined offers the invitation again.
  game->press("SplashPage3/Stats/CyclePlayersPlus");
  EXPECT_EQ(num(app().PID), 2);
  EXPECT_TRUE(pageShows("Btn5"));
  game->press("SplashPage3/Stats/CyclePlayersMinus");
  EXPECT_FALSE(pageShows("Btn5"));
}

TEST_F(ProspectsFlow, ARejectedInvitationCostsItsHourAndSomeRelations) {
  exploreCountry();
  scoutWith(50, 50, 1);
  hours(5);
  prospect(0)[PlayerMorale] = 3;
  openProspect(0);
  game->press("SplashPage3/Btn5");
  const std::size_t classSize = app().Rookies.size();
  app().random.script({0.01, 0.8});  // persuasion 1 wants a draw below 0.01
  invite();
  EXPECT_EQ(alertTitle(), "Offer Rejected");
  EXPECT_EQ(text("SplashAlert/Alert"),
            "This player has rejected your offer to join the Draft. Relations have slightly "
            "decreased.");
  closeAlert();
  EXPECT_EQ(num(prospect(0).at(PlayerMorale)), 0);  // 3 - 4, no less than 0
  EXPECT_EQ(num(var(gv::ScoutHours)), 4);
  EXPECT_EQ(adds(), 0);
  EXPECT_EQ(app().Rookies.size(), classSize);
  EXPECT_TRUE(pageShows("ContractPage"));
  EXPECT_EQ(page("ContractPage/Time"), "4");
  // Persuasion 1 convinces him on a draw below a hundredth.
  app().random.script({0.0099, 0.5});
  invite();
  EXPECT_EQ(alertTitle(), "Offer Accepted");
}

TEST_F(ProspectsFlow, WithoutHoursOrPlacesTheInviteButtonDoesNothing) {
  exploreCountry();
  scoutWith(50, 50, 100);
  hours(0);
  openProspect(0);
  game->press("SplashPage3/Btn5");
  const std::size_t classSize = app().Rookies.size();
  invite();
  EXPECT_EQ(alertTitle(), "");
  EXPECT_EQ(app().Rookies.size(), classSize);

  // Five acceptances fill the draft's places; the sixth try changes and shows nothing.
  hours(20);
  for (std::size_t k = 0; k < 5; ++k) {
    game->press("SplashPage3/Stats/CyclePlayersPlus");
    game->press("SplashPage3/Btn5");
    invite();
    EXPECT_EQ(alertTitle(), "Offer Accepted");
    closeAlert();
  }
  EXPECT_EQ(adds(), 5);
  EXPECT_EQ(num(var(gv::ScoutHours)), 15);
  game->press("SplashPage3/Stats/CyclePlayersPlus");
  game->press("SplashPage3/Btn5");
  EXPECT_EQ(page("ContractPage/Adds"), "5");
  invite();
  EXPECT_EQ(alertTitle(), "");
  EXPECT_EQ(num(var(gv::ScoutHours)), 15);
  EXPECT_EQ(app().Rookies.size(), classSize + 5);
}

TEST_F(ProspectsFlow, ClosingThePageKeepsTheScoutingListsBoundsAndTheTabs) {
  exploreCountry();
  openProspect(0);
  tap("SplashPage3/Background/Close");
  EXPECT_FALSE(pageOpen());
  EXPECT_EQ(mode(), "Prospects");
  EXPECT_EQ(num(app().MaxY), 485);
  EXPECT_EQ(num(app().MinY), 90);
  // The list scrolls its last row no higher than 485, above the scouting panel.
  for (int flick = 0; flick < 20; ++flick) {
    game->drag(300, 500, 300, 150, 300);
    game->runUntilIdle();
  }
  EXPECT_EQ(app().ArrayDisp1.back()->y, 485);
  // The market's tabs answer above the list.
  tap("FASortOptions/Btn1");
  EXPECT_EQ(mode(), "FA List");
}

TEST_F(ProspectsFlow, AJoinedProspectOnTheDraftClassTabAndAfterAnotherExploration) {
  exploreCountry();
  scoutWith(100, 0, 100);
  prospect(0)[PlayerFatigue] = 100;
  prospect(0)[PlayerFatigue2] = 40;
  openProspect(0);
  app().random.script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.99});
  game->press("SplashPage3/Stats/Offer");
  game->press("SplashPage3/Btn5");
  app().random.script({0, 0});
  invite();
  closeAlert();
  const std::size_t joined = app().Rookies.size() - 1;
  const std::string name = app().ArrayDisp1[0]->child("Name").text();
  tap("SplashPage3/Background/Close");

  // Exploring again replaces the prospects; the class keeps him.
  hours(60);
  openMap();
  tapCountry("Spain");
  explore();
  EXPECT_EQ(app().Rookies.size(), joined + 1);
  EXPECT_EQ(num(app().Rookies.at(joined).at(PlayerJoinedDraft)), 1);

  tap("FASortOptions/Btn3");
  ASSERT_EQ(mode(), "InSeasonScouting");
  ASSERT_GT(app().ArrayDisp1.size(), joined);
  EXPECT_EQ(text(row(joined) + "/Name"), name);
  EXPECT_EQ(text(row(joined) + "/Grade"), "Undrafted");
  EXPECT_TRUE(shown(row(joined) + "/Scouted"));
  // Scrolled so that he stands first.
  for (std::size_t k = 0; k < app().ArrayDisp1.size(); ++k)
    app().ArrayDisp1[k]->y = 90 + (static_cast<double>(k) - static_cast<double>(joined)) * 60;
  tap(row(joined));
  ASSERT_EQ(app().SplashPage3->symbol, "RookieBio");
  EXPECT_EQ(text("SplashPage3/FatigueDisp"), "100");  // the class's energy column
  EXPECT_NE(text("SplashPage3/ShootingTendencyDisp"), "--");
}

// The end of the off-season replaces the class just drafted; a prospect who joined it in the
// free-agency weeks, after the draft, goes on into the next class for the draft he was promised.
TEST_F(ProspectsFlow, AProspectWhoJoinedAfterTheDraftWaitsInTheNextClass) {
  exploreCountry();
  scoutWith(50, 50, 100);
  const std::size_t drafted = app().Rookies.size();
  app().draft.RookiesConverted = static_cast<long long>(drafted);
  openProspect(3);
  game->press("SplashPage3/Btn5");
  app().random.script({0, 0});
  invite();
  closeAlert();
  const Value joined = prospect(3);
  tap("SplashPage3/Background/Close");

  app().office.EndOfOffSeason();
  ASSERT_EQ(app().Rookies.size(), 71u);
  const Value& carried = app().Rookies.at(70);
  EXPECT_EQ(num(carried.at(PlayerID)), 70);
  EXPECT_EQ(carried.at(PlayerLastName).text(), joined.at(PlayerLastName).text());
  EXPECT_EQ(num(carried.at(PlayerJoinedDraft)), 1);
  EXPECT_EQ(adds(), 1);  // his place of the coming draft stays taken
  // Without a draft in between, a second end of the off-season carries nobody.
  app().office.EndOfOffSeason();
  EXPECT_EQ(app().Rookies.size(), 70u);
}

}  // namespace
}  // namespace qx::menutest

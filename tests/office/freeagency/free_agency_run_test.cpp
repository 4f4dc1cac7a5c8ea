// The weeks of free agency run by Next from the end of the draft to the hub, club 4 holding an
// offer that no computer club can beat: the clubs bid and sign week by week, the user's player
// signs at the end of week 2, and the final week signs every offer still standing.
#include <cstdint>
#include <set>

#include "office/offseason_fixture.h"

namespace qx::offseasontest {
namespace {
using namespace model;

class FreeAgencyRun : public OffSeasonTest {
 protected:
  void SetUp() override {
    var(gv::AvailableFunds) = 30;
    var(gv::PendingOfferTotal) = 0;
    app().office.ResetOffersMadeLimit();
    for (int t = 0; t < 30; ++t) app().office.CalculateTeamSal(t);
    chosen = rosterIds(app().FreeAgents).front();
    // The user's offer made during the draft scouting: worth far more than any bid.
    Value& p = player(chosen);
    p[PlayerOfferSalary] = 15;
    p[PlayerOfferYears] = 5;
    p[PlayerOfferTeam] = kUser;
    p[PlayerOfferWeeks] = 0;
    var(gv::PendingOfferTotal) = 15;
    // The end of the draft.
    setStage("Free Agency, Week 1");
    app().FreeAgencyCounter = 0;
    app().office.FAIncrementWeek();
    app().office.FreeAgency();
  }
  void closeCards() {
    for (int k = 0; k < 50 && app().SplashAlert && app().stage.contains(app().SplashAlert.get());
         ++k)
      game->tap("SplashAlert/Done");
  }
  // Every free agent is nobody's, every roster player his club's, nobody twice.
  void expectASoundMarket() {
    std::set<int> seen;
    for (int id : rosterIds(app().FreeAgents)) {
      EXPECT_EQ(num(player(id).at(PlayerTeam)), -1) << id;
      EXPECT_TRUE(seen.insert(id).second) << id;
    }
    for (int t = 0; t < 30; ++t)
      for (int id : rosterIds(roster(t))) {
        EXPECT_EQ(num(player(id).at(PlayerTeam)), t) << id;
        EXPECT_TRUE(seen.insert(id).second) << id;
      }
  }
  // The texts of the news on the card, with the colour of each line.
  std::vector<std::pair<std::string, std::uint32_t>> cardLines() {
    std::vector<std::pair<std::string, std::uint32_t>> lines;
    for (const auto& line : app().ArrayDisp2)
      lines.emplace_back(line->child("TextHere").text(), line->child("TextHere").textColour());
    return lines;
  }
  std::string signingOf(int id, int team) {
    const Value& p = player(id);
    return p.at(PlayerFirstName).text().substr(0, 1) + ". " + p.at(PlayerLastName).text() +
           " accepted a contract with " + app().TeamInfo.at(team).at(TeamCity).text();
  }

  int chosen = -1;
};

TEST_F(FreeAgencyRun, FiveWeeksByNextBackToTheHub) {
  const std::size_t poolBefore = app().FreeAgents.size();
  EXPECT_EQ(game->textOf("FGImage/Task"), "Free Agency, Week 1");
  // The first pass made offers.
  int offers = 0;
  for (int id : rosterIds(app().FreeAgents)) offers += num(player(id).at(PlayerOfferTeam)) > -1;
  EXPECT_GT(offers, 1);

  game->tap("OffSeasonTasks/Next");
  EXPECT_EQ(game->textOf("FGImage/Task"), "Free Agency, Week 2");
  EXPECT_TRUE(rosterContains(app().FreeAgents, chosen));
  closeCards();
  expectASoundMarket();

  game->tap("OffSeasonTasks/Next");
  EXPECT_EQ(game->textOf("FGImage/Task"), "Free Agency, Week 3");
  // Two week ends since the draft's: the user's player signs, in blue on the card.
  EXPECT_FALSE(rosterContains(app().FreeAgents, chosen));
  EXPECT_EQ(num(player(chosen).at(PlayerTeam)), kUser);
  EXPECT_EQ(rosterIds(roster(kUser)).back(), chosen);
  EXPECT_DOUBLE_EQ(num(var(gv::AvailableFunds)), 15);
  EXPECT_DOUBLE_EQ(num(var(gv::PendingOfferTotal)), 0);
  bool blue = false;
  for (const auto& [text, colour] : cardLines())
    blue = blue || (text == signingOf(chosen, kUser) && colour == 0x0099FF);
  EXPECT_TRUE(blue);
  closeCards();
  expectASoundMarket();

  game->tap("OffSeasonTasks/Next");
  closeCards();
  game->tap("MainMenuPreseason/Btn11");
  closeCards();
  EXPECT_EQ(game->textOf("FGImage/Task"), "Free Agency, Final Week");
  expectASoundMarket();
  EXPECT_LT(app().FreeAgents.size(), poolBefore);

  game->tap("OffSeasonTasks/Next");
  EXPECT_EQ(stage(), "Regular Season");
  closeCards();
  EXPECT_TRUE(onStage("HeaderDisplay"));
  EXPECT_EQ(num(var(gv::PendingOfferTotal)), 0);
  // The final week signed every offer that still stood.
  for (int id : rosterIds(app().FreeAgents))
    EXPECT_EQ(num(player(id).at(PlayerOfferTeam)), -1) << id;
  expectASoundMarket();
}

}  // namespace
}  // namespace qx::offseasontest

// The main display of the profile: identity, team, contract and injury lines, the meters and
// ratings with their caps, and the season on the Stats page.
#include <gtest/gtest.h>

#include "model/team_record.h"
#include "people/profile/profile_fixture.h"

namespace qx::profiletest {
namespace {

using namespace model;

TEST_F(ProfileTest, TheIdentityTeamAndContractLinesOfARosterPlayer) {
  openRow(0);
  Value& p = shownPlayer();
  const Value& team = app.TeamInfo.at(userTeam());
  EXPECT_EQ(text("Team"), team.at(TeamCity).text() + " " + team.at(TeamNickname).text());
  EXPECT_EQ(text("Age"), p.at(PlayerAge).text());
  EXPECT_EQ(text("Position"), p.at(PlayerPosition).text());
  EXPECT_EQ(text("Height"), "H." + p.at(PlayerHeight).text() + " W." + p.at(PlayerWeight).text());

  p[PlayerContractYears] = 1;
  // 6.125 is an exact half in binary, so 6.13 shows that halves are rounded up rather than to the
  // even digit.
  p[PlayerSalary] = 6.125;
  p[PlayerInjury] = "Sprained Ankle";
  p[PlayerInjuryGames] = 4;
  // Changes to the record reach the page through this call, so it is repeated after each group of
  // edits.
  app.people.UpdatePlayerBioDisplay();
  EXPECT_EQ(text("Contract"), "1 Year, 6.13mil");
  EXPECT_EQ(text("Stats/Injury"), "Sprained Ankle, 4 Games");
  // The injury's name stays in the record; the count of 0 alone empties the line.
  p[PlayerInjuryGames] = 0;
  app.people.UpdatePlayerBioDisplay();
  EXPECT_EQ(text("Stats/Injury"), "");
}

TEST_F(ProfileTest, AFreeAgentShowsHisStandingOfferInPlaceOfAnExpiredContract) {
  const int id = freeAgent();
  Value& p = player(id);
  // With no years left and no offer standing, the line says that the contract has expired. Once
  // the offer fields are set, the offer takes its place.
  p[PlayerContractYears] = 0;
  openPlayer(id);
  EXPECT_EQ(text("Team"), "Free Agent");
  EXPECT_EQ(text("Contract"), "Contract Expired");
  closeOnBackdrop();
  p[PlayerOfferTeam] = userTeam();  // the user's own offer counts too
  p[PlayerOfferYears] = 3;
  p[PlayerOfferSalary] = 2.5;
  openPlayer(id);
  EXPECT_EQ(text("Contract"), app.TeamInfo.at(userTeam()).at(TeamCity).text() + " 3 Yrs, 2.50m");
  // The offer is still in the record, but retirement takes precedence over it.
  p[PlayerTeam] = PlayerRetiredThisOffSeason;
  app.people.UpdatePlayerBioDisplay();
  EXPECT_EQ(text("Team"), "Retired Player");
  EXPECT_EQ(text("Contract"), "Player Retired");
}

TEST_F(ProfileTest, MetersAndRatingsAreCappedAtAFullBarAndRoundedHalvesUp) {
  openRow(0);
  Value& p = shownPlayer();
  struct Case {
    double value;
    const char* text;
    double points;
  };
  // The text is rounded and the bar is not: 99.5 reads 100 but fills 99.5 points. Above 100 both
  // are capped, whereas -3 keeps its text and gives an empty bar.
  for (const Case& c : {Case{104.6, "100", 100}, Case{99.5, "100", 99.5}, Case{42.49, "42", 42.49},
                        Case{-3, "-3", 0}}) {
    p[PlayerMorale] = c.value;
    p[PlayerDefence] = c.value;
    app.people.UpdatePlayerBioDisplay();
    EXPECT_EQ(text("MoraleDisp"), c.text) << c.value;
    // A meter is 2 wide per point and a rating 3, so full bars measure 200 and 300.
    EXPECT_DOUBLE_EQ(bio("Morale").width, 2 * c.points) << c.value;
    EXPECT_EQ(text("DefenceDisp"), c.text) << c.value;
    EXPECT_DOUBLE_EQ(bio("Defence").width, 3 * c.points) << c.value;
  }
}

TEST_F(ProfileTest, TheSeasonShowsDashesBeforeTheFirstGameThenAveragesAndFractions) {
  openRow(0);
  // No games have been played yet, so totals such as FGM show dashes as well as the averages and
  // fractions.
  for (const char* t : {"PPG", "REB", "AST", "FGM", "TPTA", "FGP", "FTP"})
    EXPECT_EQ(text(std::string("Stats/") + t), "--") << t;
  Value& p = shownPlayer();
  p[PlayerSeasonGP] = 4;
  p[PlayerSeasonPTS] = 50;
  p[PlayerSeasonOREB] = 3;
  p[PlayerSeasonDREB] = 10;
  p[PlayerSeasonAST] = 9;
  p[PlayerSeasonFGM] = 19;
  p[PlayerSeasonFGA] = 40;
  p[PlayerSeasonTPM] = 0;
  p[PlayerSeasonTPA] = 0;
  p[PlayerSeasonFTM] = 12;
  p[PlayerSeasonFTA] = 12;
  app.people.UpdatePlayerBioDisplay();
  EXPECT_EQ(text("Stats/PPG"), "12.5");
  // Both kinds of rebound count: 13 in 4 games is 3.25, shown as 3.3. Assists work the same way, 9
  // / 4 = 2.25 becoming 2.3.
  EXPECT_EQ(text("Stats/REB"), "3.3");
  EXPECT_EQ(text("Stats/AST"), "2.3");
  // Shots made and tried are season totals, not averages: 19 of 40, which gives the fraction 0.475
  // with its leading zero kept.
  EXPECT_EQ(text("Stats/FGM"), "19");
  EXPECT_EQ(text("Stats/FGA"), "40");
  EXPECT_EQ(text("Stats/FGP"), "0.475");
  EXPECT_EQ(text("Stats/TPTM"), "0");
  EXPECT_EQ(text("Stats/TPP"), "--");  // no attempt, no fraction
  EXPECT_EQ(text("Stats/FTP"), "1.000");
}

}  // namespace
}  // namespace qx::profiletest

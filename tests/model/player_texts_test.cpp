/*
 * Checks the short texts shown for a player: height, name, team, contract and injury. The team and
 * contract lines also need the team table, because they look up a city or nickname by the number
 * in the player's record. Negative team numbers stand for states such as free agent or retired, so
 * most cases vary that column first.
 */
#include "model/player_texts.h"

#include <gtest/gtest.h>

#include "model/player_record.h"
#include "model/record_fixtures.h"

namespace qx::model {
namespace {

using testing::League30;
using testing::PlainPlayer;
using testing::put;

TEST(HeightText, FeetAndWholeInches) {
  struct Case {
    double cm;
    const char* text;
  };
  // Centimetres are divided by 2.54 and cut to whole inches: 200 gives 78.74, so 78, which is 6'6
  // and not 6'7. 152.4 and 182.88 are exactly 60 and 72 inches and must not slip to the inch
  // below.
  for (Case c : {Case{159, "5'2"},
                 {177, "5'9"},
                 {201, "6'7"},
                 {215, "7'0"},
                 {233, "7'7"},
                 {152.4, "5'0"},
                 {182.88, "6'0"},
                 {190, "6'2"},
                 {200, "6'6"}}) {
    SCOPED_TRACE(c.cm);
    EXPECT_EQ(HeightText(c.cm), c.text);
  }
}

TEST(ShortName, InitialDotBlankLastName) {
  EXPECT_EQ(PlayerShortName(PlainPlayer()), "M. Hale");
  // É takes more than one byte in UTF-8, so the initial must be a whole character and not the
  // first byte.
  EXPECT_EQ(ShortName("Élodie", "Roux"), "É. Roux");
  EXPECT_EQ(ShortName("", "Roux"), ". Roux");
}

TEST(TeamLine, ByTeamMembership) {
  const Value info = League30();
  Value p = PlainPlayer();
  put(p, PlayerTeam, 0);
  EXPECT_EQ(TeamLineText(p, info), "Boston Nick0");
  put(p, PlayerTeam, -1);
  EXPECT_EQ(TeamLineText(p, info), "Free Agent");
  put(p, PlayerTeam, -2);
  EXPECT_EQ(TeamLineText(p, info), "Retired Player");
  // The table has rows 0 to 29 here, so 30 names no team; -3 and -4 have no text of their own
  // either.
  for (int code : {-3, -4, 30, 99}) {
    put(p, PlayerTeam, code);
    EXPECT_EQ(TeamLineText(p, info), std::nullopt) << code;
  }
}

TEST(ContractLine, YearsSalaryAndTheSpecialCases) {
  const Value info = League30();
  struct Case {
    int team;
    double years;
    ContractTextPlace place;
    const char* text;
  };
  const auto row = ContractTextPlace::ListRow;
  const auto profile = ContractTextPlace::Profile;
  // Retirement shows in both places, but a team of -4 has its own text only in the list row; the
  // profile falls back to the expired contract.
  for (Case c : {Case{3, 1, profile, "1 Year, 6.12mil"},
                 {3, 3, row, "3 Years, 6.12mil"},
                 {3, 0, profile, "Contract Expired"},
                 {3, -2, row, "Contract Expired"},
                 {-1, 0, row, "Contract Expired"},
                 {-2, 0, row, "Player Retired"},
                 {-2, 0, profile, "Player Retired"},
                 {-4, 0, row, "Joined Staff List"},
                 {-4, 0, profile, "Contract Expired"}}) {
    SCOPED_TRACE(c.text);
    Value p = PlainPlayer();
    put(p, PlayerTeam, c.team);
    put(p, PlayerContractYears, c.years);
    EXPECT_EQ(ContractLineText(p, info, c.place), c.text);
  }
}

TEST(ContractLine, StandingOfferOfAFreeAgent) {
  const Value info = League30();
  Value p = PlainPlayer();
  put(p, PlayerTeam, -1);
  put(p, PlayerContractYears, 0);
  put(p, PlayerOfferSalary, 7.5);
  put(p, PlayerOfferYears, 3);
  put(p, PlayerOfferTeam, 0);
  // The standing offer replaces the expired text only for a free agent, with the salary at two
  // decimals.
  EXPECT_EQ(ContractLineText(p, info, ContractTextPlace::ListRow), "Boston 3 Yrs, 7.50m");
  put(p, PlayerOfferYears, 1);
  EXPECT_EQ(ContractLineText(p, info, ContractTextPlace::Profile), "Boston 1 Yr, 7.50m");
  // No offer, an unset team or one that names no row: the contract has simply expired.
  for (Value team : {Value(-1), Value(), Value(45)}) {
    put(p, PlayerOfferTeam, team);
    EXPECT_EQ(ContractLineText(p, info, ContractTextPlace::ListRow), "Contract Expired");
  }
  // A player still under contract shows his contract, whatever offer is on record.
  put(p, PlayerOfferTeam, 0);
  put(p, PlayerTeam, 3);
  put(p, PlayerContractYears, 2);
  EXPECT_EQ(ContractLineText(p, info, ContractTextPlace::ListRow), "2 Years, 6.12mil");
}

TEST(InjuryLine, ShownOnlyWhileOut) {
  Value p = PlainPlayer();
  put(p, PlayerInjury, "Ankle Sprain light");
  put(p, PlayerInjuryGames, 3);
  EXPECT_EQ(InjuryText(p), "Ankle Sprain light, 3 Games");
  // The injury's name is still on record, so the games left alone decide whether it shows.
  put(p, PlayerInjuryGames, 0);
  EXPECT_EQ(InjuryText(p), "");
}

}  // namespace
}  // namespace qx::model

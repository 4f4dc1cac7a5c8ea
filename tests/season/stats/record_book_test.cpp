// The record book and the single-game highs after booked games: the points recomputed from the
// makes, strict tests against the player's high and the book, and the two halves kept apart.
#include "match/day/day_fixture.h"

namespace qx::daytest {
namespace {

using namespace model;

class RecordBook : public MatchDay {
 protected:
  void SetUp() override {
    MatchDay::SetUp();
    match(kUser, 9);
    clearGameBlocks();
  }
  const Value& entry(int slot) { return var(slot); }
  int idOf(const Value& lineup, std::size_t s) { return static_cast<int>(lineup.at(s).num()); }
  void played(Value& p, double fgm, double tpm, double ftm) {
    line(p, fgm, fgm + 4, tpm, tpm + 2, ftm, ftm + 1);
    p[PlayerGameSeconds] = 1800;
  }
};

TEST_F(RecordBook, PointsComeFromTheMakesAndSetHighAndBook) {
  app().GameVariables[gv::SeasonYear] = 2016;
  Value& p = slot(app().Home, 0);
  line(p, 10, 18, 3, 5, 5, 6);
  p[PlayerGamePTS] = 99;  // whatever the game block held is recomputed
  p[PlayerGameOREB] = 2;
  p[PlayerGameDREB] = 7;
  app().season.CheckRecords(idOf(app().Home, 0));
  EXPECT_EQ(col(p, PlayerGamePTS), 28);
  EXPECT_EQ(col(p, PlayerHighPTS), 28);
  EXPECT_EQ(col(p, PlayerHighREB), 9);
  EXPECT_EQ(col(p, PlayerHighFGA), 18);
  const Value& points = entry(gv::LeagueRecordPTS);
  EXPECT_EQ(points.at(gv::RecordSeasonHigh).num(), 28);
  EXPECT_EQ(points.at(gv::RecordSeasonHolder).text(), PlayerShortName(p));
  EXPECT_EQ(points.at(gv::RecordSeasonYear).num(), 2016);
  EXPECT_EQ(entry(gv::LeagueRecordREB).at(gv::RecordSeasonHigh).num(), 9);
  // Categories he left at 0 keep the fresh entry.
  EXPECT_EQ(entry(gv::LeagueRecordBLK).at(gv::RecordSeasonHolder).text(), "---");
  EXPECT_EQ(col(p, PlayerHighBLK), 0);
}

TEST_F(RecordBook, EqualKeepsTheHolderAndOneMoreTakesIt) {
  Value& first = slot(app().Home, 0);
  Value& second = slot(app().Home, 1);
  line(first, 12, 20);
  app().season.CheckRecords(idOf(app().Home, 0));
  app().GameVariables[gv::SeasonYear] = 2015;
  line(second, 12, 20);
  app().season.CheckRecords(idOf(app().Home, 1));
  EXPECT_EQ(entry(gv::LeagueRecordPTS).at(gv::RecordSeasonHolder).text(), PlayerShortName(first));
  EXPECT_EQ(entry(gv::LeagueRecordPTS).at(gv::RecordSeasonYear).num(), 2014);
  EXPECT_EQ(col(second, PlayerHighPTS), 24);

  line(second, 12, 20, 0, 0, 1, 1);
  app().season.CheckRecords(idOf(app().Home, 1));
  EXPECT_EQ(entry(gv::LeagueRecordPTS).at(gv::RecordSeasonHigh).num(), 25);
  EXPECT_EQ(entry(gv::LeagueRecordPTS).at(gv::RecordSeasonHolder).text(), PlayerShortName(second));
  EXPECT_EQ(entry(gv::LeagueRecordPTS).at(gv::RecordSeasonYear).num(), 2015);
  // His own high is raised the same strict way; a lower game leaves it.
  line(second, 3, 10);
  app().season.CheckRecords(idOf(app().Home, 1));
  EXPECT_EQ(col(second, PlayerHighPTS), 25);
}

// Both sides pass the record with the same total: the side booked first holds it, the home side
// in the regular season and the away side in the playoffs.
TEST_F(RecordBook, TheSideBookedFirstHoldsAnEqualPass) {
  struct Case {
    const char* phase;
    int slot;
    int holderSlot;
    bool homeHolds;
  };
  for (const Case c : {Case{"Nope", gv::RecordSeasonHigh, gv::RecordSeasonHolder, true},
                       Case{"VornFinals", gv::RecordPlayoffHigh, gv::RecordPlayoffHolder, false}}) {
    app().playoffsStarted = c.phase;
    clearGameBlocks();
    Value& home = slot(app().Home, 0);
    Value& away = slot(app().Away, 0);
    played(home, 25, 0, 10);
    played(away, 25, 0, 10);
    app().match.UpdatePlayerStats();
    const Value& points = entry(gv::LeagueRecordPTS);
    EXPECT_EQ(points.at(static_cast<std::size_t>(c.slot)).num(), 60) << c.phase;
    EXPECT_EQ(points.at(static_cast<std::size_t>(c.holderSlot)).text(),
              PlayerShortName(c.homeHolds ? home : away))
        << c.phase;
  }
}

// Within one game each player is held to the records his teammates and opponents booked
// before him: a lower pass takes nothing, a higher one takes the record again.
TEST_F(RecordBook, OneGamesPlayersPassEachOthersNewRecords) {
  Value& first = slot(app().Home, 0);
  Value& lower = slot(app().Home, 1);
  Value& higher = slot(app().Away, 0);
  played(first, 25, 0, 10);
  played(lower, 22, 0, 10);
  played(higher, 25, 0, 12);
  app().match.UpdatePlayerStats();
  const Value& points = entry(gv::LeagueRecordPTS);
  EXPECT_EQ(points.at(gv::RecordSeasonHigh).num(), 62);
  EXPECT_EQ(points.at(gv::RecordSeasonHolder).text(), PlayerShortName(higher));
  EXPECT_EQ(col(lower, PlayerHighPTS), 54);
  // The field-goal attempts of the first booked stay the book's: no one passed his 29.
  EXPECT_EQ(entry(gv::LeagueRecordFGA).at(gv::RecordSeasonHigh).num(), 29);
  EXPECT_EQ(entry(gv::LeagueRecordFGA).at(gv::RecordSeasonHolder).text(), PlayerShortName(first));
}

// A playoff game reaches only the playoff half of the book and the playoff highs, with the year
// of the regular season it follows; a regular-season game only the other half.
TEST_F(RecordBook, TheTwoHalvesNeverTouch) {
  Value& p = slot(app().Away, 2);
  const int id = idOf(app().Away, 2);
  line(p, 9, 15, 2, 4, 4, 4);
  app().season.CheckRecords(id);
  EXPECT_EQ(entry(gv::LeagueRecordPTS).size(), 5u);  // no playoff year until a playoff record
  EXPECT_EQ(entry(gv::LeagueRecordPTS).at(gv::RecordPlayoffHigh).num(), 0);
  EXPECT_EQ(entry(gv::LeagueRecordPTS).at(gv::RecordPlayoffHolder).text(), "---");
  EXPECT_EQ(col(p, PlayerPlayoffHighPTS), 0);

  app().playoffsStarted = "VornFinals";
  line(p, 4, 8, 0, 0, 2, 2);
  app().season.CheckPlayoffRecords(id);
  const Value& points = entry(gv::LeagueRecordPTS);
  EXPECT_EQ(points.at(gv::RecordPlayoffHigh).num(), 10);
  EXPECT_EQ(points.at(gv::RecordPlayoffYear).num(), 2014);
  EXPECT_EQ(col(p, PlayerPlayoffHighPTS), 10);
  // The regular half keeps its higher record, and the lower playoff game takes nothing from it.
  EXPECT_EQ(points.at(gv::RecordSeasonHigh).num(), 24);
  EXPECT_EQ(col(p, PlayerHighPTS), 24);
}

}  // namespace
}  // namespace qx::daytest

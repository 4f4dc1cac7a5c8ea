// The draft order by tables of cases: the standings with equal percentages, the fixed order of
// a founded club's first draft, the owners of traded picks and a computer club's choice.
#include "draft/draft_order.h"

#include <gtest/gtest.h>

#include "model/team_record.h"

namespace qx::draft {
namespace {

using namespace model;

Value league(int teams) {
  Value info = Value::emptyList();
  for (int t = 0; t < teams; ++t) {
    Value row = Value::emptyList();
    row[TeamWins] = 40;
    row[TeamLosses] = 40;
    row[TeamThisYearDraftRd1] = Value{t};
    row[TeamThisYearDraftRd2] = Value{t};
    info.push(std::move(row));
  }
  return info;
}

TEST(DraftOrder, TheWorstRecordPicksFirstAndEqualOnesByIndex) {
  Value info = league(30);
  info[7][TeamWins] = 10;
  info[7][TeamLosses] = 70;
  info[3][TeamWins] = 20;
  info[3][TeamLosses] = 60;
  // 20 of 80 and 10 of 40 are the same percentage.
  info[12][TeamWins] = 10;
  info[12][TeamLosses] = 30;
  info[0][TeamWins] = 70;
  info[0][TeamLosses] = 10;
  const std::vector<int> order = StandingsOrder(info, 30);
  ASSERT_EQ(order.size(), 30u);
  EXPECT_EQ(order[0], 7);
  EXPECT_EQ(order[1], 3);
  EXPECT_EQ(order[2], 12);
  EXPECT_EQ(order[3], 1) << "the even clubs in index order";
  EXPECT_EQ(order[4], 2);
  EXPECT_EQ(order[29], 0);
}

TEST(DraftOrder, AFoundedClubsFirstDraftHas31Slots) {
  for (int slot : {0, 5, 13}) {
    const std::vector<int> order = FoundedFirstOrder(slot);
    ASSERT_EQ(order.size(), 31u);
    EXPECT_EQ(order[static_cast<std::size_t>(slot)], FoundedTeamIndex);
    EXPECT_EQ(order[30], FoundedFirstDraftOrder[static_cast<std::size_t>(slot)]);
    for (int s = 0; s < 30; ++s) {
      if (s == slot) continue;
      EXPECT_EQ(order[static_cast<std::size_t>(s)],
                FoundedFirstDraftOrder[static_cast<std::size_t>(s)]);
    }
  }
  EXPECT_EQ(FoundedFirstOrder(0)[0], 30);
  EXPECT_EQ(FoundedFirstOrder(0)[30], 21);
}

TEST(DraftOrder, ATradedFirstRoundPickLeavesTheSecondWithItsClub) {
  Value info = league(30);
  info[9][TeamThisYearDraftRd1] = Value{9, 4};
  info[4][TeamThisYearDraftRd1] = Value::emptyList();
  EXPECT_EQ(PickOwner(info, 30, 4, TeamThisYearDraftRd1), 9);
  EXPECT_EQ(PickOwner(info, 30, 4, TeamThisYearDraftRd2), 4);
  // The first list in index order that names the club holds the pick.
  info[2][TeamThisYearDraftRd2] = Value{2, 4};
  info[6][TeamThisYearDraftRd2] = Value{6, 4};
  EXPECT_EQ(PickOwner(info, 30, 4, TeamThisYearDraftRd2), 2);
  // A pick named in no list stays with its club.
  info[9][TeamThisYearDraftRd1] = Value{9};
  EXPECT_EQ(PickOwner(info, 30, 4, TeamThisYearDraftRd1), 4);
}

TEST(DraftOrder, AComputerClubsChoiceByItsDraw) {
  const struct {
    int d, candidate;
  } cases[] = {{0, 0},  {19, 0}, {20, 1}, {36, 1}, {37, 2}, {51, 2}, {52, 3}, {66, 3},
               {67, 4}, {77, 4}, {78, 5}, {85, 5}, {86, 6}, {93, 6}, {94, 7}, {99, 7}};
  for (const auto& c : cases) EXPECT_EQ(CandidateForDraw(c.d), c.candidate) << c.d;
}

}  // namespace
}  // namespace qx::draft

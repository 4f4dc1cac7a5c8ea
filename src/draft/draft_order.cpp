// The draft's order: the slot clubs by record (or the fixed list of a founded club's first
// draft), and who holds each slot's pick in the round under way.
#include "draft/draft_order.h"

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/team_record.h"

namespace qx::draft {
namespace {
// The clubs that draft: the league's 30, and a founded club's row when the user founded it.
int draftingClubs(const FranchiseApp& app) {
  const bool founded = num(app.GameVariables.at(gv::UserTeamIndex)) == model::FoundedTeamIndex;
  const int clubs = founded ? model::FoundedTeamIndex + 1 : model::FoundedTeamIndex;
  return std::min(clubs, static_cast<int>(app.TeamInfo.size()));
}

void setOrder(FranchiseApp& app, const std::vector<int>& slotTeams) {
  app.TempLLS = Value::emptyList();
  for (int team : slotTeams) app.TempLLS.push(Value{team, team});
}

void searchOwners(FranchiseApp& app, int listColumn) {
  const int clubs = draftingClubs(app);
  for (Value& slot : app.TempLLS.items()) {
    const int team = static_cast<int>(num(slot.at(DraftSlotTeam)));
    slot[DraftSlotOwner] = PickOwner(app.TeamInfo, clubs, team, listColumn);
  }
}
}  // namespace

void Draft::StartRookieDraft() {
  Value& vars = app.GameVariables;
  vars[gv::CurrentDraftPick] = 1;
  vars[gv::CurrentDraftRound] = 1;
  vars[gv::UserOnTheClock] = false;
  const bool foundedFirstDraft = num(vars.at(gv::SeasonYear)) == FoundedFirstDraftYear &&
                                 num(vars.at(gv::UserTeamIndex)) == model::FoundedTeamIndex;
  if (foundedFirstDraft)
    setOrder(app, FoundedFirstOrder(app.random.R(FoundedFirstDraftSlots)));
  else
    DraftStandings();
  DraftPickSearchRd1();
  ShowDraftBoard();
}

void Draft::DraftStandings() {
  setOrder(app, StandingsOrder(app.TeamInfo, draftingClubs(app)));
}

void Draft::DraftPickSearchRd1() {
  searchOwners(app, model::TeamThisYearDraftRd1);
}

void Draft::DraftPickSearchRd2() {
  searchOwners(app, model::TeamThisYearDraftRd2);
}

int Draft::slotCount() const {
  return static_cast<int>(app.TempLLS.size());
}

int Draft::ownerOnTheClock() const {
  const double pick = num(app.GameVariables.at(gv::CurrentDraftPick));
  if (!(pick >= 1) || pick > slotCount()) return -1;
  return static_cast<int>(
      num(app.TempLLS.at(static_cast<std::size_t>(pick - 1)).at(DraftSlotOwner)));
}

}  // namespace qx::draft

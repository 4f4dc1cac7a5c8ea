// The task screens of the staff signing, the draft and the free-agency weeks.
#include <cmath>

#include "app/franchise_app.h"
#include "model/coach_record.h"
#include "model/player_record.h"

namespace qx::office {
namespace {
// The computer teams bid in the first five free-agency screens of an off-season only.
constexpr double kBiddingPasses = 5;
}  // namespace

void Office::StaffSigning() {
  app.LLSVar = model::CoachValue;
  app.StatSorter = "Value";
  Step("ViewUnemployedList", [this] { app.people.ViewUnemployedList(); });
}

void Office::DraftScouting() {
  Step("DraftScoutingDispRookies", [this] { app.draft.DraftScoutingDispRookies(); });
}

void Office::RookieDraft() {
  Step("StartRookieDraft", [this] { app.draft.StartRookieDraft(); });
}

void Office::FreeAgency() {
  // The counter is not saved: before the first week of a run it holds nothing.
  double calls = num(app.FreeAgencyCounter);
  if (std::isnan(calls)) calls = 0;
  app.FreeAgencyCounter = ++calls;
  for (std::size_t team = 0; team < app.TeamInfo.size(); ++team)
    CalculateTeamSal(static_cast<int>(team));
  if (calls >= 1 && calls <= kBiddingPasses)
    Step("UpdateContractOffers", [this] { UpdateContractOffers(); });
  app.PositionSorter = "PG";
  app.LLSVar = model::PlayerValue;
  app.StatSorter = "Value";
  Step("ViewFreeAgentList", [this] { ViewFreeAgentList(); });
}

}  // namespace qx::office

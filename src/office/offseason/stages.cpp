// The off-season's stage machine: what Next does in each stage, and which task screen Current
// Task re-opens. A stage never goes back; Next and Current Task do nothing in a stage they do
// not list.
#include <array>
#include <utility>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"

namespace qx::office {
namespace {
namespace stage = gv::season_stage;

// The first four weeks of free agency and the stage each one's Next leads to.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kWeeks = {{
    {stage::FreeAgencyWeek1, stage::FreeAgencyWeek2},
    {stage::FreeAgencyWeek2, stage::FreeAgencyWeek3},
    {stage::FreeAgencyWeek3, stage::FreeAgencyWeek4},
    {stage::FreeAgencyWeek4, stage::FreeAgencyFinalWeek},
}};

constexpr std::array<std::string_view, 5> kFreeAgencyStages = {
    stage::FreeAgencyWeek1, stage::FreeAgencyWeek2, stage::FreeAgencyWeek3, stage::FreeAgencyWeek4,
    stage::FreeAgencyFinalWeek};
}  // namespace

bool Office::StageIs(std::string_view s) const {
  return model::holdsText(app.GameVariables.at(gv::SeasonStage), s);
}

void Office::SetStage(std::string_view s) {
  app.GameVariables[gv::SeasonStage] = s;
}

void Office::NewsCardIfAny() {
  if (!app.LeagueNews.empty()) Step("AddAlertList", [this] { app.shell.AddAlertList(); });
}

void Office::FncPreSeasonNext() {
  if (StageIs(stage::Retired)) {
    Step("ResetOffersMadeLimit", [this] { ResetOffersMadeLimit(); });
    SetStage(stage::ExpiredPlayerContracts);
    Step("ExpiredPlayers", [this] { ExpiredPlayers(); });
    return;
  }
  if (StageIs(stage::ExpiredPlayerContracts)) {
    Step("RemovePlayersNotOnTeams", [this] { RemovePlayersNotOnTeams(); });
    Step("MakeOffersToCoaches", [this] { MakeOffersToCoaches(); });
    SetStage(stage::StaffSigning);
    Step("StaffSigning", [this] { StaffSigning(); });
    return;
  }
  if (StageIs(stage::StaffSigning)) {
    Step("AssignAllCoaches", [this] { AssignAllCoaches(); });
    SetStage(stage::DraftScouting);
    Step("DraftScouting", [this] { DraftScouting(); });
    return;
  }
  if (StageIs(stage::DraftScouting)) {
    // The draft's own end leads on to free agency; Next does nothing while it runs.
    SetStage(stage::RookieDraft);
    Step("RookieDraft", [this] { RookieDraft(); });
    return;
  }
  for (const auto& [week, following] : kWeeks) {
    if (!StageIs(week)) continue;
    // The season's rows and every bid of week 1 go unshown: each later card tells one week.
    if (week == stage::FreeAgencyWeek1) app.LeagueNews = Value::emptyList();
    SetStage(following);
    Step("FASignPlayers", [this] { FASignPlayers(); });
    Step("FAIncrementWeek", [this] { FAIncrementWeek(); });
    Step("FreeAgency", [this] { FreeAgency(); });
    NewsCardIfAny();
    return;
  }
  if (StageIs(stage::FreeAgencyFinalWeek)) {
    Step("FASignPlayersFinal", [this] { FASignPlayersFinal(); });
    SetStage(stage::RegularSeason);
    Step("EndOfOffSeason", [this] { EndOfOffSeason(); });
    // On top of the hub.
    NewsCardIfAny();
  }
}

void Office::FncCurrentTask() {
  FncCurrentTaskFnc();
}

void Office::FncCurrentTaskFnc() {
  if (StageIs(stage::Retired)) {
    Step("RetiredPlayers", [this] { RetiredPlayers(); });
  } else if (StageIs(stage::ExpiredPlayerContracts)) {
    Step("ExpiredPlayers", [this] { ExpiredPlayers(); });
  } else if (StageIs(stage::StaffSigning)) {
    Step("StaffSigning", [this] { StaffSigning(); });
  } else if (StageIs(stage::DraftScouting)) {
    Step("DraftScouting", [this] { DraftScouting(); });
  } else if (StageIs(stage::RookieDraft)) {
    Step("RookieDraft", [this] { RookieDraft(); });
  } else {
    for (std::string_view week : kFreeAgencyStages)
      if (StageIs(week)) {
        // A re-opening spends one of the five bidding passes like any other call.
        Step("FreeAgency", [this] { FreeAgency(); });
        return;
      }
  }
}

}  // namespace qx::office

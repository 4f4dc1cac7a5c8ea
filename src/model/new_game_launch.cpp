// The launch of a new game, one timer tick after the team or city was accepted: the set-up,
// the founding of team 30 for a new franchise, and the way into the game.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/new_game.h"
#include "model/schedule.h"
#include "model/team_record.h"
#include "storage/slots.h"
#include "tables/tables.h"
#include "ui/menu/menu_texts.h"

namespace qx {

void FranchiseApp::FncmyTimerLaunch() {
  using namespace model;
  StartNewSeason();
  if (GameVariables.at(gv::UserTeamIndex).num() != FoundedTeamIndex) {
    // A save that did not reach the disk is said on top of the hub: the slot does not hold
    // this game yet.
    const bool saved = static_cast<bool>(saveData());
    menu.MainGame();
    if (!saved) shell.AddAlertPage(ui::kSaveFailedTitle, storage::SaveFailedAlert);
    return;
  }

  const int city = FoundingCityRow(u, USCities);
  const std::string_view suffix = ArenaSuffix(random.next() * 100);
  TeamInfo[FoundedTeamIndex] = FoundedTeamRow(FoundingNickname, USCities, city, suffix);
  Roster[FoundedTeamIndex] = EmptyRoster();
  // With 31 team records and the user's team 30, the builder deals out a 31-team season.
  ScheduleCreate(*this, random);
  // The builder's count in row 30 goes back to 0 with the rest; nothing but the builder reads
  // it, and the builder starts every count from 0.
  FinishFoundedTeamRow(TeamInfo[FoundedTeamIndex]);
  FindCitysDivision();
  office.StartPreSeason();
}

void FranchiseApp::FindCitysDivision() {
  using namespace tables;
  const Value& city = USCities.at(static_cast<std::size_t>(model::FoundingCityRow(u, USCities)));
  TeamInfo[model::FoundedTeamIndex][model::TeamDivision] =
      model::DivisionOfCity(city.at(USCityLongitude).num(), city.at(USCityLatitude).num());
}

}  // namespace qx

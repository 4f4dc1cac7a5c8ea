// Doors of the season subsystem until it is built: its screens open nothing, and the season
// end leaves the stage as it is.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::season {

void Season::EndSeasonResetStats() {}
void Season::ViewSchedule() {}
void Season::FncPlayoffTree() {}
void Season::DisplayStandings() {}

// The win and the loss of the finished match, in the columns of the season's phase, then the
// morale of both teams' staff.
void Season::UpdateWinner() {
  using namespace model;
  if (app.AllStarWeekend) return;
  const std::size_t teams = app.TeamInfo.size();
  auto row = [&](int side) -> Value* {
    const double t = app.todaysGames.at(static_cast<std::size_t>(side)).num();
    if (!(t >= 0 && t < static_cast<double>(teams))) return nullptr;
    return &app.TeamInfo[static_cast<std::size_t>(t)];
  };
  Value* home = row(TodaysGameHomeTeam);
  Value* away = row(TodaysGameAwayTeam);
  if (!home || !away) return;
  struct Columns {
    std::string_view state;
    int wins, losses;
  };
  static constexpr Columns kColumns[] = {
      {playoffs_started::Nope, TeamWins, TeamLosses},
      {playoffs_started::FirstRound, TeamRound1Wins, TeamRound1Losses},
      {playoffs_started::SecondRound, TeamRound2Wins, TeamRound2Losses},
      {playoffs_started::ConfFinals, TeamConfFinalsWins, TeamConfFinalsLosses},
      {playoffs_started::VornFinals, TeamFinalsWins, TeamFinalsLosses}};
  const bool homeWon = app.HomeScoreVar > app.AwayScoreVar;
  Value& winner = homeWon ? *home : *away;
  Value& loser = homeWon ? *away : *home;
  for (const Columns& c : kColumns) {
    if (!holdsText(app.playoffsStarted, c.state)) continue;
    winner[static_cast<std::size_t>(c.wins)] = num(winner.at(c.wins)) + 1;
    loser[static_cast<std::size_t>(c.losses)] = num(loser.at(c.losses)) + 1;
  }
  for (const Value* team : {home, away})
    for (int slot : {TeamHeadCoach, TeamAssistantCoach, TeamScout}) {
      const double coach = team->at(static_cast<std::size_t>(slot)).num();
      if (coach >= 0) app.people.ProgressCoachMorale(static_cast<int>(coach), team == &winner);
    }
}

// No All-Star squads are chosen until the All-Star selection is built, so no All-Star game is
// played.
void Season::AllStarSelection() {}
// The playoff rounds do not move on until the playoffs are built.
void Season::CheckPlayoffAdvance() {}
// No record book or career high is kept until the records are built.
void Season::CheckRecords(int) {}
void Season::CheckPlayoffRecords(int) {}
// Until the awards screen is built the regular season's end returns to the hub.
void Season::EOYAwards() {
  app.menu.MainGame();
}

}  // namespace qx::season

// The booking of a finished match: the win and the loss in the columns of the season's phase,
// then the morale of both teams' staff.
#include <array>

#include "app/franchise_app.h"
#include "model/league_lists.h"
#include "model/team_record.h"

namespace qx::season {
namespace {

using namespace model;

struct PhaseColumns {
  std::string_view state;
  int wins, losses;
};
constexpr std::array<PhaseColumns, 5> kPhaseColumns = {
    {{playoffs_started::Nope, TeamWins, TeamLosses},
     {playoffs_started::FirstRound, TeamRound1Wins, TeamRound1Losses},
     {playoffs_started::SecondRound, TeamRound2Wins, TeamRound2Losses},
     {playoffs_started::ConfFinals, TeamConfFinalsWins, TeamConfFinalsLosses},
     {playoffs_started::VornFinals, TeamFinalsWins, TeamFinalsLosses}}};

void raise(Value& team, int column) {
  team[static_cast<std::size_t>(column)] = num(team.at(static_cast<std::size_t>(column))) + 1;
}

}  // namespace

void Season::UpdateWinner() {
  if (app.AllStarWeekend) return;
  const auto teams = ScheduleRowTeams(app.todaysGames, app.TeamInfo.size());
  if (!teams) return;
  Value& home = app.TeamInfo[static_cast<std::size_t>(teams->first)];
  Value& away = app.TeamInfo[static_cast<std::size_t>(teams->second)];
  const bool homeWon = app.HomeScoreVar > app.AwayScoreVar;
  Value& winner = homeWon ? home : away;
  Value& loser = homeWon ? away : home;
  // After the finals ("EndOfYear") no column is left to raise.
  for (const PhaseColumns& phase : kPhaseColumns)
    if (holdsText(app.playoffsStarted, phase.state)) {
      raise(winner, phase.wins);
      raise(loser, phase.losses);
    }
  // Post by post, the home team's man before the away team's; an empty post holds -1.
  for (int post : {TeamHeadCoach, TeamAssistantCoach, TeamScout})
    for (const Value* team : {&home, &away}) {
      const double coach = num(team->at(static_cast<std::size_t>(post)));
      if (coach >= 0) app.people.ProgressCoachMorale(static_cast<int>(coach), team == &winner);
    }
}

}  // namespace qx::season

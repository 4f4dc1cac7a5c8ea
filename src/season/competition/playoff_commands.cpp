// The bracket screen's commands that start playoff games, and its way back to the hub.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "season/competition/playoffs_series.h"

namespace qx::season {
namespace {

using namespace model;

// The commands stay silent with too small a roster; an empty roster is the single entry -1.
bool squadCanPlay(FranchiseApp& app) {
  const Value& roster = app.Roster.at(app.GameVariables.at(gv::UserTeamIndex));
  return static_cast<int>(roster.size()) >= RosterMinimumToPlay;
}

void startRun(FranchiseApp& app, std::string_view playoffMode, std::string_view mode) {
  app.GameVariables[gv::PlayoffSimulationMode] = playoffMode;
  app.GameVariables[gv::SimulationMode] = mode;
  app.match.Game();
}

}  // namespace

void Season::FncClosePlayoffTree() {
  app.menu.MainGame();
}

void Season::FncSimulateRoundPlayoffs() {
  if (!squadCanPlay(app)) return;
  app.GameVariables[gv::SimulationTarget] = static_cast<double>(app.Schedule.size()) - 1;
  startRun(app, gv::playoff_simulation_mode::Round, gv::simulation_mode::SimAll);
}

void Season::FncSimulatePlayoffs() {
  if (!squadCanPlay(app)) return;
  PlayoffSimulator();
  startRun(app, gv::playoff_simulation_mode::Simulate, gv::simulation_mode::SimAll);
}

void Season::FncWatchPlayoffs() {
  if (!squadCanPlay(app)) return;
  PlayoffSimulator();
  startRun(app, gv::playoff_simulation_mode::Watch, gv::simulation_mode::SimulateCPU);
}

void Season::PlayoffSimulator() {
  const std::optional<int> round = playoffs::RoundOf(app.playoffsStarted);
  // One finals game is one game day: the run always plays the game at the pointer first.
  if (!round || *round == playoffs::FinalsRound) return;
  // The first press reaches the last row of day 1, every further one the last row of the
  // next day (8, 4 or 2 rows a day).
  struct Step {
    int step, extraAbove;
  };
  static constexpr Step kSteps[] = {{7, 8}, {3, 4}, {1, 1}};
  const Step& s = kSteps[*round];
  Value& target = app.GameVariables[gv::SimulationTarget];
  double moved = num(target) + s.step;
  if (moved > s.extraAbove) moved += 1;
  target = moved;
}

}  // namespace qx::season

// The playoffs: seeding, each round's seven game days, and the advance after every game.
#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"
#include "season/competition/playoffs_series.h"
#include "storage/slots.h"
#include "ui/menu/menu_texts.h"

namespace qx::season {
namespace {

using namespace model;
namespace ps = playoffs_started;

// The days on which the first-named side of a series is at home: the finals give the East
// champion games 6 and 7, the other rounds give the first-named side game 5 and 7.
bool firstNamedAtHome(int round, int day) {
  if (round == playoffs::FinalsRound) return day == 0 || day == 1 || day == 5 || day == 6;
  return day == 0 || day == 1 || day == 4 || day == 6;
}

}  // namespace

void Season::FncPlayoffSchedule() {
  playoffSaveFailed = false;
  FncPlayoffScheduleBuilder();
  app.menu.MainGame();
  showPlayoffSaveFailure();
}

void Season::FncPlayoffScheduleBuilder() {
  if (holdsText(app.playoffsStarted, ps::Nope)) {
    for (Value& team : app.TeamInfo.items()) team[TeamSeed] = -1;
    app.playoffsStarted = ps::FirstRound;
    for (auto [conference, bracket] :
         {std::pair{East, &League::EastPlayoffs}, std::pair{West, &League::WestPlayoffs}}) {
      const std::vector<int> ranked = PlayoffStandings(conference);
      Value seeds = Value::emptyList();
      for (std::size_t place = 0; place < ranked.size() && place < PlayoffTeamsPerConference;
           ++place) {
        app.TeamInfo[static_cast<std::size_t>(ranked[place])][TeamSeed] =
            static_cast<int>(place + 1);
        seeds.push(ranked[place]);
      }
      app.*bracket = std::move(seeds);
    }
    BuildSchedule();
  }
  // Each round in turn, so that a round opened here is looked at in the same call.
  for (int round = 0; round < playoffs::FinalsRound; ++round) {
    if (!holdsText(app.playoffsStarted, playoffs::RoundAt(round).state)) continue;
    const std::vector<playoffs::Series> series = playoffs::SeriesOf(round);
    std::vector<std::optional<int>> winners;
    bool allDecided = true;
    for (const playoffs::Series& s : series) {
      winners.push_back(playoffs::SeriesWinner(app, round,
                                               playoffs::SlotTeam(app, s.bracket, s.first),
                                               playoffs::SlotTeam(app, s.bracket, s.second)));
      allDecided = allDecided && winners.back().has_value();
    }
    // The finals pair is written once both conference champions are known.
    const bool writesAtOnce = round + 1 < playoffs::FinalsRound;
    if (!allDecided && !writesAtOnce) continue;
    for (std::size_t k = 0; k < series.size(); ++k)
      if (winners[k])
        (app.*series[k].winnerList)[static_cast<std::size_t>(series[k].winnerSlot)] = *winners[k];
    if (!allDecided) continue;
    app.playoffsStarted = playoffs::RoundAt(round + 1).state;
    BuildSchedule();
  }
}

void Season::BuildSchedule() {
  Value& vars = app.GameVariables;
  vars[gv::SimulationTarget] = 0;
  vars[gv::NextGameIndex] = 0;
  app.Schedule = Value::emptyList();
  if (const std::optional<int> round = playoffs::RoundOf(app.playoffsStarted)) {
    const std::vector<playoffs::Series> series = playoffs::SeriesOf(*round);
    for (int day = 0; day < PlayoffGameDays; ++day)
      for (const playoffs::Series& s : series) {
        const int first = playoffs::SlotTeam(app, s.bracket, s.first);
        const int second = playoffs::SlotTeam(app, s.bracket, s.second);
        const bool firstHome = firstNamedAtHome(*round, day);
        app.Schedule.push(NewScheduleRow(firstHome ? first : second, firstHome ? second : first));
      }
  }
  // A save that did not reach the disk is told on the next screen; the previous save stays.
  if (!app.saveData()) playoffSaveFailed = true;
}

bool Season::CheckPlayoffAdvance() {
  Value& vars = app.GameVariables;
  playoffSaveFailed = false;
  // Every turn moves the pointer on or stops; a new round can open at most three times.
  for (;;) {
    const std::optional<int> round = playoffs::RoundOf(app.playoffsStarted);
    if (!round) break;
    const double rows = static_cast<double>(app.Schedule.size());
    double next = vars.at(gv::NextGameIndex).num();
    if (!(next < rows)) {
      if (*round != playoffs::FinalsRound) {
        FncPlayoffScheduleBuilder();
        break;
      }
      if (rows == 0) break;
      next = rows - 1;
      vars[gv::NextGameIndex] = next;
    }
    if (!(next >= 0)) break;
    const auto teams =
        ScheduleRowTeams(app.Schedule.at(static_cast<std::size_t>(next)), app.TeamInfo.size());
    const std::optional<int> winner =
        teams ? playoffs::SeriesWinner(app, *round, teams->first, teams->second) : std::nullopt;
    if (*round == playoffs::FinalsRound) {
      if (winner) {
        app.playoffsStarted = ps::EndOfYear;
        app.VornChampions = app.TeamInfo.at(static_cast<std::size_t>(*winner)).at(TeamIndex);
      }
      break;
    }
    if (!winner) break;
    vars[gv::NextGameIndex] = next + 1;
    FncPlayoffScheduleBuilder();
  }
  const bool saved = !playoffSaveFailed;
  playoffSaveFailed = false;
  return saved;
}

void Season::showPlayoffSaveFailure() {
  if (!playoffSaveFailed) return;
  playoffSaveFailed = false;
  app.shell.AddAlertPage(ui::kSaveFailedTitle, storage::SaveFailedAlert);
}

}  // namespace qx::season

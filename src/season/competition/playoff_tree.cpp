// The bracket screen: every round reached so far with its seeds and series wins, and the three
// commands that start playoff games.
#include <array>
#include <string>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/league_lists.h"
#include "model/team_record.h"
#include "platform/display/catalogue.h"
#include "season/competition/competition.h"
#include "season/competition/playoffs_series.h"

namespace qx::season {
namespace {

using namespace model;
using L = League;

// One conference's positions of a round, top to bottom: the bracket slot each shows and the
// names of its label and wins texts.
struct Positions {
  Value League::*bracket;
  std::vector<int> slots;
  std::string label, wins;  // names before the position number
};

// The first round's positions pair seeds 1-8, 4-5, 3-6 and 2-7, so that each second-round
// series stands between its two feeders.
const std::array<std::vector<Positions>, playoffs::RoundCount>& bracketPositions() {
  static const std::array<std::vector<Positions>, playoffs::RoundCount> positions = {{
      {{&L::EastPlayoffs, {0, 7, 3, 4, 2, 5, 1, 6}, "TeamName", "TeamWins"},
       {&L::WestPlayoffs, {0, 7, 3, 4, 2, 5, 1, 6}, "TeamNameW", "TeamWinsW"}},
      {{&L::EastRoundPlayoffs, {0, 3, 2, 1}, "TeamNameSemi", "TeamWinsSemi"},
       {&L::WestRoundPlayoffs, {0, 3, 2, 1}, "TeamNameSemiW", "TeamWinsSemiW"}},
      {{&L::EastConfFinals, {0, 1}, "TeamNameFinals", "TeamWinsFinals"},
       {&L::WestConfFinals, {0, 1}, "TeamNameFinalsW", "TeamWinsFinalsW"}},
      // The finals' two texts carry their own numbers: 1 the East champion, 2 the West.
      {{&L::VornFinals, {VornFinalsEast, VornFinalsWest}, "TeamNameChamp", "TeamWinsChamp"}},
  }};
  return positions;
}

// How many rounds the bracket shows: the first always, each later one once it is reached.
int roundsReached(const Value& playoffsStarted) {
  if (holdsText(playoffsStarted, playoffs_started::EndOfYear)) return playoffs::RoundCount;
  const std::optional<int> round = playoffs::RoundOf(playoffsStarted);
  return round ? *round + 1 : 1;
}

std::string wholeText(const Value& v) {
  return std::to_string(static_cast<long long>(num(v)));
}

}  // namespace

void Season::FncPlayoffTree() {
  app.shell.ClearScreen();
  app.shell.LoadBackgroundImage();
  display::ElementPtr page = display::create("PlayoffTreeMC");
  app.SplashPage = page;
  app.stage.add(page);
  competition::OnPress(*page, "Close", [this] { FncClosePlayoffTree(); });
  competition::OnPress(*page, "SimRound", [this] { FncSimulateRoundPlayoffs(); });
  competition::OnPress(*page, "Simulate", [this] { FncSimulatePlayoffs(); });
  competition::OnPress(*page, "Watch", [this] { FncWatchPlayoffs(); });

  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  const int reached = roundsReached(app.playoffsStarted);
  for (int round = 0; round < reached; ++round) {
    const int winsColumn = playoffs::RoundAt(round).winsColumn;
    for (const Positions& side : bracketPositions()[static_cast<std::size_t>(round)])
      for (std::size_t k = 0; k < side.slots.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        display::Element& label = page->child(side.label + number);
        display::Element& wins = page->child(side.wins + number);
        // A slot that names no team (stored data is outside input) stays blank.
        const int team = playoffs::SlotTeam(app, side.bracket, side.slots[k]);
        if (team < 0) continue;
        const Value& row = app.TeamInfo.at(static_cast<std::size_t>(team));
        label.setText(wholeText(row.at(TeamSeed)) + ". " + row.at(TeamCity).text());
        wins.setText(wholeText(row.at(static_cast<std::size_t>(winsColumn))));
        if (num(user) == team)
          for (display::Element* e : {&label, &wins}) e->setTextColour(competition::UserTeamColour);
      }
  }
}

}  // namespace qx::season

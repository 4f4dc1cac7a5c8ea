// The end-of-season awards: nine winners from the regular-season totals of every player record,
// their rating bonuses and award years, and the awards screen whose Next leads into the playoffs.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/franchise_app.h"
#include "model/game_variables.h"
#include "model/player_match.h"
#include "model/player_record.h"
#include "model/player_texts.h"
#include "platform/display/catalogue.h"
#include "season/season.h"
#include "season/stats/stats_screen.h"

namespace qx::season {
namespace {

using namespace model;

enum class Score { Award, Scoring, Defensive };
enum class Eligible { All, Position, Rookie };

struct Award {
  int row;  // on the awards screen
  Score score;
  Eligible eligible;
  std::string_view position;
  double value, flashiness, defence;
  int yearList;
};

// In the order they are decided; every winner also gains 3 Morale.
constexpr double kMoraleBonus = 3;
constexpr std::array<Award, 9> kAwards = {{
    {0, Score::Award, Eligible::All, "", 5, 10, 0, PlayerAwardMVP},
    {2, Score::Scoring, Eligible::All, "", 4, 7, 0, PlayerAwardScoringChampion},
    {1, Score::Defensive, Eligible::All, "", 2, 4, 3, PlayerAwardDefensivePlayer},
    {3, Score::Award, Eligible::Position, "C", 3, 5, 0, PlayerAwardNationalSelection},
    {4, Score::Award, Eligible::Position, "PF", 3, 5, 0, PlayerAwardNationalSelection},
    {5, Score::Award, Eligible::Position, "SF", 3, 5, 0, PlayerAwardNationalSelection},
    {6, Score::Award, Eligible::Position, "SG", 3, 5, 0, PlayerAwardNationalSelection},
    {7, Score::Award, Eligible::Position, "PG", 3, 5, 0, PlayerAwardNationalSelection},
    {8, Score::Award, Eligible::Rookie, "", 5, 7, 0, PlayerAwardRookieOfTheYear},
}};
// The row of the defensive award shows blocks and steals in place of rebounds and assists.
constexpr int kDefensiveRow = 1;

double total(const Value& p, int column) {
  return p.at(static_cast<std::size_t>(column)).num();
}

double scoreOf(const Value& p, Score score) {
  switch (score) {
    case Score::Award:
      return AwardScore(p, false);
    case Score::Scoring: {
      // Without a game the average is undefined, so such a player never takes the title.
      const double games = total(p, PlayerSeasonGP);
      return games > 0 ? total(p, PlayerSeasonPTS) / games : 0;
    }
    case Score::Defensive:
      return 33 * total(p, PlayerSeasonSTL) + 40 * total(p, PlayerSeasonBLK) +
             total(p, PlayerDefence);
  }
  return 0;
}

bool eligible(const Value& p, const Award& award, double seasonYear) {
  switch (award.eligible) {
    case Eligible::All:
      return true;
    case Eligible::Position:
      return holdsText(p.at(PlayerPosition), award.position);
    case Eligible::Rookie:
      // An undrafted player has no draft year, and no number equals it.
      return total(p, PlayerDraftYear) == seasonYear - 1;
  }
  return false;
}

// The best eligible record in index order: a tie stays with the lower index and a score that is
// not above 0 (or not a number) never wins.
std::optional<std::size_t> winnerOf(const List& players, const Award& award, double seasonYear) {
  std::optional<std::size_t> best;
  double bestScore = 0;
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (!eligible(players[i], award, seasonYear)) continue;
    const double score = scoreOf(players[i], award.score);
    if (score > bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

void raise(Value& p, int rating, double amount) {
  p[static_cast<std::size_t>(rating)] = std::min(total(p, rating) + amount, 100.0);
}

void reward(Value& p, const Award& award, const Value& seasonYear) {
  raise(p, PlayerMorale, kMoraleBonus);
  raise(p, PlayerValue, award.value);
  raise(p, PlayerFlashiness, award.flashiness);
  if (award.defence > 0) raise(p, PlayerDefence, award.defence);
  AddAwardYear(p, award.yearList, seasonYear.num());
}

std::string perGame(const Value& p, double figure, std::string_view unit) {
  const std::string average = stats::AverageText(figure, total(p, PlayerSeasonGP));
  // A winner without games (a defender by his rating alone) has no figures to show.
  return average == "--" ? average : average + " " + std::string(unit);
}

void fillRow(display::Element& screen, int row, const Value* winner, bool usersPlayer) {
  const std::string k = std::to_string(row);
  display::Element& name = screen.child("player" + k);
  display::Element& first = screen.child("ppg" + k);
  display::Element& second = screen.child("reb" + k);
  display::Element& third = screen.child("ast" + k);
  if (!winner) {
    for (display::Element* e : {&name, &first, &second, &third}) e->setText("");
    return;
  }
  const Value& p = *winner;
  name.setText(PlayerShortName(p));
  if (usersPlayer) name.setTextColour(stats::UserTeamColour);
  first.setText(perGame(p, total(p, PlayerSeasonPTS), "ppg"));
  if (row == kDefensiveRow) {
    second.setText(perGame(p, total(p, PlayerSeasonBLK), "blk"));
    third.setText(perGame(p, total(p, PlayerSeasonSTL), "stl"));
  } else {
    second.setText(perGame(p, total(p, PlayerSeasonOREB) + total(p, PlayerSeasonDREB), "reb"));
    third.setText(perGame(p, total(p, PlayerSeasonAST), "ast"));
  }
}

}  // namespace

void Season::EOYAwards() {
  app.shell.ClearScreen();
  display::ElementPtr screen = display::create("EOYAwardsMC");
  app.FGImage = screen;
  app.stage.add(screen);
  screen->child("NextBtn").onPress = [this](const display::PointerEvent&) { FncPlayoffSchedule(); };

  const Value seasonYear = app.GameVariables.at(gv::SeasonYear);
  const Value& user = app.GameVariables.at(gv::UserTeamIndex);
  for (const Award& award : kAwards) {
    const auto winner = winnerOf(app.players.items(), award, seasonYear.num());
    Value* p = winner ? &app.players[*winner] : nullptr;
    fillRow(*screen, award.row, p, p && looseEquals(p->at(PlayerTeam), user));
    if (p) reward(*p, award, seasonYear);
  }
}

}  // namespace qx::season
